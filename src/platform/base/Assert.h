#pragma once
// Faults of the code, not of content (content errors are reported and skipped): a debug build
// stops at once with the message and the place, instead of going on into undefined behaviour.
// Release builds compile the checks out.

namespace dm {

[[noreturn]] void AssertFailed(const char* message, const char* file, int line);

}  // namespace dm

#ifndef NDEBUG
#define DM_ASSERT(condition, message) ((condition) ? void(0) : ::dm::AssertFailed(message, __FILE__, __LINE__))
#else
#define DM_ASSERT(condition, message) void(0)
#endif
