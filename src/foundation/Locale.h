#pragma once

#include "foundation/Properties.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// The one language of the run. Every shown text goes through getString with an English default from the call site,
// which is what shows until the language file has arrived, and afterwards for keys the file lacks.
class Locale {
public:
    // The locale of the last load(); before any load, an empty one that gives every default.
    static Locale& i();
    // True once load() has been called.
    static bool hasInstance();
    // Makes a new Locale that becomes i() at once (an earlier one and its pending load are dropped) and loads the
    // language file at `location`. onLoaded gets no arguments; onError gets the failure event and the Locale stays
    // without strings.
    static void load(const std::string& localeCode, const std::string& location, std::function<void()> onLoaded,
                     Properties::OnError onError);
    // Drops the locale; for tests only.
    static void resetForTests();

    const std::string& locale() const { return m_locale; }
    // The file's value for the key (an empty value included), else the default.
    std::string getString(const std::string& key, const std::string& defaultText) const;
    // How many texts the language file gave: none for an empty or garbled file.
    size_t texts() const { return m_properties.size(); }

    // Texts are set by the code that builds each screen; nothing to do here.
    template <typename DisplayObject, typename Container>
    void localizeUI(DisplayObject&&, Container&&) {}

private:
    explicit Locale(std::string locale) : m_locale(std::move(locale)) {}

    std::string m_locale;
    Properties m_properties;
};

} // namespace zarrow
