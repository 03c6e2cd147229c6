#pragma once
// A shared library opened by its soname while the game runs, for the libraries only some runs
// need (the window's, the sound device's): a run that draws nothing and plays nothing aloud
// never maps them, nor the dozens of libraries they bring.
// A library once opened stays for the whole process: they start threads and register handlers
// that must not lose their code.
#include <optional>
#include <stdexcept>
#include <string>

namespace dm {

class SharedLibrary {
public:
    // Opens `soname` ("libSDL2-2.0.so.0"); on failure `error` names it and says why.
    bool Open(const std::string& soname, std::string& error);

    // The function `name`, typed as `function` (from the library's own header); on failure
    // `error` names the library and the function it lacks.
    template <class Function>
    bool Find(const char* name, Function& function, std::string& error) const {
        function = reinterpret_cast<Function>(Address(name, error));
        return function != nullptr;
    }

private:
    void* Address(const char* name, std::string& error) const;

    void* handle_ = nullptr;
    std::string soname_;
};

// A table of one library's functions as loaded (once, by whoever keeps it), or why it could not be.
template <class Table>
struct LoadedFunctions {
    std::optional<Table> functions;
    std::string error;

    // The table, or null with `whyNot` set.
    const Table* Get(std::string& whyNot) const {
        if (!functions) whyNot = error;
        return functions ? &*functions : nullptr;
    }
    // The table; throws std::runtime_error with the reason when there is none.
    const Table& Require() const {
        if (!functions) throw std::runtime_error(error);
        return *functions;
    }
};

}  // namespace dm
