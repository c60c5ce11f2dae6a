/*
 * Carries out the checks and actions of the menu's behaviour graph, which talk to each other
 * through blackboard variables. A tab click writes the chosen tab into its variable, and the tab
 * bar is later painted from that same variable. The actions finish within one call and report
 * success even when the object they work on is absent, so a missing picture, listener or loop does
 * not stop the graph.
 */
#include "ui/menu/menu_graph_tasks.h"

#include "core/utils/text_time_web.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "ui/dialogs/popups.h"
#include "ui/menu/main_menu_communication_proxy.h"

namespace kavrex::Conditions {

bool AndroidBackButtonPressed::Check(engine::Blackboard&) {
    return engine::Input::Current().GetKeyUp(engine::Key::Escape);
}

void IsBottomOptionSet::OnInit(engine::Node&) {
    using ui::BTBottomOptions;
    // An unset button is skipped. The click handler itself writes the tab, so tasks that run after
    // the condition read the new value.
    auto watch = [this](const engine::Handle<ui::UIOptionButton>& button, BTBottomOptions option) {
        if (ui::UIOptionButton* target = button.get())
            Watch(target->onClick, [this, option] { current_option.Set(blackboard(), option); });
    };
    watch(shopOption, BTBottomOptions::Shop);
    watch(coinsOption, BTBottomOptions::Shop);
    watch(profileOption, BTBottomOptions::PlayerProfile);
    watch(playOption, BTBottomOptions::Buildings);
    watch(goalsOption, BTBottomOptions::Goals);
    watch(boardsOption, BTBottomOptions::Leaderboards);
}

void UIOptionButtonClicked::OnInit(engine::Node&) {
    if (ui::UIOptionButton* target = button.get()) Watch(target->onClick);
}

bool IsDialogShown::Check(engine::Blackboard&) {
    // Without a dialog queue the answer is false.
    const ui::Popups* popups = ui::Popups::instance();
    return popups != nullptr && popups->isThereAnyPopupShown();
}

}  // namespace kavrex::Conditions

namespace kavrex::Actions {

using engine::TaskStatus;

TaskStatus ContactSupport::OnExecute() {
    ui::MenuController::ContactSupport();
    return TaskStatus::Success;
}

TaskStatus PlayOffline::OnExecute() {
    if (ui::MainMenuCommunicationProxy* listener = ui::MainMenuCommunicationProxy::instance())
        listener->CreateOfflineGame(false);
    return TaskStatus::Success;
}

TaskStatus RefreshBackgroundImage::OnExecute() {
    if (engine::Material* material = backgroundMaterial.get()) {
        const bool afternoon = core::TextTimeWeb::GetDayTime() == core::DayTime::AFTERNOON;
        // Written in both cases: outside the afternoon the 0 takes back a hue set by an earlier
        // run.
        material->SetFloat("_Hue", afternoon ? AFTERNOON_HUE : 0.0f);
        material->SetFloat("_Brightness", 0);
        material->SetFloat("_Contrast", 1);
        material->SetFloat("_Saturation", 1);
    }
    if (ui::MenuController::loadedGameplayScene) {
        // The flag is lowered as it is used; otherwise each later run would force the player back
        // into the online section.
        ui::MenuController::loadedGameplayScene = false;
        MenuSection.Set(blackboard(), ui::BTMainMenuSections::OnlineMenu);
    }
    return TaskStatus::Success;
}

std::size_t RefreshBottomOptionsState::TabOf(ui::BTBottomOptions option) {
    // Slots do not follow the enum's numbers, so a plain cast would not do: MatchMaking is 3
    // without a tab, which leaves Leaderboards (4) in slot 3 and Shop (5) in slot 4.
    switch (option) {
        case ui::BTBottomOptions::PlayerProfile:
            return 0;
        case ui::BTBottomOptions::Buildings:
            return 1;
        case ui::BTBottomOptions::Goals:
            return 2;
        case ui::BTBottomOptions::Leaderboards:
            return 3;
        case ui::BTBottomOptions::Shop:
            return 4;
        case ui::BTBottomOptions::MatchMaking:
            break;
    }
    return TABS;
}

TaskStatus RefreshBottomOptionsState::OnExecute() {
    // For MatchMaking this is TABS, 5, which the loop index never reaches, so all five tabs are
    // painted plain. For Goals it is 2, and only the third tab is highlighted.
    const std::size_t selected = TabOf(current_option.Get(blackboard()));
    for (std::size_t i = 0; i < TABS; ++i) {
        if (engine::Node* on = white[i].get()) on->SetActive(i == selected);
        if (engine::Node* off = black[i].get()) off->SetActive(i != selected);
    }
    return TaskStatus::Success;
}

TaskStatus SetSourceImage::OnExecute() {
    if (engine::Image* target = image.get()) target->SetSprite(sprite);
    return TaskStatus::Success;
}

TaskStatus QuitApplication::OnExecute() {
    if (engine::Loop* loop = engine::Loop::Current()) loop->Quit();
    return TaskStatus::Success;
}

}  // namespace kavrex::Actions
