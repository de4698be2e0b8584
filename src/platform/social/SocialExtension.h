#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::platform {

// What the device's social extension reports. Answers carry the extension's JSON text; a graph answer also the
// path it answers.
struct SocialEvent {
    enum class Kind {
        RequestDialogOpened,
        FeedDialogOpened,
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        LoggedIn,
        LoggedOut,
        LoginInvalidated,
        LoginCancelled,
        LoginFailed,
        PublishPermissionGranted,
        PublishPermissionRefused,
        ReadPermissionGranted,
        ReadPermissionRefused,
        GraphRequestFailed,
        GraphRequestAnswered,
    };

    Kind kind = Kind::LoggedOut;
    // DialogFinished: whether the dialog was the request dialog.
    bool requestDialog = false;
    // GraphRequestAnswered: the path asked.
    std::string path;
    // The answer's or the result's JSON text; the failure report of LoginFailed.
    std::string text;
};

// The device's social-network extension: log-in with its access token, permissions, the friends request, graph
// requests and the request dialog. Events arrive between frames through the listener.
class SocialExtension {
public:
    using Listener = std::function<void(const SocialEvent&)>;
    using Params = std::map<std::string, std::string>;

    virtual ~SocialExtension() = default;

    // The device's extension, or null where the device has none (this desktop).
    static std::unique_ptr<SocialExtension> create();

    virtual void setListener(Listener listener) = 0;
    virtual bool supportsFacebook() const = 0;
    virtual void initFacebook(const std::string& appId) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::optional<std::string> accessToken() const = 0;
    // Permissions are joined by ",".
    virtual void login(const std::string& readPermissions) = 0;
    virtual void requestReadPermissions(const std::string& permissions) = 0;
    virtual void requestPublishPermissions(const std::string& permissions) = 0;
    virtual void requestFriends(const std::string& fields, int32_t limit, int32_t offset) = 0;
    virtual void graphRequest(const std::string& path, const Params& params, bool final) = 0;
    // Recipients and suggestions are already joined; absent when there are none.
    virtual void openRequestDialog(const std::string& message, const std::string& title,
                                   const std::optional<std::string>& to,
                                   const std::optional<std::string>& suggested) = 0;
    virtual void logout() = 0;
};

} // namespace zarrow::platform
