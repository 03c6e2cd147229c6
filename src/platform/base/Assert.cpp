/*
 * Prints the failed check and its place to stderr, then aborts the process.
 */
#include "platform/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace dm {

void AssertFailed(const char* message, const char* file, int line) {
    std::fprintf(stderr, "deckmarch: %s (%s:%d)\n", message, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace dm
