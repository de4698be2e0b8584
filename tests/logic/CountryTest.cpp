/*
 * Checks how a region is found by level, name or id, and how loading a book's region file replaces
 * the shared region table. Two tests work on a table that the fixture or a literal XML text has
 * put in place; the other installs a content source that answers inside the call, so it can check
 * the outcome right after the load. The table and the installed content are shared state, so that
 * test puts the earlier content back at its end.
 */
#include "logic/Country.h"
#include "progress/ProgressContent.h"

#include "LogicTest.h"

using namespace zarrow;

namespace {

// Serves region files from the test data, by book.
class TestContent : public ProgressContent {
public:
    std::vector<std::string> asked;
    void loadText(const std::string& path, TextCallback onText, TextCallback onError) override {
        asked.push_back(path);
        const std::string book = path.find("/Pavina/") != std::string::npos ? "Pavina" : "Vellumar";
        if (path.find("Missing") != std::string::npos) onError("no such file");
        else if (path.find("Broken") != std::string::npos) onText("<countries><country");
        else onText(LogicTest::readText(LogicTest::dataFile(book + "/countries.xml")));
    }
};

using Regions = LogicTest;

std::string regionOf(int32_t level) {
    const auto country = Country::getCountryByLevel(level);
    return country ? country->name() : "none";
}

} // namespace

TEST_F(Regions, LevelsResolveToTheFirstRegionThatHoldsThem) {
    EXPECT_EQ(regionOf(1), "Pellanland");
    EXPECT_EQ(regionOf(18), "Pellanland") << "not Social, which has the same range but comes later";
    EXPECT_EQ(regionOf(19), "Hollisar");
    EXPECT_EQ(regionOf(87), "OpalindCity");
    EXPECT_EQ(regionOf(88), "Social") << "above every range: the last region";
    EXPECT_EQ(regionOf(0), "none");
    const auto hollisar = Country::getCountryByName("Hollisar");
    ASSERT_TRUE(hollisar);
    EXPECT_EQ(hollisar->id(), 1);
    EXPECT_EQ(hollisar->description(), "Hollisar Country");
    EXPECT_EQ(hollisar->levels(), (std::vector<std::string>{"19", "36"}));
    EXPECT_FALSE(Country::getCountryByName("Atlantis"));
    EXPECT_EQ(Country::getCountryByID(5)->name(), "Social");
    EXPECT_FALSE(Country::getCountryByID(6));
}

TEST_F(Regions, LoadingAnotherBookReplacesTheTable) {
    auto content = std::make_unique<TestContent>();
    // Ownership moves into install, so this plain pointer is how the test still reads the
    // requested paths; it is used only while the content is installed.
    TestContent* served = content.get();
    auto previous = ProgressContent::install(std::move(content));
    services->setBook("Pavina");
    int completed = 0;
    Country::loadData([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(served->asked, std::vector<std::string>{"content/v1.65/progress/Books/Pavina/countries.xml"});
    ASSERT_EQ(Country::COUNTRIES().size(), 2u);
    EXPECT_EQ(Country::getCountryByID(0)->name(), "Hollisar");
    EXPECT_EQ(regionOf(0), "Social");
    EXPECT_EQ(regionOf(121), "Social");

    std::vector<std::string> errors;
    // The first book fails when its file is fetched, the second when its cut-off XML is parsed.
    // Both loads share the success counter of the load above, so a wrong success would raise it
    // past 1.
    for (const char* book : {"Missing", "Broken"}) {
        services->setBook(book);
        Country::loadData([&] { ++completed; }, [&](const std::string& error) { errors.push_back(error); });
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(Country::COUNTRIES().size(), 2u) << "a file that cannot be read leaves the table";
    ProgressContent::install(std::move(previous));
}

TEST_F(Regions, AMissingBoundHoldsNoLevel) {
    // A has a single bound, so even level 5 itself is outside it; the lookup then falls back to
    // the last region, B, which has no bounds at all.
    Country::setCountriesXML(R"(<countries><country id="A" levels="5"/><country id="B"/></countries>)", "test");
    Country::getCountriesFromXML();
    EXPECT_FALSE(Country::getCountryByName("A")->isLevelInsideCountry(5));
    EXPECT_EQ(Country::getCountryByName("B")->imageURL(), "");
    EXPECT_EQ(regionOf(5), "B");
}
