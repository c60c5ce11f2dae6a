#pragma once
// The shared helpers every part of the game calls, under one name: the key=value codec and text files of
// the saved data, MD5 and Base64, number and coin formatting, the board-cell arithmetic, the table rules and
// prices, small text, time and web helpers, and the scene lookups. Each family lives in its own file; the
// cell arithmetic is the one the bots use.

#include <span>
#include <vector>

#include "core/utils/easing.h"
#include "core/utils/formatting.h"
#include "core/utils/hashing.h"
#include "core/utils/key_value_codec.h"
#include "core/utils/scene_lookup.h"
#include "core/utils/table_rules.h"
#include "core/utils/text_files.h"
#include "core/utils/text_time_web.h"
#include "engine/platform/number_format.h"
#include "rules/bots/smart_bot_game_utils.h"

namespace core {

struct GameUtils : LudoBot::SmartBot::GameUtils,
                   KeyValueCodec,
                   TextFiles,
                   Hashing,
                   Formatting,
                   TableRules,
                   TextTimeWeb,
                   Easing,
                   SceneLookup {
    // The fixed en-US format of numbers that arrive as text from the server.
    static const engine::NumberFormat& Culture() { return engine::NumberFormat::EnUS(); }

    // Clears `target` and copies every item of `source` into it.
    template <typename T>
    static void bulkList(std::vector<T>& target, std::span<const T> source) {
        target.assign(source.begin(), source.end());
    }
};

}  // namespace core
