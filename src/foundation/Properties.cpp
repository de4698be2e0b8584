#include "foundation/Properties.h"
#include "platform/core/ResetRegistry.h"

#include "foundation/StringUtil.h"
#include "platform/device/FileSystem.h"

#include <stdexcept>
#include <vector>

namespace zarrow {

namespace {

void readFile(const std::string& location, std::function<void(const std::string&)> onText,
              Properties::OnError onError) {
    std::string text;
    try {
        text = platform::FileSystem::i().readText(location);
    } catch (const std::runtime_error& e) {
        if (onError) onError(platform::Event(Properties::IO_ERROR, false, false, std::string(e.what())));
        return;
    }
    onText(text);
}

Properties::TextLoader& loaderSlot() {
    static Properties::TextLoader s_loader = readFile;
    return s_loader;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

void Properties::setLoader(TextLoader loader) { loaderSlot() = loader ? std::move(loader) : TextLoader(readFile); }

void Properties::load(const std::string& location, OnComplete onComplete, OnError onError) {
    m_onComplete = std::move(onComplete);
    const platform::Lifetime::Token alive = m_lifetime.token();
    // Copied: the loader may be replaced while a fetch is under way.
    TextLoader loader = loaderSlot();
    loader(
        location,
        [this, alive](const std::string& text) {
            if (alive) onPropertiesLoaded(text);
        },
        [alive, onError = std::move(onError)](const platform::Event& failure) {
            if (alive && onError) onError(failure);
        });
}

void Properties::onPropertiesLoaded(std::string_view text) {
    for (std::string_view line : split(text, '\n')) {
        const std::vector<std::string_view> pieces = split(line, '=');
        if (pieces.size() != 2) continue;
        // The first marker is replaced before the line end is cut, so a value ending in a single marker loses
        // that break; later markers are replaced after.
        std::string value = StringUtil::replaceFirstOccurrence(pieces[1], "//n", "\n");
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
        value = StringUtil::replace(value, "//n", "\n");
        m_values[std::string(pieces[0])] = std::move(value);
    }
    if (m_onComplete) {
        // Taken out first: the completion may start another load on this object.
        OnComplete onComplete = std::move(m_onComplete);
        m_onComplete = nullptr;
        onComplete();
    }
}

std::optional<std::string> Properties::getValue(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

} // namespace zarrow

namespace {
// Back to reading files.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Properties loader",
    [] {
        zarrow::Properties::setLoader(nullptr);
    });
} // namespace
