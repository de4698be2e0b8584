/*
 * Finds the HUD parts by path, moves them off their places and later slides them back on a timed
 * schedule. The constructor gathers the parts into lists, prepare shifts whole lists by fixed
 * offsets, and execute brings the bars back through delayed slides. Offsets are relative, so
 * prepare must run once and before execute, and the distances in the two methods must be changed
 * together. Delayed steps do nothing once the object is destroyed.
 */
#include "gameplay/core/View/UI/HUD/HudIntro.h"

#include "Constants.h"
#include "foundation/Assets.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/View/ITutorialManager.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/TutorialMiniMapFirstEvent.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "platform/device/LoaderQueue.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"

namespace zarrow {

namespace {
const char* const SCORE_GROUP[] = {
    "scoreBackground_Anim", "scoreGear_Anim", "clockBackground_Anim", "clockbackgroundOL", "masteryBar1",
    "masteryBar2", "clockOl_Anim", "clockCityLeft_Anim", "clockCityLeft", "clockCityRight", "clockRadialEffectLeft",
    "clockRadialEffectRight", "clockHandle_Anim", "clockStarsGrey_Anim", "scoreGlass_Anim", "star_3_container",
    "star_2_container", "star_1_container", "movesLeft", "score_label", "scoreText_label", "extraModeEffect",
    "extraModeAnimation", "extraModesContainer1", "extraModesContainer2", "extraModesContainer3",
    "extraModesContainer4", "extraModesContainer5", "ExtraModeObjetcHolder", "extramodesBackground",
    "starsScoreMode1", "starsScoreMode2", "starsScoreMode3"};
// Looked up under "bottomBar"; a layout without a bar of that name leaves the list empty, and the
// booster slide then moves nothing.
const char* const BOOSTER_PARTS[] = {
    "boostersPanel", "movesLeftPowerup", "movesLeftPowerupGrey", "timePowerup", "verrantPowerup", "pavinaPowerup",
    "pavinaPowerupGrey", "verrantPowerupGrey", "timePowerupGrey", "bubbleAmount1_Btn", "bubbleAmount2_Btn",
    "bubbleAmount3_Btn", "powerupAmount1_Btn", "powerupAmount2_Btn", "powerupAmount3_Btn", "verrantPowerupLocked",
    "pavinaPowerupLocked", "timePowerupLocked", "gearBase1", "gearBase2", "gearBase3", "verrantPowerupShine",
    "pavinaPowerupShine", "verrantBubbleCloseBtn", "pavinaBubbleCloseBtn"};
const char* const LEFTOVERS[] = {"scoreGearObjectives", "ScoreGlassObjectives", "star1Effect", "star2Effect",
                                 "star3Effect", "objectiveText", "objectiveAmount_label"};

// The region's picture as the holder's only content; an image that did not load leaves it empty.
void fillHolder(platform::DisplayObject* holder, const std::string& item) {
    platform::Container* group = holder ? holder->asContainer() : nullptr;
    if (!group) return;
    group->removeChildren(0, -1, true);
    const platform::LoaderItem* loaded = platform::LoaderQueue::findLoaded(item);
    if (!loaded || !loaded->content() || !loaded->content()->image) return;
    group->addChild(std::make_shared<platform::Image>(platform::Texture::fromBitmap(*loaded->content()->image)));
}
} // namespace

// Parts the layout lacks are skipped, so the loops over the lists need no null tests; m_cityName
// is stored directly and is tested on use. The root is kept by reference and must outlive this
// object.
HudIntro::HudIntro(platform::Container& root) : m_root(root) {
    auto add = [&](Parts& parts, const std::string& path) {
        if (auto part = LayoutParts::find(&root, path)) parts.push_back(part);
    };
    add(m_topBar, "topBar.upperBase_Anim");
    add(m_topBar, "topBar.upperBackground");
    m_cityName = LayoutParts::find(&root, "cityName_Anim");
    for (const char* name : SCORE_GROUP) add(m_score, std::string("topBar.") + name);
    if (Constants::PLATFORM == "Facebook")
        for (const char* name : {"gearBG", "soundBtn", "musicBtn", "reloadBtn", "onBtn", "soundOffBtn", "musicOffBtn"})
            add(m_webSettings, std::string("settings.") + name);
    if (Constants::IS_MOBILE) add(m_backGear, "topBar.BackGear");
    for (const char* name : BOOSTER_PARTS) add(m_boosters, std::string("bottomBar.") + name);
    add(m_figures, "monkLeft_holder.monkLeft_Anim");
    add(m_figures, "monkRight_holder.monkRight_Anim");
    for (const char* name : LEFTOVERS) add(m_leftovers, std::string("topBar.") + name);
}

HudIntro::~HudIntro() { m_lifetime.reset(); }

void HudIntro::prepare() {
    for (auto& p : m_topBar) {
        // The parts move inside their bars, while HudView::onDeviceRotation places the bars
        // themselves, so a rotation does not undo the shift.
        p->setY(p->y() - 300);
        p->setTouchable(false);
    }
    if (m_cityName) {
        m_cityName->setAlpha(0);
        m_cityName->setScale(1.5);
    }
    fillHolder(LayoutParts::find(&m_root, "topBar.clockCityLeft_Anim").get(), "CountryClockLeft");
    fillHolder(LayoutParts::find(&m_root, "topBar.clockCityRight").get(), "CountryClockRight");
    fillHolder(LayoutParts::find(&m_root, "topBar.upperBase_Anim").get(), "CountryTopBar");
    fillHolder(m_cityName.get(), "CountryName");
    for (auto& p : m_webSettings) p->setPosition(p->x() + 300, p->y() - 300);
    for (auto& p : m_score) {
        p->setY(p->y() - 400);
        // execute does not turn touch back on, so these parts stay display only.
        p->setTouchable(false);
    }
    for (size_t i = 0; i < m_figures.size(); ++i) {
        m_figures[i]->setAlpha(0);
        const bool right = m_figures[i]->name() == "monkRight_Anim";
        m_figures[i]->setX(m_figures[i]->x() + (right ? 70 : -70));
    }
    for (auto& p : m_backGear) p->setY(p->y() - 400);
    for (auto& p : m_boosters) {
        p->setY(p->y() + 250);
        // Icons and buttons in the same list must keep taking taps, so just the part named
        // "boostersPanel" gives up touch here.
        if (p->name() == "boostersPanel") p->setTouchable(false);
    }
    for (auto& p : m_leftovers) p->removeFromParent();
}

void HudIntro::at(double delay, std::function<void()> fn) {
    // The token travels with the closure, so a step that falls due after destruction is skipped
    // before fn can read this object's lists.
    platform::Scheduler::i().delayCall([alive = m_lifetime.token(), fn = std::move(fn)] {
        if (alive) fn();
    }, delay);
}

void HudIntro::slide(const Parts& parts, double dx, double dy, double time) {
    // The goal is worked out from where the part stands when the slide starts, not when it was
    // scheduled.
    for (const auto& p : parts)
        platform::Scheduler::i().tween(p, time, platform::Easing::easeOut)->moveTo(p->x() + dx, p->y() + dy);
}

void HudIntro::execute() {
    if (EventHub* hub = EventHub::current()) hub->fireEvent(TutorialMiniMapFirstEvent());
    auto sound = [](const char* id) {
        // Captures the bare pointer, which is enough for string literals; the sound manager is
        // looked up when the sound is due.
        return [id] {
            if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound(id);
        };
    };
    // Delays count from the call of execute, not from the step before. A top bar part at y 10 was
    // raised to -290 and comes down 299, so it rests at 9.
    at(0, [this] { slide(m_topBar, 0, 299, 0.7); });
    at(0.2, sound("UiTopbar"));
    at(0.7, [this] {
        if (m_cityName) platform::Scheduler::i().tween(m_cityName, 0.4)->scaleTo(1).fadeTo(1);
    });
    at(0.7, [this] { slide(m_webSettings, -300, 300, 0.4); });
    at(0.9, sound("UiCityname"));
    at(1.1, sound("UiScore"));
    // Raised by 400 and lowered by 399: a part at y 40 goes to -360 and settles at 39.
    at(1.2, [this] { slide(m_score, 0, 399, 0.4); });
    at(1.4, [this] { slide(m_backGear, 0, 400, 0.4); });
    at(1.6, sound("UiScore"));
    at(1.6, [this] {
        slide(m_boosters, 0, -250, 0.3);
        GameView* view = GameView::current();
        if (!view) return;
        ITutorialManager* tutorial = view->tutorialManager();
        // While this tutorial is on screen the map is not opened from here; other tutorials do not
        // hold it back. The boosters are already sliding by now, so returning early does not stop
        // their entrance.
        if (tutorial && tutorial->displayingTutorial() && tutorial->id() == "minimapTutorialFirst") return;
        if (MinimapScreen* map = view->minimapScreen()) map->loadAndInitializeGame();
    });
    at(1.8, sound("UiBoosters"));
}

} // namespace zarrow
