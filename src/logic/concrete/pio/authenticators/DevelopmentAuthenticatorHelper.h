#pragma once

#include "platform/core/Lifetime.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

namespace platform {
class GraphClient;
} // namespace platform

// A development aid of the web build, for a page that hands over no access token: a token saved by an earlier run
// serves while the graph still knows its holder; else the token page opens in the browser and the developer picks
// the text file the token was saved in. The token is sealed in the encrypted local store and never logged.
class DevelopmentAuthenticatorHelper {
public:
    static inline const std::string SAVED_TOKEN_KEY = "developmentAccessToken";
    // A token file larger than this is no token file.
    static constexpr size_t MAX_TOKEN_FILE_BYTES = 4096;

    // Picks a file; none when the developer cancels.
    using FilePicker = std::function<void(std::function<void(std::optional<std::filesystem::path>)> onPicked)>;
    using TokenCallback = std::function<void(const std::string& accessToken)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    DevelopmentAuthenticatorHelper(std::shared_ptr<platform::GraphClient> graph, FilePicker pickFile,
                                   std::string tokenPageUrl);
    DevelopmentAuthenticatorHelper(const DevelopmentAuthenticatorHelper&) = delete;
    DevelopmentAuthenticatorHelper& operator=(const DevelopmentAuthenticatorHelper&) = delete;

    // Exactly one callback runs, unless a later call takes over first. The error texts never hold the token.
    void getAccessToken(TokenCallback onToken, ErrorCallback onError);

    // The token in a token file's text: the text without surrounding blanks, when it is one run of printable
    // characters; none otherwise.
    static std::optional<std::string> tokenOf(const std::string& text);

private:
    std::optional<std::string> savedToken();
    void askDeveloper();
    void onPicked(const std::optional<std::filesystem::path>& file);
    void succeed(const std::string& token);
    void fail(const std::string& error);

    std::shared_ptr<platform::GraphClient> m_graph;
    FilePicker m_pickFile;
    std::string m_tokenPageUrl;
    TokenCallback m_onToken;
    ErrorCallback m_onError;
    // Renewed by every call: the answers of an earlier one find their token ended.
    platform::Lifetime m_attempt;
};

} // namespace zarrow
