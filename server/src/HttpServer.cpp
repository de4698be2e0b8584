/*
 * Answers one HTTP request per connection, with one network thread for socket work and a pool of
 * workers for the slower handlers. An accepted socket that gets a place in the counts becomes a
 * Connection, which goes through handshake, header, body, route lookup, handler, write and close
 * as a chain of asynchronous steps. Worker results are posted back to the network thread, where
 * the writing is done. Connections share the Impl's routes, limits and counts. Routes have to be
 * registered before start(), and stop() shuts the workers down before the network loop.
 */
#include "HttpServer.h"
#include "AcceptLoop.h"
#include "ServerLog.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace zarrow::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// The lookup is exact and onBody() stores names in lower case, so asking for "Host" finds nothing
// while "host" does.
std::string HttpRequest::header(const std::string& lowerCaseName) const {
    const auto it = headers.find(lowerCaseName);
    return it == headers.end() ? std::string() : it->second;
}

void HttpResponse::json(int code, const std::string& text) {
    status = code;
    contentType = "application/json";
    body = text;
}

namespace {

// Only ASCII letters change; other bytes, UTF-8 ones included, pass through whatever the locale.
std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The extension is compared in lower case, so "Cover.PNG" gives image/png; an unlisted or missing
// one falls back to plain bytes.
const char* typeOf(const std::filesystem::path& file) {
    const std::string ext = lowerCase(file.extension().string());
    if (ext == ".xml") return "application/xml";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".txt" || ext == ".lng") return "text/plain; charset=utf-8";
    if (ext == ".mp3") return "audio/mpeg";
    return "application/octet-stream";
}

} // namespace

struct HttpServer::Impl {
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
        bool quick = false;
    };

    Limits limits;
    ssl::context* tls;
    ServerLog& log;
    std::vector<Route> routes;
    // Guards perAddress and total. The last reference to a connection can be dropped on a worker
    // as well as on the network thread, so release() may run on either.
    std::mutex countsMutex;
    std::map<std::string, size_t> perAddress;
    size_t total = 0;
    // Requests handed to the workers whose handler has not returned yet, the running ones
    // included.
    std::atomic<size_t> waiting{0};
    // Destroying io destroys its pending operations, and with them the connections they keep
    // alive, which call release(). The mutex and the counts must therefore stay declared above it,
    // so that they outlive it.
    net::io_context io;
    tcp::acceptor acceptor{io};
    net::steady_timer acceptPause{io};
    std::thread thread;
    std::unique_ptr<net::thread_pool> workers;

    Impl(Limits l, ssl::context* t, ServerLog& g) : limits(l), tls(t), log(g) {}

    // The first match in order of registration wins, so a specific path must be registered before
    // a prefix that covers it. "/files/" matches "/files/a.png" by prefix and "/files/" itself by
    // equality, but not "/files". The pointer returned is good only while `routes` does not
    // change.
    const Route* find(const std::string& method, const std::string& path) const {
        for (const Route& r : routes) {
            if (r.method != method) continue;
            if (r.path == path) return &r;
            if (!r.path.empty() && r.path.back() == '/' && path.size() > r.path.size() && path.rfind(r.path, 0) == 0)
                return &r;
        }
        return nullptr;
    }

    // A place for one more connection from `peer`; false when the address or the server is at its cap.
    bool admit(const std::string& peer) {
        std::lock_guard lock(countsMutex);
        // operator[] makes an entry of 0 for a new address; a refusal takes it out again, so
        // refused peers do not make the map grow.
        size_t& mine = perAddress[peer];
        if (mine >= limits.connectionsPerAddress || total >= limits.maxConnections) {
            if (mine == 0) perAddress.erase(peer);
            return false;
        }
        ++mine;
        ++total;
        return true;
    }
    void release(const std::string& peer) {
        std::lock_guard lock(countsMutex);
        auto it = perAddress.find(peer);
        // An address leaves the map with its last connection, so the map is no larger than the
        // number of open connections.
        if (it != perAddress.end() && --it->second == 0) perAddress.erase(it);
        --total;
    }

    void accept();
};

namespace {

// The slot a connection holds in the counts; given back when the connection ends.
class Admission {
public:
    // Takes over a place that admit() has already counted; building one without that success would
    // make the counts fall too low.
    Admission(HttpServer::Impl& impl, std::string peer) : m_impl(impl), m_peer(std::move(peer)) {}
    ~Admission() { m_impl.release(m_peer); }
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
    const std::string& peer() const { return m_peer; }

private:
    HttpServer::Impl& m_impl;
    std::string m_peer;
};

// Lives by shared_ptr: each pending operation holds `self`, so a step that returns without
// starting another lets the object go, which closes the socket and gives the place back. It must
// be made with make_shared, or shared_from_this() throws.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    static constexpr bool SECURE = !std::is_same_v<Stream, beast::tcp_stream>;

    template <class... Args>
    Connection(HttpServer::Impl& impl, std::string peer, Args&&... args)
        : m_impl(impl), m_admission(impl, std::move(peer)), m_stream(std::forward<Args>(args)...) {}

    void run() {
        // One deadline spans the TLS handshake and the header together, as it is not set again
        // before onHeader().
        lowest().expires_after(m_impl.limits.headerDeadline);
        if constexpr (SECURE) {
            auto self = this->shared_from_this();
            m_stream.async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
                if (!ec) self->readHeader();
            });
        } else {
            readHeader();
        }
    }

private:
    beast::tcp_stream& lowest() { return beast::get_lowest_layer(m_stream); }

    void readHeader() {
        m_parser.emplace();
        m_parser->header_limit(static_cast<std::uint32_t>(m_impl.limits.maxHeaderBytes));
        m_parser->body_limit(m_impl.limits.maxBodyBytes);
        auto self = this->shared_from_this();
        http::async_read_header(m_stream, m_buffer, *m_parser,
                                [self](beast::error_code ec, size_t) { self->onHeader(ec); });
    }

    void onHeader(beast::error_code ec) {
        // A header that is too large still gets an answer, since the connection itself works.
        if (ec == http::error::header_limit) return answer(431);
        // A Content-Length over the limit is caught here, before any body is read; a chunked body
        // can only be caught in onBody().
        if (ec == http::error::body_limit) return answer(413);
        // A timeout, a hang-up or malformed input ends the connection with no answer.
        if (ec) return;
        lowest().expires_after(m_impl.limits.bodyDeadline);
        const auto& header = m_parser->get();
        // Such a client holds its body back until it gets the interim 100 answer, so that is
        // written first and the body read only afterwards. The body deadline is already running
        // and covers this write too.
        if (lowerCase(std::string(header[http::field::expect])) == "100-continue") {
            auto go = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            auto self = this->shared_from_this();
            http::async_write(m_stream, *go, [self, go](beast::error_code e, size_t) {
                if (!e) self->readBody();
            });
            return;
        }
        readBody();
    }

    void readBody() {
        auto self = this->shared_from_this();
        http::async_read(m_stream, m_buffer, *m_parser, [self](beast::error_code ec, size_t) { self->onBody(ec); });
    }

    void onBody(beast::error_code ec) {
        if (ec == http::error::body_limit) return answer(413);
        if (ec) return;
        // No socket operation is pending while the handler runs, so its time is not held against
        // the client.
        lowest().expires_never();
        auto request = std::make_shared<HttpRequest>();
        const auto& message = m_parser->get();
        request->method = std::string(message.method_string());
        const std::string target(message.target());
        // "/list?page=2" becomes "/list". Without a '?' find() gives npos and the whole target is
        // kept; percent escapes are not decoded.
        request->path = target.substr(0, target.find('?'));
        // A repeated header keeps only its last value.
        for (const auto& field : message)
            request->headers[lowerCase(std::string(field.name_string()))] = std::string(field.value());
        request->body = message.body();
        request->peer = m_admission.peer();
        // `message` refers into the parser and must not be used past this point; what the handler
        // needs has been copied.
        m_parser.reset();

        const HttpServer::Impl::Route* route = m_impl.find(request->method, request->path);
        if (!route) return answer(404);
        // A quick handler holds up all other network work until it returns, so it must not block.
        if (route->quick) {
            auto response = std::make_shared<HttpResponse>();
            serve(*route, *request, *response);
            return write(response);
        }
        // fetch_add gives the count before this request: with a cap of 256, the 257th sees 256,
        // takes its own increment back and is answered 503.
        if (m_impl.waiting.fetch_add(1) >= m_impl.limits.maxWaiting) {
            --m_impl.waiting;
            return answer(503);
        }
        auto self = this->shared_from_this();
        net::post(*m_impl.workers, [self, route, request] {
            auto response = std::make_shared<HttpResponse>();
            self->serve(*route, *request, *response);
            // The place is free as soon as the handler is done, so a client that reads slowly does
            // not use up the queue.
            --self->m_impl.waiting;
            // The stream is not thread-safe, so the worker leaves the writing to the network
            // thread.
            net::post(self->m_impl.io, [self, response] { self->write(response); });
        });
    }

    // Runs the handler; what it throws becomes a bare 500, its words for the log only.
    void serve(const HttpServer::Impl::Route& route, const HttpRequest& request, HttpResponse& response) {
        try {
            route.handler(request, response);
        } catch (const std::exception& e) {
            m_impl.log.line(request.peer, request.method + " " + route.path + " failed: " + e.what());
            // Starts afresh, so that no body, header or file set before the throw is sent.
            response = HttpResponse();
            response.status = 500;
        }
    }

    void answer(int status) {
        auto response = std::make_shared<HttpResponse>();
        response->status = status;
        write(response);
    }

    template <class Body>
    void prepare(http::response<Body>& out, const HttpResponse& in) {
        out.result(static_cast<unsigned>(in.status));
        out.version(11);
        out.set(http::field::connection, "close");
        // set() replaces a field of the same name, so of two handler headers with one name only
        // the later is sent.
        for (const auto& [name, value] : in.headers) out.set(name, value);
        // Comes after the handler's headers, so that the answer still says close when one of them
        // is Connection.
        out.keep_alive(false);
    }

    // A file takes precedence over the body. One that cannot be opened turns the answer into a
    // 404, sent through the text branch below with whatever body the handler had set.
    void write(const std::shared_ptr<HttpResponse>& response) {
        lowest().expires_after(m_impl.limits.writeDeadline);
        if (!response->file.empty()) {
            beast::error_code ec;
            http::file_body::value_type body;
            body.open(response->file.c_str(), beast::file_mode::scan, ec);
            if (!ec) {
                auto out = std::make_shared<http::response<http::file_body>>();
                prepare(*out, *response);
                // Set after prepare(), so the type from the extension replaces a Content-Type
                // among the handler's headers.
                out->set(http::field::content_type, typeOf(response->file));
                out->body() = std::move(body);
                out->prepare_payload();
                return send(out);
            }
            response->file.clear();
            response->status = 404;
        }
        auto out = std::make_shared<http::response<http::string_body>>();
        prepare(*out, *response);
        if (!response->body.empty()) out->set(http::field::content_type, response->contentType);
        out->body() = response->body;
        out->prepare_payload();
        send(out);
    }

    template <class Message>
    void send(const std::shared_ptr<Message>& out) {
        // async_write keeps only a reference to the message, so the callback holds `out` until the
        // write ends. A failed write leads to close() just as a finished one does.
        auto self = this->shared_from_this();
        http::async_write(m_stream, *out, [self, out](beast::error_code, size_t) { self->close(); });
    }

    void close() {
        // One deadline for the whole goodbye, not for each read, so a client that trickles bytes
        // cannot prolong it.
        lowest().expires_after(LINGER);
        if constexpr (SECURE) {
            auto self = this->shared_from_this();
            m_stream.async_shutdown([self](beast::error_code) { self->closeSocket(); });
        } else {
            beast::error_code ignored;
            // Shutting down only the sending side tells the client that the answer is complete
            // while its own data can still be read.
            lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
            drain();
        }
    }

    // What the client still sends (a body refused half-way) is read and dropped for a moment, so that closing
    // does not reset the connection before the client has read the answer.
    void drain() {
        auto self = this->shared_from_this();
        lowest().async_read_some(net::buffer(m_drain), [self](beast::error_code ec, size_t n) {
            self->m_drained += n;
            // Checked after each read of at most 4096 bytes: 256 full reads make exactly 1 MiB and
            // go on, the next one ends it. An error here may also be the client's normal end or
            // the deadline.
            if (ec || self->m_drained > MAX_DRAINED) return self->closeSocket();
            self->drain();
        });
    }

    void closeSocket() {
        beast::error_code ignored;
        lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        lowest().socket().close(ignored);
    }

    static constexpr std::chrono::seconds LINGER{1};
    static constexpr size_t MAX_DRAINED = 1 << 20;

    HttpServer::Impl& m_impl;
    // Declared before the stream, so it is destroyed after it: the place is given back only once
    // the socket is closed. Should the stream's constructor throw, the place is given back as
    // well.
    Admission m_admission;
    Stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::array<char, 4096> m_drain{};
    size_t m_drained = 0;
};

} // namespace

void HttpServer::Impl::accept() {
    acceptEach(acceptor, acceptPause, log, "HTTP", [this](tcp::socket socket, const std::string& peer) {
        // A refused peer gets no HTTP answer, and no TLS handshake is spent on it.
        if (!admit(peer)) {
            beast::error_code ignored;
            socket.close(ignored);
        } else if (tls) {
            std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(*this, peer, std::move(socket), *tls)
                ->run();
        } else {
            std::make_shared<Connection<beast::tcp_stream>>(*this, peer, std::move(socket))->run();
        }
    });
}

// The limits are copied, but `tls` and `log` are kept by address and must outlive the server. A
// null `tls` means plain HTTP.
HttpServer::HttpServer(Limits limits, ssl::context* tls, ServerLog& log)
    : m_impl(std::make_unique<Impl>(limits, tls, log)) {}

HttpServer::~HttpServer() { stop(); }

// Call before start(): connections search this vector without a lock and keep pointers into it,
// which push_back may invalidate.
void HttpServer::route(const std::string& method, const std::string& path, Handler handler, bool quick) {
    m_impl->routes.push_back({method, path, std::move(handler), quick});
}

int HttpServer::start(const std::string& host, int port) {
    Impl& impl = *m_impl;
    beast::error_code ec;
    const auto address = net::ip::make_address(host, ec);
    if (ec) throw std::runtime_error("zarrow-server: not an address to listen on: " + host);
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    impl.acceptor.open(endpoint.protocol(), ec);
    // Lets a restarted server bind again while old connections still linger on the port. Each step
    // runs only if the one before succeeded, so the error reported is the first.
    if (!ec) impl.acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) impl.acceptor.bind(endpoint, ec);
    if (!ec) impl.acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) throw std::runtime_error("zarrow-server: cannot bind the HTTP port on " + host + ": " + ec.message());
    // Read back from the socket, since with port 0 the system chooses the port.
    const int bound = impl.acceptor.local_endpoint().port();
    impl.workers = std::make_unique<net::thread_pool>(std::max<size_t>(1, impl.limits.workers));
    // Must come before the thread starts: run() returns at once when it has no work.
    impl.accept();
    impl.thread = std::thread([&impl] {
        // What a handler lets escape is the request's failure, never the server's.
        for (;;) {
            try {
                impl.io.run();
                return;
            } catch (const std::exception& e) {
                impl.log.line("", std::string("HTTP: ") + e.what());
            }
        }
    });
    return bound;
}

void HttpServer::stop() {
    Impl& impl = *m_impl;
    // Not joinable means never started or already stopped, which makes a second call harmless. The
    // join below rules out calling this from the network thread.
    if (!impl.thread.joinable()) return;
    // The acceptor and the timer are in use on the network thread, so they are closed there.
    net::post(impl.io, [&impl] {
        beast::error_code ignored;
        impl.acceptor.close(ignored);
        impl.acceptPause.cancel();
    });
    if (impl.workers) {
        // Requests still queued are abandoned, but a running handler is waited for, so a slow one
        // delays the stop.
        impl.workers->stop();
        impl.workers->join();
    }
    impl.io.stop();
    impl.thread.join();
}

} // namespace zarrow::server
