#pragma once
// Renders a game state as an HTML board diagram, for developer tools: a 13 x 13 cross with the ring along
// the arms, each seat's home path towards heaven in the centre and a jail square near each corner.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "rules/fixed_list.h"
#include "rules/game_state.h"

namespace LudoBot::Ludo {

class LudoHtmlView {
public:
    static constexpr int SIDE = 13;
    // Each entry is 10 * position + cell type. Types: 0 empty square, 1 plain cell, 2-5 a cell of seat 0-3.
    // Positions below 48 are ring cells; 51 is heaven; 48-50 and 52 are the home path and jail of the seat
    // that the type names.
    static const std::array<int, static_cast<std::size_t>(SIDE) * SIDE> Template;

    static constexpr std::string_view emptyStyle =
        "width:40px;height:30px;text-align:center;font-size:16px;box-shadow:1px 1px 3px #555;"
        "background-color:lightgray;";
    static constexpr std::string_view yellowStyle =
        "width:40px;height:30px;text-align:center;font-size:16px;box-shadow:1px 1px 3px #555;"
        "background-color:lightyellow;";
    static constexpr std::string_view greenStyle =
        "width:40px;height:30px;text-align:center;font-size:16px;box-shadow:1px 1px 3px #555;"
        "background-color:lightgreen;";
    static constexpr std::string_view redStyle =
        "width:40px;height:30px;text-align:center;font-size:16px;box-shadow:1px 1px 3px #555;"
        "background-color:lightsalmon;";
    static constexpr std::string_view blueStyle =
        "width:40px;height:30px;text-align:center;font-size:16px;box-shadow:1px 1px 3px #555;"
        "background-color:lightblue;";

    // The ids of the pieces of each seat that stand on one cell.
    using CellPieces = std::array<FixedList<int, 4>, 4>;

    static std::string GetBoardHtml(const GameState& state);
    static std::string GetTD(int cellType, const CellPieces& pieces);
    // One seat's part of a cell: the piece letter for one piece, the count for several, nothing for none.
    static std::string PcsStr(int player, std::span<const int> pieces);
};

}  // namespace LudoBot::Ludo
