#pragma once

// The coroutine library lives in <coroutine>; the C++ library of the browser toolchain (LLVM 14)
// still keeps it in <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace tw::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace tw::coro
#else
#include <experimental/coroutine>
namespace tw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace tw::coro
#endif
