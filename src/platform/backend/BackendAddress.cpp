/*
 * Splits an address into scheme security, host, port and target, and refuses what the connection
 * rules do not allow. parse() works from left to right: scheme, then authority and target, then
 * host and port. The loopback rule comes last because it needs both the scheme and the final host.
 * Each refusal goes through refuse(), which fills in the reason if the caller asked for one.
 */
#include "platform/backend/BackendAddress.h"

#include <algorithm>
#include <cctype>

namespace zarrow::platform {

namespace {

std::string lower(std::string text) {
    // Takes unsigned char because std::tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<BackendAddress> refuse(std::string* why, const std::string& what) {
    if (why) *why = what;
    return std::nullopt;
}

} // namespace

bool BackendAddress::isLoopback(const std::string& host) {
    const std::string h = lower(host);
    // parse() stores an IPv6 host without brackets; the bracketed form serves callers that pass a
    // host as written in an address.
    if (h == "localhost" || h == "::1" || h == "[::1]") return true;
    // rfind with position 0 matches only at the start, so it works as a prefix test.
    if (h.rfind("127.", 0) != 0) return false;
    // Digits and dots only, so that "127.evil.example" is not taken for loopback.
    return std::all_of(h.begin(), h.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

std::optional<BackendAddress> BackendAddress::parse(const std::string& url, bool web, std::string* why) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return refuse(why, "not an address");
    const std::string scheme = lower(url.substr(0, schemeEnd));
    BackendAddress address;
    // `web` chooses the accepted pair, https and http or wss and ws; a scheme of the other pair is
    // refused. A plain scheme passes here with `secure` left false and is judged once the host is
    // known.
    if (scheme == (web ? "https" : "wss")) address.secure = true;
    else if (scheme != (web ? "http" : "ws")) return refuse(why, "unsupported scheme " + scheme);
    const std::string rest = url.substr(schemeEnd + 3);
    const size_t pathStart = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, pathStart);
    address.target = pathStart == std::string::npos ? "/" : rest.substr(pathStart);
    // A query directly after the host still needs a path: "localhost:8080?x=1" gives the target
    // "/?x=1".
    if (address.target.empty() || address.target[0] != '/') address.target = "/" + address.target;
    // Only the authority is searched, so an "@" in the path or query is accepted.
    if (authority.find('@') != std::string::npos) return refuse(why, "credentials in the address");
    // An IPv6 host has colons of its own, so its brackets must be resolved before a port is looked
    // for: "[::1]:8080" gives host "::1" and port "8080".
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) return refuse(why, "bad host");
        address.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size() && authority[close + 1] == ':') address.port = authority.substr(close + 2);
    } else {
        const size_t colon = authority.rfind(':');
        address.host = authority.substr(0, colon);
        if (colon != std::string::npos) address.port = authority.substr(colon + 1);
    }
    if (address.host.empty()) return refuse(why, "no host");
    // Covers both a missing port and a bare trailing colon, as in "localhost:".
    if (address.port.empty()) address.port = address.secure ? "443" : "80";
    if (!std::all_of(address.port.begin(), address.port.end(), [](unsigned char c) { return std::isdigit(c); }))
        return refuse(why, "bad port");
    if (!address.secure && !isLoopback(address.host))
        return refuse(why, "plain " + scheme + " is only used on this machine");
    return address;
}

} // namespace zarrow::platform
