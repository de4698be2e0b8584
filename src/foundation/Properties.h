#pragma once

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zarrow {

// A language file: key=value lines, "//n" for a line break in a value. A line counts only when it has exactly one
// "="; the key is kept exactly as written (blanks included); the last line of a key wins.
class Properties {
public:
    using OnComplete = std::function<void()>;
    // Called with an "ioError" or "securityError" event whose data is the message.
    using OnError = std::function<void(const platform::Event& failure)>;
    // Fetches the text at a location and calls exactly one of the two functions, now or later.
    using TextLoader = std::function<void(const std::string& location, std::function<void(const std::string&)> onText,
                                          OnError onError)>;

    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    // Replaces how files are fetched; null restores the default, which reads the location as a file path.
    static void setLoader(TextLoader loader);

    // Fetches and parses the file, then calls onComplete; a failed fetch calls onError and leaves no values. Nothing
    // is called once this object is gone.
    void load(const std::string& location, OnComplete onComplete, OnError onError);
    // Parses the fetched text, replacing earlier values of the same keys, then calls the completion function.
    void onPropertiesLoaded(std::string_view text);

    std::optional<std::string> getValue(const std::string& key) const;
    // How many keys the file gave.
    size_t size() const { return m_values.size(); }

private:
    std::unordered_map<std::string, std::string> m_values;
    OnComplete m_onComplete;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
