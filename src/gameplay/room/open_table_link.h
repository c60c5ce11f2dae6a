#pragma once
// The open table as the phone services see it (core::OpenTable): whether the player sits at a table of the
// game scene, and the scene's automatic mode, which a coin video or the coins shop switches on while the
// player is away from the board.

namespace gameplay {

// Installs the link once; it answers "no table" whenever the game scene is not there.
void InstallOpenTableLink();

}  // namespace gameplay
