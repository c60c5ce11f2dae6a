#pragma once
// Puts the text of one localisation key into a label when the label first appears. A label already on
// screen keeps its text until its scene is loaded again, which is how a language change reaches it.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace core {

class LocalizedText : public engine::Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string localizationKey) : key(std::move(localizationKey)) {}

    std::string key;
    // The label to fill; the label on the same node when not set.
    engine::Handle<engine::Label> textObj;

protected:
    void OnEnable() override;

private:
    bool _filled = false;
};

}  // namespace core
