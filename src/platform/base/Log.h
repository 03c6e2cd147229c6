#pragma once
// The game's log: plain lines at three levels, written through spdlog. Listeners see every
// line exactly as written (tests capture them; the trace writer records them).
#include <functional>
#include <string>
#include <vector>

namespace dm {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Whether lines also go to the console (off in tests; on in the game).
    static void SetConsole(bool enabled);

    using Listener = std::function<void(const LogLine&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int token);
};

// Records every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // How many lines have exactly this text (any level) / this level and text.
    int Count(const std::string& text) const;
    int Count(LogLevel level, const std::string& text) const;
    bool Has(const std::string& text) const { return Count(text) > 0; }
    // Lines at this level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int token_;
};

}  // namespace dm
