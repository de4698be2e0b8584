#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {

// Opens a link outside the game: a web page in the browser, a mailto link in the mail program. The installed one
// asks the desktop unless something else was installed.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    static UrlOpener& i();
    // Replaces the opener in use (null: back to the desktop's); returns the previous one.
    static std::unique_ptr<UrlOpener> install(std::unique_ptr<UrlOpener> opener);

    // Only http, https and mailto links without control characters are opened; false when refused or failed.
    virtual bool open(const std::string& url) = 0;

    static bool acceptable(const std::string& url);
};

// The desktop's own handler of the link's kind.
class UrlOpenerSdl : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

// An opener for tests: records every link it accepts.
class UrlOpenerScripted : public UrlOpener {
public:
    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

} // namespace zarrow::platform
