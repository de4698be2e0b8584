#pragma once

#include "ServerLog.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <string>
#include <utility>

namespace zarrow::server {

// After an accept fails (no descriptor left, say), accepting resumes after this pause: a full descriptor table is
// neither polled in a loop nor the end of the port.
inline constexpr std::chrono::milliseconds ACCEPT_PAUSE{100};

// Accepts connections on `acceptor` until it closes, handing each socket and its peer's address ("?" when unknown)
// to `take`; an accept that fails is logged, under `what`, and tried again after ACCEPT_PAUSE on `pause`.
template <class Take>
void acceptEach(boost::asio::ip::tcp::acceptor& acceptor, boost::asio::steady_timer& pause, ServerLog& log,
                std::string what, Take take) {
    acceptor.async_accept([&acceptor, &pause, &log, what, take](const boost::system::error_code& ec,
                                                                 boost::asio::ip::tcp::socket socket) {
        if (ec == boost::asio::error::operation_aborted || !acceptor.is_open()) return;
        if (ec) {
            log.line("", what + ": cannot accept a connection (" + ec.message() + "); accepting again shortly");
            pause.expires_after(ACCEPT_PAUSE);
            pause.async_wait([&acceptor, &pause, &log, what, take](const boost::system::error_code& e) {
                if (!e) acceptEach(acceptor, pause, log, what, take);
            });
            return;
        }
        boost::system::error_code addressError;
        const auto remote = socket.remote_endpoint(addressError);
        take(std::move(socket), addressError ? std::string("?") : remote.address().to_string());
        acceptEach(acceptor, pause, log, what, take);
    });
}

} // namespace zarrow::server
