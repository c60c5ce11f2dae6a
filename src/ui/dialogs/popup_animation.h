#pragma once
// The names a dialog's animator and the dialog agree on. The bool parameter "state" shows the dialog (true)
// or hides it (false); the slide-in and slide-out clips end with the events that tell the dialog they are done.
// "Hidden" is the resting state of a dialog that is not on screen.

#include <string_view>

namespace ui {

struct PopupAnimation {
    static constexpr std::string_view STATE = "state";
    static constexpr std::string_view HIDDEN = "Hidden";
    static constexpr std::string_view SLIDE_IN = "IN";
    static constexpr std::string_view SLIDE_OUT = "OUT";
    static constexpr std::string_view SLIDE_IN_COMPLETE = "slideInComplete";
    static constexpr std::string_view SLIDE_OUT_COMPLETE = "slideOutComplete";
};

}  // namespace ui
