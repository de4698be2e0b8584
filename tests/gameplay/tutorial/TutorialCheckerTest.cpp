// The tutorial checker of the content build and of the level load: each fault named with file and tutorial id;
// at run time a faulty entry is skipped and the others play on.
#include "gameplay/tutorial/TutorialEngineFixture.h"
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Tutorial/TutorialChecker.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace zarrow::testing {
namespace {

// Checks a single tutorial element that is itself the document root. The messages returned carry
// neither file nor id; checkDocument adds those.
std::vector<std::string> faultsOf(const std::string& tutorial) {
    auto doc = platform::XmlDocument::parse(tutorial, "t.xml");
    return TutorialChecker::check(doc.root());
}

// Every case holds exactly one fault, so the count shows that the checker finds it and also that
// it adds no second message for the same entry.
TEST(TutorialChecker, NamesEachFault) {
    // A valid trigger pair spliced into the cases about arrows, highlights and pausing, so that
    // the triggers add no fault of their own. Cases about triggers spell theirs out.
    const std::string triggers = "<displayTrigger type=\"time\" levelTime=\"1\"/><hideTrigger type=\"screenTap\"/>";
    struct Case {
        std::string tutorial;
        std::string fault;
    } cases[] = {
        {"<tutorial id=\"a\"><displayTrigger type=\"later\"/><hideTrigger type=\"screenTap\"/></tutorial>",
         "unknown trigger type \"later\" in displayTrigger"},
        {"<tutorial id=\"a\"><displayTrigger type=\"time\"/></tutorial>", "missing hideTrigger"},
        {"<tutorial id=\"a\">" + triggers + "<arrow type=\"huge\" screenX=\"1\" screenY=\"2\"/></tutorial>",
         "unknown arrow type \"huge\""},
        {"<tutorial id=\"a\">" + triggers + "<arrow type=\"short\" screenX=\"1\"/></tutorial>", "an arrow has no position"},
        {"<tutorial id=\"a\">" + triggers + "<highlight/></tutorial>", "a highlight without followsPiece"},
        {"<tutorial id=\"a\">" + triggers + "<highlight followsPiece=\"true\"/></tutorial>",
         "\"${piece}\" outside a bombCreated tutorial"},
        {"<tutorial id=\"a\">" + triggers + "<arrow type=\"long\" gridX=\"${piece}\" gridY=\"2\"/></tutorial>",
         "\"${piece}\" outside a bombCreated tutorial"},
        {"<tutorial id=\"a\">" + triggers + "<abstractArrow/></tutorial>", "an abstract arrow has no concrete arrow"},
        {"<tutorial id=\"hammerTutorial_select\" pause=\"true\">" + triggers + "</tutorial>",
         "a \"_select\" step pauses the game"},
        {"<tutorial id=\"a\" core=\"true\"><displayTrigger type=\"time\" levelTime=\"1\"/><hideTrigger type=\"swap\" "
         "waitBeforeHandle=\"1\"/></tutorial>",
         "a core tutorial whose hide trigger \"swap\" cannot fire after the level ends"},
    };
    for (const Case& c : cases) {
        const auto faults = faultsOf(c.tutorial);
        // Stops the test on a wrong count, because the next line reads the first element; a wrong
        // text alone lets the remaining cases run.
        ASSERT_EQ(faults.size(), 1u) << c.tutorial;
        EXPECT_EQ(faults[0], c.fault);
    }
    // The forms the data uses pass.
    for (const std::string& ok : {
             "<tutorial id=\"a\" core=\"true\">" + triggers + "</tutorial>",
             std::string("<tutorial id=\"b\" skitterbyPosition=\"${tutorialPosition}\"><displayTrigger type=\"bombCreated\" "
             "bombType=\"bomb\"/><hideTrigger type=\"screenTap\"/><highlight followsPiece=\"true\"/><arrow type=\"short\" "
             "followsPiece=\"true\"/></tutorial>"),
             "<tutorial id=\"c\">" + triggers + "<abstractArrow><concreteArrow resolutionX=\"1136\" resolutionY=\"640\" "
             "type=\"medium\" screenX=\"1\" screenY=\"2\"/></abstractArrow></tutorial>"}) {
        // These are near twins of faulty cases above: a core tutorial passes with screenTap where
        // swap fails, and followsPiece on a highlight passes once the display trigger is
        // bombCreated.
        EXPECT_TRUE(faultsOf(ok).empty()) << ok;
    }
    // The outer tutorial element is the container and not an entry: it has no id and no triggers,
    // yet the one fault expected belongs to x.
    auto doc = platform::XmlDocument::parse("<tutorial><tutorial id=\"x\"><displayTrigger type=\"time\"/></tutorial></tutorial>",
                                            "book/tutorial.xml");
    const auto all = TutorialChecker::checkDocument(doc, "book/tutorial.xml");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].message(), "book/tutorial.xml: tutorial 'x': missing hideTrigger");
}

// Both entries carry level 0, which is the index make uses by default, so the level does not
// explain why one of them is absent.
TEST(TutorialChecker, ARejectedEntryIsSkippedAndTheOthersPlay) {
    TutorialEngineFixture f;
    // The faulty entry comes first, so the test would fail if reading stopped at it instead of
    // going on to the next.
    f.make("<tutorial id=\"bad\" level=\"0\"><displayTrigger type=\"time\"/><hideTrigger type=\"tap\"/></tutorial>"
           "<tutorial id=\"good\" level=\"0\" showRepeatedly=\"true\"><displayTrigger type=\"time\"/>"
           "<hideTrigger type=\"levelFinished\"/></tutorial>");
    ASSERT_EQ(f.manager->skipped().size(), 1u);
    EXPECT_EQ(f.manager->skipped()[0], "tutorial.xml: tutorial 'bad': unknown trigger type \"tap\" in hideTrigger");
    EXPECT_EQ(f.find("bad"), nullptr);
    f.startPlay();
    // No frame runs between the start event and this check, so the manager has to name the good
    // tutorial on that event alone.
    EXPECT_EQ(f.manager->id(), "good");
}

// Reads the content folder of the build, so that content must be in place before the test runs; a
// file that cannot be opened fails it at once.
TEST(TutorialChecker, TheShippedDescriptionsPass) {
    const auto path = shippedContentDirectory() / "progress" / "Books" / "Vellumar" / "tutorial.xml";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto doc = platform::XmlDocument::parse(text, path.string());
    // Each fault becomes its own failure without ending the loop, so one run lists them all.
    for (const auto& f : TutorialChecker::checkDocument(doc, path.string())) ADD_FAILURE() << f.message();
    // Guards against an empty pass: a document with no entries would give the loop nothing to
    // report.
    EXPECT_GE(doc.root().children().size(), 20u);
}

} // namespace
} // namespace zarrow::testing
