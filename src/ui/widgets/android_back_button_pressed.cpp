/*
 * Polls for the release of Escape each frame, then either raises OnTriggered or asks the current
 * loop, if any, to quit.
 */
#include "ui/widgets/android_back_button_pressed.h"

#include "engine/input/input.h"
#include "engine/scene/loop.h"

namespace ui {

void AndroidBackButtonPressed::Update(float) {
    if (!engine::Input::Current().GetKeyUp(engine::Key::Escape)) return;
    if (!QuitApp) {
        OnTriggered.Raise();
        return;
    }
    if (engine::Loop* loop = engine::Loop::Current()) loop->Quit();
}

}  // namespace ui
