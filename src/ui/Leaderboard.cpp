/*
 * Fills the friends ranking of a host screen by driving parts of that screen's layout through the
 * DualScreenHelper. The constructor either asks for the ranking or offers the connect button,
 * whose success leads to the same request. The answer builds a row list, a scroll window and a
 * scroll bar for each layout variant, after which gift coupons are asked for once and matched to
 * rows by friend id. Slot 0 of the arrays is landscape or the single layout, slot 1 is portrait.
 * The helper and the layout description are held by reference, so both must outlive this object.
 */
#include "ui/Leaderboard.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/display/Container.h"
#include "platform/display/TextureAtlas.h"
#include "services/MobileUtils.h"
#include "ui/DualScreenHelper.h"
#include "ui/LeaderboardEntry.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "ui/Scrollbar.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/ScrollableComponent.h"
#include "util/URLMonitor.h"

namespace zarrow {

namespace {
// Any variant other than 2 counts as landscape, which is also what a layout without two variants
// uses.
const char* variantName(int32_t variant) { return variant == 2 ? "portrait" : "landscape"; }
} // namespace

Leaderboard::Leaderboard(int32_t level, DualScreenHelper& helper, platform::ObjectValue& layoutDescription,
                         std::shared_ptr<platform::TextureAtlas> atlas)
    : m_level(level), m_helper(helper), m_description(layoutDescription), m_atlas(std::move(atlas)) {
    // This part is the template for the rows: buildVariant measures it and takes it out, so it is
    // never shown itself.
    m_helper.setVisible("leaderboard1", false);
    m_helper.setVisible("pleaseWait_label", false);
    m_helper.setVisible("noFriends_label", false);
    // No list yet, nothing to scroll: the bar comes with the rows, and its Scrollbar shows the arrows only when they
    // do not fit.
    m_helper.setVisible("scrollBar", false);
    const bool social = PlatformFacade::of(Zarrow::i().playerIO())->ConnectedToSocialPlatform();
    if (MobileUtils::isMobile()) {
        if (URLMonitor::i().isConnected() && social) {
            m_helper.setVisible("pleaseWait_label", true);
            m_helper.setVisible("facebookConnect", false);
            request();
        } else {
            m_helper.setVisible("facebookConnect", true);
            // Kept in a member because disposeContents needs the same listener to remove it from
            // the button.
            m_connectListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
                if (alive) onConnect();
            });
            m_helper.visitEventListener("facebookConnect.connectBtn", FrameButton::CLICK, m_connectListener);
        }
    } else if (social) {
        request();
    }
    // Returns at once while no window has been built.
    if (!Zarrow::i().testerApp()) onOrientationChange(DualScreenHelper::currentLandscape());
}

Leaderboard::~Leaderboard() { disposeContents(); }

void Leaderboard::request() {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    auto alive = m_lifetime.token();
    Zarrow& z = Zarrow::i();
    // A challenge is looked up by its number alone, an ordinary level by book and level. The
    // reward that comes with a challenge ranking is not used here.
    if (z.playingChallenge()) {
        facade->getLeaderboardChallenge(false, z.numberChallenge(),
                                        [this, alive](const std::vector<FriendSummaryVO>& ranking, int32_t mine,
                                                      const std::optional<LogicFacade::ChallengeReward>&) {
                                            if (alive) onLeaderboardObtained(ranking, mine);
                                        });
    } else {
        facade->getLeaderboard(z.book(), m_level, [this, alive](const std::vector<FriendSummaryVO>& ranking, int32_t mine) {
            if (alive) onLeaderboardObtained(ranking, mine);
        });
    }
}

void Leaderboard::onConnect() {
    if (m_disposed) return;
    if (!URLMonitor::i().isConnected()) {
        NoConnectionPopup::showFailNotice();
        return;
    }
    // A second click while an attempt is running is ignored; success, cancelling and failure each
    // clear the flag.
    if (m_connecting) return;
    m_connecting = true;
    auto alive = m_lifetime.token();
    // A cancelled or failed attempt lets the button try again.
    auto rearm = [this, alive] {
        if (alive) m_connecting = false;
    };
    PlatformFacade::of(Zarrow::i().playerIO())
        ->connectToPlatform(
            [this, alive] {
                // Two separate conditions: the token covers a destroyed object, m_disposed one
                // that still exists but has already given up its contents.
                if (!alive || m_disposed) return;
                m_connecting = false;
                m_helper.setVisible("facebookConnect", false);
                request();
            },
            rearm, [rearm](const std::string&) { rearm(); });
}

void Leaderboard::onLeaderboardObtained(const std::vector<FriendSummaryVO>& ranking, int32_t myIndex) {
    if (m_disposed) return;
    // An empty ranking ends here, which also keeps the division by its size below from dividing by
    // zero.
    if (ranking.empty()) {
        m_helper.setVisible("pleaseWait_label", false);
        m_helper.setVisible("noFriends_label", true);
        return;
    }
    m_helper.setVisible("pleaseWait_label", false);
    m_helper.setVisible("noFriends_label", false);
    m_helper.visitComponent("pleaseWait_label", [](platform::DisplayObject* label) {
        if (label) label->removeFromParent();
    });
    for (int32_t variant = 1; variant <= (m_helper.dual() ? 2 : 1); ++variant) buildVariant(variant, ranking);
    // The player's place as a fraction of the list: index 5 of 20 rows gives 0.25. A negative
    // index counts as 0, the start of the list.
    const double at = static_cast<double>(std::max(myIndex, 0)) / static_cast<double>(ranking.size());
    for (auto& bar : m_scrollbars) {
        if (bar) bar->setScroll(at);
    }
    // Rendered after the rows are in and the bars have been set, so the windows show the list at
    // the player's place.
    renderWindows();
    onOrientationChange(DualScreenHelper::currentLandscape());
    // A later delivery scrolls again but does not repeat the coupon request.
    if (m_giftsAsked) return;
    m_giftsAsked = true;
    LogicFacade::FriendIds ids;
    for (const auto& entry : ranking) {
        // The service is given ids with an "fb" prefix, while the rows hold them without it;
        // onGifts strips it again.
        if (!entry.id().empty()) ids.push_back("fb" + entry.id());
    }
    if (LogicFacade* facade = Zarrow::i().playerIO()) {
        facade->getGiftsCoupons("LiveResponse", "", ids, [this, alive = m_lifetime.token()](const platform::ObjectValue& gifts) {
            if (alive) onGifts(gifts);
        });
    }
}

void Leaderboard::buildVariant(int32_t variant, const std::vector<FriendSummaryVO>& ranking) {
    auto tmpl = m_helper.get("leaderboard1", variant);
    if (!tmpl) return; // built by an earlier delivery
    // The template's size is the distance between rows, so it is read before the template goes.
    const double pitchY = tmpl->height();
    const double pitchX = tmpl->width();
    tmpl->removeFromParent();
    auto area = std::dynamic_pointer_cast<platform::Container>(m_helper.get("scrollableArea", variant));
    auto bar = std::dynamic_pointer_cast<platform::Container>(m_helper.get("scrollBar", variant));
    // With two variants the row's description lies under the variant's node, as in
    // "portrait.leaderboard1"; with one it is found directly as "leaderboard1".
    platform::ObjectValue* rowNode = ClipParser::getObjectByPath(
        m_description, m_helper.dual() ? std::string(variantName(variant)) + ".leaderboard1" : "leaderboard1");
    if (!area || !rowNode) return;
    const size_t slot = variant == 2;
    // The window keeps the area's size in the layout, before any row is in.
    m_windows[slot] = std::make_unique<ScrollableComponent>(area);
    auto alive = m_lifetime.token();
    for (size_t i = 0; i < ranking.size(); ++i) {
        if (ranking[i].id().empty()) continue;
        // Rank and position both come from the index in the ranking, so skipping an entry does not
        // renumber those after it: index 3 is always rank 4. The callback runs when a row's photo
        // has been added, and renders the windows again to show it.
        auto row = std::make_shared<LeaderboardEntry>(static_cast<int32_t>(i + 1), ranking[i], [this, alive] {
            if (alive) renderWindows();
        }, *rowNode, m_atlas.get(), variant);
        // In a dual layout the portrait list runs sideways: with a template 100 wide, index 2 sits
        // at x 200 and y 0. Otherwise rows are stacked downwards by the template's height.
        const bool sideways = variant == 2 && m_helper.dual();
        row->setPosition(sideways ? pitchX * static_cast<double>(i) : 0, sideways ? 0 : pitchY * static_cast<double>(i));
        area->addChild(row);
        m_rows[slot].push_back(row);
    }
    if (!bar) return;
    bar->setVisible(true);
    m_scrollbars[slot] = std::make_unique<Scrollbar>(bar, area);
    ScrollableComponent* window = m_windows[slot].get();
    const bool sideways = variant == 2 && m_helper.dual();
    // The bar must move the window along the same axis the rows were laid out on.
    m_scrollbars[slot]->setOnUpdate([window, sideways](double value) {
        if (sideways) window->setHScroll(value);
        else window->setVScroll(value);
    });
}

void Leaderboard::renderWindows() {
    if (m_disposed) return;
    for (auto& window : m_windows) {
        if (window) window->render();
    }
}

void Leaderboard::onGifts(const platform::ObjectValue& gifts) {
    if (m_disposed || !gifts.is_array()) return;
    for (const auto& gift : gifts) {
        if (!gift.is_object()) continue;
        auto id = gift.find("playerId");
        auto coupon = gift.find("coupon");
        // An element without a string id and a string coupon is skipped, and the others still
        // count.
        if (id == gift.end() || !id->is_string() || coupon == gift.end() || !coupon->is_string()) continue;
        std::string plain = id->get<std::string>();
        // "fb123" and "123" both match the row whose id is "123".
        if (plain.rfind("fb", 0) == 0) plain = plain.substr(2);
        // Each variant has its own row objects, so the coupon is set in both lists to keep them
        // alike after a rotation.
        for (auto& rows : m_rows) {
            for (auto& row : rows) {
                if (row->facebookID() == plain) row->setGiftButton(coupon->get<std::string>());
            }
        }
    }
}

void Leaderboard::onOrientationChange(bool landscape) {
    if (!m_windows[0] && !m_windows[1]) return;
    // With a single window there is nothing to switch between, so it stays visible in either
    // orientation.
    if (!m_windows[1] || !m_windows[0]) {
        for (auto& w : m_windows) {
            if (w && w->image()) w->image()->setVisible(true);
        }
        return;
    }
    if (m_windows[0]->image()) m_windows[0]->image()->setVisible(landscape);
    if (m_windows[1]->image()) m_windows[1]->image()->setVisible(!landscape);
}

void Leaderboard::cancelLoad() {
    if (LogicFacade* facade = Zarrow::i().playerIO()) facade->cancelLeaderboardRequest();
}

void Leaderboard::disposeContents() {
    if (m_disposed) return;
    // Set before anything is released, so that a callback arriving during or after the release
    // returns early. It also lets the destructor call this again after an explicit call.
    m_disposed = true;
    m_helper.visitRemoveEventListener("facebookConnect.connectBtn", FrameButton::CLICK, m_connectListener);
    for (auto& window : m_windows) {
        if (auto w = std::move(window)) w->dispose();
    }
    for (auto& rows : m_rows) {
        for (auto& row : rows) row->dispose();
        rows.clear();
    }
    for (auto& bar : m_scrollbars) {
        if (auto b = std::move(bar)) {
            b->setOnUpdate(nullptr);
            b->dispose();
        }
    }
}

} // namespace zarrow
