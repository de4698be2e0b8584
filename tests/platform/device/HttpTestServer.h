/*
 * Provides a local web server that records each GET it receives, and a loop that drives a client
 * until a condition holds. The constructor binds a port, starts the listening thread and waits for
 * it to run; the destructor wakes delayed answers, stops the server and joins the thread. Handlers
 * run on the server's threads while the test calls route() and hits() on its own, so the routes,
 * the hits and the stop flag share one mutex.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A web server on 127.0.0.1 at an ephemeral port, for the length of a test. Paths answer what route() gave them
// (404 otherwise), optionally after a delay; a delay ends early when the server stops, so no test waits on it.
class HttpTestServer {
public:
    struct Route {
        std::string body;
        int status = 200;
        int delayMs = 0;
    };
    struct Hit {
        std::string path;
        std::map<std::string, std::string> params;
        std::map<std::string, std::string> headers;
    };

    HttpTestServer() {
        // The pattern matches every path, so requests without a route also get here and are
        // recorded before they are answered with 404.
        m_server.Get(R"(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The route is copied under the lock and used after it is released, so a later route()
            // call for the same path cannot change an answer in progress.
            Route route;
            bool known = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                Hit hit{request.path, {}, {}};
                for (const auto& [key, value] : request.params) hit.params[key] = value;
                // A header sent twice keeps only its last value here, and lookups in this map
                // depend on upper and lower case, unlike those in httplib's own.
                for (const auto& [key, value] : request.headers) hit.headers[key] = value;
                // Recorded before the delay, so hits() shows a request whose answer is still being
                // held back.
                m_hits.push_back(std::move(hit));
                auto it = m_routes.find(request.path);
                if (it != m_routes.end()) {
                    route = it->second;
                    known = true;
                }
            }
            if (route.delayMs > 0) {
                std::unique_lock<std::mutex> lock(m_mutex);
                // Waiting releases the mutex, so other requests and route() go on meanwhile. The
                // condition is also tested before sleeping, so a stop that came earlier ends the
                // delay at once.
                m_wake.wait_for(lock, std::chrono::milliseconds(route.delayMs), [this] { return m_stopping; });
            }
            if (!known) {
                response.status = 404;
                return;
            }
            response.status = route.status;
            response.set_content(route.body, "application/octet-stream");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits up to 500 times 2 ms, about a second, for the thread to start serving, so that a
        // very short test does not reach stop() before the server is running.
        for (int k = 0; k < 500 && !m_server.is_running(); ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~HttpTestServer() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the mutex: otherwise a handler could test the flag, miss the notification
            // and then sleep for its whole delay.
            m_stopping = true;
        }
        // Has to come before the join, because the listening thread ends only when its running
        // handlers have returned.
        m_wake.notify_all();
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    // The handler and the thread both hold this pointer, so the object must stay where it was
    // built.
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    void route(const std::string& path, std::string body, int status = 200, int delayMs = 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A second call for the same path replaces the first.
        m_routes[path] = Route{std::move(body), status, delayMs};
    }
    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    std::vector<Hit> hits() const {
        // Hands out a copy, so the caller can read it while the server goes on recording.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_hits;
    }
    size_t hitCount(const std::string& path) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t n = 0;
        for (const auto& hit : m_hits) n += hit.path == path ? 1 : 0;
        return n;
    }

    // An address on 127.0.0.1 where nothing listens: a port that was free a moment ago.
    static std::string refusedUrl(const std::string& path = "/") {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, and getsockname() then tells which. The socket
        // never listens and is closed before the address is returned.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (fd >= 0) ::close(fd);
            throw std::runtime_error("cannot find a free port");
        }
        ::close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + path;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    // Guards m_stopping, m_routes and m_hits. m_port needs no lock, as it is set before the thread
    // starts and not changed again.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::map<std::string, Route> m_routes;
    std::vector<Hit> m_hits;
};

#include "platform/device/HttpClient.h"

#include <functional>

// Polls the client, about once a millisecond, until `done` holds or `maxMs` of real time have passed; returns
// whether `done` held.
inline bool pollUntil(zarrow::platform::HttpClient& client, const std::function<bool()>& done, int maxMs = 2000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    // The condition is tested before the deadline and before any poll: if it already holds, the
    // client is not polled at all, and the effect of the last poll still counts when time has run
    // out.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
