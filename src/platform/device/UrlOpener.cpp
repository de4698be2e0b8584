/*
 * Opens links through a replaceable opener, either by handing them to the desktop through SDL or
 * by recording them. Both openers apply the same check first, so a link refused by one is refused
 * by the other.
 */
#include "platform/device/UrlOpener.h"

#include "platform/core/ServiceSlot.h"

#include <SDL.h>

#include <cctype>
#include <iostream>

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<UrlOpener, UrlOpenerSdl, ResetRegistry::PLATFORM>;

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t k = 0; prefix[k]; ++k) {
        if (k >= text.size() || std::tolower(static_cast<unsigned char>(text[k])) != prefix[k]) return false;
    }
    return true;
}
} // namespace

UrlOpener& UrlOpener::i() { return Slot::get(); }

std::unique_ptr<UrlOpener> UrlOpener::install(std::unique_ptr<UrlOpener> opener) { return Slot::install(std::move(opener)); }

// Takes each character as unsigned, so bytes of 0x80 and above, as in UTF-8 text, are not mistaken
// for control characters. The scheme must start the text: a leading space makes the link
// unacceptable.
bool UrlOpener::acceptable(const std::string& url) {
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://") || startsWithNoCase(url, "mailto:");
}

bool UrlOpenerSdl::open(const std::string& url) {
    if (!acceptable(url)) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        // The link may carry the player's details: only the failure is told.
        std::cerr << "zarrow: the desktop could not open a link: " << SDL_GetError() << "\n";
        return false;
    }
    return true;
}

bool UrlOpenerScripted::open(const std::string& url) {
    if (!acceptable(url)) return false;
    m_opened.push_back(url);
    return true;
}

} // namespace zarrow::platform
