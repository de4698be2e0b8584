// A book's achievement catalogue comes with downloaded content: any bytes give a catalogue or an XmlError, and
// every entry it lists can be looked up by its id.
#include "platform/object/Xml.h"
#include "progress/AchivementType.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zarrow::AchivementType;
    // The reader warns on standard error about entries it cannot check; the fuzzer's own output stays readable.
    static const bool quiet = [] {
        std::cerr.setstate(std::ios::failbit);
        return true;
    }();
    (void)quiet;
    AchivementType::cleanAchivements();
    try {
        AchivementType::setAchivementsXML(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    } catch (const zarrow::platform::XmlError&) {
        return 0;
    }
    AchivementType::getAchivementsFromXML();
    for (int32_t i = -1; i <= AchivementType::getNumberCountries(); ++i) {
        const auto* entries = AchivementType::getAchievementsForCountry(AchivementType::getCountryName(i));
        if (!entries) continue;
        for (const auto& entry : *entries) (void)AchivementType::fromID(entry->id());
    }
    AchivementType::cleanAchivements();
    return 0;
}
