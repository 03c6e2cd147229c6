// The command line: the input is the arguments, one a line.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"deckmarch"};
    std::istringstream in(dm::fuzz::Text(data, size));
    for (std::string line; std::getline(in, line) && args.size() < 64;) args.push_back(line);
    // The parser writes its help and errors; they are not what is looked at here.
    std::ostringstream sink;
    auto* out = std::cout.rdbuf(sink.rdbuf());
    auto* err = std::cerr.rdbuf(sink.rdbuf());
    int code = 0;
    dm::ParseCommandLine(std::move(args), code);
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    return 0;
}
