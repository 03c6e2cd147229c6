/*
 * Records a stop signal in a flag for the run to poll; the handler does nothing but this one
 * store, which is allowed inside a signal handler.
 */
#include "app/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace dm::StopSignals {
namespace {
volatile std::sig_atomic_t g_received = 0;

void OnSignal(int signal) { g_received = signal; }
}  // namespace

void Install() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Received() { return g_received; }

}  // namespace dm::StopSignals
