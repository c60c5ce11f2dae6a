/*
 * Runs the main menu's start-up steps and its sound, settings and support actions. On start it
 * forgets the last room, paints the sound button from the sound manager's state, connects the
 * buttons, and may raise a question or the consent step depending on the device's start-up
 * counter. The three pictures of the sound button double as its state: a click reads which one is
 * shown, moves to the next and hands the result to the sound manager. The question flags are
 * static, so an answer holds for later menus of the same run, while accepted answers are also
 * saved with the player.
 */
#include "ui/menu/menu_controller.h"

#include "core/ads/ads_manager.h"
#include "core/data/data_loader.h"
#include "core/notify/notifications_manager.h"
#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "core/startup/app_systems.h"
#include "core/utils/text_time_web.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_settings.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "MenuController";

using Volume = core::SoundManager::VolumeState;

// A handle that is empty counts as not shown, so the click cycle can test pictures the builder
// left out.
bool Shown(const engine::Handle<engine::Node>& picture) { return picture && picture->activeSelf(); }

void Show(const engine::Handle<engine::Node>& picture, bool shown) {
    if (picture) picture->SetActive(shown);
}

std::string Localized(std::string_view key) { return core::LocalizationManager::instance().GetLocalizedValue(key); }

}  // namespace

void MenuController::Start() {
    if (net::AppConnection* app = net::AppConnection::instance();
        app != nullptr && net::AppConnection::isConnected() && app->last_current_room_id != 0)
        app->last_current_room_id = 0;
    refreshSoundButtonState();
    if (soundOption) _soundClicks = soundOption->onClick.Connect([this] { onSoundClick(); });
    if (settingsOption) _settingsClicks = settingsOption->onClick.Connect([this] { onSettingsClick(); });
    AskOneQuestion();
    if (core::AppSystems::initialized())
        if (core::NotificationsManager* notifications = core::AppSystems::instance().notifications())
            notifications->initializePushNotifications();
    // Both ends count: with bounds of 2 and 6, the consent step is offered on starts 2, 3, 4, 5
    // and 6.
    const std::int64_t starts = core::DataLoader::device().startUpCounter;
    if (starts >= CONSENT_FROM_START && starts <= CONSENT_TO_START)
        if (core::AdsManager* ads = core::AdsManager::instance()) ads->showConsentGDPRPopup();
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->SetMasterVolume(1);
}

void MenuController::AskOneQuestion() {
    core::PlayerData& player = core::DataLoader::player();
    const std::int64_t starts = core::DataLoader::device().startUpCounter;
    // The comparison is strict, so rating is first possible on start 4. lastGameWon is tested
    // before it is called, because calling an empty std::function throws. At most one question is
    // raised per call: on start 7 after a won game the rate question takes precedence, and the
    // community question has to wait until rating no longer applies.
    if (showRatePopup && !player.rated && starts > RATE_AFTER_STARTS && lastGameWon && lastGameWon()) {
        // The answers hold a handle instead of a bare pointer, so one given after the controller
        // has gone is ignored.
        PopupGenericConfirm::show(
            Localized("dialog_rate_it_title"), Localized("dialog_rate_it"), "dialog_ok_option", "dialog_later_option",
            [self = engine::Handle<MenuController>(this)] {
                if (self) self->onRateConfirmed();
            },
            [self = engine::Handle<MenuController>(this)] {
                if (self) self->onRateLater();
            });
    } else if (showJoinCommunityPopup && !player.join_community && starts >= COMMUNITY_FROM_START &&
               starts <= COMMUNITY_TO_START) {
        PopupGenericConfirm::show(
            Localized("menu.community.join.title"), Localized("menu.community.join.desc"), "dialog_yes_option",
            "dialog_later_option",
            [self = engine::Handle<MenuController>(this)] {
                if (self) self->onJoinCummunityConfirmed();
            },
            [self = engine::Handle<MenuController>(this)] {
                if (self) self->onJoinCummunityLater();
            });
    }
}

void MenuController::onRateConfirmed() {
    showRatePopup = false;
    core::PlayerData& player = core::DataLoader::player();
    // Marked and saved before the store page opens: agreeing is what ends the question, whatever
    // the player then does in the store.
    player.rated = true;
    player.save();
    core::TextTimeWeb::OpenStorePage(true);
}

// Nothing is saved here, so the question can come back in a later run.
void MenuController::onRateLater() { showRatePopup = false; }

void MenuController::onJoinCummunityConfirmed() {
    showJoinCommunityPopup = false;
    core::PlayerData& player = core::DataLoader::player();
    player.join_community = true;
    player.save();
    core::TextTimeWeb::OpenFacebookGroup();
}

void MenuController::onJoinCummunityLater() { showJoinCommunityPopup = false; }

void MenuController::refreshSoundButtonState() {
    const core::SoundManager* sound = core::SoundManager::instance();
    // Without a sound manager the button is painted as music and effects.
    const Volume state = sound != nullptr ? sound->getVolumeState() : Volume::MUSIC_AND_FX;
    Show(soundMute, state == Volume::NO_SOUND);
    Show(soundIconNoMusic, state == Volume::ONLY_FX);
    Show(soundIconAll, state == Volume::MUSIC_AND_FX);
}

void MenuController::onSoundClick() {
    Volume next;
    if (Shown(soundIconAll)) {
        next = Volume::ONLY_FX;
    } else if (Shown(soundIconNoMusic)) {
        next = Volume::NO_SOUND;
    } else if (Shown(soundMute)) {
        next = Volume::MUSIC_AND_FX;
    } else {
        // With no picture shown there is no current state to advance from, so the click changes
        // nothing.
        return;
    }
    Show(soundIconAll, next == Volume::MUSIC_AND_FX);
    Show(soundIconNoMusic, next == Volume::ONLY_FX);
    Show(soundMute, next == Volume::NO_SOUND);
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->setVolumeState(next, true);
}

void MenuController::SetBottomOption(int option) {
    // The caller passes the number of a BTBottomOptions value: 5 selects Shop.
    if (blackboard) blackboard->Set(BOTTOM_OPTION, static_cast<BTBottomOptions>(option));
}

void MenuController::onSettingsClick() {
    PopUpSettings::show([] { onSettingsRequiresRestart(); });
}

void MenuController::onSettingsRequiresRestart() {
    engine::Log::Info(kLog, "the language changed: the scenes start again");
    // Open and cached dialogs go before the scene is loaded, so none built before the change is
    // carried into the restarted scenes.
    if (Popups* queue = Popups::instance()) queue->ClearAllIncludingCache();
    engine::SceneManager::Current().LoadScene(std::string(LOADING_SCENE));
}

std::string MenuController::SupportMailLink(std::string_view topic) {
    const net::AppConnection* app = net::AppConnection::instance();
    // Without a connection object or its HTTP manager the id is empty and the subject ends in
    // "()".
    const std::string uid = app != nullptr && app->httpManager ? app->httpManager->uid : std::string();
    const std::string address = core::Settings::Current().Find(SUPPORT_MAIL_KEY).value_or("");
    // Topic and id are joined first and escaped together, so the space and brackets are encoded
    // too. Topic "Help" with id "42" gives the subject "Help (42)" before escaping.
    return "mailto:" + address + "?subject=" + core::TextTimeWeb::EscapeURL(std::string(topic) + " (" + uid + ")") +
           "&body=" + core::TextTimeWeb::EscapeURL("v" + core::AppSystems::VersionText());
}

void MenuController::ContactSupport() { core::TextTimeWeb::OpenURL(SupportMailLink()); }

}  // namespace ui
