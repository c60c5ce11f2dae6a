#pragma once
// The GL driver (Mesa) keeps allocations until the process ends and unloads itself without freeing them, so
// the leak checker of the address-sanitizer build would blame every test that opens a GL context. Tests call
// this just before they create one: what is allocated from then on is not reported. Each test runs in its own
// process, so tests without a window are still checked in full.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test_support {

inline void IgnoreGraphicsDriverLeaks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
}

}  // namespace test_support
