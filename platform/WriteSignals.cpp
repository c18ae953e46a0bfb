/*
 * Sets the process-wide actions of SIGXFSZ and SIGPIPE through sigaction, with a guard object
 * holding the earlier ones meanwhile.
 */
#include "platform/WriteSignals.h"

namespace wexo4 {

namespace {

void SetAction(int signal, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    (void)sigaction(signal, &action, previous);
}

}  // namespace

void IgnoreWriteSignals() {
    SetAction(SIGXFSZ, SIG_IGN, nullptr);
    SetAction(SIGPIPE, SIG_IGN, nullptr);
}

DefaultWriteSignals::DefaultWriteSignals() {
    SetAction(SIGXFSZ, SIG_DFL, &fileSize_);
    SetAction(SIGPIPE, SIG_DFL, &pipe_);
}

// Puts back whatever the constructor found, ignored or not, so guards that overlap must end in
// reverse order.
DefaultWriteSignals::~DefaultWriteSignals() {
    (void)sigaction(SIGXFSZ, &fileSize_, nullptr);
    (void)sigaction(SIGPIPE, &pipe_, nullptr);
}

}  // namespace wexo4
