#pragma once
// The GL driver (Mesa) keeps allocations until the process ends and unloads itself without freeing them, so
// the leak checker of the address-sanitizer build would blame every test that opens a GL context. Tests call
// this just before they create one: what is allocated from then on is not reported, and the process skips the
// leak check at its exit, which would have to stop the driver's worker threads while they wind down (the
// checker's tracer can crash there). Each test runs in its own process, so tests without a window are still
// checked in full.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test_support {

inline bool& GraphicsDriverLoaded() {
    static bool loaded = false;
    return loaded;
}

inline void IgnoreGraphicsDriverLeaks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
    GraphicsDriverLoaded() = true;
#endif
}

}  // namespace test_support

#if defined(__SANITIZE_ADDRESS__)
// Asked by the leak checker before its check at exit: a process that loaded the GL driver is not checked then.
extern "C" __attribute__((used)) inline int __lsan_is_turned_off() {
    return test_support::GraphicsDriverLoaded() ? 1 : 0;
}
#endif
