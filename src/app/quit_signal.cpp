/*
 * Passes a signal to the frame loop through one flag, which is set in the handler and never
 * cleared.
 */
#include "app/quit_signal.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t g_quit = 0;

void OnQuitSignal(int /*signal*/) { g_quit = 1; }

}  // namespace

void InstallQuitSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
}

bool QuitSignalled() { return g_quit != 0; }

}  // namespace app
