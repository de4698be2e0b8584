#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

// One region of the current book's map, and through the static members the book's region table, read from the
// book's "countries.xml". A region's level range is kept as its two texts and compared as numbers.
class Country {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    // The logical path of a book's region file.
    static std::string countriesPath(const std::string& bookKey);

    // Loads the current book's region file and rebuilds the table from it, then calls the completion once. A file
    // that cannot be fetched or read leaves the table as it was and goes to onError instead.
    static void loadData(std::function<void()> completion, ErrorCallback onError = nullptr);
    // Reads a region file's text as the loaded file; `source` names it in errors. Throws platform::XmlError.
    static void setCountriesXML(std::string_view text, const std::string& source);
    // Rebuilds the table from the loaded file: one region per `country` element, in document order.
    static void getCountriesFromXML();

    // The regions of the current book in file order.
    static const std::vector<Country>& COUNTRIES();
    static std::optional<Country> getCountryByID(int32_t position);
    // The first region with that key.
    static std::optional<Country> getCountryByName(const std::string& key);
    // The first region whose range holds the level; for a level above 0 that none holds, the last region.
    static std::optional<Country> getCountryByLevel(int32_t level);
    // Appends each region's picture under the region key; a missing picture is left out.
    static void QueueAssets(platform::LoaderQueue& queue);
    // Empties the table; for tests only.
    static void resetForTests();

    Country(int32_t id, std::string name, std::string description, std::vector<std::string> levels,
            std::string imageURL);

    bool isLevelInsideCountry(int32_t level) const;

    // Position in the file, from 0.
    int32_t id() const { return m_id; }
    // The region key, as levels and achievements name it.
    const std::string& name() const { return m_name; }
    const std::string& description() const { return m_description; }
    // The first and the last level, as written in the file.
    const std::vector<std::string>& levels() const { return m_levels; }
    // Still holds "[VERSION]" and "[PLATFORM]".
    const std::string& imageURL() const { return m_imageURL; }

    bool operator==(const Country&) const = default;

private:
    int32_t m_id;
    std::string m_name;
    std::string m_description;
    std::vector<std::string> m_levels;
    std::string m_imageURL;
};

} // namespace zarrow
