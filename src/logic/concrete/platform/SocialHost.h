#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class ActionsDetails;
class LogicFacade;

// What the social facades use of the game around them: the connection monitor, the graphics context's restore
// guard, the story-post file, the screen blocker, the rating prompt, the tracker and the backend's social log-in.
// The default reports the logic services' network, has no restore pending and shows, tracks and logs in nothing;
// start-up installs the game's own.
class SocialHost {
public:
    // The restore guard's pictures.
    static constexpr int32_t CONNECTING = 3;
    static constexpr int32_t NO_LOGO = 4;

    using OnLogin = std::function<void(const std::string& socialId)>;
    using OnLoginError = std::function<void(const std::string& error)>;

    virtual ~SocialHost() = default;

    static std::shared_ptr<SocialHost> none();

    virtual bool isNetworkConnected() const;
    virtual void preventRestore(int32_t logoKind) {}
    // Holds back a restore until the first click on the stage, which then calls onClick; a newer call replaces it.
    virtual void preventRestoreUntilClick(int32_t logoKind, std::function<void()> onClick) {}
    // Lets restores run again; true when one is pending, which then rebuilds the display.
    virtual bool restoreIfNeccessary() { return false; }
    // The story-post file of the run; none where posts have no file.
    virtual ActionsDetails* actionsDetails() { return nullptr; }
    virtual bool isKindle() const { return false; }
    // The manifest's "FacebookAppID".
    virtual std::string appId() const { return {}; }
    virtual std::string platformName() const;
    virtual void initRateBox() {}
    virtual void onSocialConnect(const std::string& socialId, const std::string& name, const std::string& platform) {}
    virtual void showBlocker() {}
    virtual void removeBlocker() {}
    virtual LogicFacade* logicFacade() const;
    // The development road of a host without the extension: the token's holder, as the game backend's social
    // log-in verified it. Without one the log-in fails at once.
    virtual bool hasDevelopmentLogin() const { return false; }
    virtual std::string developmentToken() const { return {}; }
    virtual void developmentLogin(const std::string& token, OnLogin onOk, OnLoginError onError);
    // The development road's request dialog: the player confirms sending the request to the named friends, or,
    // with no names, is told that nobody can get it. Exactly one of the two runs; the default sends nothing.
    virtual void confirmRequest(const std::string& title, const std::string& message,
                                const std::vector<std::string>& names, std::function<void()> onSend,
                                std::function<void()> onCancel);
};

} // namespace zarrow
