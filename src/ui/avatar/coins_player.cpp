#include "ui/avatar/coins_player.h"

#include <algorithm>
#include <limits>

#include "core/data/data_loader.h"
#include "engine/scene/node.h"
#include "net/client/app_connection.h"

namespace ui {

namespace {

// The start-up request has given a login token.
bool StartupLoaded() {
    const net::AppConnection* app = net::AppConnection::instance();
    if (!app || !app->httpManager) return false;
    const net::HttpStartupRequest* startup = app->httpManager->GetStartupRequest();
    return startup && startup->LoadedSuccessfully();
}

}  // namespace

bool CoinsPlayer::visible() const { return node().activeSelf(); }

void CoinsPlayer::setVisible(bool visible) { node().SetActive(visible); }

void CoinsPlayer::setValue(std::int64_t value) {
    _value = value;
    // The counter counts in int: a larger balance shows as the largest it can count, never as a negative one.
    const auto shown = static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
    if (CounterText* counter = amount.get()) counter->setAmount(shown, CountUpSoundType::COINS, 0);
}

void CoinsPlayer::connectToData() {
    setVisible(true);
    _localPlayer = true;
    Listen();
}

void CoinsPlayer::OnEnable() {
    if (_localPlayer) Listen();
    if (refreshOnAwake || StartupLoaded()) setValue(core::DataLoader::player().getCoins());
}

void CoinsPlayer::OnDisable() { StopListening(); }

void CoinsPlayer::Listen() {
    if (listeningToChange) return;
    _coinsChange = core::DataLoader::player().OnCoinsChange.Connect([this](std::int64_t coins) { setValue(coins); });
    listeningToChange = true;
}

void CoinsPlayer::StopListening() {
    _coinsChange.Reset();
    listeningToChange = false;
}

}  // namespace ui
