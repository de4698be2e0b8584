/*
 * Keeps one shared region table for the current book and answers lookups by position, key and
 * level. loadData() fetches the text, setCountriesXML() parses it into the kept document and
 * getCountriesFromXML() turns that into the list, so the lookups find nothing until both steps
 * have run. They hand out copies, which outlive a rebuild of the table.
 */
#include "logic/Country.h"

#include "logic/LogicServices.h"
#include "logic/RecordValue.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/object/Xml.h"
#include "progress/Progress.h"
#include "progress/ProgressContent.h"
#include "progress/ProgressXml.h"
#include "util/PlatformUtils.h"

#include <limits>
#include <memory>

namespace zarrow {

namespace {

struct Table {
    std::vector<Country> countries;
    std::unique_ptr<platform::XmlDocument> file;
};

Table& table() {
    static Table instance;
    return instance;
}

// A missing bound reads as not-a-number, so no level lies inside it.
double bound(const std::vector<std::string>& levels, size_t index) {
    return index < levels.size() ? ProgressXml::real(levels[index]) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

std::string Country::countriesPath(const std::string& bookKey) {
    return Progress::bookFile(bookKey, "countries.xml");
}

void Country::loadData(std::function<void()> completion, ErrorCallback onError) {
    ProgressContent& content = ProgressContent::i();
    const std::string path = content.getPath(countriesPath(LogicServices::i().book()));
    content.loadText(
        path,
        [path, completion, onError](const std::string& text) {
            // A parse error returns before getCountriesFromXML(), so the old list stays and the
            // completion is not called.
            try {
                setCountriesXML(text, path);
            } catch (const platform::XmlError& error) {
                if (onError) onError(error.what());
                return;
            }
            getCountriesFromXML();
            if (completion) completion();
        },
        [path, onError](const std::string& error) {
            if (onError) onError(path + ": " + error);
        });
}

void Country::setCountriesXML(std::string_view text, const std::string& source) {
    // parse() finishes before the assignment, so when it throws the previous document is still
    // there.
    table().file = std::make_unique<platform::XmlDocument>(platform::XmlDocument::parse(text, source));
}

void Country::getCountriesFromXML() {
    Table& t = table();
    // Without a loaded file the list ends up empty. Clearing also ends references to elements of
    // COUNTRIES().
    t.countries.clear();
    if (!t.file) return;
    int32_t position = 0;
    for (const platform::XmlElement& country : t.file->root().children("country")) {
        // The counter makes id() equal to the index in the list, the same position
        // getCountryByID() takes.
        t.countries.emplace_back(position++, country.attribute("id"), country.attribute("title"),
                                 RecordValue::splitAtComma(country.attribute("levels")),
                                 country.attribute("img"));
    }
}

const std::vector<Country>& Country::COUNTRIES() {
    return table().countries;
}

void Country::QueueAssets(platform::LoaderQueue& queue) {
    platform::LoaderItem::Options options;
    options.optional = true;
    for (const Country& country : COUNTRIES()) {
        if (country.imageURL().empty()) continue;
        queue.append(platform::LoaderKind::Image, PlatformUtils::expandExtended(country.imageURL()), country.name(),
                     options);
    }
}

std::optional<Country> Country::getCountryByID(int32_t position) {
    const auto& countries = COUNTRIES();
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (position < 0 || static_cast<size_t>(position) >= countries.size()) return std::nullopt;
    return countries[static_cast<size_t>(position)];
}

std::optional<Country> Country::getCountryByName(const std::string& key) {
    for (const Country& country : COUNTRIES())
        if (country.name() == key) return country;
    return std::nullopt;
}

std::optional<Country> Country::getCountryByLevel(int32_t level) {
    const auto& countries = COUNTRIES();
    for (const Country& country : countries)
        if (country.isLevelInsideCountry(level)) return country;
    // With ranges 1 to 20 and 21 to 40, level 41 gives the second region and level 0 gives none. A
    // level in a gap between ranges also gets the last region.
    if (level > 0 && !countries.empty()) return countries.back();
    return std::nullopt;
}

void Country::resetForTests() {
    table() = Table{};
}

Country::Country(int32_t id, std::string name, std::string description, std::vector<std::string> levels,
                 std::string imageURL)
    : m_id(id), m_name(std::move(name)), m_description(std::move(description)), m_levels(std::move(levels)),
      m_imageURL(std::move(imageURL)) {}

bool Country::isLevelInsideCountry(int32_t level) const {
    // Both ends are inclusive: the texts "1" and "20" hold levels 1 and 20 but not 21. A
    // comparison with not-a-number is false, so a region lacking either text holds no level.
    return bound(m_levels, 0) <= level && level <= bound(m_levels, 1);
}

} // namespace zarrow

namespace {
// The countries are read once per run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("Country", [] { zarrow::Country::resetForTests(); });
} // namespace
