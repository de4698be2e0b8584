/*
 * Runs HTTP requests on one curl multi handle without blocking, driven by repeated calls to
 * poll(). start() turns a request into a Transfer and puts it either among the active ones or, if
 * it cannot run, among the refused ones. poll() lets curl work, has finish() turn each ended
 * transfer into a response or an error, and then runs the callbacks. The caller's CurlCall shares
 * the Transfer, whose finished flag ensures that at most one callback is delivered and none after
 * a cancel.
 */
#include "platform/device/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zarrow::platform {

namespace {

// Has to come before other curl calls, so the Impl constructor runs it first; further clients find
// it done.
void globalInit() {
    static std::once_flag s_once;
    std::call_once(s_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[k])) != prefix[k]) return false;
    }
    return true;
}

bool allowedScheme(std::string_view url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

// The proxy exceptions of the environment, with the loopback addresses always among them.
std::string noProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    // CURLOPT_NOPROXY replaces what curl would read from the environment, so the variables are
    // read here and passed on. The first non-empty one wins: with no_proxy empty and NO_PROXY set
    // to "intranet", the result is "intranet" followed by the loopback list.
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return std::string(value) + "," + list;
    }
    return list;
}

// Sorts curl's codes into the kinds callers see. An unsupported protocol counts as Security
// because curl also reports it when a redirect leads to a scheme outside the permitted ones. Codes
// not listed, such as too many redirects, become Io.
HttpError::Kind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return HttpError::Kind::Security;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return HttpError::Kind::Network;
    default:
        return HttpError::Kind::Io;
    }
}

} // namespace

// One request: its easy handle, the body read so far and its callbacks.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // A copy of the caller's request. It has to live as long as the easy handle, because curl
    // reads the body straight from it.
    HttpRequest request;
    HttpClient::OnComplete onComplete;
    HttpClient::OnError onError;
    std::vector<uint8_t> body;
    bool tooLarge = false;
    bool finished = false;
    // curl writes here during the transfer. It stays empty when curl has nothing to add, and
    // finish() then uses the general text for the code.
    char errorText[CURL_ERROR_SIZE] = {};
    // Set when the transfer ends, delivered by the poll that saw it end.
    HttpResponse response;
    HttpError error;
    bool failed = false;

    // The easy handle goes first, since it refers to the header list without owning it.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

class CurlHttpClient::Impl : public std::enable_shared_from_this<Impl> {
public:
    Impl() {
        globalInit();
        m_multi = curl_multi_init();
    }
    // Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
    // Requests still running are dropped without a callback.
    ~Impl() {
        for (auto& [easy, transfer] : m_active) curl_multi_remove_handle(m_multi, easy);
        m_active.clear();
        curl_multi_cleanup(m_multi);
    }

    std::shared_ptr<Transfer> start(const HttpRequest& request, OnComplete onComplete, OnError onError);
    void cancel(const std::shared_ptr<Transfer>& transfer);
    void poll();
    // Refused requests count until the poll that reports them, so a caller that polls while this
    // is above zero also gets their errors.
    size_t activeCount() const { return m_active.size() + m_refused.size(); }

private:
    static size_t write(char* data, size_t size, size_t count, void* user);
    void finish(Transfer& transfer, CURLcode code);

    CURLM* m_multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> m_active;
    // Requests refused before reaching curl; they fail at the next poll.
    std::vector<std::shared_ptr<Transfer>> m_refused;
};

namespace {

class CurlCall : public HttpCall {
public:
    // The client is held weakly, so a call kept by its owner does not keep the client and its
    // connections alive.
    CurlCall(std::weak_ptr<CurlHttpClient::Impl> client, std::shared_ptr<Transfer> transfer)
        : m_client(std::move(client)), m_transfer(std::move(transfer)) {}

    void cancel() override {
        if (auto client = m_client.lock()) {
            client->cancel(m_transfer);
        } else {
            m_transfer->finished = true;
            m_transfer->onComplete = nullptr;
            m_transfer->onError = nullptr;
        }
    }
    bool finished() const override { return m_transfer->finished; }

private:
    std::weak_ptr<CurlHttpClient::Impl> m_client;
    std::shared_ptr<Transfer> m_transfer;
};

} // namespace

size_t CurlHttpClient::Impl::write(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Counts the bytes that really arrive, which also covers responses that declare no length.
    // With a limit of 1000 and 900 read, 100 more are accepted and 101 end the transfer.
    if (transfer->body.size() + n > transfer->request.maxBytes) {
        transfer->tooLarge = true;
        return 0; // makes curl end the transfer with a write error
    }
    transfer->body.insert(transfer->body.end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + n);
    return n;
}

// Never runs a callback itself: even a request that fails here is queued in m_refused and reported
// by poll(), so the caller has its HttpCall before any result arrives.
std::shared_ptr<Transfer> CurlHttpClient::Impl::start(const HttpRequest& request, OnComplete onComplete,
                                                      OnError onError) {
    auto transfer = std::make_shared<Transfer>();
    transfer->request = request;
    transfer->onComplete = std::move(onComplete);
    transfer->onError = std::move(onError);
    if (!allowedScheme(request.url)) {
        transfer->failed = true;
        transfer->error = {HttpError::Kind::Security, "refused address: only http and https are fetched", 0};
        m_refused.push_back(transfer);
        return transfer;
    }
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The check above sees only the first address; this one holds for each redirect as well.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxyList().c_str());
    // At least 1, because curl takes 0 as no time limit. The limit covers the whole transfer, not
    // only the connection.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(request.timeoutMs, 1)));
    // Lets curl give up early when the server declares a larger size; write() watches the bytes as
    // they come.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (request.noCache) {
        transfer->headers = curl_slist_append(transfer->headers, "Cache-Control: no-cache");
        transfer->headers = curl_slist_append(transfer->headers, "Pragma: no-cache");
    }
    // A header with a line break is left out and the request goes on without it.
    for (const std::string& header : request.headers) {
        // A line break would smuggle in another header.
        if (header.find_first_of("\r\n") == std::string::npos)
            transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    }
    if (request.body) {
        transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + request.contentType).c_str());
        // Keeps curl from waiting for a "100 Continue" on larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->request.body->size()));
        // curl keeps this pointer and does not copy the data, hence the body in the transfer and
        // not the one in the caller's request. The size set before it lets the body contain zero
        // bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->request.body->data());
        // A redirected POST is not followed: the body would go where it was not meant to.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    if (request.method == HttpRequest::Method::Put && !request.body) {
        // An empty body still says its length, or the server waits for one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        // A name with nothing after the colon removes the header, which curl would otherwise add
        // by itself for POST data.
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    }
    // Replaces only the verb: a PUT with a body is still sent by the POST options above. It comes
    // after them so that the redirect setting here is the last word.
    if (request.method != HttpRequest::Method::Default) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method == HttpRequest::Method::Put ? "PUT" : "DELETE");
        // Neither is followed through a redirect, for the same reason.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // A handle that was not added never enters m_active, so nothing later tries to remove it from
    // the multi handle.
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
        transfer->failed = true;
        transfer->error = {HttpError::Kind::Io, "cannot start the request", 0};
        m_refused.push_back(transfer);
        return transfer;
    }
    m_active.emplace(easy, transfer);
    return transfer;
}

void CurlHttpClient::Impl::cancel(const std::shared_ptr<Transfer>& transfer) {
    // Also the way out when a callback cancels its own call: poll() has set the flag by then, so
    // the running function is not destroyed under itself.
    if (transfer->finished) return;
    transfer->finished = true;
    // Frees what the callbacks hold, which may include the caller's hold on this call.
    transfer->onComplete = nullptr;
    transfer->onError = nullptr;
    // Being in m_active means being in the multi handle. A refused transfer may have an easy
    // handle that never got there, so the erase decides.
    if (transfer->easy && m_active.erase(transfer->easy)) curl_multi_remove_handle(m_multi, transfer->easy);
    m_refused.erase(std::remove(m_refused.begin(), m_refused.end(), transfer), m_refused.end());
}

// Fills in response or error but calls nobody; poll() does that later. The status stays 0 when no
// response arrived.
void CurlHttpClient::Impl::finish(Transfer& transfer, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    // A 404 is an error unless the request asked for such statuses as answers. A 302 to a POST,
    // which is not followed, is below 400 and arrives as a normal response.
    if (code == CURLE_OK && status >= 400 && !transfer.request.errorStatusIsAnswer) {
        transfer.failed = true;
        transfer.error = {HttpError::Kind::Io, "HTTP status " + std::to_string(status), static_cast<int32_t>(status)};
    } else if (code == CURLE_OK) {
        transfer.response.status = static_cast<int32_t>(status);
        transfer.response.body = std::move(transfer.body);
    } else {
        transfer.failed = true;
        // Tested before kindOf(), because stopping in write() reaches this point as a plain write
        // error that says nothing of the size.
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            transfer.error = {HttpError::Kind::Io,
                              "response larger than " + std::to_string(transfer.request.maxBytes) + " bytes",
                              static_cast<int32_t>(status)};
        } else {
            const std::string detail = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
            transfer.error = {kindOf(code), detail, static_cast<int32_t>(status)};
        }
    }
}

void CurlHttpClient::Impl::poll() {
    // Holds this client while callbacks run, in case one of them replaces it.
    auto self = shared_from_this();
    std::vector<std::shared_ptr<Transfer>> ended;
    // Swapped out, so that a request refused while the callbacks below run waits for the next
    // poll.
    ended.swap(m_refused);
    if (!m_active.empty()) {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = m_active.find(message->easy_handle);
            if (it == m_active.end()) continue;
            auto transfer = it->second;
            // Reads the result before the handle is removed, as the message is not valid after
            // that.
            finish(*transfer, message->data.result);
            curl_multi_remove_handle(m_multi, message->easy_handle);
            m_active.erase(it);
            ended.push_back(std::move(transfer));
        }
    }
    // Callbacks run only after curl's messages are read and the ended transfers have left
    // m_active, so they may start or cancel requests without disturbing a loop over either.
    for (auto& transfer : ended) {
        // A callback that ran before may have cancelled this one.
        if (transfer->finished) continue;
        transfer->finished = true;
        if (transfer->failed) {
            if (transfer->onError) transfer->onError(transfer->error);
        } else if (transfer->onComplete) {
            transfer->onComplete(transfer->response);
        }
        // Breaks the cycle that arises when a callback holds the HttpCall, which in turn holds
        // this transfer.
        transfer->onComplete = nullptr;
        transfer->onError = nullptr;
    }
}

// Impl has to be owned by a shared_ptr: poll() calls shared_from_this(), and each CurlCall keeps a
// weak_ptr to it.
CurlHttpClient::CurlHttpClient() : m_impl(std::make_shared<Impl>()) {}

CurlHttpClient::~CurlHttpClient() = default;

// Takes requests of each method, not only GET. Dropping the returned call does not stop the
// request, since the client holds the transfer too; only cancel() does.
std::shared_ptr<HttpCall> CurlHttpClient::get(const HttpRequest& request, OnComplete onComplete, OnError onError) {
    auto transfer = m_impl->start(request, std::move(onComplete), std::move(onError));
    return std::make_shared<CurlCall>(m_impl, std::move(transfer));
}

void CurlHttpClient::poll() { m_impl->poll(); }

size_t CurlHttpClient::activeCount() const { return m_impl->activeCount(); }

} // namespace zarrow::platform
