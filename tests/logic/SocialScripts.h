/*
 * Fakes for the three sides the social code talks to: the device's social extension, the graph
 * service and the game around the facade. A call that is recorded is noted as text or in a struct,
 * and a callback handed over is stored rather than run. The test then reads the notes, sets the
 * plain fields that the queries return and fires the stored callbacks itself, so it decides when
 * and in which order answers arrive.
 */
#pragma once

#include "logic/concrete/platform/SocialHost.h"
#include "platform/social/GraphClient.h"
#include "platform/social/SocialExtension.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A social extension the test drives: it records every call and sends the events the test gives it.
class ScriptedExtension : public zarrow::platform::SocialExtension {
public:
    // Kept apart from the extension and shared by pointer, so the test can still steer and read it
    // after handing the extension itself over.
    struct State {
        Listener listener;
        bool loggedIn = false;
        std::optional<std::string> token;
        std::vector<std::string> calls;
    };
    explicit ScriptedExtension(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void setListener(Listener listener) override { m_state->listener = std::move(listener); }
    bool supportsFacebook() const override { return true; }
    void initFacebook(const std::string& appId) override { m_state->calls.push_back("init " + appId); }
    bool isLoggedIn() const override { return m_state->loggedIn; }
    std::optional<std::string> accessToken() const override { return m_state->token; }
    void login(const std::string& permissions) override { m_state->calls.push_back("login " + permissions); }
    void requestReadPermissions(const std::string& p) override { m_state->calls.push_back("read " + p); }
    void requestPublishPermissions(const std::string& p) override { m_state->calls.push_back("publish " + p); }
    void requestFriends(const std::string& fields, int32_t limit, int32_t offset) override {
        m_state->calls.push_back("friends " + fields + " " + std::to_string(limit) + " " + std::to_string(offset));
    }
    // The parameters are left out of the record: path "me" with the last flag set gives "graph me
    // final", whatever the parameters were.
    void graphRequest(const std::string& path, const Params&, bool final) override {
        m_state->calls.push_back("graph " + path + (final ? " final" : ""));
    }
    void openRequestDialog(const std::string& message, const std::string& title, const std::optional<std::string>& to,
                           const std::optional<std::string>& suggested) override {
        // An absent recipient or suggestion is written as "-", while an empty text leaves nothing
        // after its bar, so the two can be told apart: "dialog Hi|Gift|-|" has no recipient and an
        // empty suggestion.
        m_state->calls.push_back("dialog " + message + "|" + title + "|" + to.value_or("-") + "|" +
                                 suggested.value_or("-"));
    }
    void logout() override {
        // Only the flag is cleared; the token stays, and accessToken() goes on returning it until
        // the test resets it.
        m_state->loggedIn = false;
        m_state->calls.push_back("logout");
    }

private:
    std::shared_ptr<State> m_state;
};

// A graph client whose calls wait until the test answers them, in the order made.
class ScriptedGraph : public zarrow::platform::GraphClient {
public:
    struct Call {
        std::string method;
        std::string path;
        Params params;
        Answer answer;
    };
    std::vector<Call> calls;
    std::string token;

    void init(const std::string& accessToken, const std::string&, bool) override { token = accessToken; }
    void get(const std::string& path, const Params& params, Answer onAnswer) override {
        calls.push_back({"GET", path, params, std::move(onAnswer)});
    }
    void post(const std::string& path, const Params& params, Answer onAnswer) override {
        calls.push_back({"POST", path, params, std::move(onAnswer)});
    }
    void remove(const std::string& path, Answer onAnswer) override {
        calls.push_back({"DELETE", path, {}, std::move(onAnswer)});
    }
    // Answers call `index` with JSON text, or with no answer for "".
    void answer(size_t index, const std::string& json) {
        // The callback is copied first, because it may make another request, and a push_back can
        // move the vector's elements while one of them is running. The call itself stays in the
        // list, so later indexes do not shift; an index past the end throws.
        auto fn = calls.at(index).answer;
        if (!fn) return;
        if (json.empty()) fn(std::nullopt);
        else fn(zarrow::platform::parseGraphText(json));
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.method + " " + c.path);
        return out;
    }
};

// The game around the facade: the network, the restore guard's click and pending restore, the blocker.
class ScriptedHost : public zarrow::SocialHost {
public:
    bool network = true;
    bool restorePending = false;
    std::function<void()> click;
    int blockers = 0;
    bool blockerShown = false;
    std::vector<std::string> socialConnects;
    std::string appIdValue = "4242";
    zarrow::ActionsDetails* details = nullptr;
    zarrow::LogicFacade* logic = nullptr;
    std::optional<std::string> devToken;
    std::vector<std::string> devLogins;
    OnLogin devOk;
    OnLoginError devError;

    bool isNetworkConnected() const override { return network; }
    void preventRestoreUntilClick(int32_t, std::function<void()> onClick) override { click = std::move(onClick); }
    bool restoreIfNeccessary() override {
        // The held click is dropped whether or not a restore is pending, so a tap() afterwards
        // does nothing.
        click = nullptr;
        return restorePending;
    }
    zarrow::ActionsDetails* actionsDetails() override { return details; }
    std::string appId() const override { return appIdValue; }
    void onSocialConnect(const std::string& id, const std::string& name, const std::string& platform) override {
        socialConnects.push_back(id + " " + name + " " + platform);
    }
    void showBlocker() override {
        ++blockers;
        blockerShown = true;
    }
    void removeBlocker() override { blockerShown = false; }
    zarrow::LogicFacade* logicFacade() const override { return logic; }
    // One optional drives both answers: with no token there is no development login, while a token
    // that is present but empty still counts as one.
    bool hasDevelopmentLogin() const override { return devToken.has_value(); }
    std::string developmentToken() const override { return devToken.value_or(""); }
    void developmentLogin(const std::string& token, OnLogin onOk, OnLoginError onError) override {
        devLogins.push_back(token);
        devOk = std::move(onOk);
        devError = std::move(onError);
    }
    // The development road's request dialog: what it showed, and its two answers for the test to give.
    std::vector<std::string> confirmations;
    std::function<void()> confirmSend;
    std::function<void()> confirmCancel;
    void confirmRequest(const std::string& title, const std::string& message, const std::vector<std::string>& names,
                        std::function<void()> onSend, std::function<void()> onCancel) override {
        std::string shown = title + "|" + message + "|";
        // An empty name gets a visible placeholder, so a missing name in the list reads as an
        // entry of its own instead of a dangling comma.
        for (size_t i = 0; i < names.size(); ++i) shown += (i ? "," : "") + (names[i].empty() ? "<none>" : names[i]);
        confirmations.push_back(shown);
        confirmSend = std::move(onSend);
        confirmCancel = std::move(onCancel);
    }
    // A click on the stage while a guard holds.
    void tap() {
        // Runs a copy, since the click may lead to restoreIfNeccessary(), which empties the stored
        // function while it would still be executing.
        if (auto fn = click) fn();
    }
};
