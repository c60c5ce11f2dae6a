/*
 * Answers the log-in interfaces from a shared test identity, calling back before each method
 * returns. A null identity selects the failure answer in each of them. The social network also
 * keeps a logged-in flag, which LogIn sets and GraphGet requires, while the game services report
 * through onStatusChanged instead of a callback.
 */
#include "platform/desktop_logins.h"

#include <algorithm>

namespace platform {

void DesktopSocialNetwork::Init(std::function<void()> onInitialised) {
    _initialised = true;
    if (onInitialised) onInitialised();
}

// The result is a local, so the pointer given to the callback is valid only until the callback
// returns.
void DesktopSocialNetwork::LogIn(const std::vector<std::string>& readPermissions,
                                 std::function<void(const LoginResult*)> done) {
    LoginResult result;
    if (!_identity) {
        result.error = NO_IDENTITY;
    } else {
        _loggedIn = true;
        result.rawResult = R"({"desktop_test_identity":true})";
        result.grantedPermissions = readPermissions;
        const bool askedEmail =
            std::find(readPermissions.begin(), readPermissions.end(), "email") != readPermissions.end();
        // The email permission is granted even when it was not asked for, provided the identity
        // has an address; the askedEmail test keeps it from being listed twice.
        if (!askedEmail && !_identity->email.empty()) result.grantedPermissions.emplace_back("email");
    }
    if (done) done(&result);
}

void DesktopSocialNetwork::GraphGet(const std::string& /*query*/, std::function<void(const GraphReply&)> done) {
    GraphReply reply;
    if (!_identity || !_loggedIn)
        reply.error = std::string(NO_IDENTITY);
    else
        reply.text = _identity->profileJson;
    if (done) done(reply);
}

void DesktopAppleSignIn::GetCredentialState(const std::string& userId, std::function<void(CredentialState)> done,
                                            std::function<void(const std::string& error)> failed) {
    if (!_identity) {
        if (failed) failed("Sign in with Apple is not supported here");
        return;
    }
    if (done) done(userId == _identity->id ? CredentialState::Authorized : CredentialState::NotFound);
}

void DesktopAppleSignIn::SignIn(std::function<void(const Credential&)> done,
                                std::function<void(const Failure&)> failed) {
    if (!_identity) {
        if (failed) failed({1, "Sign in with Apple is not supported here"});
        return;
    }
    if (done) done({_identity->id, _identity->email, _identity->firstName});
}

void DesktopGameServices::Authenticate() {
    if (!_identity) {
        onStatusChanged.Raise(Status::NotAuthenticated, "the game services are not available here");
        return;
    }
    onStatusChanged.Raise(Status::Authenticating, "");
    // Filled before Authenticated is raised, so that a listener reading LocalAccount at that
    // moment finds the new account.
    _account = {_identity->id, _identity->firstName};
    onStatusChanged.Raise(Status::Authenticated, "");
}

void DesktopGameServices::RequestPicture(std::function<void(const Picture*)> done) {
    if (!done) return;
    // Null means there is no picture; otherwise the pointer refers into the shared identity, not
    // to a copy.
    done(_identity && _identity->picture ? &*_identity->picture : nullptr);
}

}  // namespace platform
