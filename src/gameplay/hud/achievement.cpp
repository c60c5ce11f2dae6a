#include "gameplay/hud/achievement.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "ui/dialogs/popup_text.h"

namespace gameplay {

void Achievement::Show(int index) {
    if (engine::Image* image = picture.get(); image && index >= 0 &&
                                              static_cast<std::size_t>(index) < pictures.size() &&
                                              pictures[static_cast<std::size_t>(index)].IsValid()) {
        image->SetSprite(pictures[static_cast<std::size_t>(index)]);
        image->node().SetActive(true);
        if (engine::Node* fallback = trophy.get()) fallback->SetActive(false);
    }
    // Shown the way each label takes text: the one-line title shaped once in Arabic, the wrapping description
    // as logical text that the label orders line by line.
    ui::popup_text::ShowKey(title, fmt::format(fmt::runtime(NAME_KEY), index));
    ui::popup_text::ShowKey(description, fmt::format(fmt::runtime(DESCRIPTION_KEY), index));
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
