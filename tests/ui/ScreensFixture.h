#pragma once

// The screens around a level over the shipped map pack: a logic facade whose connection, store, life answers and
// stocks the test scripts, and a progress file whose levels carry pregame records.

#include "support/ZarrowTestAccess.h"
#include "MapFixture.h"

#include "BasicController.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/util/BoosterType.h"
#include "platform/display/TextField.h"
#include "ui/CloseScreenEvent.h"
#include "ui/MessagePopup.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

#include <deque>

namespace zarrow::test {

// The store as a test runs it: prices answer at once, purchases wait for the test.
class ScriptedPayments : public PIOPayments {
public:
    std::string price = "0,89 €";
    // When false, an ask is still noted in priceAsks but its callback is dropped, like a store
    // that stays silent.
    bool answerPrices = true;
    std::vector<std::string> priceAsks, bought;
    // Callbacks of the latest purchase; the next buyItem replaces them. Both are empty before the
    // first purchase, and calling an empty std::function throws.
    std::function<void()> complete, fail;
    void buyItem(const StoreItem& item, std::function<void()> onComplete, std::function<void()> onError, bool) override {
        bought.push_back(item.id());
        complete = std::move(onComplete);
        fail = std::move(onError);
    }
    void getItemPriceStr(const StoreItem& item, std::function<void(const std::string&)> callback) override {
        priceAsks.push_back(item.id());
        if (answerPrices) callback(price);
    }
};

class ScreensLogic : public MapLogic {
public:
    bool online = true;
    std::shared_ptr<ScriptedPayments> store = std::make_shared<ScriptedPayments>();
    // Stock by the server's booster names. It is read at each request, so a change made here shows
    // in the next answer.
    std::map<std::string, int32_t> powerups;
    std::vector<std::pair<std::string, int32_t>> starts;
    // Runs in step with starts: the callback at index 0 answers the first start.
    std::vector<BoolCallback> startAnswers;
    std::vector<SecondaryHandler> itemHandlers;
    int powerupReads = 0;
    int livesGivenBack = 0;
    void giveBackLife(Callback callback) override {
        ++livesGivenBack;
        if (callback) callback();
    }

    bool connected() const override { return online; }
    // Payments of the test's own in place of the scripted ones.
    std::shared_ptr<PIOPayments> otherPayments;
    std::shared_ptr<PIOPayments> payments() const override {
        // otherPayments wins whenever it is set, and the scripted store is then no longer handed
        // out.
        return otherPayments ? otherPayments : std::shared_ptr<PIOPayments>(store);
    }
    void startLevel(const std::string& book, int32_t level, BoolCallback callback) override {
        starts.emplace_back(book, level);
        startAnswers.push_back(std::move(callback));
    }
    // Answers before it returns and ignores the options; a test that cares about them overrides
    // this method.
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions) override {
        ++powerupReads;
        callback(PlayerPowerupsVO(powerups));
    }
    void addUpdateItemSecondaryHandler(SecondaryHandler h) override { itemHandlers.push_back(h); }
    void removeUpdateItemSecondaryHandler(SecondaryHandler h) override {
        // Removes every entry equal to h, so a handler added twice is gone after one call, and an
        // unknown one changes nothing.
        std::erase(itemHandlers, h);
    }
    void forceItem(const std::string&, const std::string&, Callback callback) override {
        if (callback) callback();
    }
};

// One level of a progress file: its pregame record.
struct PregameLevel {
    // These texts go into the XML as they stand, without escaping, so they must not contain
    // characters such as an ampersand or an opening angle bracket.
    std::string mode = "magic";
    std::string loseCondition = "Moves";
    std::string loseLimit = "25";
    std::string score = "25000";
    bool b1 = true, b2 = true, b3 = true;
    int32_t goal = 0;
};

class ScreensFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Zarrow::i().init(m_root, m_screensLogic, nullptr);
        // Requests made for the current book carry this name; the minigame tests look for it in
        // front of their coupons.
        ZarrowTestAccess::setBook(Zarrow::i(), "Vellumar");
        BoostersStock::getInstance().init();
    }

    // Levels 1.. of the current book; index 0 repeats level 1.
    void useLevels(const std::vector<PregameLevel>& levels) {
        std::string xml = "<progress><levels>";
        // Runs once more than there are levels: for three levels, indexes 0, 1, 2, 3 take records
        // 0, 0, 1, 2. The list must hold at least one level, since index 0 reads the first record.
        for (size_t i = 0; i <= levels.size(); ++i) {
            const PregameLevel& s = levels[i == 0 ? 0 : i - 1];
            const auto on = [](bool b) { return b ? "enabled" : "disabled"; };
            xml += "<level index=\"" + std::to_string(i) + "\" mode=\"" + s.mode +
                   "\" file=\"l.bel\" countryID=\"1\" prizeAsset=\"[HRES]0002_Pillow\"><pregame><score>" + s.score +
                   "</score><loseCondition>" + s.loseCondition + "</loseCondition><loseLimit>" + s.loseLimit +
                   "</loseLimit><booster1>" + on(s.b1) + "</booster1><booster2>" + on(s.b2) + "</booster2><booster3>" +
                   on(s.b3) + "</booster3><mode>" + s.mode + "</mode><modeGoal>" + std::to_string(s.goal) +
                   "</modeGoal></pregame></level>";
        }
        xml += "</levels></progress>";
        auto book = std::make_shared<Progress>();
        book->read(xml, "progress.xml");
        ZarrowTestAccess::setPlayerProgress(Zarrow::i(), book);
    }

    // Sends the close event straight to BasicController, past AndroidExitHelper, so an empty stack
    // brings no question to quit.
    void backKey() {
        CloseScreenEvent close(CloseScreenEvent::CLOSE_EVENT);
        BasicController::getInstance().dispatchEvent(close);
    }
    // A null part or one of another type gives a marker text, so a comparison fails with a
    // readable message instead of a null access.
    static std::string textOf(const std::shared_ptr<platform::DisplayObject>& part) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(part);
        return field ? field->text() : "<no text field>";
    }
    // False can mean disabled, absent or not a FrameButton, so a test for a disabled button also
    // needs to know that the part exists.
    static bool enabled(const std::shared_ptr<platform::DisplayObject>& part) {
        auto button = std::dynamic_pointer_cast<FrameButton>(part);
        return button && button->enabled();
    }

    std::shared_ptr<ScreensLogic> m_screensLogic = std::make_shared<ScreensLogic>();
};

} // namespace zarrow::test
