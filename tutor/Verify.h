#pragma once

#include <cstdio>
#include <cstdlib>

// A check that stays in every build type, release builds included: a
// condition it finds false is a programming error, never a learner's input,
// so the program stops at once with the condition and where it failed
// rather than go on with undefined behaviour. Only a macro can name the
// condition's text, file and line.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define VERIFY(condition)                                         \
    do {                                                          \
        if (!(condition)) {                                       \
            ::tutor::FailedCheck(#condition, __FILE__, __LINE__); \
        }                                                         \
    } while (false)

namespace tutor {

[[noreturn]] inline void FailedCheck(const char* condition, const char* file, int line) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    static_cast<void>(std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition));
    std::abort();
}

}  // namespace tutor
