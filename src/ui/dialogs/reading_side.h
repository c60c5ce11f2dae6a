#pragma once
// A row laid out for reading from the left (a switch's name before its tick box, the pieces to win before
// their pictures) turns round while the language shown is Arabic: every direct child of the row's node
// changes sides, and a line that starts on the left starts on the right. Decided each time the row appears,
// since a dialog is built once for the run and the language may change under it.

#include "engine/scene/component.h"

namespace ui {

class ReadingSide final : public engine::Component {
protected:
    void OnEnable() override;

private:
    void Mirror();

    bool _rightToLeft = false;
};

}  // namespace ui
