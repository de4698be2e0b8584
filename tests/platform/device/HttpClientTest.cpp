/*
 * Checks two HTTP clients behind one interface: one talks over real sockets to local servers, the
 * other is answered by hand. The tests build a request, start it through fetch(), and drive the
 * client with poll() or pollUntil(), since callbacks run nowhere else. Both callbacks write into
 * one Result, which the test reads once polling is over. Servers run on threads of their own, so a
 * test waits for a callback, a count or the end of a thread before it looks at what a server
 * recorded.
 */
#include "platform/device/CurlHttpClient.h"
#include "platform/device/ScriptedHttpClient.h"

#include "platform/device/HttpTestServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using zarrow::platform::CurlHttpClient;
using zarrow::platform::HttpError;
using zarrow::platform::HttpRequest;
using zarrow::platform::HttpResponse;
using zarrow::platform::ScriptedHttpClient;

namespace {

// The outcome of one request, filled by its callbacks.
struct Result {
    // Both callbacks add to this one counter, so a value of 1 together with a filled error also
    // proves that the response callback did not run.
    int calls = 0;
    std::optional<HttpResponse> response;
    std::optional<HttpError> error;
};

HttpRequest request(const std::string& url, int64_t timeoutMs = 2000, size_t maxBytes = HttpRequest::kDefaultMaxBytes) {
    HttpRequest r;
    r.url = url;
    r.timeoutMs = timeoutMs;
    r.maxBytes = maxBytes;
    return r;
}

// The callbacks hold out by reference, so the Result must stay at its address until the request
// has finished or been cancelled. The returned handle is needed only for cancelling: most tests
// here drop it, and their requests still complete.
std::shared_ptr<zarrow::platform::HttpCall> fetch(zarrow::platform::HttpClient& client, const HttpRequest& r,
                                                 Result& out) {
    return client.get(
        r, [&out](const HttpResponse& response) { ++out.calls, out.response = response; },
        [&out](const HttpError& error) { ++out.calls, out.error = error; });
}

} // namespace

TEST(CurlHttpClient, FetchesBytesAndSendsTheNoCacheHeaders) {
    HttpTestServer server;
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end: 4 raw bytes and the 7 of " binary" make 11.
    const std::string bytes("\0\x01\xfe\xff binary", 11);
    server.route("/file.bin", bytes);
    CurlHttpClient client;
    Result result;
    // The server looks routes up by path alone, so the query does not stop "/file.bin" from
    // matching and shows up among the recorded parameters.
    HttpRequest r = request(server.url("/file.bin?_=0.25"));
    r.noCache = true;
    fetch(client, r, result);
    EXPECT_EQ(result.calls, 0) << "callbacks only run from poll()";
    ASSERT_TRUE(pollUntil(client, [&] { return result.calls > 0; }));
    ASSERT_TRUE(result.response);
    EXPECT_EQ(result.response->status, 200);
    EXPECT_EQ(result.response->text(), bytes);
    EXPECT_EQ(client.activeCount(), 0u);
    const auto hits = server.hits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].params.at("_"), "0.25");
    EXPECT_EQ(hits[0].headers.at("Cache-Control"), "no-cache");
    EXPECT_EQ(hits[0].headers.at("Pragma"), "no-cache");
}

TEST(CurlHttpClient, ReportsEachFailureOnceWithItsKind) {
    HttpTestServer server;
    // The answer comes after 1500 ms, while the case that asks for it allows 200 ms, so the
    // time-out is reached first.
    server.route("/slow", "late", 200, 1500);
    server.route("/big", std::string(5000, 'x'));
    server.route("/gone", "not here", 410);
    struct Case {
        const char* name;
        std::string url;
        int64_t timeoutMs;
        size_t maxBytes;
        HttpError::Kind kind;
        int32_t status;
    };
    // The last column is the status the error must carry. It is the server's own where an answer
    // came, even 200 for the 5000-byte body that breaks the 4096 cap, and 0 where there was no
    // answer or the address was turned down for its scheme.
    const Case cases[] = {
        {"error status", server.url("/gone"), 2000, 1 << 20, HttpError::Kind::Io, 410},
        {"unknown path", server.url("/missing"), 2000, 1 << 20, HttpError::Kind::Io, 404},
        {"over the size cap", server.url("/big"), 2000, 4096, HttpError::Kind::Io, 200},
        {"refused connection", HttpTestServer::refusedUrl(), 2000, 1 << 20, HttpError::Kind::Network, 0},
        {"time-out", server.url("/slow"), 200, 1 << 20, HttpError::Kind::Network, 0},
        {"file address", "file:///etc/hostname", 2000, 1 << 20, HttpError::Kind::Security, 0},
        {"other scheme", "ftp://127.0.0.1/x", 2000, 1 << 20, HttpError::Kind::Security, 0},
    };
    CurlHttpClient client;
    // Sized once before the requests start, because each callback keeps a reference to its element
    // and a growing vector would move them.
    std::vector<Result> results(std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        fetch(client, request(cases[k].url, cases[k].timeoutMs, cases[k].maxBytes), results[k]);
    }
    // All seven requests run side by side. The limit of 2500 ms lies above the longest time-out of
    // 2000 ms, so a request that uses up its time still ends within the wait.
    ASSERT_TRUE(pollUntil(client, [&] { return client.activeCount() == 0; }, 2500));
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        EXPECT_EQ(results[k].calls, 1);
        ASSERT_TRUE(results[k].error);
        EXPECT_EQ(results[k].error->kind, cases[k].kind) << results[k].error->message;
        EXPECT_EQ(results[k].error->status, cases[k].status);
    }
}

TEST(CurlHttpClient, ACancelledRequestCallsNothing) {
    HttpTestServer server;
    // The delay keeps this request unanswered while the test cancels it, and "/b" shows that its
    // neighbour is not disturbed.
    server.route("/a", "a", 200, 100);
    server.route("/b", "b");
    CurlHttpClient client;
    Result cancelled;
    Result other;
    auto call = fetch(client, request(server.url("/a")), cancelled);
    fetch(client, request(server.url("/b")), other);
    // One poll before the cancel, so that the client has already had a turn at both requests.
    client.poll();
    call->cancel();
    EXPECT_TRUE(call->finished());
    ASSERT_TRUE(pollUntil(client, [&] { return other.calls > 0; }));
    // The condition never holds, so this simply polls for 150 ms. That is longer than the 100 ms
    // delay of "/a", and a late answer to the cancelled request would be counted.
    pollUntil(client, [] { return false; }, 150);
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST(CurlHttpClient, CallbacksMayStartNewRequests) {
    HttpTestServer server;
    server.route("/first", "1");
    server.route("/second", "2");
    CurlHttpClient client;
    Result second;
    Result first;
    client.get(
        request(server.url("/first")),
        [&](const HttpResponse&) {
            ++first.calls;
            // This runs inside client.poll(), so the client has to accept a new request while it
            // is still delivering an earlier one. The wait below is for the second answer, which
            // cannot come unless this call took effect.
            fetch(client, request(server.url("/second")), second);
        },
        [&](const HttpError&) { ++first.calls; });
    ASSERT_TRUE(pollUntil(client, [&] { return second.calls > 0; }));
    EXPECT_EQ(first.calls, 1);
    ASSERT_TRUE(second.response);
    EXPECT_EQ(second.response->text(), "2");
}

TEST(ScriptedHttpClient, DeliversAnswersOnlyFromPollAndRecordsRequests) {
    ScriptedHttpClient client;
    Result a;
    Result b;
    Result c;
    fetch(client, request("http://store/a"), a);
    auto callB = fetch(client, request("http://store/b"), b);
    fetch(client, request("http://store/c"), c);
    // Requests are addressed by the order in which they were made: 0 is a, 1 is b and 2 is c.
    client.answer(0, "A");
    client.fail(2, HttpError{HttpError::Kind::Network, "down", 0});
    EXPECT_EQ(a.calls + c.calls, 0);
    // Requests 0 and 2 have their outcomes set, though not yet delivered, so b at index 1 is the
    // last one still open.
    EXPECT_EQ(client.lastPending(), 1u);
    callB->cancel();
    client.poll();
    EXPECT_EQ(a.response->text(), "A");
    EXPECT_EQ(c.error->kind, HttpError::Kind::Network);
    EXPECT_EQ(b.calls, 0);
    EXPECT_TRUE(client.cancelled(1));
    EXPECT_EQ(client.activeCount(), 0u);
    // A request takes one outcome only; a second answer is a mistake in the test script and
    // throws.
    EXPECT_THROW(client.answer(0, "again"), std::logic_error);

    // Returning nullopt declines a request, so the function can pick out the addresses it wants to
    // answer.
    client.setAutoAnswer([](const HttpRequest& r) -> std::optional<ScriptedHttpClient::Outcome> {
        if (r.url == "http://store/auto") return HttpResponse{200, {'o', 'k'}};
        return std::nullopt;
    });
    Result automatic;
    fetch(client, request("http://store/auto"), automatic);
    client.poll();
    EXPECT_EQ(automatic.response->text(), "ok");
    // Numbering goes on from the three earlier requests, finished and cancelled ones included, so
    // this one is 3.
    EXPECT_EQ(client.request(3).url, "http://store/auto");
}

TEST(CurlHttpClient, PostsABodyWithItsHeadersAndCanTakeAnErrorStatusAsAnAnswer) {
    // A bare httplib server is used because HttpTestServer registers a handler for GET only.
    httplib::Server server;
    std::string body;
    std::string authorization;
    std::string contentType;
    server.Post("/login", [&](const httplib::Request& req, httplib::Response& res) {
        // These strings are written on a server thread. The test reads them only after the
        // client's callback has run, and the answer that triggers it is sent after this handler
        // returns.
        body = req.body;
        authorization = req.get_header_value("Authorization");
        contentType = req.get_header_value("Content-Type");
        res.status = 401;
        res.set_content(R"({"error":"InvalidPassword"})", "application/json");
    });
    // Shortens the wait on an idle kept-open connection to one second, so the join at the end is
    // not held up for long by the client's connection.
    server.set_keep_alive_timeout(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    CurlHttpClient client;
    // The server gives the same 401 both times. With the flag set it arrives as a response with
    // its body; without it, as an error that carries the status.
    for (bool asAnswer : {true, false}) {
        Result result;
        HttpRequest r = request("http://127.0.0.1:" + std::to_string(port) + "/login");
        r.body = R"({"password":"p"})";
        // The second entry has a line break inside its value. The request must still go out, with
        // its body and the Authorization header intact.
        r.headers = {"Authorization: Bearer abc", "X-Bad: a\r\nX-Smuggled: b"};
        r.errorStatusIsAnswer = asAnswer;
        fetch(client, r, result);
        ASSERT_TRUE(pollUntil(client, [&] { return result.calls > 0; }));
        EXPECT_EQ(body, R"({"password":"p"})");
        EXPECT_EQ(authorization, "Bearer abc");
        // The request names no content type, so this value is the client's own choice for a
        // request with a body.
        EXPECT_EQ(contentType, "application/json");
        if (asAnswer) {
            ASSERT_TRUE(result.response);
            EXPECT_EQ(result.response->status, 401);
            EXPECT_EQ(result.response->text(), R"({"error":"InvalidPassword"})");
        } else {
            ASSERT_TRUE(result.error);
            EXPECT_EQ(result.error->status, 401);
        }
    }
    // Stopping makes listen_after_bind() return; without it the join would never end.
    server.stop();
    thread.join();
}

TEST(CurlHttpClient, PutsAndDeletesByTheirMethod) {
    httplib::Server server;
    std::vector<std::string> seen;
    server.Put("/device_tokens/t1", [&](const httplib::Request& req, httplib::Response& res) {
        seen.push_back("PUT " + req.body + " " + req.get_header_value("Content-Type"));
        res.set_content("ok", "text/plain");
    });
    server.Delete("/device_tokens/t1", [&](const httplib::Request& req, httplib::Response& res) {
        seen.push_back("DELETE " + req.body);
        res.status = 204;
    });
    server.set_keep_alive_timeout(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    CurlHttpClient client;
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/device_tokens/t1";
    struct Case {
        HttpRequest::Method method;
        std::optional<std::string> body;
        int status;
    };
    // The middle case sends PUT without a body, which must stay a PUT. The last expects 204, an
    // answer with no content that still has to arrive as a response and not as an error.
    for (const Case& c : {Case{HttpRequest::Method::Put, R"({"alias":"a"})", 200},
                          Case{HttpRequest::Method::Put, std::nullopt, 200},
                          Case{HttpRequest::Method::Delete, std::nullopt, 204}}) {
        Result result;
        HttpRequest r = request(url);
        r.method = c.method;
        r.body = c.body;
        fetch(client, r, result);
        ASSERT_TRUE(pollUntil(client, [&] { return result.calls > 0; }));
        ASSERT_TRUE(result.response) << (result.error ? result.error->message : std::string());
        EXPECT_EQ(result.response->status, c.status);
    }
    server.stop();
    thread.join();
    // Read after the join, when no handler can still be adding to it. "PUT  " ends in two spaces
    // because both the body and the content type between and after them are empty: no body means
    // no content type.
    EXPECT_EQ(seen, (std::vector<std::string>{R"(PUT {"alias":"a"} application/json)", "PUT  ", "DELETE "}));
}
