#pragma once
// The talk at an online table: the chat, the emotes panel, a received emote and voice chat. Two more persons
// share a private room with the player: each is this program started again as a table guest, a real client of
// the game (its start-up post, its TCP client) that sits at the room and says, shows and speaks what the walk
// writes to its order file.
//
//     ludo-tour --table-guest ENDPOINT CODE DEVICE NAME ORDERS STATUS [--create]
//
// ORDERS holds one order a line: "chat TEXT", "emote ICON PIECE", "voice HZ SECONDS", "quit". The guest
// writes "seat N" to STATUS once seated.

#include <string_view>

#include "e2e/tour/tour.h"

namespace tour {

inline constexpr std::string_view TABLE_GUEST = "--table-guest";

// The guest's whole run, with the arguments after TABLE_GUEST; the process's exit code.
int RunTableGuest(int argc, char** argv);

// The screens. The first seats two guests and the player in a private room; the others go on there.
bool ChatScreen(Tour& tour, std::string_view name);
bool EmotesPanelScreen(Tour& tour, std::string_view name);
bool EmoteShownScreen(Tour& tour, std::string_view name);
bool VoiceOnScreen(Tour& tour, std::string_view name);

}  // namespace tour
