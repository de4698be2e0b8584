/*
 * Fills one slot of a shop layout from its offer record and runs the purchase behind its button.
 * buy takes a snapshot, shows a popup with its button off and hands the payments two callbacks
 * that own the Purchase. On success purchased starts a round of reread and compare, which can
 * repeat until the snapshot shows a change or the check ends it as pending; failed ends it at
 * once. The flag over marks the end, and later callbacks then do nothing. A Purchase holds no
 * reference to its slot, so the slot may go first.
 */
#include "ui/Shop/ShopItem.h"

#include "AccoladesHandler.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/PIOPayments.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/StatsVO.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "services/ZarrowTracker.h"
#include "BasicController.h"
#include "ui/CloseScreenEvent.h"
#include "ui/DualScreenHelper.h"
#include "ui/Map/MapScreen.h"
#include "ui/MessagePopup.h"
#include "ui/Shop/ShopOffers.h"
#include "ui/ShopScreen.h"
#include "ui/UIFacade.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

// One purchase, alive until its road ends: a purchase that completes after the shop closed still brings the stock
// up to date and tells its popup.
struct ShopItem::Purchase : std::enable_shared_from_this<Purchase> {
    StoreItem item;
    bool whale = false;
    std::string eventID;
    std::shared_ptr<MessagePopup> popup;
    // Keeps the whale tracking to one call even if the payments confirm more than once.
    bool reported = false;
    bool over = false;

    explicit Purchase(StoreItem i) : item(std::move(i)) {}

    void setText(const std::string& key, const std::string& fallback) {
        // buy switched the popup's button off; the texts set through here are final ones, so the
        // button comes back with them.
        if (!popup) return;
        popup->changeText(Locale::i().getString(key, fallback));
        popup->setButtonState(true);
        popup->setButtonVisibility(true);
    }

    void purchased() {
        if (over) return;
        if (whale && !reported) {
            reported = true;
            ZarrowTracker::instance().onWhaleOfferPurchased(eventID);
        }
        reread();
    }

    // Boosters, then lives and keys: an offer may hold any of them, and the check compares them all.
    void reread() {
        LogicFacade* facade = Zarrow::i().playerIO();
        if (!facade || over) return;
        LogicOptions options;
        options.forceOnline = true;
        auto self = shared_from_this();
        // Both steps capture self, which keeps this purchase alive through the two requests. The
        // booster stock and the lives are written before compare runs, so that the check works on
        // the server's new numbers.
        facade->getPlayerPowerups(
            [self](const PlayerPowerupsVO& powerups) {
                BoostersStock& stock = BoostersStock::getInstance();
                for (const BoosterType* type : {&BoosterType::HAMMER, &BoosterType::PAVINA_MACHINE,
                                                &BoosterType::MOVES_POWERUP, &BoosterType::TIME_POWERUP}) {
                    stock.setStock(*type, powerups.getPowerupCount(type->name()));
                }
                LogicFacade* io = Zarrow::i().playerIO();
                if (!io) return;
                io->getStats(Zarrow::i().book(), [self](const StatsVO& stats) {
                    Zarrow::i().setTotalLifes(stats.hearts());
                    self->compare();
                });
            },
            options);
    }

    void compare() {
        if (over) return;
        auto self = shared_from_this();
        // A true result is the success. Otherwise the check holds one callback to read the stocks
        // again and one to end the purchase as pending; setting over in the latter also stops a
        // reread still to come.
        const bool changed = AccoladesHandler::getInstance().compareSnapshot(
            [self] { self->reread(); }, popup,
            [self] {
                self->over = true;
                self->setText("purchase.pending", "Your purchase is on its way: it will show in your stock shortly.");
            });
        if (!changed) return;
        over = true;
        setText("operation.complete", "Operation Complete!");
        if (popup) {
            // The popup leaves the back-key stack right after its callback: the close goes out once it has.
            popup->setCloseCallback([] {
                platform::Scheduler::i().delayCall(
                    [] {
                        CloseScreenEvent close(CloseScreenEvent::CLOSE_EVENT);
                        BasicController::getInstance().dispatchEvent(close);
                    },
                    0);
            });
        }
        // Closing a shop leaves its type in place, so this also works for a purchase that
        // completes afterwards, as long as no other shop was opened since. The offer is then
        // withdrawn: its time becomes -1 and its button on the map is hidden.
        if (ShopScreen::Type() == ShopScreen::SHOP_LIMITED_TIME_OFFER2) {
            Zarrow::i().setTimeAvailableOffer(-1);
            if (UIFacade* ui = Zarrow::i().uiFacade(); ui && ui->mapScreen()) {
                if (const auto& button = ui->mapScreen()->shopSpecialOffer()) button->setVisible(false);
            }
        }
    }

    void failed() {
        // A failure reported after the end must not overwrite the last text, nor cancel the
        // snapshot that a newer purchase has taken.
        if (over) return;
        over = true;
        AccoladesHandler::getInstance().cancel();
        setText("operation.cancelled", "Operation Cancelled!");
    }
};

ShopItem::ShopItem(DualScreenHelper& helper, std::string slot, platform::ObjectValue offer)
    : m_helper(helper), m_slot(std::move(slot)), m_offer(std::move(offer)) {
    // If the offer has several web items the last one counts; without one the slot still shows its
    // texts, but buy does nothing.
    m_item = ShopItemsRegistrator::webItem(m_offer, true);
    fill();
}

ShopItem::~ShopItem() = default;

void ShopItem::fill() {
    const Locale& locale = Locale::i();
    m_buyListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) buy();
    });
    m_helper.visitEventListenerUnique(part("shopBtn"), FrameButton::CLICK, m_buyListener);
    const std::string title = offerText(m_offer, "title");
    m_helper.setText(part("title_label.text_efct"), title.empty() ? "" : locale.getString(title, "Title"));
    m_helper.setText(part("offAmount_label.text_efct"), offerText(m_offer, "descount"));
    const auto price = m_item ? ShopPricesGetter::getPrice(*m_item) : std::nullopt;
    // The store's text already carries its currency, in the player's own form.
    m_helper.setText(part("shopBtn.amount_label.text_efct"), price.value_or(""));

    const ShopBoosterTexts texts = shopBoosterTexts(m_offer);
    // Pictures start hidden and are shown one by one, so places beyond the offer's boosters stay
    // blank. With three boosters, the second lacking an image, image1 and image3 appear while
    // image2, image4 and image5 stay hidden.
    for (int32_t j = 1; j <= PICTURES; ++j) m_helper.setVisible(part("image" + std::to_string(j)), false);
    const auto& boosters = m_offer.is_object() && m_offer.contains("boosters") && m_offer["boosters"].is_array()
                               ? m_offer["boosters"]
                               : platform::ObjectValue::array();
    // captions holds one entry for each booster, blank or not, so the same index fits both lists.
    for (size_t i = 0; i < texts.captions.size() && i < PICTURES; ++i) {
        const std::string j = std::to_string(i + 1);
        m_helper.setText(part("imageDescription" + j + "_label.text_efct"), texts.captions[i]);
        const std::string frame = offerText(boosters[i], "image");
        if (frame.empty()) continue;
        m_helper.setVisible(part("image" + j), true);
        m_helper.visitComponent(part("image" + j), [&frame](platform::DisplayObject* picture) {
            if (auto* clip = dynamic_cast<FrameSprite*>(picture)) clip->gotoAndStop(frame);
        });
    }
    m_helper.setText(part("description_label.text_efct"), texts.description);
}

void ShopItem::buy() {
    if (!m_item) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    auto payments = facade ? facade->payments() : nullptr;
    // The snapshot must precede the request, as compare looks for a change against it.
    AccoladesHandler::getInstance().initSnapshot(m_item->id());
    auto purchase = std::make_shared<Purchase>(*m_item);
    purchase->whale = !offerText(m_offer, "bundleID").empty();
    purchase->eventID = offerText(m_offer, "eventID");
    // A repeated buy replaces the earlier popup; the earlier purchase no longer speaks.
    if (m_purchase) m_purchase->over = true;
    MessagePopup::dismissQuietly(std::move(m_confirmation));
    m_confirmation = std::make_shared<MessagePopup>();
    m_confirmation->changeText(Locale::i().getString("making_request", "Making Request..."));
    m_confirmation->setButtonState(false);
    m_confirmation->setButtonVisibility(false);
    m_confirmation->display();
    purchase->popup = m_confirmation;
    m_purchase = purchase;
    if (!payments) {
        // Takes the normal failure path at once, which gives the popup its button back; otherwise
        // it would stay on the request text.
        purchase->failed();
        return;
    }
    payments->buyItem(*m_item, [purchase] { purchase->purchased(); }, [purchase] { purchase->failed(); });
}

} // namespace zarrow
