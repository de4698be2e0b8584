#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {

// One request: a GET, or a POST when it carries a body, unless it names another method (PUT, DELETE). Every request
// has a time-out and a cap on the body it accepts, so a slow or hostile server can neither hold a request forever
// nor fill the memory.
struct HttpRequest {
    enum class Method { Default, Put, Delete };

    static constexpr int64_t kDefaultTimeoutMs = 30'000;
    static constexpr size_t kDefaultMaxBytes = 64u * 1024 * 1024;

    std::string url;
    // Asks every cache between here and the server for a fresh answer.
    bool noCache = false;
    // The whole request, connecting included.
    int64_t timeoutMs = kDefaultTimeoutMs;
    size_t maxBytes = kDefaultMaxBytes;
    // Present: the request is a POST (or the method's request) of this body.
    std::optional<std::string> body;
    // Default: GET without a body, POST with one.
    Method method = Method::Default;
    std::string contentType = "application/json";
    // Extra header lines, "Name: value". They may carry secrets: nothing logs them.
    std::vector<std::string> headers;
    // An answer with an error status is delivered as an answer (with its status and body), not as an error.
    bool errorStatusIsAnswer = false;
};

struct HttpResponse {
    int32_t status = 0;
    std::vector<uint8_t> body;

    std::string text() const { return std::string(body.begin(), body.end()); }
};

// Why a request failed. Network: the server could not be reached or did not answer in time. Security: the address
// or the server's certificate was refused. Io: anything else (an error status, a body over the cap, a broken
// transfer).
struct HttpError {
    enum class Kind { Io, Network, Security };

    Kind kind = Kind::Io;
    std::string message;
    // The HTTP status when the server answered, else 0.
    int32_t status = 0;
};

// A request in flight. Cancelling it ends it at once; none of its callbacks runs afterwards.
class HttpCall {
public:
    virtual ~HttpCall() = default;
    virtual void cancel() = 0;
    // Answered, failed or cancelled.
    virtual bool finished() const = 0;
};

// The runtime's HTTP client. Requests progress only inside poll(), which the frame loop calls once per frame and
// which never waits for the network; callbacks run from poll(), never from get(). Only http and https addresses are
// fetched, certificates are always checked, and a status of 400 or more is an Io error (unless the request takes
// it as an answer).
class HttpClient {
public:
    using OnComplete = std::function<void(const HttpResponse&)>;
    using OnError = std::function<void(const HttpError&)>;

    virtual ~HttpClient() = default;

    // The client in use; a CurlHttpClient unless something else was installed.
    static HttpClient& i();
    // Replaces the client in use (null restores a CurlHttpClient made on next use); returns the previous one.
    static std::unique_ptr<HttpClient> install(std::unique_ptr<HttpClient> client);

    // Exactly one of the two callbacks runs, from a later poll(), unless the call is cancelled first.
    virtual std::shared_ptr<HttpCall> get(const HttpRequest& request, OnComplete onComplete, OnError onError) = 0;
    virtual void poll() = 0;
    // Requests not yet finished.
    virtual size_t activeCount() const = 0;
};

// RFC 3986's unreserved characters stay; every other byte, line breaks included, is percent-encoded.
std::string percentEncode(std::string_view text);

} // namespace zarrow::platform
