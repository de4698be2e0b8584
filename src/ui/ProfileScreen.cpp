/*
 * Shows the player's level, best score and achievements, one country at a time. display() admits
 * one screen at once, and the screen owns itself through m_self while its textures are made, the
 * score is fetched and build() puts up the layout. After the fade-in the buttons are wired and
 * checkNewAchivements() shows the popups of new achievements one after another, then refreshes the
 * booster stock. close() fades out and ends in remove(), which frees the layout, clears the shared
 * state and lets go of m_self.
 */
#include "ui/ProfileScreen.h"

#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "logic/AchivementsVO.h"
#include "logic/Country.h"
#include "logic/LogicFacade.h"
#include "logic/PlayerPowerupsVO.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "progress/AchivementType.h"
#include "services/MobileUtils.h"
#include "ui/AchievementButton.h"
#include "ui/DualScreenHelper.h"
#include "ui/IntermediateLoading.h"
#include "ui/PackLayout.h"
#include "ui/PopUpAchivementScreen.h"
#include "ui/PortraitPlayerImage.h"
#include "ui/UILayers.h"
#include "uiparser/FrameButton.h"

#include <cmath>
#include <iostream>

namespace zarrow {

namespace {
// displaying is set by display() and cleared by remove(), so it covers the loading and the
// fade-out too. ingame holds the value of the last display() and decides whether refreshStock()
// writes the stock. current is a bare pointer and does not keep the screen alive.
struct Shared {
    bool displaying = false;
    bool ingame = false;
    ProfileScreen* current = nullptr;
};
Shared& shared() {
    static Shared state;
    return state;
}
// An open screen holds itself until it closes: the reset closes it, or it outlives the run.
const bool registered = platform::ResetRegistry::add(
    "ProfileScreen",
    [] {
        // The open screen goes first, since disposeOpen() finds it through current, which the next
        // line clears.
        ProfileScreen::disposeOpen();
        shared() = Shared();
    },
    platform::ResetRegistry::GAME);

std::string slotName(int32_t slot) { return "achievement" + std::to_string(slot) + "Btn"; }

} // namespace

bool ProfileScreen::isDisplaying() { return shared().displaying; }
ProfileScreen* ProfileScreen::current() { return shared().current; }

void ProfileScreen::disposeOpen() {
    if (ProfileScreen* open = shared().current) open->remove();
}

void ProfileScreen::display(bool ingame) {
    if (shared().displaying) return;
    shared().displaying = true;
    shared().ingame = ingame;
    // This pointer ends with the function; by then loadAndDisplay() has stored another in m_self.
    // A shared owner must exist before that call, as shared_from_this() needs one.
    auto screen = std::make_shared<ProfileScreen>();
    screen->loadAndDisplay(true, false);
}

ProfileScreen::ProfileScreen() : JITScreen(NAME) {}

ProfileScreen::~ProfileScreen() {
    if (shared().current == this) shared().current = nullptr;
}

void ProfileScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed || m_self) return;
    // The screen now owns itself, a cycle that remove() breaks. A path that ended without remove()
    // would leave the screen alive and displaying set, and display() would refuse to open another.
    m_self = shared_from_this();
    shared().current = this;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void ProfileScreen::queueScreenAssets(platform::LoaderQueue& queue) {
    AchivementType::QueueAssets(queue);
    Country::QueueAssets(queue);
    BoosterType::QueueAssets(queue);
}

void ProfileScreen::onAssetsLoaded() {
    if (m_disposed) return;
    // The queue goes once this returns: the pictures become textures now, each made once for this opening.
    for (const Country& country : Country::COUNTRIES()) {
        // The country pictures belong to this screen, while those for buttons and popups go into
        // caches outside it, which remove() empties. A picture that did not load is skipped.
        if (auto content = loadedContent(country.name()); content && content->image)
            m_texturesCountries[country.name()] = platform::Texture::fromBitmap(*content->image);
    }
    for (int32_t i = 0; i < AchivementType::getNumberCountries(); ++i) {
        const auto* entries = AchivementType::getAchievementsForCountry(AchivementType::getCountryName(i));
        if (!entries) continue;
        for (const auto& entry : *entries) {
            const std::string name = entry->id() + AchivementType::IMG_SMALL;
            if (auto content = loadedContent(name); content && content->image)
                AchievementButton::cacheTexture(name, platform::Texture::fromBitmap(*content->image));
        }
    }
    for (const BoosterType* booster : BoosterType::BOOSTERS()) {
        if (auto content = loadedContent(booster->name()); content && content->image)
            PopUpAchivementScreen::cacheRewardTexture(booster->name(), platform::Texture::fromBitmap(*content->image));
    }
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) {
        build(0, 0);
        return;
    }
    // The answer may come after a close: the token covers a destroyed screen, m_disposed one that
    // was removed but is still held elsewhere.
    facade->getPlayerMaxScore(Zarrow::i().book(), [this, alive = m_lifetime.token()](double best, double levels) {
        if (alive && !m_disposed) build(best, levels);
    });
}

void ProfileScreen::build(double bestScore, double levels) {
    // Hidden before the layout is built, so a failed build does not leave the loading display up.
    // The failure ends in remove(), which also clears displaying, so the profile can be opened
    // again.
    IntermediateLoading::hide();
    try {
        m_layout = PackLayout::build(MapAtlasPack::i(), SYMBOL, "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: profile: " << e.what() << "\n";
        remove();
        return;
    }
    m_layout->setAlpha(0);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, false);
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.5);
    std::shared_ptr<platform::Container> layer;
    if (UILayers* layers = UILayers::current()) layer = layers->map();
    else layer = Zarrow::i().uiHolder();
    if (layer) {
        layer->addChild(m_blocker);
        layer->addChild(m_layout);
    }
    const Locale& locale = Locale::i();
    // std::to_string on a double prints six decimals, so 1250 would read 1250.000000. Rounding to
    // int64_t first gives 1250.
    auto whole = [](double v) { return std::to_string(static_cast<int64_t>(std::llround(v))); };
    m_helper->setText("currentLevel_label.text_efct",
                      locale.getString("achievement.current.level", "Current Level: ") + whole(levels + 1));
    m_helper->setText("maxScore_label.text_efct", locale.getString("achievement.max.Score", "Max Score: ") + whole(bestScore));
    m_helper->setText("textAchievements_label.text_efct", locale.getString("achievement.achievements", "Achievements"));
    m_helper->setText("message_label.text_efct", locale.getString("achievement.info.extra.lifes", "Get faster lifes!"));
    if (const auto& photo = PortraitPlayerImage::meImage(); photo && photo->texture) {
        m_photo = PackLayout::fill(m_helper->get("profilePhotoHolder_mc").get(), photo->texture);
    }
    showRegion(0);
    if (auto& record = Zarrow::i().achivementsVO()) m_newAchivements = record->newachivements();

    auto alive = m_lifetime.token();
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1).onComplete([this, alive] {
        // The three buttons are wired only after the fade-in, and not if a close began meanwhile.
        // The first popup waits for this point too, so it does not open over a half-faded screen.
        if (!alive || m_closing || !m_helper) return;
        m_closeListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) close();
        });
        m_nextListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) nextRegion(1);
        });
        m_prevListener = platform::EventListener([this, alive](platform::Event&) {
            if (alive) nextRegion(-1);
        });
        m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_closeListener);
        m_helper->visitEventListener("nextBtn", FrameButton::CLICK, m_nextListener);
        m_helper->visitEventListener("prevBtn", FrameButton::CLICK, m_prevListener);
        checkNewAchivements();
    });
    // This callback holds a bare this without a token, so remove() must call stopFollowing()
    // before the screen can be destroyed.
    PackLayout::follow(m_orientationListener, [this](bool landscape) {
        if (m_layout) PackLayout::centre(*m_layout, landscape);
    });
}

// Takes one id per call and hands itself to the popup as its callback, which makes the popups
// follow one another. With two ids waiting, the first two calls show them, and the third finds the
// list empty and goes on to the stock.
void ProfileScreen::checkNewAchivements() {
    if (m_disposed) return;
    if (!m_newAchivements.empty()) {
        const std::string id = m_newAchivements.front();
        m_newAchivements.erase(m_newAchivements.begin());
        // Weak, so a popup still open neither keeps a removed screen alive nor calls into a
        // destroyed one.
        auto weak = std::weak_ptr<ProfileScreen>(shared_from_this());
        PopUpAchivementScreen::display(false, id, [weak] {
            if (auto self = weak.lock()) self->checkNewAchivements();
        });
        return;
    }
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    auto weak = std::weak_ptr<ProfileScreen>(shared_from_this());
    auto refresh = [weak] {
        if (auto self = weak.lock()) self->refreshStock();
    };
    if (MobileUtils::isMobile()) facade->synchronizeData(refresh, nullptr);
    else refresh();
}

void ProfileScreen::refreshStock() {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // Read now and not in the callback, because another display() may have changed the shared
    // value by the time the powerups arrive. When it is true the answer is dropped and the stock
    // keeps its counts.
    const bool ingame = shared().ingame;
    facade->getPlayerPowerups([ingame](const PlayerPowerupsVO& powerups) {
        if (ingame) return;
        BoostersStock& stock = BoostersStock::getInstance();
        for (const BoosterType* type : {&BoosterType::HAMMER, &BoosterType::PAVINA_MACHINE, &BoosterType::MOVES_POWERUP,
                                        &BoosterType::TIME_POWERUP}) {
            stock.setStock(*type, powerups.getPowerupCount(type->name()));
        }
    });
}

// Clears the old page before filling the new one. The bounds check comes after the clearing, so an
// empty country list or an index out of range leaves a blank page.
void ProfileScreen::showRegion(int32_t index) {
    if (!m_helper) return;
    const auto& countries = Country::COUNTRIES();
    m_indexCountry = index;
    for (const char* field : {"achievementName_label.text_efct", "achievementDescription_label.text_efct"}) {
        m_helper->setText(field, "");
    }
    if (auto image = std::move(m_countryImage)) image->removeFromParent();
    for (auto& button : m_buttonsAchivements) button->dispose();
    m_buttonsAchivements.clear();
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        // Listeners are stored in slot order, so slot 1 has index 0. After a region with three
        // achievements, slots 1 to 3 pass their own listener and later ones an empty one.
        m_helper->visitRemoveEventListener(slotName(slot), FrameButton::CLICK,
                                           slot - 1 < static_cast<int32_t>(m_slotListeners.size())
                                               ? m_slotListeners[static_cast<size_t>(slot - 1)]
                                               : platform::EventListener());
        m_helper->setVisible(slotName(slot), false);
    }
    m_slotListeners.clear();
    if (countries.empty() || index < 0 || index >= static_cast<int32_t>(countries.size())) {
        m_helper->setText("regionName_label.text_efct", "");
        m_helper->setText("regionValue_label.text_efct", "");
        return;
    }
    const Country& country = countries[static_cast<size_t>(index)];
    if (auto it = m_texturesCountries.find(country.name()); it != m_texturesCountries.end()) {
        m_countryImage = PackLayout::fill(m_helper->get("holderCountry").get(), it->second);
    }
    m_helper->setText("regionName_label.text_efct", country.description());
    m_helper->setText("regionValue_label.text_efct",
                      std::to_string(index + 1) + "/" + std::to_string(countries.size()));
    const auto& record = Zarrow::i().achivementsVO();
    const AchivementsVO::Region* region = record ? record->getAchivementsByRegion(country.name()) : nullptr;
    if (!region) return;
    int32_t slot = 1;
    for (const AchivementVO& achievement : region->achievements) {
        // A skipped achievement uses up no slot: with the second of three disabled, the first and
        // third take slots 1 and 2.
        if (!achievement.type() || !achievement.type()->enabled()) continue;
        // Slots are found by number: a region with more enabled achievements than slots shows the first ones.
        if (slot > SLOTS) break;
        auto content = m_helper->get(slotName(slot));
        if (!content) break;
        content->setVisible(true);
        auto button = std::make_unique<AchievementButton>(content, achievement);
        // The click listener keeps this bare pointer, while m_buttonsAchivements owns the button
        // until the next showRegion() or remove(). The m_closing test stops a late click from
        // using it after remove() has cleared the list.
        const AchievementButton* raw = button.get();
        platform::EventListener click([this, alive = m_lifetime.token(), raw](platform::Event&) {
            if (alive && !m_closing) showAchievement(*raw);
        });
        m_helper->visitEventListener(slotName(slot), FrameButton::CLICK, click);
        m_slotListeners.push_back(click);
        m_buttonsAchivements.push_back(std::move(button));
        ++slot;
    }
}

void ProfileScreen::nextRegion(int32_t step) {
    const auto count = static_cast<int32_t>(Country::COUNTRIES().size());
    if (count == 0) return;
    // In C++ the remainder keeps the sign, hence the added count. With 5 countries, stepping back
    // from 0 gives -1, then 4; stepping on from 4 gives 0. A count of 0 would divide by zero, so
    // it returns above.
    showRegion(((m_indexCountry + step) % count + count) % count);
}

void ProfileScreen::showAchievement(const AchievementButton& button) {
    const auto& type = button.achivement().type();
    if (!type || !m_helper) return;
    const Locale& locale = Locale::i();
    m_helper->setText("achievementName_label.text_efct", locale.getString(type->title(), "Name Achievement"));
    m_helper->setText("achievementDescription_label.text_efct",
                      locale.getString(type->description(), "Description Achievement"));
    const auto& record = Zarrow::i().achivementsVO();
    if (!record) return;
    const auto& fresh = record->newachivements();
    // This asks the record's list and not m_newAchivements, from which checkNewAchivements() has
    // already taken the ids it showed.
    if (std::find(fresh.begin(), fresh.end(), type->id()) == fresh.end()) return;
    auto weak = std::weak_ptr<ProfileScreen>(shared_from_this());
    // Taken off the waiting list, so the chain that resumes after this popup does not show the
    // same achievement again.
    std::erase(m_newAchivements, type->id());
    PopUpAchivementScreen::display(false, type->id(), [weak] {
        if (auto self = weak.lock()) self->checkNewAchivements();
    });
}

void ProfileScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    if (fromBackKey) close();
}

void ProfileScreen::close() {
    if (m_disposed || m_closing) return;
    m_closing = true;
    if (!m_layout) {
        // Closed before it was built: it never shows.
        remove();
        return;
    }
    // A fade-in still running would pull the alpha up against the fade-out.
    platform::Scheduler::i().removeTweens(m_layout.get());
    platform::Scheduler::i().tween(m_layout, FADE_OUT)->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) remove();
    });
}

void ProfileScreen::remove() {
    if (m_disposed) return;
    m_disposed = true;
    m_closing = true;
    // Moving m_self into a local ends the self-ownership but keeps the object alive until this
    // function returns. Resetting the member here could destroy the screen in the middle of its
    // own teardown.
    auto keep = std::move(m_self);
    PackLayout::stopFollowing(m_orientationListener);
    for (auto& button : m_buttonsAchivements) button->dispose();
    m_buttonsAchivements.clear();
    m_texturesCountries.clear();
    AchievementButton::disposeTextures();
    PopUpAchivementScreen::disposeTextures();
    if (auto blocker = std::move(m_blocker)) {
        blocker->removeFromParent();
        blocker->dispose();
    }
    if (auto layout = std::move(m_layout)) {
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    // Cleared only now, so that no new screen can fill the shared texture caches before the calls
    // above have emptied them.
    shared().displaying = false;
    if (shared().current == this) shared().current = nullptr;
    // Calls the base directly, since the teardown is already done and the override's back-key
    // handling has no part in it.
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
