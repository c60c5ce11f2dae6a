#pragma once
// SIGTERM and SIGINT end the game cleanly: the handler only raises a flag, and the frame loop, which polls it
// with the platform's events, quits at the end of its iteration so every component hears of the quit.

namespace app {

// Installs the handlers (once; later calls do nothing).
void InstallQuitSignals();
// True once a quit signal has arrived.
[[nodiscard]] bool QuitSignalled();

}  // namespace app
