#pragma once
// The server's answers that the menu and the game scene show alike, whichever listener hears them: a device
// paired, a chat started, a coin claim settled. Each hides the status dialog first.

#include "net/wire/records_account.h"
#include "net/wire/records_social.h"

namespace ui::shared_answers {

// A failed pairing in an error notice; a new contact in a notice naming it.
void PairingDevice(const net::KelmPairingDeviceDTO& pairing);
// A failed start in an error notice; otherwise the chat's group is kept by the connection owner.
void InitialiseChat(const net::KelmInitialiseChatDTO& chat);
// A refused claim in a notice; a paid one with the sound of coins.
void CoinClaim(const net::KelmPurchaseResultDTO& result);

}  // namespace ui::shared_answers
