#pragma once
// The back key (Escape on the desktop): when it is released, either the application quits or the scene's
// handler runs (close a panel, go back a screen).

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ui {

class AndroidBackButtonPressed : public engine::Component {
public:
    bool QuitApp = false;
    engine::Signal<> OnTriggered;

protected:
    void Update(float dt) override;
};

}  // namespace ui
