/*
 * Stands in for four device extensions, so that a test can read back what the game asked of them
 * and decide the outcome. Calls are written down as short strings in the order they came. The game
 * services also keep the callbacks of open requests, which run when the test calls answer(), while
 * a sign-in can be answered on the spot. The other three record at once, and their results come
 * from public fields the test sets beforehand or, for push, through the listener it was handed.
 */
#pragma once

// The device extensions as a test scripts them: supported, recording what the game asks, answering when told.

#include "platform/native/AttributionExtension.h"
#include "platform/native/GameServicesExtension.h"
#include "platform/native/PushExtension.h"
#include "platform/native/RatingExtension.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::test {

class ScriptedGameServices : public platform::GameServicesExtension {
public:
    // `what` outlives the answer: answering empties the two callbacks but leaves the entry, so
    // asked() still lists it.
    struct Request {
        std::string what;
        OnDone onSuccess;
        OnFailure onFailure;
    };
    bool signedIn = false;
    // Sign-in answers at once with this when set.
    std::optional<bool> signInAnswer;
    std::vector<Request> requests;
    std::vector<std::string> shown;
    int signIns = 0;

    bool isSupported() const override { return true; }
    bool isSignedIn() const override { return signedIn; }
    void signIn(OnDone onSuccess, OnFailure onFailure) override {
        // Counts immediate and waiting sign-ins alike, whereas `requests` receives just the
        // waiting ones.
        ++signIns;
        if (signInAnswer && *signInAnswer) {
            // Set before the callback, so a callback that asks isSignedIn() already sees true.
            signedIn = true;
            if (onSuccess) onSuccess();
        } else if (signInAnswer) {
            if (onFailure) onFailure("refused");
        } else {
            requests.push_back({"signIn", std::move(onSuccess), std::move(onFailure)});
        }
    }
    void signOut() override { signedIn = false; }
    void submitScore(const std::string& id, int32_t score, OnDone ok, OnFailure fail) override {
        // A score of 120 for id "best" is recorded as "score best 120".
        requests.push_back({"score " + id + " " + std::to_string(score), std::move(ok), std::move(fail)});
    }
    void unlockAchievement(const std::string& id, OnDone ok, OnFailure fail) override {
        requests.push_back({"unlock " + id, std::move(ok), std::move(fail)});
    }
    void showLeaderboard(const std::string& id) override { shown.push_back("leaderboard " + id); }
    void showAchievements() override { shown.push_back("achievements"); }
    // Answers the oldest open request.
    void answer(bool ok) {
        for (auto& r : requests) {
            // Emptied callbacks mark an answered request, so with two open requests the second
            // call of answer() reaches the second one. A request made without callbacks is passed
            // over too.
            if (!r.onSuccess && !r.onFailure) continue;
            // The callbacks are moved out before they run because one may make a new request, and
            // growing the vector would leave `r` dangling. For the same reason the loop returns
            // right after.
            auto success = std::move(r.onSuccess);
            auto failure = std::move(r.onFailure);
            r.onSuccess = nullptr;
            r.onFailure = nullptr;
            if (ok && success) success();
            if (!ok && failure) failure("failed");
            return;
        }
    }
    std::vector<std::string> asked() const {
        std::vector<std::string> out;
        for (const auto& r : requests) out.push_back(r.what);
        return out;
    }
};

class ScriptedAttribution : public platform::AttributionExtension {
public:
    std::vector<std::string> calls;
    std::vector<Action> actions;
    bool isSupported() const override { return true; }
    void init(const std::string& advertiser, const std::string&) override { calls.push_back("init " + advertiser); }
    void measureSession() override { calls.push_back("session"); }
    void measureAction(const Action& action) override {
        // The name keeps the action's place among the other calls; `actions` holds its full
        // values.
        calls.push_back(action.name);
        actions.push_back(action);
    }
};

class ScriptedPush : public platform::PushExtension {
public:
    Listener listener;
    std::vector<std::string> calls;
    bool isSupported() const override { return true; }
    bool notificationsAvailable() const override { return true; }
    void initProvider(const std::string&, const std::string&, const std::string&, bool a, bool b, bool c) override {
        // The three flags become digits: true, false, true reads "initProvider 101".
        calls.push_back(std::string("initProvider ") + (a ? "1" : "0") + (b ? "1" : "0") + (c ? "1" : "0"));
    }
    // Kept so that the test can call it as the device would.
    void setListener(Listener l) override { listener = std::move(l); }
    void enablePush() override { calls.push_back("enablePush"); }
    void setAlias(const std::string& alias) override { calls.push_back("alias " + alias); }
};

class ScriptedRating : public platform::RatingExtension {
public:
    std::vector<std::string> calls;
    bool conditions = true;
    bool rated = false;
    bool isSupported() const override { return true; }
    void create(const std::string& id, const std::string&, const std::string& message) override {
        calls.push_back("create " + message);
    }
    void setAutoPrompt(bool on) override { calls.push_back(on ? "auto on" : "auto off"); }
    bool conditionsMet() const override { return conditions; }
    bool ratedCurrentVersion() const override { return rated; }
    void logLaunch() override {
        // Recorded before the throw, so a test can see that the launch was logged although the
        // caller gets an exception every time.
        calls.push_back("launch");
        throw std::runtime_error("the extension's bookkeeping failed");
    }
    // Leaves `conditions` and `rated` as the test set them.
    void resetConditions() override { calls.push_back("reset"); }
};

} // namespace zarrow::test
