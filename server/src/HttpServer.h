#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace boost::asio::ssl {
class context;
}

namespace zarrow::server {

class ServerLog;

struct HttpRequest {
    std::string method;
    // The path as sent, without its query.
    std::string path;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
    // The peer's address ("127.0.0.1").
    std::string peer;

    // The header's value; "" when absent.
    std::string header(const std::string& lowerCaseName) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    // When set, the file is the body (its type from its extension).
    std::filesystem::path file;
    std::vector<std::pair<std::string, std::string>> headers;

    void json(int status, const std::string& text);
};

// The server's HTTP side: HTTP/1.1 (over TLS when given a context), one request per connection, every read under a
// deadline and every size capped, so that no client holds what others need:
// - the request line and headers must arrive within `headerDeadline` and hold at most `maxHeaderBytes`;
// - the body must follow within `bodyDeadline` and hold at most `maxBodyBytes`, however it is sent (with a length,
//   or in chunks); past it the answer is 413;
// - one address keeps at most `connectionsPerAddress` connections open, all of them at most `maxConnections`;
//   a connection past either is closed at once;
// - handlers run on `workers` threads, at most `maxWaiting` requests waiting for one (503 past that); quick
//   handlers run at once on the network thread, so they answer while the workers are busy;
// - a handler that throws answers 500 with no body, and the log gets one line;
// - after an accept fails (no descriptors left, say) accepting resumes after a short pause.
class HttpServer {
public:
    struct Limits {
        size_t maxHeaderBytes = 8 * 1024;
        size_t maxBodyBytes = 64 * 1024;
        std::chrono::milliseconds headerDeadline{10'000};
        std::chrono::milliseconds bodyDeadline{20'000};
        // Writing the answer, a downloaded file's included.
        std::chrono::milliseconds writeDeadline{120'000};
        size_t connectionsPerAddress = 32;
        size_t maxConnections = 2048;
        size_t workers = 4;
        size_t maxWaiting = 256;
    };
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

    HttpServer(Limits limits, boost::asio::ssl::context* tls, ServerLog& log);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // A handler for a method and an exact path, or for every path under `path` when it ends in "/".
    void route(const std::string& method, const std::string& path, Handler handler, bool quick = false);

    // Binds and starts serving; returns the port. Throws std::runtime_error when the address cannot be bound.
    int start(const std::string& host, int port);
    // Stops serving and drops every connection; idempotent.
    void stop();

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace zarrow::server
