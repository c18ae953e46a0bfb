#pragma once

#include <csignal>

namespace wexo4 {

// A write past the file size limit, or into a pipe whose reader has gone,
// comes back as an error with its message and exit code, instead of ending
// the program by a signal before it can say anything.
void IgnoreWriteSignals();

// While one lives, both signals take their default action again. An ignored
// signal stays ignored across exec, so a program started meanwhile (the
// browser that shows the report) gets the defaults it expects.
class DefaultWriteSignals {
public:
    DefaultWriteSignals();
    ~DefaultWriteSignals();
    DefaultWriteSignals(const DefaultWriteSignals&) = delete;
    DefaultWriteSignals& operator=(const DefaultWriteSignals&) = delete;
    DefaultWriteSignals(DefaultWriteSignals&&) = delete;
    DefaultWriteSignals& operator=(DefaultWriteSignals&&) = delete;

private:
    struct sigaction fileSize_ {};
    struct sigaction pipe_ {};
};

}  // namespace wexo4
