/*
 * Obtains an access token from the local store or, failing that, from a file the developer picks.
 * getAccessToken() keeps the two callbacks, and the chain ends in succeed() or fail(), which clear
 * both. The asynchronous steps carry a token of m_attempt, so a newer call silences those of an
 * earlier one. A saved token is checked with the graph before use; a freshly picked one is only
 * checked for its form, then saved and handed on.
 */
#include "logic/concrete/pio/authenticators/DevelopmentAuthenticatorHelper.h"

#include "foundation/StringUtil.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/UrlOpener.h"
#include "platform/social/GraphClient.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace zarrow {

DevelopmentAuthenticatorHelper::DevelopmentAuthenticatorHelper(std::shared_ptr<platform::GraphClient> graph,
                                                               FilePicker pickFile, std::string tokenPageUrl)
    : m_graph(std::move(graph)), m_pickFile(std::move(pickFile)), m_tokenPageUrl(std::move(tokenPageUrl)) {}

// Blanks inside the text are refused, as are control and non-ASCII bytes: "abc" with a trailing
// newline trims to "abc", while "ab cd" gives none because of its space.
std::optional<std::string> DevelopmentAuthenticatorHelper::tokenOf(const std::string& text) {
    std::string token = StringUtil::trim(text);
    if (token.empty()) return std::nullopt;
    for (const unsigned char c : token) {
        if (c <= ' ' || c >= 0x7f) return std::nullopt;
    }
    return token;
}

std::optional<std::string> DevelopmentAuthenticatorHelper::savedToken() {
    try {
        const auto bytes = platform::EncryptedLocalStore::i().getItem(SAVED_TOKEN_KEY);
        if (bytes) return tokenOf(std::string(bytes->begin(), bytes->end()));
    } catch (const std::exception& e) {
        // An unreadable one is set aside by the store; the developer picks the file again.
        std::cerr << "zarrow: saved access token: " << e.what() << "\n";
    }
    return std::nullopt;
}

void DevelopmentAuthenticatorHelper::getAccessToken(TokenCallback onToken, ErrorCallback onError) {
    // Ends the previous call's token before its callbacks are replaced, so a late graph or picker
    // answer cannot reach the new ones.
    m_attempt.reset();
    m_onToken = std::move(onToken);
    m_onError = std::move(onError);
    const std::optional<std::string> saved = savedToken();
    if (!saved || !m_graph) {
        askDeveloper();
        return;
    }
    // The graph tells whether the saved token still has a holder; it travels in a header, not in the address.
    m_graph->init(*saved, "", false);
    m_graph->get("/me", {{"fields", "id"}},
                 [this, alive = m_attempt.token(), token = *saved](const std::optional<platform::ObjectValue>& answer) {
                     if (!alive) return;
                     // A missing answer, a non-object and an object without an id all lead to the
                     // file picker, so a failed check costs a new pick, not an error.
                     if (answer && answer->is_object() && answer->contains("id")) succeed(token);
                     else askDeveloper();
                 });
}

void DevelopmentAuthenticatorHelper::askDeveloper() {
    if (!m_pickFile) {
        fail("no access token: no token file can be picked");
        return;
    }
    if (!m_tokenPageUrl.empty()) platform::UrlOpener::i().open(m_tokenPageUrl);
    m_pickFile([this, alive = m_attempt.token()](const std::optional<std::filesystem::path>& file) {
        if (alive) onPicked(file);
    });
}

void DevelopmentAuthenticatorHelper::onPicked(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        fail("no access token: no token file was picked");
        return;
    }
    const std::string name = "token file " + file->filename().string();
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        fail(name + ": cannot be read");
        return;
    }
    // One byte more than the limit is requested, so an oversized file shows without being read
    // whole: 4096 bytes pass, while a 5000-byte file stops at 4097 and is refused.
    std::string text(MAX_TOKEN_FILE_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > MAX_TOKEN_FILE_BYTES) {
        fail(name + ": larger than " + std::to_string(MAX_TOKEN_FILE_BYTES) + " bytes");
        return;
    }
    const std::optional<std::string> token = tokenOf(text);
    if (!token) {
        fail(name + ": holds no access token");
        return;
    }
    try {
        platform::EncryptedLocalStore::i().setItem(
            SAVED_TOKEN_KEY, {reinterpret_cast<const uint8_t*>(token->data()), token->size()});
    } catch (const std::exception& e) {
        // Unsaved, the token still serves this run; the next one asks again.
        std::cerr << "zarrow: access token not saved: " << e.what() << "\n";
    }
    succeed(*token);
}

void DevelopmentAuthenticatorHelper::succeed(const std::string& token) {
    // Both members are emptied before the call, so the callback may start getAccessToken() again
    // and keep its new callbacks.
    auto onToken = std::move(m_onToken);
    m_onToken = nullptr;
    m_onError = nullptr;
    if (onToken) onToken(token);
}

void DevelopmentAuthenticatorHelper::fail(const std::string& error) {
    auto onError = std::move(m_onError);
    m_onToken = nullptr;
    m_onError = nullptr;
    if (onError) onError(error);
}

} // namespace zarrow
