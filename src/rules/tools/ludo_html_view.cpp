/*
 * Turns a game state into an HTML table by walking a fixed 13 x 13 table of cells. GetBoardHtml
 * splits each entry into a position and a cell type, PiecesOn collects the pieces standing there,
 * and GetTD wraps them in a coloured box with the text that PcsStr makes for each seat. Nothing is
 * kept between calls.
 */
#include "rules/tools/ludo_html_view.h"

#include <fmt/format.h>

#include "rules/domain.h"

namespace LudoBot::Ludo {

namespace {

// Yellow starts at the bottom left and play runs clockwise: green, red, blue.
// clang-format off
constexpr std::array<int, 169> BOARD = {
      0,   0,   0,   0,   0, 221, 231, 244,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0, 211, 484, 251,   0,   0,   0,   0,   0,
      0,   0, 523,   0,   0, 201, 494, 261,   0,   0, 524,   0,   0,
      0,   0,   0,   0,   0, 191, 504, 271,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0, 181,   0, 281,   0,   0,   0,   0,   0,
    123, 131, 141, 151, 161, 171,   0, 291, 301, 311, 321, 331, 341,
    111, 483, 493, 503,   0,   0, 511,   0,   0, 505, 495, 485, 351,
    101,  91,  81,  71,  61,  51,   0, 411, 401, 391, 381, 371, 365,
      0,   0,   0,   0,   0,  41,   0, 421,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,  31, 502, 431,   0,   0,   0,   0,   0,
      0,   0, 522,   0,   0,  21, 492, 441,   0,   0, 525,   0,   0,
      0,   0,   0,   0,   0,  11, 482, 451,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   2, 471, 461,   0,   0,   0,   0,   0,
};
// clang-format on

constexpr std::array<std::string_view, 4> TEXT_COLOURS = {"olive", "green", "red", "blue"};

// Tests all 16 pieces against one cell. Entry 523 is position 52 with type 3, so it shows only
// pieces of seat 1 whose position is 52.
LudoHtmlView::CellPieces PiecesOn(const GameState& state, int position, int cellType) {
    LudoHtmlView::CellPieces pieces;
    for (int seat = 0; seat < 4; ++seat) {
        for (int id = 0; id < 4; ++id) {
            const int at = state.Position(seat, id);
            bool here = false;
            if (position < Domain::COMMON_PATH_SIZE) {
                // A piece's position is counted from its own seat's side, so it is converted to
                // the shared ring cell before comparing. Pieces off the ring pass through here
                // too, so RingCell must not give a ring cell for them.
                here = Domain::RingCell(seat, at) == position;
            } else if (position == Domain::HEAVEN_POSITION) {
                // Heaven is one cell for all seats, so the seat is not checked.
                here = at == Domain::HEAVEN_POSITION;
            } else {
                here = seat == cellType - 2 && at == position;
            }
            if (here) pieces[static_cast<std::size_t>(seat)].push_back(id);
        }
    }
    return pieces;
}

std::string_view StyleOf(int cellType) {
    switch (cellType) {
        case 2:
            return LudoHtmlView::yellowStyle;
        case 3:
            return LudoHtmlView::greenStyle;
        case 4:
            return LudoHtmlView::redStyle;
        case 5:
            return LudoHtmlView::blueStyle;
        default:
            return LudoHtmlView::emptyStyle;
    }
}

}  // namespace

// The declared type has SIDE * SIDE entries, so a BOARD of another size does not compile.
decltype(LudoHtmlView::Template) LudoHtmlView::Template = BOARD;

std::string LudoHtmlView::GetBoardHtml(const GameState& state) {
    std::string html = "<div style=\"border:1px solid black;width:807px;\">\n<table>\n";
    for (int row = 0; row < SIDE; ++row) {
        html += "<tr>";
        for (int col = 0; col < SIDE; ++col) {
            // Row 5, column 0 is index 65, entry 123: ring cell 12 in the colour of seat 1.
            const int entry = Template[static_cast<std::size_t>(row) * SIDE + col];
            const int cellType = entry % 10;
            html += GetTD(cellType, PiecesOn(state, entry / 10, cellType));
        }
        html += "</tr>\n";
    }
    html += "</table>\n</div>\n";
    return html;
}

std::string LudoHtmlView::GetTD(int cellType, const CellPieces& pieces) {
    // An empty square has entry 0 and so also decodes to position 0. Returning here keeps the
    // pieces of ring cell 0 from being drawn on every empty square.
    if (cellType == 0) return "<td></td>";
    // An unknown type shows its number in the cell, so a wrong table entry can be seen on the
    // board.
    if (cellType > 5 || cellType < 0) return fmt::format("<td>{}</td>", cellType);
    std::string groups;
    for (int seat = 0; seat < 4; ++seat) {
        const auto& ids = pieces[static_cast<std::size_t>(seat)];
        groups += PcsStr(seat, std::span<const int>(ids.begin(), ids.end()));
    }
    return fmt::format("<td><div style=\"{}\">{}</div></td>", StyleOf(cellType), groups);
}

std::string LudoHtmlView::PcsStr(int player, std::span<const int> pieces) {
    if (pieces.empty()) return {};
    const auto colour = TEXT_COLOURS[static_cast<std::size_t>(player)];
    if (pieces.size() == 1) {
        // Piece 2 shows as C. The sum is an int, and without the cast it would be printed as a
        // number.
        return fmt::format("<span style=\"color:{}\">{}</span>", colour, static_cast<char>('A' + pieces[0]));
    }
    return fmt::format("<span style=\"color:{}\">{}</span>", colour, pieces.size());
}

}  // namespace LudoBot::Ludo
