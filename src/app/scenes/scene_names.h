#pragma once
// The names of the game's scenes. "Loading" comes first and loads the main menu; the settings' language
// change loads it again.

namespace app::SceneNames {
inline constexpr const char* LOADING = "Loading";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* GAME_PLAY = "GamePlay";
// The developer harnesses' copy of the game scene, opened only by `--harness`.
inline constexpr const char* HARNESS = "GamePlayHarness";
}  // namespace app::SceneNames
