#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

// The device's rating-prompt extension: it counts launches and events, decides when its conditions are met and
// shows its own prompt. A desktop has none: it is not supported.
class RatingExtension {
public:
    virtual ~RatingExtension() = default;

    static RatingExtension& i();
    static std::unique_ptr<RatingExtension> install(std::unique_ptr<RatingExtension> extension);

    virtual bool isSupported() const { return false; }
    virtual void create(const std::string& storeId, const std::string& title, const std::string& message) {}
    virtual void setAutoPrompt(bool on) {}
    virtual bool conditionsMet() const { return false; }
    virtual bool ratedCurrentVersion() const { return false; }
    // May throw; callers ignore its errors.
    virtual void logLaunch() {}
    virtual void logEvent() {}
    virtual void showPrompt(const std::string& title, const std::string& message) {}
    virtual void resetConditions() {}
    // The prompt's outcomes: rated, later, never, network unavailable, prompt displayed.
    virtual void setOutcomeListener(std::function<void(const std::string& outcome)> listener) {}
};

} // namespace zarrow::platform
