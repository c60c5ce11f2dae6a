#include "core/localization/localized_text.h"

#include "core/localization/localization_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace core {

void LocalizedText::OnEnable() {
    if (_filled) return;
    _filled = true;
    if (!textObj) textObj = node().GetComponent<engine::Label>();
    if (!textObj) {
        engine::Log::Warning("LocalizedText", "Unable to find Text instance for {0}", key);
        return;
    }
    if (key.empty()) return;
    const LocalizationManager& texts = LocalizationManager::instance();
    textObj->SetVisualOrder(texts.IsShapedLookup(key));
    textObj->SetText(texts.GetLocalizedValue(key, true));
}

}  // namespace core
