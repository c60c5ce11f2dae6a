/*
 * Polls the shared TCP client each frame, reduces it to a Link and turns that into which nodes are
 * active. Only the blink counter carries over between frames, so a client that was replaced or
 * dropped is noticed at the next Update. A tap goes the other way: ButtonClick takes one reading
 * for the dialog, and the dialog's callback comes back through ResetConnectionClick, which looks
 * the connection up again because it may have changed while the dialog was open.
 */
#include "ui/widgets/connection_status.h"

#include <memory>

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "core/utils/formatting.h"
#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popup_generic_confirm.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "ConnectionStatus";

// Upper bounds of the first four levels, seconds.
constexpr std::array<float, 4> LEVEL_LIMITS = {0.25f, 0.5f, 1.0f, 1.5f};

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

ConnectionStatus::Latency ConnectionStatus::LevelOf(float seconds) {
    // Bounds are exclusive, so exactly 0.25 s is already Good. The index of the first bound above
    // the latency is cast to the enum, so the table and Latency must keep the same order.
    for (std::size_t level = 0; level < LEVEL_LIMITS.size(); ++level)
        if (seconds < LEVEL_LIMITS[level]) return static_cast<Latency>(level);
    return Latency::Bad;
}

engine::Node* ConnectionStatus::Picture(Latency level) const {
    switch (level) {
        case Latency::Excellent:
            return latencyExcellent.get();
        case Latency::Good:
            return latencyGood.get();
        case Latency::Okish:
            return latencyOkish.get();
        case Latency::Low:
            return latencyLow.get();
        case Latency::Bad:
            return latencyBad.get();
    }
    return nullptr;
}

void ConnectionStatus::Update(float) {
    net::AppConnection* app = net::AppConnection::instance();
    // Holding a shared_ptr keeps the client alive through this call, even if the connection lets
    // go of it meanwhile.
    const std::shared_ptr<net::KelmTCPClient> client = app ? app->tcp_client : nullptr;
    Link link;
    // Nothing during an offline game: the host answers at once, and there is no server to ping.
    if (client && !client->IsVirtualHostPlugged()) {
        link = {true, client->isReady(), client->getLastPackageLatency()};
        // Set by the client's timer thread when it sends a keep-alive.
        if (client->PingSent.exchange(false) && pulse) pulse->Restart();
    }
    Show(link);
}

void ConnectionStatus::Show(const Link& link) {
    // Equal to no picture's index, so the loop below hides all the bars unless the link is ready.
    int level = -1;
    bool disconnected = false;
    if (link.present && link.ready) {
        level = static_cast<int>(LevelOf(link.latency));
    } else if (link.present) {
        // Counts 0 to 9 of each 20 show the sign: 7 % 20 is below 10, 13 % 20 is not. The counter
        // stands still while the link is ready, so a later outage resumes the blink where the last
        // one left it.
        disconnected = _counter % (2 * BLINK_FRAMES) < BLINK_FRAMES;
        // Wrapping just short of the largest int keeps the increment from overflowing.
        if (++_counter >= COUNTER_WRAP) _counter = 0;
    }
    // Each part is switched once a frame, to its final state, so a part that stays shown gets no notices.
    SetShown(button ? &button->node() : nullptr, link.present);
    for (int each = 0; each < LATENCY_LEVELS; ++each) SetShown(Picture(static_cast<Latency>(each)), each == level);
    SetShown(latencyDisconnected.get(), disconnected);
}

void ConnectionStatus::ButtonClick() {
    net::AppConnection* app = net::AppConnection::instance();
    std::string endpoint;
    // Stays -1 when there is neither a client nor a start-up request to take a latency from.
    double latencyMs = -1;
    if (app && app->tcp_client) {
        endpoint = app->tcp_client->GetConnectionEndPoint();
        latencyMs = static_cast<double>(app->tcp_client->getLastPackageLatency()) * 1000.0;
    } else {
        endpoint = net::HttpRequestBase::GetEndPoint();
        if (app && app->httpManager)
            if (const net::HttpStartupRequest* startup = app->httpManager->GetStartupRequest())
                latencyMs = startup->GetLastLatencyInMilliseconds();
    }
    const std::string latency = core::Formatting::formatThousands(latencyMs, false);

    std::string content;
    // A translation whose placeholders do not fit the arguments can throw here; the plain endpoint
    // and latency then stand in, so the dialog still opens.
    try {
        content =
            core::LocalizationManager::instance().GetLocalizedValue("dialog_connection_server_ping", endpoint, latency);
    } catch (const fmt::format_error& error) {
        engine::Log::Error(kLog, "dialog_connection_server_ping: {0}", error.what());
        content = fmt::format("{0}\n{1} ms", endpoint, latency);
    }
    // The dialog can outlast this component, so the callback holds a handle and tests it before
    // the call.
    PopupGenericConfirm::show("dialog_connection_server_ping_title", content, "dialog_reset_option",
                              "dialog_cancel_option",
                              [self = engine::Handle<ConnectionStatus>(this)] {
                                  if (self) self->ResetConnectionClick();
                              },
                              {});
}

void ConnectionStatus::ResetConnectionClick() {
    net::AppConnection* app = net::AppConnection::instance();
    if (!app) return;
    net::HttpStartupRequest* startup = app->httpManager ? app->httpManager->GetStartupRequest() : nullptr;
    if (startup && !startup->LoadedSuccessfully()) {
        // No login token yet: the link cannot be made before the start-up reply.
        startup->send();
    } else if (app->tcp_client) {
        app->Disconnect(true);
    } else {
        app->initializeTcpSocket(true);
    }
}

}  // namespace ui
