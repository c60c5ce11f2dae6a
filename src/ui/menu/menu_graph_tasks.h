#pragma once
// The condition and action tasks of the main menu's behaviour graph (the graph itself is built with the
// menu's scene). Click conditions answer true once, in the check after their button was clicked, and never
// for an old click made before their state was entered. Actions run once and succeed.

#include <array>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/graph/bb_parameter.h"
#include "engine/graph/latched_condition.h"
#include "engine/graph/task.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "ui/menu/menu_controller.h"
#include "ui/widgets/ui_option_button.h"

namespace kavrex::Conditions {

// True in the frame the back key (Escape) is released.
class AndroidBackButtonPressed : public engine::ConditionTask {
public:
    [[nodiscard]] bool Check(engine::Blackboard& blackboard) override;
    [[nodiscard]] std::string Description() const override { return "AndroidBackButtonPressed"; }
};

// A click on one of the tab buttons: writes the tab it stands for into `current_option` and reports true
// once. The coins pill leads to the shop, like the shop tab.
class IsBottomOptionSet : public engine::LatchedCondition {
public:
    engine::BBParameter<ui::BTBottomOptions> current_option;
    engine::Handle<ui::UIOptionButton> shopOption, profileOption, playOption, goalsOption, boardsOption;
    engine::Handle<ui::UIOptionButton> coinsOption;
    [[nodiscard]] std::string Description() const override { return "IsBottomOptionSet"; }

protected:
    void OnInit(engine::Node& agent) override;
};

// A click on `button`, reported true once.
class UIOptionButtonClicked : public engine::LatchedCondition {
public:
    engine::Handle<ui::UIOptionButton> button;
    // The button's name as the graph shows it.
    std::string text;
    [[nodiscard]] std::string Description() const override { return "Option " + text + " Clicked"; }

protected:
    void OnInit(engine::Node& agent) override;
};

// The section variable holds `section`.
class IsMenuSection : public engine::ConditionTask {
public:
    IsMenuSection(engine::BBParameter<ui::BTMainMenuSections> variable, ui::BTMainMenuSections expected)
        : MenuSection(std::move(variable)), section(expected) {}
    engine::BBParameter<ui::BTMainMenuSections> MenuSection;
    ui::BTMainMenuSections section;
    [[nodiscard]] bool Check(engine::Blackboard& blackboard) override { return MenuSection.Get(blackboard) == section; }
};

// The tab variable holds `option`.
class IsBottomOption : public engine::ConditionTask {
public:
    IsBottomOption(engine::BBParameter<ui::BTBottomOptions> variable, ui::BTBottomOptions expected)
        : current_option(std::move(variable)), option(expected) {}
    engine::BBParameter<ui::BTBottomOptions> current_option;
    ui::BTBottomOptions option;
    [[nodiscard]] bool Check(engine::Blackboard& blackboard) override {
        return current_option.Get(blackboard) == option;
    }
};

// A dialog is on screen or waiting.
class IsDialogShown : public engine::ConditionTask {
public:
    [[nodiscard]] bool Check(engine::Blackboard& blackboard) override;
};

}  // namespace kavrex::Conditions

namespace kavrex::Actions {

// Opens a mail to support whose subject names the player's id and whose body the version.
class ContactSupport : public engine::ActionTask {
public:
    [[nodiscard]] std::string Description() const override { return "ContactSupport"; }

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

// Opens the offline set-up through the menu's listener.
class PlayOffline : public engine::ActionTask {
public:
    [[nodiscard]] std::string Description() const override { return "PlayOffline"; }

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

// Colours the city after the time of day: as drawn in the morning, turned warmer in the afternoon. The night
// city is a drawing of its own, so the evening leaves it as drawn too. Back from a game, the section becomes
// the lobby, once.
class RefreshBackgroundImage : public engine::ActionTask {
public:
    // The afternoon's hue turn, degrees.
    static constexpr float AFTERNOON_HUE = 138;

    std::shared_ptr<engine::Material> backgroundMaterial;
    engine::BBParameter<ui::BTMainMenuSections> MenuSection;
    [[nodiscard]] std::string Description() const override { return "RefreshBackgroundImage"; }

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

// Paints the tab bar: every tab plain, then the tab of `current_option` highlighted (MatchMaking has none).
class RefreshBottomOptionsState : public engine::ActionTask {
public:
    static constexpr std::size_t TABS = 5;  // profile, buildings, goals, leaderboards, shop

    engine::BBParameter<ui::BTBottomOptions> current_option;
    // The highlighted ("white") and plain ("black") look of each tab, in the order of TabOf.
    std::array<engine::Handle<engine::Node>, TABS> white, black;
    [[nodiscard]] std::string Description() const override { return "RefreshBottomOptionsState"; }
    // The slot of a tab in `white` and `black`, or TABS for MatchMaking.
    [[nodiscard]] static std::size_t TabOf(ui::BTBottomOptions option);

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

// Puts `sprite` on `image`.
class SetSourceImage : public engine::ActionTask {
public:
    engine::Handle<engine::Image> image;
    const engine::Sprite* sprite = nullptr;
    [[nodiscard]] std::string Description() const override { return "SetSourceImage"; }

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

// Writes `value` into a variable of the graph.
template <typename T>
class SetVariable : public engine::ActionTask {
public:
    SetVariable(engine::BBParameter<T> variable, T written) : target(std::move(variable)), value(written) {}
    engine::BBParameter<T> target;
    T value;

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override {
        target.Set(blackboard(), value);
        return engine::TaskStatus::Success;
    }
};

// Shows the panel of the section (or tab) the variable holds and hides the others.
template <typename T, std::size_t N>
class ShowPanelOf : public engine::ActionTask {
public:
    explicit ShowPanelOf(engine::BBParameter<T> variable) : shown(std::move(variable)) {}
    engine::BBParameter<T> shown;
    // The panel of each value, by its number; values past the end have none.
    std::array<engine::Handle<engine::Node>, N> panels;

protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override {
        const auto current = static_cast<std::size_t>(shown.Get(blackboard()));
        for (std::size_t i = 0; i < N; ++i)
            if (engine::Node* panel = panels[i].get()) panel->SetActive(i == current);
        return engine::TaskStatus::Success;
    }
};

// Ends the application.
class QuitApplication : public engine::ActionTask {
protected:
    [[nodiscard]] engine::TaskStatus OnExecute() override;
};

}  // namespace kavrex::Actions
