#pragma once
// The protocol constants of the net tests: deliberately different from the development values, so that a
// constant written into the code instead of read from the settings shows up as a failure.

#include <string_view>

#include "core/settings.h"

namespace test_support {

inline constexpr std::string_view NET_TEST_SETTINGS =
    "endpoint=http://127.0.0.1:1/ludo/gate\n"
    "stream_shift=77\n"
    "identify_prefix=test-ident-\n"
    "identify_separator=#\n"
    "http_signature_suffix=test-form-salt\n"
    "http_reply_key=testreplykey\n"
    "player_file_prefix=p-head\n"
    "player_file_suffix=p-tail\n"
    "game_file_prefix=g-head\n"
    "game_file_suffix=g-tail\n"
    "store_page_prefix=market://details?id=\n"
    "store_id=test.store.id\n"
    "group_page_url=https://group.test/page\n";

inline void UseNetTestSettings() {
    core::Settings::SetCurrent(core::Settings::FromText(NET_TEST_SETTINGS, "net test settings"));
}

}  // namespace test_support
