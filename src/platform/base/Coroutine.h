#pragma once
// The C++20 coroutine library under one name: <coroutine> where the standard library has it,
// else the experimental header that older libc++ (the web build's) ships with the same types.
#if __has_include(<coroutine>)
#include <coroutine>
namespace dm::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace dm::coro
#else
#include <experimental/coroutine>
namespace dm::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace dm::coro
#endif
