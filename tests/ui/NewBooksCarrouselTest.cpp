// The book selection's carrousel and selector: the seven places, where each book rests and slides in from after a
// turn, which book starts in front, the lock popup and the confirmations.
#include "UiFixture.h"

#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "ui/NewBooks/NewBooksCarrousel.h"
#include "ui/NewBooks/NewBooksCovers.h"
#include "ui/NewBooks/NewBooksEvent.h"
#include "ui/NewBooks/NewBooksSelector.h"

#include <gtest/gtest.h>

using namespace zarrow;
using namespace zarrow::test;

namespace {

// Books of the server's list: P playable, L locked, S coming soon.
platform::ObjectValue books(const std::string& kinds) {
    auto list = platform::ObjectValue::array();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const char k = kinds[i];
        list.push_back({{"name", "book" + std::to_string(i)}, {"unlocked", k == 'P'}, {"enabled", k != 'S'},
                        {"level", static_cast<int32_t>(i) * 10}});
    }
    return list;
}

// A carrousel part with its seven markers, 100 apart.
std::shared_ptr<platform::Container> carrouselPart() {
    auto part = std::make_shared<platform::Container>();
    for (int p = 0; p < 7; ++p) {
        auto marker = std::make_shared<platform::Container>();
        marker->setName("book" + std::to_string(p + 1));
        marker->addChild(std::make_shared<platform::Quad>(80, 100 + p, 0));
        marker->setPosition(100 * p, 10);
        part->addChild(marker);
    }
    return part;
}

class Carrousel : public UiFixture {
protected:
    // Per book in list order: where it rests and where it slid in from.
    static std::vector<std::pair<int32_t, int32_t>> places(const NewBooksCarrousel& c) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& e : c.entries()) out.emplace_back(e.target, e.origin);
        return out;
    }
    NewBooksCovers covers;
};

} // namespace

// The Part's cases of where books rest: one to seven books.
TEST_F(Carrousel, BooksRestOnTheRightFirstAndOnTheLeftFromFourOn) {
    struct Case {
        int32_t n;
        std::vector<int32_t> targets;
    };
    const Case cases[] = {{1, {3}},          {2, {3, 4}},           {3, {3, 4, 5}},
                          {4, {3, 4, 5, 2}}, {5, {3, 4, 5, 1, 2}},  {6, {3, 4, 5, -1, 1, 2}},
                          {7, {3, 4, 5, -1, -1, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        for (int32_t i = 0; i < c.n; ++i) EXPECT_EQ(NewBooksCarrousel::targetPlace(i, c.n), c.targets[size_t(i)]) << i;
    }
}

TEST_F(Carrousel, TurningSlidesEachBookFromItsOriginMarker) {
    NewBooksCarrousel carrousel(carrouselPart(), books("PPPPP"), covers);
    carrousel.displayBooks(0);
    EXPECT_EQ(places(carrousel), (std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {4, 4}, {5, 5}, {1, 1}, {2, 2}}))
        << "nothing slides at first";
    // Previous: the book on place 5 goes to index 3 and comes in from place 0; the front goes right.
    carrousel.moveBooks(+1);
    EXPECT_EQ(places(carrousel), (std::vector<std::pair<int32_t, int32_t>>{{4, 3}, {5, 4}, {1, 0}, {2, 1}, {3, 2}}));
    carrousel.moveBooks(-1);
    // Next: index 1 slides to the front, the front to place 2, index 3 comes in from place 6 to place 5.
    carrousel.moveBooks(-1);
    EXPECT_EQ(places(carrousel), (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 2}}));
    runFor(0.3);
    const auto& front = carrousel.entries()[1];
    EXPECT_DOUBLE_EQ(front.holder->x(), carrousel.place(3).x) << "the slide ends on the target marker";
    EXPECT_DOUBLE_EQ(front.holder->y(), carrousel.place(3).y);
}

TEST_F(Carrousel, OneBookStaysInFrontAndSlidesInAgain) {
    NewBooksCarrousel carrousel(carrouselPart(), books("P"), covers);
    carrousel.displayBooks(0);
    carrousel.moveBooks(+1);
    EXPECT_EQ(places(carrousel)[0], std::make_pair(3, 2));
    carrousel.moveBooks(-1);
    EXPECT_EQ(places(carrousel)[0], std::make_pair(3, 4));
}

TEST_F(Carrousel, SixAndSevenBooksHideTheMiddleOnesUntilTheyComeRound) {
    NewBooksCarrousel carrousel(carrouselPart(), books("PPPPPPP"), covers);
    carrousel.displayBooks(0);
    EXPECT_FALSE(carrousel.entries()[3].holder->visible());
    EXPECT_FALSE(carrousel.entries()[4].holder->visible());
    carrousel.moveBooks(-1);
    EXPECT_TRUE(carrousel.entries()[3].holder->visible());
    EXPECT_EQ(places(carrousel)[3], std::make_pair(5, 6)) << "back in view, from the far right";
    EXPECT_FALSE(carrousel.entries()[4].holder->visible());
    EXPECT_FALSE(carrousel.entries()[5].holder->visible());
}

// The selector starts at the last playable book, shows the lock popup for the others and confirms only a playable
// book, once per Play.
TEST_F(Carrousel, TheSelectorStartsAtTheLastPlayableBookAndConfirmsOnlyPlayableOnes) {
    struct Case {
        const char* kinds;
        const char* front;
        bool popupShown;
    };
    const Case cases[] = {{"PPLSS", "book1", false}, {"LLS", "book0", true}, {"PPPPP", "book4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        auto selectorPart = std::make_shared<platform::Container>();
        auto carrousel = carrouselPart();
        carrousel->setName("carrousel");
        selectorPart->addChild(carrousel);
        auto popup = std::make_shared<platform::Container>();
        popup->setName("popup");
        selectorPart->addChild(popup);
        NewBooksSelector selector(selectorPart, books(c.kinds), covers);
        EXPECT_EQ(selector.selection().key, c.front);
        EXPECT_EQ(popup->visible(), c.popupShown);
        std::vector<platform::ObjectValue> confirmed;
        platform::EventListener listener([&](platform::Event& e) { confirmed.push_back(static_cast<NewBooksEvent&>(e).params()); });
        selector.addEventListener(NewBooksEvent::CONFIRMATION_BOOK, listener);
        NewBooksEvent tap(NewBooksEvent::CONFIRMATION_BOOK);
        selector.carrousel()->dispatchEvent(tap);
        if (c.popupShown) {
            EXPECT_TRUE(confirmed.empty()) << "a locked book in front confirms nothing";
        } else {
            ASSERT_EQ(confirmed.size(), 1u);
            EXPECT_EQ(confirmed[0][0], c.front);
        }
        selector.removeEventListener(NewBooksEvent::CONFIRMATION_BOOK, listener);
    }
}
