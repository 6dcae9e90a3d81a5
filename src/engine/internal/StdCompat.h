#pragma once
// The few C++20 library parts the browser build's toolchain (Debian's emscripten: clang 14
// with libc++ 13) lacks, supplied from what it has. Everything here compiles away on a
// complete library, so the desktop build sees the standard headers only. The browser
// build force-includes this header into every file (cmake/Web.cmake); Routine.h includes
// it in place of <coroutine>. Remove each part once the toolchain ships it.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// libc++ 13 keeps the coroutine types in std::experimental; clang 14 finds them there.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string>

namespace std {
namespace ranges {
// std::ranges::count over a whole range (no projection), as the game uses it.
inline constexpr struct {
    template <class R, class T>
    constexpr auto operator()(R&& range, const T& value) const {
        return std::count(std::begin(range), std::end(range), value);
    }
} count{};
}  // namespace ranges

// from_chars for double in the general format: the digits are copied out (strtod needs an
// end) and read in the "C" locale, which is the only one the browser build has. Leading
// spaces and a '+' are refused, as from_chars refuses them.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    if (first == last || *first == ' ' || *first == '+' || (*first >= '\t' && *first <= '\r')) {
        return {first, errc::invalid_argument};
    }
    const string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}
}  // namespace std
#endif
