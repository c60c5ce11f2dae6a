// The seat's player: who sits there, the picture and the flag, progress, the turn frame and the clock.
#include "ui/avatar/player_avatar.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "core/startup/app_systems.h"
#include "core/startup/generic_assets.h"
#include "core/utils/formatting.h"
#include "core/utils/text_time_web.h"
#include "engine/scene/node.h"
#include "engine/text/arabic_display.h"
#include "net/client/app_connection.h"
#include "ui/widgets/picture_address.h"

namespace ui {

namespace {

// The game runs against the offline host.
bool OfflineHostGame() {
    // Without a connection or a client this is false, so the seat behaves as in an online game.
    const net::AppConnection* app = net::AppConnection::instance();
    return app && app->tcp_client && app->tcp_client->IsVirtualHostPlugged();
}

void SetActive(const engine::Handle<engine::Node>& node, bool active) {
    if (engine::Node* target = node.get()) target->SetActive(active);
}

}  // namespace

std::optional<engine::Color> PlayerAvatar::FrameColour(Colour colour) {
    const int index = static_cast<int>(colour);
    if (index < 0 || index >= static_cast<int>(FRAME_COLOURS.size())) return std::nullopt;
    return FRAME_COLOURS[static_cast<std::size_t>(index)];
}

std::string PlayerAvatar::PictureAddress(std::string_view id) {
    if (id.empty() || id.starts_with(BOT_PREFIX) || id.starts_with(OFFLINE_HUMAN_PREFIX)) return {};
    return picture_address::RemotePicture(id);
}

void PlayerAvatar::Start() { initialize(); }

void PlayerAvatar::initialize() {
    // The first call wins. If the room initialises the avatar and fills it before Start() runs,
    // Start() must not clear the player again.
    if (_initialize) return;
    _initialize = true;
    SetActive(selected, false);
    if (engine::Image* image = frame.get())
        if (auto tint = FrameColour(color)) image->SetColor(*tint);
    clear();
}

void PlayerAvatar::clear() {
    _country_code.clear();
    _id.clear();
    _nickname.clear();
    if (engine::Label* label = nickname.get()) label->SetText("");
    if (PlayerTagName* tag = playerTagName.get()) tag->SetPlayerName("");
    ShowAutoPlay(false);
    if (CoinsPlayer* counter = coins.get()) counter->setVisible(false);
    if (engine::Label* label = progressPercent.get()) label->node().SetActive(false);
    SetActive(localFrame, false);
    // Stopped before the default picture goes up, as the request belongs to the player who just
    // left.
    _download.Stop();
    ShowPicture(defaultPicture);
    // The flag is not touched here; the refresh hides it, because the country code is now empty.
    executeRefresh = true;
}

bool PlayerAvatar::IsLocalSeat() const { return _slot == core::DataLoader::player().SlotIndex; }

// Call this after initialize() and clear(), since both hide the local frame and the coins again.
// The local player's own SlotIndex must be current by then: the frame is decided here and does not
// follow a later change.
void PlayerAvatar::setSlotIndex(std::uint8_t slot) {
    _slot = slot;
    SetActive(localFrame, IsLocalSeat());
    if (IsLocalSeat() && !OfflineHostGame())
        if (CoinsPlayer* counter = coins.get()) counter->connectToData();
}

void PlayerAvatar::setID(const std::string& id) {
    _id = id;
    executeRefresh = true;
}

void PlayerAvatar::setCountryCode(const std::string& cc) {
    _country_code = cc;
    executeRefresh = true;
}

void PlayerAvatar::setNickname(const std::optional<std::string>& text) {
    // An absent name keeps the one on show, while an empty string blanks it.
    if (!text) return;
    // Names come as typed; one with Arabic letters is put in display order here, once.
    const bool arabic = core::Formatting::ContainsArabicLetters(*text);
    // _nickname holds the shaped text, so nicknameText() returns display order for Arabic names,
    // not the text as typed.
    _nickname = arabic ? engine::ShapeForDisplay(*text) : *text;
    if (engine::Label* label = nickname.get()) {
        // Tells the label that the text is already in display order. It is set for every name, so
        // a Latin name after an Arabic one switches it off again.
        label->SetVisualOrder(arabic);
        label->SetText(_nickname);
    }
    if (PlayerTagName* tag = playerTagName.get()) {
        if (engine::Label* name = tag->playerName.get()) name->SetVisualOrder(arabic);
        tag->SetPlayerName(_nickname);
    }
}

void PlayerAvatar::ShowAutoPlay(bool b) { SetActive(autoMode, b); }

void PlayerAvatar::UpdateProgress(float value) {
    engine::Label* label = progressPercent.get();
    if (!label) return;
    label->node().SetActive(!IsEmpty());
    if (IsEmpty()) return;
    // Rounded down, so 0.996 shows 99% and 100% appears only when the goal is reached.
    const auto percent = static_cast<int>(std::floor(value * 100.0f));
    label->SetText(fmt::format(fmt::runtime(PROGRESS_FORMAT), percent));
}

void PlayerAvatar::showAnimatedFrame(bool v) {
    // Must come before ResetClock(), which reads the turn frame's active state to decide whether
    // the clock may show.
    SetActive(selected, v);
    if (PlayerTagName* tag = playerTagName.get()) tag->ShowDelayed(v);
    if (v) {
        ResetClock();
    } else {
        HideClock();
    }
}

void PlayerAvatar::ResetClock() {
    engine::Animator* animation = clock.get();
    if (!animation) return;
    const engine::Node* turnFrame = selected.get();
    // With no turn frame, or a hidden one, the call hides the clock instead of restarting it, so
    // it is harmless out of turn.
    const bool show = turnFrame && turnFrame->activeSelf() && !OfflineHostGame();
    animation->node().SetActive(show);
    if (show) animation->Restart();
}

void PlayerAvatar::HideClock() {
    if (engine::Animator* animation = clock.get()) animation->node().SetActive(false);
}

void PlayerAvatar::flashNotification() {
    if (engine::Animator* flash = flashAnimator.get()) {
        flash->SetEnabled(true);
        flash->Restart();
    }
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(core::SoundManager::SOUND_NEW_FOLLOWER);
}

void PlayerAvatar::HidePlayerNameTag() {
    if (PlayerTagName* tag = playerTagName.get()) tag->Hide();
}

void PlayerAvatar::OverwritePicture(const engine::Sprite& sprite) {
    if (_id.empty()) return;
    // Replaces an existing entry, unlike a finished download, which keeps the entry it finds. A
    // download still under way therefore does not undo the new picture while that entry is in the
    // cache.
    cache_pictures.insert_or_assign(_id, sprite);
    executeRefresh = true;
}

void PlayerAvatar::Update(float /*dt*/) {
    if (executeRefresh) {
        // Lowered before the work, so a refresh requested while this one runs is kept for the next
        // frame.
        executeRefresh = false;
        RefreshFlag();
        RefreshPicture();
    }
    if (engine::Node* icon = microphone.get())
        icon->SetActive(AvatarServices::isRemoteMicPlaying && AvatarServices::isRemoteMicPlaying(_slot));
}

void PlayerAvatar::RefreshFlag() {
    engine::Image* image = flag.get();
    if (!image) return;
    const engine::Sprite* sprite = nullptr;
    if (!OfflineHostGame() && !_country_code.empty() && core::AppSystems::initialized()) {
        if (const core::GenericAssets* assets = core::AppSystems::instance().assets()) {
            std::string code = _country_code;
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char can hold for non-ASCII bytes.
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            sprite = assets->getCountryFlag(code);
        }
    }
    // No flag found, no country code or an offline game all end here with the flag's node hidden,
    // so an earlier player's flag does not linger.
    image->node().SetActive(sprite != nullptr);
    if (sprite) image->SetSprite(*sprite);
}

void PlayerAvatar::ShowPicture(const std::optional<engine::Sprite>& sprite) {
    if (engine::Image* image = picture.get()) image->SetSprite(sprite ? &*sprite : nullptr);
}

// Goes from the cheapest source to the dearest: cache, built-in pictures, download. The default
// picture goes up first and stays wherever a later step finds nothing. The cache comes before the
// id prefixes, so a picture set by OverwritePicture() also wins for a bot or an offline person.
void PlayerAvatar::RefreshPicture() {
    ShowPicture(defaultPicture);
    if (IsEmpty()) return;
    if (const auto cached = cache_pictures.find(_id); cached != cache_pictures.end()) {
        ShowPicture(cached->second);
        return;
    }
    if (!node().ActiveInHierarchy()) return;
    if (_id.starts_with(BOT_PREFIX)) {
        ShowPicture(cpuPicture);
        return;
    }
    if (_id.starts_with(OFFLINE_HUMAN_PREFIX)) {
        ShowPicture(humanPicture);
        return;
    }
    // One request at a time per avatar: a new one replaces whatever was still loading.
    _download.Stop();
    net::AppConnection* app = net::AppConnection::instance();
    if (!app || !app->httpManager) return;
    // The answer may come after the avatar is gone or the seat has changed hands. The handle
    // covers the first case, and the copied id files the picture under the player it was requested
    // for.
    _download = app->httpManager->GetImageFromURL(
        PictureAddress(_id), [self = engine::Handle<PlayerAvatar>(this), requested = _id](
                                 std::optional<engine::Sprite> sprite, const std::vector<std::uint8_t>&) {
            if (self) self->OnPictureDownloaded(requested, std::move(sprite));
        });
}

void PlayerAvatar::OnPictureDownloaded(const std::string& requestedId, std::optional<engine::Sprite> sprite) {
    // A failed download changes nothing: the next refresh tries again.
    if (!sprite || !sprite->IsValid()) return;
    // The test runs before the insert, so the cache can reach 201 entries by this path; the next
    // download then empties it and starts again from one.
    if (cache_pictures.size() > CACHE_LIMIT) cache_pictures.clear();
    cache_pictures.try_emplace(requestedId, std::move(*sprite));
    // The picture is not shown directly. The refresh looks up the present _id, so a late answer
    // for a previous player only fills the cache and does not appear on this seat.
    executeRefresh = true;
}

}  // namespace ui
