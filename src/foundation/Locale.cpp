#include "foundation/Locale.h"
#include "platform/core/ResetRegistry.h"

namespace zarrow {

namespace {
std::unique_ptr<Locale>& slot() {
    static std::unique_ptr<Locale> s_locale;
    return s_locale;
}
} // namespace

Locale& Locale::i() {
    if (auto& locale = slot()) return *locale;
    // Kept apart from the slot so that hasInstance() still tells whether a load was asked for.
    static Locale s_empty{std::string()};
    return s_empty;
}

bool Locale::hasInstance() { return slot() != nullptr; }

void Locale::load(const std::string& localeCode, const std::string& location, std::function<void()> onLoaded,
                  Properties::OnError onError) {
    auto& locale = slot();
    locale.reset(new Locale(localeCode));
    locale->m_properties.load(location, std::move(onLoaded), std::move(onError));
}

void Locale::resetForTests() { slot().reset(); }

std::string Locale::getString(const std::string& key, const std::string& defaultText) const {
    if (auto value = m_properties.getValue(key)) return *value;
    return defaultText;
}

} // namespace zarrow

namespace {
// No language is loaded until the run loads one.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("Locale", [] { zarrow::Locale::resetForTests(); });
} // namespace
