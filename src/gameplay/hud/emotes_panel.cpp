/*
 * Opens, closes and sends from the emote panel. Callers only flip `_state` through SetState;
 * Update then moves `_openness` towards it, scales the window and hides it once it is fully
 * closed. Show must come before broadcastEmote, because it sets the piece that goes into the
 * package.
 */
#include "gameplay/hud/emotes_panel.h"

#include <algorithm>

#include "core/sound/sound_events.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/avatar/player_avatar.h"

namespace gameplay {

namespace {

constexpr std::string_view TAG = "EmotesPanel";

void Play(std::string_view event) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(event);
}

}  // namespace

engine::Node& EmotesPanel::Window() { return window ? *window : node(); }

void EmotesPanel::Start() {
    _openness = _state ? 1.0f : 0.0f;
    // A step of zero applies the starting state at once, so a closed panel is hidden here and not
    // a frame later.
    Update(0);
}

void EmotesPanel::SetState(bool open) {
    _state = open;
    // The window has to be active before it can grow; closing leaves it active until Update has
    // shrunk it.
    if (open) Window().SetActive(true);
}

void EmotesPanel::toggleEmotes() {
    ui::PlayerAvatar::HideCurrentAvatarOptions();
    Play(_state ? core::SoundEvents::POPUP_EMOTES_CLOSE : core::SoundEvents::POPUP_EMOTES);
    SetState(!_state);
}

void EmotesPanel::Show(PieceDecision decision) {
    if (decision == PieceDecision::NONE) return;
    // The decision counts pieces from 1 and the package from 0, so a decision of 1 becomes piece
    // 0.
    piece = static_cast<std::uint8_t>(static_cast<int>(decision) - 1);
    node().SetActive(true);
    SetState(true);
    Play(core::SoundEvents::POPUP_EMOTES);
}

void EmotesPanel::broadcastEmote(int index) {
    // Closing comes first, so a tap closes the panel even when the index is refused or there is no
    // connection.
    SetState(false);
    if (index < 0 || index >= EMOTES) {
        engine::Log::Warning(TAG, "no emote {0}: nothing sent", index);
        return;
    }
    net::AppConnection* connection = net::AppConnection::instance();
    if (!connection || !connection->tcp_client) return;
    auto package =
        net::PackageFormatter::make(net::RequestFactory::EMOTION_ICON, static_cast<std::uint8_t>(index), piece);
    if (!connection->tcp_client->addToWriteBuffer(std::move(package), true))
        engine::Log::Warning(TAG, "emote {0} could not be queued", index);
    Play(core::SoundEvents::SOUND_UI_SCROLL);
}

void EmotesPanel::onIdleEnter() {
    isIdle = true;
    // This request to hide works once: it is cleared as soon as it has been met.
    if (hideOnIdleEnters) {
        SetState(false);
        hideOnIdleEnters = false;
    }
}

void EmotesPanel::Update(float dt) {
    const float step = OPEN_SECONDS > 0 ? dt / OPEN_SECONDS : 1;
    // Moving from the current openness lets a panel reversed half-way turn back from where it is,
    // without a jump.
    _openness = std::clamp(_openness + (_state ? step : -step), 0.0f, 1.0f);
    engine::Node& shown = Window();
    // Eased out: quick at first, settling.
    const float t = 1 - (1 - _openness) * (1 - _openness);
    // The scale runs from 0.3 to 1: at openness 0.5, t is 0.75 and the scale 0.825.
    shown.transform().SetLocalScale(glm::vec3(0.3f + 0.7f * t));
    if (_openness <= 0 && !_state && shown.activeSelf()) {
        shown.SetActive(false);
        onIdleEnter();
    } else if (_openness > 0 && isIdle) {
        onIdleLeave();
    }
}

}  // namespace gameplay
