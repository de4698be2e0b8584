/*
 * Tests the key=value text tables of Properties and the Locale built on them, which answers with
 * the caller's default when it has no value. A load runs from Locale through Properties to the
 * installed loader, and comes back through a text or an error callback. FakeFiles stands in for
 * that loader and can delay the answer, which makes the time between load and arrival visible. The
 * loader and the current Locale are shared by the process, so FakeFiles must live as long as its
 * test and resets both when it goes. The last test reads real files through the default loader.
 */
#include "foundation/Locale.h"
#include "foundation/Properties.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

using zarrow::Locale;
using zarrow::Properties;
using zarrow::platform::Event;

namespace {

// Serves texts from memory; a location it does not know fails with an I/O error. Fetches can be held back to
// show what happens between the load and the file's arrival.
class FakeFiles {
public:
    // The installed function captures this, so the object must stay where it is until the
    // destructor takes the function out.
    FakeFiles() {
        Properties::setLoader([this](const std::string& location, std::function<void(const std::string&)> onText,
                                     Properties::OnError onError) {
            // Copies the location and the callbacks, because a held-back delivery runs after the
            // loader call has returned. The file is looked up at delivery, not at request.
            auto deliver = [this, location, onText, onError] {
                auto it = m_files.find(location);
                if (it == m_files.end()) {
                    onError(Event(Properties::IO_ERROR, false, false, std::string("missing " + location)));
                } else {
                    onText(it->second);
                }
            };
            if (m_holdBack) {
                m_pending.push_back(deliver);
            } else {
                deliver();
            }
        });
    }
    ~FakeFiles() {
        Properties::setLoader(nullptr);
        Locale::resetForTests();
    }
    void add(const std::string& location, std::string text) { m_files[location] = std::move(text); }
    void holdBack() { m_holdBack = true; }
    void release() {
        // The list is moved out first, so a callback that starts another load does not grow the
        // vector being walked. Holding back stays on, and such a load waits for the next release.
        auto pending = std::move(m_pending);
        for (auto& deliver : pending) deliver();
    }

private:
    std::map<std::string, std::string> m_files;
    bool m_holdBack = false;
    std::vector<std::function<void()>> m_pending;
};

// Hands the text straight to the handler for arrived files, so parsing is tested without a loader.
std::unique_ptr<Properties> parsed(const std::string& text) {
    auto p = std::make_unique<Properties>();
    p->onPropertiesLoaded(text);
    return p;
}

} // namespace

// A line with no sign or with two is dropped whole. Spaces are kept on both sides, a later
// duplicate wins, and an empty value is a value, distinct from nullopt.
TEST(Properties, ParsesLinesWithExactlyOneEqualsSign) {
    const auto p = parsed(
        "title=Hello\n"
        "two=equals=signs\n"
        "no equals sign\n"
        "empty=\n"
        " spaced = value \n"
        "dup=first\n"
        "dup=second\n"
        "=keyless");
    EXPECT_EQ(p->getValue("title"), "Hello");
    EXPECT_EQ(p->getValue("two"), std::nullopt);
    EXPECT_EQ(p->getValue("no equals sign"), std::nullopt);
    EXPECT_EQ(p->getValue("empty"), "");
    EXPECT_EQ(p->getValue(" spaced "), " value ");
    EXPECT_EQ(p->getValue("spaced"), std::nullopt);
    EXPECT_EQ(p->getValue("dup"), "second");
    EXPECT_EQ(p->getValue(""), "keyless");
}

TEST(Properties, LineBreakMarkersAndLineEnds) {
    struct Case {
        const char* line;
        const char* value;
    };
    const Case cases[] = {
        {"k=one//ntwo", "one\ntwo"},
        {"k=a//nb//nc//nd", "a\nb\nc\nd"},
        {"k=crlf\r", "crlf"},
        // A single trailing marker is cut with the line end; with more markers the last one stays.
        {"k=ends//n\r", "ends"},
        {"k=ends//n", "ends"},
        {"k=x//ny//n\r", "x\ny\n"},
    };
    // Cases are parsed separately because they all use the key k, and a later line would replace
    // an earlier one.
    for (const auto& c : cases) {
        EXPECT_EQ(parsed(std::string(c.line) + "\n")->getValue("k"), c.value) << c.line;
    }
}

TEST(Locale, GivesDefaultsUntilTheFileArrivesThenItsValues) {
    FakeFiles files;
    files.add("Langs/es_ES.lng", "title=Hola\r\nempty=\r\n");
    files.holdBack();
    EXPECT_EQ(Locale::i().getString("title", "Hello"), "Hello");
    // Asking for a string before any load gives the default without leaving an instance behind.
    EXPECT_FALSE(Locale::hasInstance());

    int loaded = 0;
    Locale::load("es_ES", "Langs/es_ES.lng", [&] { ++loaded; }, [](const Event&) { FAIL(); });
    EXPECT_EQ(Locale::i().locale(), "es_ES");
    // The new locale is current as soon as load returns, but its texts are not there yet, so the
    // default still applies.
    EXPECT_EQ(Locale::i().getString("title", "Hello"), "Hello");
    files.release();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Locale::i().getString("title", "Hello"), "Hola");
    // A key present with an empty value gives the empty text; the default is for absent keys.
    EXPECT_EQ(Locale::i().getString("empty", "Default"), "");
    EXPECT_EQ(Locale::i().getString("absent", "Default"), "Default");
}

TEST(Locale, FailedLoadReportsTheEventAndKeepsDefaults) {
    FakeFiles files;
    std::string failure;
    // Nothing is held back here, so the error callback has run by the time load returns.
    Locale::load("xx_XX", "Langs/xx_XX.lng", [] { FAIL(); }, [&](const Event& e) { failure = e.type(); });
    EXPECT_EQ(failure, Properties::IO_ERROR);
    EXPECT_EQ(Locale::i().getString("title", "Hello"), "Hello");
}

TEST(Locale, ANewLoadDropsTheEarlierOneAndItsPendingFile) {
    FakeFiles files;
    files.add("a.lng", "title=A");
    files.add("b.lng", "title=B");
    files.holdBack();
    int loadedA = 0;
    Locale::load("aa", "a.lng", [&] { ++loadedA; }, nullptr);
    Locale::load("bb", "b.lng", nullptr, nullptr);
    // Both files arrive, a first. The answer for the replaced load must neither call its callback
    // nor touch the texts of bb.
    files.release();
    EXPECT_EQ(loadedA, 0);
    EXPECT_EQ(Locale::i().locale(), "bb");
    EXPECT_EQ(Locale::i().getString("title", ""), "B");
}

TEST(Properties, DefaultLoaderReadsAFileAndReportsAMissingOne) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("zarrow-lng-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block closes the stream, so the text is written out before the load reads it.
        std::ofstream out(dir / "en_US.lng", std::ios::binary);
        // The three bytes are a UTF-8 byte order mark. Left in, they would become part of the
        // first key and title would not be found.
        out << "\xEF\xBB\xBFtitle=Hello\n";
    }
    Properties p;
    bool done = false;
    p.load((dir / "en_US.lng").string(), [&] { done = true; }, nullptr);
    EXPECT_TRUE(done);
    EXPECT_EQ(p.getValue("title"), "Hello");

    std::string message;
    Properties missing;
    missing.load((dir / "none.lng").string(), nullptr,
                 [&](const Event& e) { message = std::any_cast<std::string>(e.data()); });
    EXPECT_NE(message.find("none.lng"), std::string::npos);
    std::filesystem::remove_all(dir);
}
