#pragma once

#include "platform/device/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zarrow::platform {

// An HttpClient for unit tests. Every request is recorded and waits until the test answers it (or until the
// auto-answer gives an outcome for it); answers are delivered by the next poll(), as the real client does.
class ScriptedHttpClient : public HttpClient {
public:
    using Outcome = std::variant<HttpResponse, HttpError>;
    // Gives the outcome of a new request, or none to leave it waiting.
    using AutoAnswer = std::function<std::optional<Outcome>(const HttpRequest& request)>;

    std::shared_ptr<HttpCall> get(const HttpRequest& request, OnComplete onComplete, OnError onError) override;
    void poll() override;
    size_t activeCount() const override;

    void setAutoAnswer(AutoAnswer answer) { m_autoAnswer = std::move(answer); }

    // Requests in the order made.
    size_t requestCount() const { return m_calls.size(); }
    const HttpRequest& request(size_t index) const { return m_calls.at(index)->request; }
    bool pending(size_t index) const;
    bool cancelled(size_t index) const { return m_calls.at(index)->cancelled; }
    // The newest request that has not finished; throws std::logic_error when there is none.
    size_t lastPending() const;

    void answer(size_t index, HttpResponse response) { settle(index, std::move(response)); }
    void answer(size_t index, const std::string& body, int32_t status = 200);
    void fail(size_t index, HttpError error) { settle(index, std::move(error)); }

private:
    struct Call : HttpCall {
        HttpRequest request;
        OnComplete onComplete;
        OnError onError;
        std::optional<Outcome> outcome;
        bool cancelled = false;
        bool done = false;
        void cancel() override;
        bool finished() const override { return done; }
    };
    void settle(size_t index, Outcome outcome);

    std::vector<std::shared_ptr<Call>> m_calls;
    AutoAnswer m_autoAnswer;
};

} // namespace zarrow::platform
