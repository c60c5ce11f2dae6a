#pragma once
// Builds the board part of the game scene: the Board with its hidden cell markers (48 ring cells in shared
// order, "heaven_{seat}_{j}", "jail_{seat}_{piece}"), the board's look, the sixteen pieces, the home counters,
// the four question marks and the stack bubble's template.

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/font_face.h"
#include "gameplay/board/board.h"
#include "gameplay/board/heaven_dots.h"
#include "gameplay/board/layout/board_model.h"
#include "gameplay/board/question_mark.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay::layout {

struct BuiltBoard {
    Board* board = nullptr;
    engine::Node* model = nullptr;  // the board's look, opaque over BoardTopOutline()
    std::array<HeavenDots*, 4> heavenDots{};
    std::array<QuestionMark*, 4> questionMarks{};
    GamePlayAssetsManager::BubbleTemplate bubbleTemplate;
};

// Everything under `parent` (the board's space is the parent's). `fonts` draw the digits and question marks.
BuiltBoard BuildBoard(engine::Node& parent, const engine::FontStack& fonts);

// A stack bubble under `parent`, as the template makes it (exposed for the bubble's own checks).
CellColourNumbersView* MakeStackBubble(engine::Node& parent, const engine::FontStack& fonts);

}  // namespace gameplay::layout
