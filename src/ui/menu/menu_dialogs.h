#pragma once
// The dialogs the menu's listener raises, in the few shapes it uses: the status line of a join, an
// information dialog with the OK button, and the error sound.

#include <string>
#include <string_view>

namespace ui::menu_dialogs {

// The status line (a localisation key), shown or re-texted.
void ShowStatus(const std::string& key);
void HideStatus();
// An information dialog with "dialog_ok_option"; texts that are not keys are shown as they are.
void Info(const std::string& title, const std::string& content, bool errorSound = false);
// "The server cannot be reached": shown instead of sending when there is no connection.
void UnableToConnect();
void PlaySound(std::string_view event);

}  // namespace ui::menu_dialogs
