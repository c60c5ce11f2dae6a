/*
 * Shows a room's recent chat messages and sends the typed one, while the automatic mode plays the
 * player's turns. Opening the dialog switches that mode on if needed, wires the field once and
 * fills the rows; after that, Update polls the client's arrival flag and refills them. Typed text
 * is mirrored into typing_message, which is what sendText reads, whether Return or the button
 * calls it. Closing goes through RestoreAutoMode, which may be reached by more than one route.
 */
#include "gameplay/dialogs/popup_chat.h"

#include <algorithm>
#include <cctype>

#include "core/data/data_loader.h"
#include "core/sound/sound_events.h"
#include "core/utils/formatting.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

namespace {

constexpr std::string_view TAG = "PopupChat";

// The cast matters: isspace is undefined for negative values, which the bytes of accented or
// Arabic letters become where char is signed.
bool OnlySpace(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Null when there is no connection object or it holds no client, so callers test the result before
// using it.
net::KelmTCPClient* Client() {
    net::AppConnection* connection = net::AppConnection::instance();
    return connection ? connection->tcp_client.get() : nullptr;
}

// Right to left for a message that holds Arabic letters, read from the left otherwise.
void ShowText(engine::Label& label, const std::string& text) {
    const bool arabic = core::Formatting::ContainsArabicLetters(text);
    // Set for both cases because rows are reused: a row that last held Arabic would otherwise stay
    // right-aligned for the next message.
    label.SetAlignment(arabic ? engine::HorizontalAlign::Right : engine::HorizontalAlign::Left, label.verticalAlign());
    label.SetText(text);
}

}  // namespace

void PopupChat::show() {
    PopupChat* popup = ui::Popups::Get<PopupChat>();
    if (popup == nullptr) return;
    auto params = std::make_shared<ui::PopupParams>();
    (*params)[std::string(ui::PopupTask::ON_COMPLETE)] = ui::PopupAction([self = engine::Handle<PopupChat>(popup)] {
        // The handle is tested because the dialog may be gone by the time the completion runs.
        if (self) self->RestoreAutoMode();
    });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupChat::SetUp() {
    _initialized = true;
    typing_message.clear();
    if (engine::InputField* field = inputField.get()) {
        field->SetCharacterLimit(MESSAGE_LIMIT);
        // Without notification, so that emptying the field does not run onInputChanged and play
        // the key sound.
        field->SetTextWithoutNotify("");
        field->onValueChanged.Connect([this](const std::string& text) { onInputChanged(text); }, *this);
        field->onEndEdit.Connect([this](const std::string& text) { onInputEnds(text); }, *this);
        field->onSubmit.Connect([this](const std::string& text) { onSubmit(text); }, *this);
    }
    for (std::size_t row = 0; row < ROWS; ++row) ClearRow(row);
}

void PopupChat::OnDisplay(const ui::PopupTask& /*popupTask*/) {
    ui::PlayerAvatar::HideCurrentAvatarOptions();
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (registry != nullptr && !registry->IsAutoModeEnabled()) {
        registry->SetAutoMode(true, true);
        // Read back rather than assumed: the flag is set only if the mode really came on. If it
        // was on before the chat opened, the flag stays false and closing leaves it on.
        _disableAutoMode = registry->IsAutoModeEnabled();
    }
    // Runs once per dialog object; connecting the field's events again on a later opening would
    // handle each key twice.
    if (!_initialized) SetUp();
    refreshMessagesFromSocket();
}

void PopupChat::RestoreAutoMode() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (_disableAutoMode && registry != nullptr && registry->IsAutoModeEnabled()) registry->SetAutoMode(false, true);
    // Cleared in every case, so when both the completion and OnDisable call this, the second call
    // changes nothing.
    _disableAutoMode = false;
}

void PopupChat::OnDisable() {
    // A dialog of higher priority drops the chat without running its completion.
    RestoreAutoMode();
}

void PopupChat::ClearRow(std::size_t row) {
    if (engine::Label* name = playerNames[row].get()) name->SetText("");
    if (engine::Label* message = playerMessages[row].get()) message->SetText("");
    if (engine::Image* colour = playerColors[row].get()) colour->SetColor(COLOR_GRAY);
    ShowRowFilled(row, false);
}

void PopupChat::ShowRowFilled(std::size_t row, bool filled) {
    engine::Image* colour = playerColors[row].get();
    if (!colour) return;
    colour->node().SetActive(filled);
    // The colour bar stands on the row's plate.
    engine::Node* plate = colour->node().parent();
    // The plate is found as the parent of the colour bar, so moving the bar elsewhere in the
    // hierarchy would leave the plate untinted or tint another image.
    if (engine::Image* ground = plate ? plate->GetComponent<engine::Image>() : nullptr)
        ground->SetColor(filled ? engine::Color::White() : COLOR_EMPTY_ROW);
}

void PopupChat::refreshMessagesFromSocket() {
    const net::AppConnection* connection = net::AppConnection::instance();
    net::KelmTCPClient* client = Client();
    // A non-null client implies a non-null connection, so the order of these tests lets
    // current_room be read without a separate check.
    if (!net::AppConnection::isConnected() || !client || !connection->current_room) {
        for (std::size_t row = 0; row < ROWS; ++row) ClearRow(row);
        return;
    }
    const auto messages = client->chatMessages();
    const auto& seats = connection->current_room->slots;
    const std::uint8_t own = core::DataLoader::player().SlotIndex;
    for (std::size_t row = 0; row < ROWS; ++row) {
        // ROWS is defined as the client's CHAT_MESSAGES, which keeps the row and message indexes
        // in step.
        const net::KelmChatMessage& entry = messages[row];
        if (!entry.used) {
            ClearRow(row);
            continue;
        }
        if (engine::Label* message = playerMessages[row].get()) ShowText(*message, entry.message);
        if (engine::Label* name = playerNames[row].get())
            ShowText(*name, entry.slot < seats.size() ? seats[entry.slot].nickname : std::string());
        if (engine::Image* colour = playerColors[row].get())
            colour->SetColor(entry.slot == own ? COLOR_BRIGHT : COLOR_OTHERS);
        ShowRowFilled(row, true);
    }
}

void PopupChat::onInputChanged(const std::string& text) {
    typing_message = text;
    PlaySound(core::SoundEvents::SOUND_CHAT_KEY);
}

void PopupChat::onSubmit(const std::string& text) {
    // Stored first, since sendText takes its text from typing_message and not from an argument.
    typing_message = text;
    sendText();
}

void PopupChat::sendText() {
    if (typing_message.empty() || OnlySpace(typing_message)) return;
    net::KelmTCPClient* client = Client();
    if (!net::AppConnection::isConnected() || !client) {
        engine::Log::Info(TAG, "not connected: the message waits in the field");
        return;
    }
    PlaySound(core::SoundEvents::SOUND_CHAT_SEND);
    // The package is built from a view of typing_message, so the clearing must come after this
    // call.
    client->addToWriteBuffer(
        net::PackageFormatter::make(net::RequestFactory::SEND_TEXT, std::string_view(typing_message)), true);
    typing_message.clear();
    if (engine::InputField* field = inputField.get()) field->SetTextWithoutNotify("");
}

void PopupChat::Update(float /*dt*/) {
    // Return sends also while the field is not being edited (the field sends it itself while it is).
    const engine::Input& input = engine::Input::Current();
    const engine::InputField* field = inputField.get();
    if ((input.GetKeyDown(engine::Key::Return) || input.GetKeyDown(engine::Key::KeypadEnter)) &&
        !(field && field->isFocused()))
        sendText();
    net::KelmTCPClient* client = Client();
    // The exchange reads and resets the flag in one step, before the rows are refilled, so a
    // message arriving during the refill raises it again for the next frame. Several arrivals
    // between two frames give one refill and one sound. While disconnected the flag is left
    // untouched.
    if (net::AppConnection::isConnected() && client && client->new_text_message_arrived.exchange(false)) {
        refreshMessagesFromSocket();
        PlaySound(core::SoundEvents::SOUND_CHAT_MESSAGE);
    }
}

}  // namespace gameplay
