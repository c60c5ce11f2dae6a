#include "gameplay/hud/achievement.h"

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace gameplay {

void Achievement::Show(int index) {
    if (engine::Image* image = picture.get(); image && index >= 0 &&
                                              static_cast<std::size_t>(index) < pictures.size() &&
                                              pictures[static_cast<std::size_t>(index)].IsValid()) {
        image->SetSprite(pictures[static_cast<std::size_t>(index)]);
        image->node().SetActive(true);
    }
    const core::LocalizationManager& texts = core::LocalizationManager::instance();
    if (engine::Label* label = title.get())
        label->SetText(texts.GetLocalizedValue(fmt::format("achievement_name{0}", index)));
    if (engine::Label* label = description.get())
        label->SetText(texts.GetLocalizedValue(fmt::format("achievement_description{0}", index)));
    if (engine::Animator* toast = anim.get()) toast->Restart();
}

void Achievement::Hide() {
    engine::Log::Info("Achievement", "Achivement destroyed");
    node().Destroy();
}

void Achievement::OnAnimationEvent(std::string_view name, int /*intArg*/) {
    if (name == HIDE_EVENT) Hide();
}

}  // namespace gameplay
