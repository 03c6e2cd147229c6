// The browser page's address: its query turned into options, then read as the command line.
#include <sstream>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "app/CommandLine.h"
#include "app/PageAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"deckmarch"};
    std::string error;
    if (!dm::PageAddressArguments(dm::fuzz::Text(data, size), args, error)) return 0;
    std::ostringstream said;
    int code = 0;
    dm::ParseCommandLine(std::move(args), code, said);
    return 0;
}
