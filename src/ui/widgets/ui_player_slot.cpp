/*
 * Keeps a player's data apart from what is drawn: the setters store values and raise
 * executeRefresh, and Update turns any number of such requests into one Refresh per frame. Refresh
 * redraws picture, animator state, nickname and flag from the stored fields. Pictures take a
 * second path: loadAvatarPicture fills the shared cache through OnSpriteLoaded, which then asks
 * for a refresh, so the image is set from the cache and not by the loader. Set id before calling
 * loadAvatarPicture, since the id is both what is loaded and the cache key.
 */
#include "ui/widgets/ui_player_slot.h"

#include <cctype>

#include <fmt/format.h>

#include "core/app_storage.h"
#include "core/startup/app_systems.h"
#include "core/startup/generic_assets.h"
#include "core/utils/formatting.h"
#include "core/utils/text_time_web.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/text/arabic_display.h"
#include "net/client/app_connection.h"
#include "ui/widgets/picture_address.h"

namespace ui {

void UIPlayerSlot::setNickname(const std::string& text) {
    _nickname = text;
    executeRefresh = true;
}

void UIPlayerSlot::setCountryCode(const std::string& code) {
    _country_code = code;
    executeRefresh = true;
}

void UIPlayerSlot::setTabAnimation(int state) {
    _animationState = state;
    executeRefresh = true;
}

// Acts at once, unlike the setters. Refresh hides the countdown, so one started before a pending
// refresh disappears when that refresh runs.
void UIPlayerSlot::showTimer(int secs) {
    if (timer) timer->SetActive(true);
    if (timerText) timerText->SetText(std::to_string(secs));
}

void UIPlayerSlot::hideTimer() {
    if (timer) timer->SetActive(false);
}

void UIPlayerSlot::clear() {
    id.clear();
    _country_code.clear();
    _nickname = EMPTY_NICKNAME;
    _animationState = -1;
    // The grey tint is applied immediately, and no setter here takes it back.
    if (imageFillColour) imageFillColour->SetColor(DISABLED_COLOUR);
    if (nicknameFillColour) nicknameFillColour->SetColor(DISABLED_COLOUR);
    executeRefresh = true;
}

bool UIPlayerSlot::IsBuiltIn(std::string_view avatarId) {
    // Two ids carry the prefix but have no packed picture: "PPP7" is built in, while "PPPLOCAL"
    // and "PPPEMPTY" are not and get an empty address.
    return avatarId.starts_with(BUILT_IN_PREFIX) && avatarId != LOCAL_PICTURE && avatarId != NO_PICTURE;
}

std::string UIPlayerSlot::PictureAddress(std::string_view avatarId) {
    if (avatarId.starts_with(BUILT_IN_PREFIX))
        return IsBuiltIn(avatarId) ? fmt::format("{0}{1}", BUILT_IN_FOLDER, avatarId) : std::string();
    // Any other id is fetched where the seat avatars fetch it.
    return picture_address::RemotePicture(avatarId);
}

std::optional<engine::Sprite> UIPlayerSlot::LoadBuiltIn(std::string_view avatarId) {
    const auto found = core::AppStorage::Resources().Find(PictureAddress(avatarId), {".png", ""});
    if (!found) return std::nullopt;
    auto texture = engine::TextureCache::Get(*found);
    if (!texture) return std::nullopt;
    return engine::Sprite::FromTexture(std::move(texture), std::string(avatarId));
}

void UIPlayerSlot::loadAvatarPicture() {
    if (cache_pictures.contains(id)) {
        executeRefresh = true;
        return;
    }
    // While the slot is hidden the request is only remembered; Update repeats it, and the id is
    // read then, so the latest one wins.
    if (!node().ActiveInHierarchy()) {
        pendingLoadAvatar = true;
        return;
    }
    pendingLoadAvatar = false;
    // The previous download is dropped before another starts, so a slot follows one request at a
    // time.
    _load.Stop();
    if (IsBuiltIn(id)) {
        OnSpriteLoaded(LoadBuiltIn(id));
        return;
    }
    const std::string address = PictureAddress(id);
    net::AppConnection* app = net::AppConnection::instance();
    if (address.empty() || !app || !app->httpManager) return;
    // The id is copied into the callback because the slot's own may change meanwhile, and the
    // handle is tested first because the slot itself may be gone.
    _load = app->httpManager->GetImageFromURL(
        address, [self = engine::Handle<UIPlayerSlot>(this), requested = id](std::optional<engine::Sprite> sprite,
                                                                             const std::vector<std::uint8_t>&) {
            // A picture that comes after the slot moved on to another player is not shown.
            if (self && self->id == requested) self->OnSpriteLoaded(std::move(sprite));
        });
}

void UIPlayerSlot::OnSpriteLoaded(std::optional<engine::Sprite> sprite) {
    _load = {};
    // A failed load caches nothing, so a later call for the same id tries again.
    if (!sprite || !sprite->IsValid()) return;
    // The test runs before the insertion, so the map can hold 101 pictures; the next one empties
    // it and becomes its only entry. Other slots then fall back to their default picture at their
    // next refresh, until theirs is loaded again.
    if (cache_pictures.size() > CACHE_LIMIT) cache_pictures.clear();
    cache_pictures.try_emplace(id, std::move(*sprite));
    executeRefresh = true;
}

void UIPlayerSlot::Update(float) {
    if (executeRefresh) {
        // Lowered before the call, so a request raised during Refresh is kept for the next frame.
        executeRefresh = false;
        Refresh();
    }
    if (pendingLoadAvatar) loadAvatarPicture();
}

void UIPlayerSlot::Refresh() {
    hideTimer();
    if (engine::Image* image = picture.get()) {
        if (const auto cached = cache_pictures.find(id); cached != cache_pictures.end()) {
            image->SetSprite(cached->second);
        } else {
            image->SetSprite(defaultPicture ? &*defaultPicture : nullptr);
        }
    }
    if (tapsAnimator && tapsAnimator->isActiveAndEnabled()) tapsAnimator->SetInteger(TAB_STATE, _animationState);
    if (engine::Label* label = nickname.get()) {
        // Names come as typed; one in Arabic letters is put in display order here, once.
        const bool arabic = core::Formatting::ContainsArabicLetters(_nickname);
        label->SetVisualOrder(arabic);
        // Only the label receives the shaped text; _nickname stays as typed, so repeated refreshes
        // never shape it twice.
        label->SetText(arabic ? engine::ShapeForDisplay(_nickname) : _nickname);
    }
    ShowFlag();
}

void UIPlayerSlot::ShowFlag() {
    engine::Image* image = flag.get();
    if (!image) return;
    const engine::Sprite* sprite = nullptr;
    if (!_country_code.empty() && core::AppSystems::initialized()) {
        if (const core::GenericAssets* assets = core::AppSystems::instance().assets()) {
            std::string code = _country_code;
            // The code is upper-cased for the lookup, "de" becoming "DE". The cast to unsigned
            // char is needed because toupper is undefined for negative char values.
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            sprite = assets->getCountryFlag(code);
        }
    }
    image->SetEnabled(sprite != nullptr);
    if (sprite) image->SetSprite(*sprite);
}

}  // namespace ui
