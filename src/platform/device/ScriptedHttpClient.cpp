/*
 * Plays the part of an HTTP client without any network, splitting each request into settling and
 * delivery. An outcome is first stored on the call, and a later poll() hands it to one of the
 * callbacks. Calls stay in the list after finishing, so an index keeps naming the same request.
 */
#include "platform/device/ScriptedHttpClient.h"

#include <stdexcept>

namespace zarrow::platform {

// A call is marked done before its callback runs, so cancelling from inside that callback changes
// nothing and leaves the running function intact.
void ScriptedHttpClient::Call::cancel() {
    if (done) return;
    done = true;
    cancelled = true;
    onComplete = nullptr;
    onError = nullptr;
}

std::shared_ptr<HttpCall> ScriptedHttpClient::get(const HttpRequest& request, OnComplete onComplete,
                                                  OnError onError) {
    auto call = std::make_shared<Call>();
    call->request = request;
    call->onComplete = std::move(onComplete);
    call->onError = std::move(onError);
    if (m_autoAnswer) call->outcome = m_autoAnswer(request);
    m_calls.push_back(call);
    return call;
}

void ScriptedHttpClient::poll() {
    // Only what was settled before this poll; answers given by callbacks wait for the next one.
    std::vector<std::shared_ptr<Call>> due;
    // Collecting shared pointers first lets a callback call get(), which may reallocate m_calls.
    for (const auto& call : m_calls) {
        if (!call->done && call->outcome) due.push_back(call);
    }
    for (const auto& call : due) {
        // An earlier callback in this pass may have cancelled this call.
        if (call->done) continue;
        call->done = true;
        if (const auto* response = std::get_if<HttpResponse>(&*call->outcome)) {
            if (call->onComplete) call->onComplete(*response);
        } else if (call->onError) {
            call->onError(std::get<HttpError>(*call->outcome));
        }
        call->onComplete = nullptr;
        call->onError = nullptr;
    }
}

size_t ScriptedHttpClient::activeCount() const {
    size_t n = 0;
    // Answered calls still count until poll() delivers them.
    for (const auto& call : m_calls) n += call->done ? 0 : 1;
    return n;
}

bool ScriptedHttpClient::pending(size_t index) const {
    const auto& call = m_calls.at(index);
    return !call->done && !call->outcome;
}

size_t ScriptedHttpClient::lastPending() const {
    // The test precedes the decrement, so three calls are tried as 2, 1, 0 and the unsigned index
    // ends the loop without wrapping into the body.
    for (size_t k = m_calls.size(); k-- > 0;) {
        if (pending(k)) return k;
    }
    throw std::logic_error("no request is waiting for an answer");
}

void ScriptedHttpClient::answer(size_t index, const std::string& body, int32_t status) {
    HttpResponse response;
    response.status = status;
    response.body.assign(body.begin(), body.end());
    // A 404 becomes an Io error without the body, unless the request takes error statuses as
    // answers; 399 stays a response.
    if (status >= 400 && !m_calls.at(index)->request.errorStatusIsAnswer) {
        settle(index, HttpError{HttpError::Kind::Io, "HTTP status " + std::to_string(status), status});
    } else {
        settle(index, std::move(response));
    }
}

void ScriptedHttpClient::settle(size_t index, Outcome outcome) {
    auto& call = m_calls.at(index);
    if (call->done || call->outcome) throw std::logic_error("request " + std::to_string(index) + " already settled");
    call->outcome = std::move(outcome);
}

} // namespace zarrow::platform
