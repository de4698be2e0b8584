#include "support/AppFixture.h"

#include "foundation/Locale.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace zarrow::test {
namespace {

// The texts these screens ask for by key ship in the English language file.
TEST(LanguageKeysTest, TheScreensKeysAreInTheShippedEnglishFile) {
    std::ifstream in(buildDirectory() / "contentAndroid" / "v1.65" / "Langs" / "en_US.lng");
    ASSERT_TRUE(in) << "no shipped language file";
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (auto eq = line.find('='); eq != std::string::npos) keys.insert(line.substr(0, eq));
    }
    for (const char* key : {"connectionFail.message", "ConnectionError", "connecting_text", "commingsoon.enteryourmail",
                            "quit.label", "quit.ok", "quit.cancel", "reconnecting.message"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

} // namespace
} // namespace zarrow::test
