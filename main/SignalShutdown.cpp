#include "main/SignalShutdown.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace wreckcrew {
namespace {
volatile std::sig_atomic_t gSignal = 0;

void OnSignal(int sig) {
    if (gSignal != 0) _exit(128 + sig);
    gSignal = sig;
}
}  // namespace

void SignalShutdown::Install() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    // Blocking calls resume; the loop looks at the flag once per frame.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

void SignalShutdown::Restore() {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
    // A signal that came while the handlers were in place still ends the process.
    if (gSignal != 0) _exit(128 + gSignal);
}

bool SignalShutdown::Requested() {
    return gSignal != 0;
}

}  // namespace wreckcrew
