#pragma once

#include "platform/object/ObjectValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::platform {

class Settings;

// A client of the social network's graph interface. Every call runs exactly one answer callback, from a later
// frame: the answer's JSON, or none when the call failed or the answer was no JSON.
class GraphClient {
public:
    using Params = std::map<std::string, std::string>;
    using Answer = std::function<void(const std::optional<ObjectValue>& answer)>;

    virtual ~GraphClient() = default;

    // The access token authorises every later call; it travels in a header, never in an address.
    virtual void init(const std::string& accessToken, const std::string& appId, bool debug) = 0;
    virtual void get(const std::string& path, const Params& params, Answer onAnswer) = 0;
    virtual void post(const std::string& path, const Params& params, Answer onAnswer) = 0;
    virtual void remove(const std::string& path, Answer onAnswer) = 0;
};

// The graph client over the HTTP client, at SOCIAL_GRAPH_URL. Only an https address is taken, or plain http on a
// loopback host.
class HttpGraphClient : public GraphClient {
public:
    static constexpr size_t kMaxAnswerBytes = 4u * 1024 * 1024;

    // Null without a usable SOCIAL_GRAPH_URL; `why` then tells the reason (never the settings' secrets).
    static std::unique_ptr<HttpGraphClient> fromSettings(const Settings& settings, std::string* why = nullptr);
    // Null for an address that is neither https nor http on loopback.
    static std::unique_ptr<HttpGraphClient> at(const std::string& baseUrl, std::string* why = nullptr);

    void init(const std::string& accessToken, const std::string& appId, bool debug) override;
    void get(const std::string& path, const Params& params, Answer onAnswer) override;
    void post(const std::string& path, const Params& params, Answer onAnswer) override;
    void remove(const std::string& path, Answer onAnswer) override;

    const std::string& baseUrl() const { return m_baseUrl; }
    // The address of a call: the base, the path and the parameters, form-encoded. It never holds the token.
    std::string urlOf(const std::string& path, const Params& params) const;
    static std::string formEncode(const Params& params);

private:
    explicit HttpGraphClient(std::string baseUrl) : m_baseUrl(std::move(baseUrl)) {}
    void send(const std::string& url, int method, std::optional<std::string> body, Answer onAnswer);

    std::string m_baseUrl;
    std::string m_accessToken;
};

// Reads a graph answer's text: none for text that is no JSON or is over the size cap.
std::optional<ObjectValue> parseGraphText(std::string_view text);

} // namespace zarrow::platform
