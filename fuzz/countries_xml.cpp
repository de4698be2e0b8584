// A book's region file comes with downloaded content: any bytes give a region table or an XmlError, and looking
// levels up in the table never crashes.
#include "logic/Country.h"
#include "platform/object/Xml.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zarrow::Country;
    Country::resetForTests();
    try {
        Country::setCountriesXML(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    } catch (const zarrow::platform::XmlError&) {
        return 0;
    }
    Country::getCountriesFromXML();
    for (int32_t level : {-1, 0, 1, 7, 100000}) (void)Country::getCountryByLevel(level);
    for (const Country& country : Country::COUNTRIES()) (void)Country::getCountryByName(country.name());
    (void)Country::getCountryByID(int32_t(Country::COUNTRIES().size()));
    return 0;
}
