#pragma once
// The typed chat of an online table: the room's last ten messages, oldest at the top, each with its sender's
// name, the player's own in blue and everyone else's in green, and a line to type in (any script: accents,
// Arabic) with a send button; Return sends too. While the chat is open the player's turns play themselves:
// the dialog switches the automatic mode on when it was off, and off again when it closes or another dialog
// drops it, unless something else switched it off meanwhile. Rows are filled again whenever a message arrives.

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/handle.h"
#include "engine/render/render_types.h"
#include "engine/text/font_face.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "net/client/tcp_client.h"
#include "ui/dialogs/base_popup.h"

namespace gameplay {

class PopupChat final : public ui::BasePopup {
public:
    static constexpr ui::PopupPriority PRIORITY = ui::PopupPriority::LOW;
    static constexpr std::size_t ROWS = net::KelmTCPClient::CHAT_MESSAGES;
    // The longest message, in characters.
    static constexpr std::size_t MESSAGE_LIMIT = 120;
    static constexpr engine::Color COLOR_GRAY = engine::Color::FromRgba32(0xCCCCCCFF);
    static constexpr engine::Color COLOR_BRIGHT = engine::Color::FromRgba32(0x1BA0CCFF);  // the player's own
    static constexpr engine::Color COLOR_OTHERS = engine::Color::FromRgba32(0x16AC55FF);
    // The plate of a row without a message: a faint trace, so that the messages stand out.
    static constexpr engine::Color COLOR_EMPTY_ROW = engine::Color::FromRgba32(0xFFFFFF66);
    static constexpr std::string_view PLACEHOLDER_KEY = "chat_default";

    static void show();

    void dismiss() { hide(); }
    // The send button and Return.
    void sendText();
    void onInputChanged(const std::string& text);
    void onInputEnds(const std::string& text) { typing_message = text; }
    void onSubmit(const std::string& text);
    // Fills the rows from the client's messages (empty rows when not in a room).
    void refreshMessagesFromSocket();
    // Puts back the automatic mode as it was before the chat opened.
    void RestoreAutoMode();

    // Set by the builder.
    std::array<engine::Handle<engine::Image>, ROWS> playerColors;
    std::array<engine::Handle<engine::Label>, ROWS> playerNames, playerMessages;
    engine::Handle<engine::InputField> inputField;

    std::string typing_message;

protected:
    void OnDisplay(const ui::PopupTask& popupTask) override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void SetUp();
    void ClearRow(std::size_t row);
    // A row's plate and colour bar as for a row with a message or without.
    void ShowRowFilled(std::size_t row, bool filled);

    bool _initialized = false;
    bool _disableAutoMode = false;
};

}  // namespace gameplay
