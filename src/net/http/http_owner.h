#pragma once
// What the web requests need from the object that owns them (the connection owner): whether a log-in has
// just given the device a new id, where the leaderboards' reset time goes, the TCP client that a verified
// start-up reply asks for, and the result of an account merge. All calls come on the main thread.

#include <chrono>
#include <string>

namespace net {

class HttpOwner {
public:
    virtual ~HttpOwner() = default;

    // A social or game-services log-in has just given the device a new id.
    [[nodiscard]] virtual bool firstTimeLogin() const = 0;
    // When the leaderboards reset, from the start-up reply.
    virtual void setLeaderboardResets(std::chrono::system_clock::time_point moment) = 0;
    // A new TCP client; with `performConnect` it connects to the start-up reply's server with the login token.
    virtual void initializeTcpSocket(bool performConnect) = 0;
    // The merge reply's "r" value: "1" and "2" mean the accounts were merged.
    virtual void OnMergeResult(const std::string& result) = 0;
};

}  // namespace net
