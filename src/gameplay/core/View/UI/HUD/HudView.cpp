/*
 * Builds the in-level HUD from the atlas pack's layout and drives its live parts: score and gear,
 * settings panel, map button, booster bars and usage hint. The constructor finds the parts, hands
 * them to the widgets, shifts them for the entrance and then applies the first orientation; intro
 * plays the entrance later. Animations are chains of one-step callbacks that book their own
 * successor and check m_lifetime, which dispose ends before it takes anything down. Optional parts
 * may be null, so they are tested where used.
 */
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/BonusScoreView.h"

#include "Constants.h"
#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/Locale.h"
#include "foundation/NumberUtil.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/PotionsMode/PotionsGameModeView.h"
#include "gameplay/core/View/ScoreMode/ExtraModeWidget.h"
#include "gameplay/core/View/ScoreMode/ScoreGameModeView.h"
#include "gameplay/core/View/UI/HUD/BoostersPanel.h"
#include "gameplay/core/View/UI/HUD/HudIntro.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "gameplay/core/View/UI/HUD/MasteryBarView.h"
#include "gameplay/core/View/UI/HUD/MovesWidget.h"
#include "gameplay/core/View/UI/HUD/TimeWidget.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "progress/GameMode.h"
#include "services/MobileUtils.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/LayoutError.h"

#include <cmath>

namespace zarrow {

namespace {
// bindPanel compares these same strings to pick the action, so a name has to be changed in both
// places. A name the settings clip lacks is skipped.
const char* const PANEL_BUTTONS[] = {"soundBtn", "musicBtn", "soundOffBtn", "musicOffBtn", "reloadlBtn", "exitBtn",
                                     "closeSettingsBtn"};

std::pair<double, double> stageSize() {
    platform::DisplayEngine* engine = platform::DisplayEngine::current();
    // The fixed size stands in when there is no engine or stage, so the placing code can still
    // calculate.
    if (engine && engine->stage()) return {engine->stage()->stageWidth(), engine->stage()->stageHeight()};
    return {1136, 640};
}

// A touch that ended on the object.
bool tapped(platform::Event& e, const platform::DisplayObject* target) {
    auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
    return touch && touch->getTouch(target, platform::TouchPhase::Ended);
}
} // namespace

// The fraction is cut before formatting, so 1234.9 counts as 1234 and not as 1235.
std::string HudView::formatScore(double score) { return NumberUtil::format(std::trunc(score), 0, std::string(",")); }

HudView::HudView() {
    GameAtlasPack& pack = GameAtlasPack::i();
    platform::ObjectValue* node = nullptr;
    if (pack.descriptor()) {
        auto& symbols = (*pack.descriptor())["pos"];
        if (auto it = symbols.find(LAYOUT); it != symbols.end() && it->is_object()) node = &*it;
    }
    // Without the layout or its atlas no HUD can be built, so construction fails here, before any
    // listener is registered.
    if (!node || !pack.atlas()) throw LayoutError("ZRWui.swfpck: the in-level pack has no \"" + LAYOUT + "\" layout");
    m_layout = *node;
    const platform::ObjectValue* particles = nullptr;
    if (auto it = pack.descriptor()->find("particles"); it != pack.descriptor()->end()) particles = &*it;
    m_ui = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_layout, pack.atlas().get(), particles));
    if (!m_ui) throw LayoutError("ZRWui.swfpck: \"" + LAYOUT + "\" is not a group");
    // Chooses between one bottom bar and a portrait and landscape pair, and between two sets of
    // positions in onDeviceRotation.
    m_twoVariant = MobileUtils::isIphone() || MobileUtils::isWideScreen();

    m_score = part("topBar.score_label.scoreText_efct");
    m_gear = part("topBar.scoreGear_Anim");
    // Besides writing the zero, this books the first gear step. It needs m_ui, which is why it
    // comes after the parse.
    setScore(0);

    m_moves = std::make_unique<MovesWidget>(*m_ui);
    m_time = std::make_unique<TimeWidget>(*m_ui);
    m_masteryBar = std::make_unique<MasteryBarView>(*m_ui);
    // Both bars of a pair are built now and kept in step through panels(), so a rotation merely
    // switches which one is visible.
    if (m_twoVariant) {
        if (part("bottomBarPortrait")) m_panelPortrait = std::make_unique<BoostersPanel>(*m_ui, "bottomBarPortrait");
        if (part("bottomBarLandscape")) m_panelLandscape = std::make_unique<BoostersPanel>(*m_ui, "bottomBarLandscape");
    } else if (part("bottomBar")) {
        m_panel = std::make_unique<BoostersPanel>(*m_ui, "bottomBar");
    }

    if (Constants::IS_MOBILE) {
        // Stays null off mobile, which is why the hint code tests it first.
        m_hint = part("BoostersUsageHelpers");
        if (m_hint) {
            // The hint lies over the level and must not take taps meant for what is beneath it.
            m_hint->setTouchable(false);
            m_hint->setVisible(false);
        }
    }
    const Locale& locale = Locale::i();
    LayoutParts::setText(m_ui.get(), "topBar.scoreText_label.scoreLabelText_efct",
                         locale.getString("scoreLabelText_efct", "SCORE"));
    LayoutParts::setText(m_ui.get(), "topBar.movesLeft.hud_movesLeft_label.hud_movesLeft_efct",
                         locale.getString("hud_movesLeft_efct", "MOVES"));

    m_settings = std::dynamic_pointer_cast<FrameSprite>(part("settings"));
    if (m_settings) {
        if (m_twoVariant) {
            m_greyOverlay = part("settings.greyOverlay");
            if (m_greyOverlay) m_greyOverlay->setTouchable(false);
        }
        // Hidden until showMapBtn, which shows the settings on mobile.
        m_settings->setVisible(false);
        // The lower bound of 1 keeps the frame usable if resolveFrame gives a smaller number.
        m_settingsOnFrame = std::max(1, m_settings->resolveFrame("settingsOn"));
        m_settingsOffFrame = std::max(1, m_settings->resolveFrame("settings Off"));
        m_settingsFinishFrame = std::max(1, m_settings->resolveFrame("stop2"));
        m_settings->gotoAndStop(m_settingsOnFrame);
        bindSettings();
        // The settings get a layer of their own, so dispose takes them down separately from m_ui,
        // and their buttons are looked up through m_settings.
        if (Layers* layers = Layers::current()) layers->settings().addChild(m_settings);
    }

    m_minimap = part("minimap");
    if (m_minimap) m_minimap->setVisible(false);
    m_mapButton = std::dynamic_pointer_cast<FrameButton>(part("minimap.mapBtn"));
    if (m_mapButton)
        m_mapListener = m_mapButton->addEventListener(FrameButton::CLICK, [this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) onMapButton();
        });

    if (m_gear) {
        // Moves the pivot to the centre so the gear turns in place. Dividing by the scale gives
        // the unscaled size, and the position is shifted by half the scaled size to make up for
        // the new pivot. A gear 60 wide at scale 0.5 and x 100 has w 120 and pivot 60, and moves
        // to x 130, so its left edge stays at 100.
        const double w = m_gear->width() / m_gear->scaleX(), h = m_gear->height() / m_gear->scaleY();
        m_gear->setPivotX(w / 2);
        m_gear->setPivotY(h / 2);
        m_gear->setX(m_gear->x() + w / 2 * m_gear->scaleX());
        // The extra 2 is not part of the pivot correction; it sets the gear slightly lower than in
        // the layout.
        m_gear->setY(m_gear->y() + h / 2 * m_gear->scaleY() + 2);
    }

    m_extraMode = std::make_unique<ExtraModeWidget>(*m_ui);
    if (GameView* view = GameView::current()) {
        view->scoreModeView().init(*m_ui);
        view->potionsModeView().init(*m_ui);
    }

    m_intro = std::make_unique<HudIntro>(*m_ui);
    if (Layers* layers = Layers::current()) layers->hud().addChild(m_ui);
    m_bonusScore = std::make_unique<BonusScoreView>(*this);
    // The parts go off their places while the HUD is being built, so intro has something to bring
    // back.
    m_intro->prepare();
    // This callback carries no lifetime token, so dispose must remove the listener before the HUD
    // goes away.
    m_rotation = RotationManager::makeListener([this](bool landscape) { onDeviceRotation(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_rotation);
        rotation->adviceOrientation(*m_rotation);
    } else {
        // With no rotation manager to announce an orientation, the landscape places are used.
        onDeviceRotation(true);
    }
}

HudView::~HudView() { dispose(); }

std::shared_ptr<platform::DisplayObject> HudView::part(const std::string& path) const {
    return LayoutParts::find(m_ui.get(), path);
}

std::vector<BoostersPanel*> HudView::panels() const {
    std::vector<BoostersPanel*> out;
    // Up to two panels exist, and callers repeat each call on all of them. The hidden bar of a
    // pair is included, so it is up to date when a rotation shows it.
    for (BoostersPanel* p : {m_panel.get(), m_panelLandscape.get(), m_panelPortrait.get()})
        if (p) out.push_back(p);
    return out;
}

void HudView::intro() {
    if (m_intro) m_intro->execute();
}

void HudView::disableSettings() {
    // The flag backs up the touch switch: the settings handlers test it too, so a tap that still
    // reaches them is ignored.
    m_settingsDisabled = true;
    if (m_settings) m_settings->setTouchable(false);
}

void HudView::enabledSettings() {
    m_settingsDisabled = false;
    if (m_settings) m_settings->setTouchable(true);
}

bool HudView::settingsTouchable() const { return m_settings && m_settings->touchable(); }

void HudView::showMapBtn() {
    // Arms the map button again. onMapButton sets this flag on the first tap, and further taps are
    // ignored until this method runs.
    m_minimapTouch = false;
    if (m_minimap) m_minimap->setVisible(true);
    if (m_settings && Constants::IS_MOBILE) m_settings->setVisible(true);
}

void HudView::onMapButton() {
    if (m_minimapTouch) return;
    m_minimapTouch = true;
    if (GameView* view = GameView::current())
        if (MinimapScreen* map = view->minimapScreen()) map->loadAndDisplay(false, false);
}

void HudView::setScore(int32_t score) {
    LayoutParts::setText(m_ui.get(), "topBar.score_label.scoreText_efct", formatScore(score));
    // A gear already turning has its own chain of steps, so it is just told to speed up again.
    // Booking another chain would advance it twice per interval.
    if (m_scoreGearMoving) {
        m_scoreGearAngularAcceleration = ANGULAR_ACCELERATION;
        return;
    }
    m_scoreGearMoving = true;
    m_scoreGearAngularSpeed = 0;
    m_scoreGearAngularAcceleration = ANGULAR_ACCELERATION;
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_lifetime.token()] {
        if (alive) moveGear();
    });
}

void HudView::moveGear() {
    const double dt = Time::i().elapsedTime();
    // One score change gives one ramp up and one ramp down, each lasting about MAX_ANGULAR_SPEED /
    // ANGULAR_ACCELERATION seconds. A new score during the ramp down turns the acceleration
    // positive again.
    m_scoreGearAngularSpeed += dt * m_scoreGearAngularAcceleration;
    if (m_scoreGearAngularSpeed < 0) {
        m_scoreGearAngularSpeed = 0;
        m_scoreGearAngularAcceleration = ANGULAR_ACCELERATION;
        // Returning without booking another step ends the chain; clearing the flag lets the next
        // setScore start a new one.
        m_scoreGearMoving = false;
        return;
    }
    if (m_scoreGearAngularSpeed > MAX_ANGULAR_SPEED) {
        // Reaching the top speed is what starts the slowdown, so the gear does not hold its speed.
        m_scoreGearAngularSpeed = MAX_ANGULAR_SPEED;
        m_scoreGearAngularAcceleration = -ANGULAR_ACCELERATION;
    }
    if (m_gear) m_gear->setRotation(m_gear->rotation() + m_scoreGearAngularSpeed * dt);
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_lifetime.token()] {
        if (alive) moveGear();
    });
}

void HudView::bindSettings() {
    // Both callers put the clip on the "settingsOn" frame before the button is looked up here.
    auto button = std::dynamic_pointer_cast<FrameButton>(settingsButton("settingsOnBtn"));
    if (!button) return;
    m_settingsOnListener = button->addEventListener(platform::DisplayEvent::TOUCH, [this, alive = m_lifetime.token(), b = button.get()](platform::Event& e) {
        if (alive && tapped(e, b)) onSettingsOpen();
    });
}

std::shared_ptr<platform::DisplayObject> HudView::settingsButton(const std::string& name) const {
    return m_settings ? m_settings->getChildByName(name) : nullptr;
}

void HudView::onSettingsOpen() {
    if (m_settingsTouch || m_settingsDisabled) return;
    // Held until checkSettingsRun reaches its target, so a tap during the run can neither open nor
    // close the panel.
    m_settingsTouch = true;
    m_targetFrame = m_settingsOffFrame;
    m_settings->play();
    if (m_greyOverlay) m_greyOverlay->setTouchable(true);
    checkSettingsRun(m_targetFrame, true);
}

void HudView::onSettingsClose() {
    if (m_settingsTouch || m_settingsDisabled) return;
    m_settingsTouch = true;
    // The panel's listeners go before the closing run starts, so its buttons do nothing while it
    // moves.
    bindPanel(false);
    m_targetFrame = m_settingsFinishFrame;
    m_settings->play();
    if (m_greyOverlay) m_greyOverlay->setTouchable(false);
    checkSettingsRun(m_targetFrame, false);
}

void HudView::checkSettingsRun(int32_t target, bool opening) {
    if (!m_settings || m_disposed) return;
    // The frame is read before the clip advances, so the run ends one step after the target is
    // reached. With target 20, a step that reads 18 may advance to 21; the next one reads 21 and
    // finishes.
    const int32_t shown = m_settings->currentFrame();
    m_settings->advanceTime(Time::i().elapsedTime());
    if (shown >= target) {
        if (opening) {
            // Puts the clip back on the exact frame if the last advance went past it.
            m_settings->gotoAndStop(target);
            bindPanel(true);
        } else {
            // Closing plays on to "stop2", then jumps back to the frame where the panel can be
            // opened again.
            m_settings->gotoAndStop(m_settingsOnFrame);
            bindSettings();
        }
        m_settingsTouch = false;
        return;
    }
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token(), target, opening] {
        if (alive) checkSettingsRun(target, opening);
    }, Constants::FACTOR_24);
}

void HudView::bindPanel(bool bind) {
    // Old listeners are removed even when binding, so repeated calls do not make one tap act
    // twice. Each entry also holds its button, which keeps the raw pointer inside the listener
    // valid.
    for (auto& [object, listener] : m_panelListeners) object->removeEventListener(platform::DisplayEvent::TOUCH, listener);
    m_panelListeners.clear();
    if (!bind) return;
    refreshSoundButtons();
    for (const char* name : PANEL_BUTTONS) {
        auto button = settingsButton(name);
        if (!button) continue;
        button->setTouchable(true);
        const std::string id = name;
        platform::EventListener listener([this, alive = m_lifetime.token(), id, b = button.get()](platform::Event& e) {
            if (!alive || !tapped(e, b) || m_settingsDisabled) return;
            if (id == "soundBtn" || id == "soundOffBtn") toggle(true);
            else if (id == "musicBtn" || id == "musicOffBtn") toggle(false);
            else if (id == "reloadlBtn") {
                if (GameView* view = GameView::current()) view->openRestartPopup();
            } else if (id == "exitBtn") {
                if (GameView* view = GameView::current()) view->openExitToMapPopup();
            } else if (id == "closeSettingsBtn") {
                onSettingsClose();
            }
        });
        button->addEventListener(platform::DisplayEvent::TOUCH, listener);
        m_panelListeners.emplace_back(button, listener);
    }
}

// The pair named "sound" shows and flips the music, the pair named "music" the effects.
void HudView::refreshSoundButtons() {
    // Without a sound manager both count as on, so the "on" buttons are the ones shown.
    SfxMgr* sfx = SfxMgr::i();
    const bool music = sfx ? sfx->musicEnabled() : true;
    const bool sound = sfx ? sfx->soundEnabled() : true;
    if (auto b = settingsButton("soundBtn")) b->setVisible(music);
    if (auto b = settingsButton("soundOffBtn")) b->setVisible(!music);
    if (auto b = settingsButton("musicBtn")) b->setVisible(sound);
    if (auto b = settingsButton("musicOffBtn")) b->setVisible(!sound);
}

void HudView::toggle(bool music) {
    SfxMgr* sfx = SfxMgr::i();
    if (!sfx) return;
    if (music) sfx->toggleMusic();
    else sfx->toggleSound();
    // Runs after the flip so that the buttons show the new state. Both settings are then sent,
    // although one has changed.
    refreshSoundButtons();
    if (LogicFacade* facade = Zarrow::i().playerIO())
        facade->setSoundData(sfx->musicEnabled() ? "on" : "off", sfx->soundEnabled() ? "on" : "off", [] {});
}

void HudView::setTimer(int32_t seconds) {
    if (m_time) m_time->setTime(seconds);
}

void HudView::setMoves(int32_t moves, bool warning) {
    if (m_moves) m_moves->setMoves(moves, warning);
}

void HudView::highlightExtraMovesPowerup(double amount) {
    for (BoostersPanel* p : panels()) p->hightlightExtraMoves(amount);
}

void HudView::setLoseCondition(const std::string& name) {
    if (name == LoseCondition::MOVES) {
        if (m_time) m_time->hide();
    } else if (name == LoseCondition::TIME) {
        if (m_moves) m_moves->hide();
    } else {
        // Thrown before the panels are told, so through this path they receive MOVES or TIME and
        // nothing else.
        throw std::invalid_argument("Unsupported lose condition: " + name);
    }
    for (BoostersPanel* p : panels()) p->informLoseCondition(name);
}

void HudView::unlockBoosters() {
    for (BoostersPanel* p : panels()) p->unlock();
}

void HudView::informStarScores(const std::vector<int32_t>& scores, int32_t maxScore) {
    if (m_masteryBar) m_masteryBar->informStarScores(scores, maxScore);
}

void HudView::openBoostersUsageHelpers(const BoosterType& type) {
    // The bubbles open on every platform; the hint below exists on mobile alone.
    for (BoostersPanel* p : panels()) p->showBubbleByTpe(type);
    if (!m_hint) return;
    m_hint->setVisible(true);
    auto hammer = LayoutParts::find(m_hint.get(), "verrantPowerup");
    auto machine = LayoutParts::find(m_hint.get(), "pavinaPowerup");
    // Both pictures are hidden first, because the hint may still show the one from its last use.
    if (hammer) hammer->setVisible(false);
    if (machine) machine->setVisible(false);
    if (type.name() == BoosterType::HAMMER.name()) {
        if (hammer) hammer->setVisible(true);
        LayoutParts::setText(m_hint.get(), "pleaseWait_efct",
                             Locale::i().getString("boosterhammer.glow.description", "Select a tile to clear!"));
    } else if (type.name() == BoosterType::PAVINA_MACHINE.name()) {
        if (machine) machine->setVisible(true);
        LayoutParts::setText(m_hint.get(), "pleaseWait_efct",
                             Locale::i().getString("boosterpavina.glow.description", "Select a tile to clear!"));
    }
    // Starts from fully clear on each opening; fadeHint then raises it step by step.
    m_hint->setAlpha(0);
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_lifetime.token()] {
        if (alive) fadeHint();
    });
}

void HudView::fadeHint() {
    if (!m_hint) return;
    // Adds speed times elapsed time, so the fade lasts equally long at any frame rate, and caps
    // the sum at 1. Hiding the hint does not stop the chain; it runs out unseen.
    const double alpha = std::min(1.0, m_hint->alpha() + FADE_SPEED_BOOSTER * Time::i().elapsedTime());
    m_hint->setAlpha(alpha);
    if (alpha >= 1) return;
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_lifetime.token()] {
        if (alive) fadeHint();
    });
}

void HudView::hideBoostersUsageHelpers() {
    for (BoostersPanel* p : panels()) p->hideAllBubbles();
    if (m_hint) m_hint->setVisible(false);
}

void HudView::onDeviceRotation(bool landscape) {
    // Without rotation support nothing is placed here, and the parts stay where the layout put
    // them.
    if (!Constants::CAN_ROTATE || !m_ui) return;
    m_landscape = landscape;
    const auto [w, h] = stageSize();
    auto city = part("cityName_Anim");
    if (city) {
        city->setX(0);
        // Shown again on each call, since the portrait case below may have hidden it during an
        // earlier one.
        city->setVisible(true);
    }
    if (auto top = part("topBar")) {
        double x = landscape ? 0 : -64;
        ZarrowLevel* level = Zarrow::i().zarrowLevel();
        const std::string mode = level ? level->mode() : std::string();
        // In portrait on two-bar devices these three modes shift the top bar much further left,
        // and the city name is hidden. An absent level gives an empty mode and the plain offset of
        // -64.
        if (!landscape && m_twoVariant && (mode == GameMode::PETS || mode == GameMode::SCORE || mode == GameMode::ELIXIRS)) {
            x = -294;
            if (city) city->setVisible(false);
        }
        top->setX(x);
    }
    if (auto bar = part("bottomBar")) bar->setPosition(landscape ? 302 : 174, landscape ? 662 : 922);
    if (auto bar = part("bottomBarPortrait")) {
        // Opposite conditions here and for the landscape bar keep exactly one of the pair visible.
        bar->setVisible(!landscape);
        // Centres the bar: on a stage 640 wide, a bar of 500 goes to x 70.
        bar->setX((w - bar->width()) / 2);
        bar->setY(h - 115);
    }
    if (auto bar = part("bottomBarLandscape")) {
        bar->setVisible(landscape);
        // Measured from the right edge, so a stage 1136 wide puts the bar at x 1026.
        bar->setX(w - 110);
        bar->setY(220);
    }
    if (auto monk = part("monkLeft_holder")) monk->setPosition(landscape ? 243 : 242, landscape ? 7 : 84);
    if (auto monk = part("monkRight_holder")) monk->setPosition(landscape ? 637 : 520, landscape ? 3 : 88);
    // Measured from the bottom edge: at height 640 this gives y -492.9 for the two-bar layout and
    // 490 for the other.
    if (m_settings) m_settings->setPosition(0, m_twoVariant ? h - 1132.9 : h - 150);
    if (m_hint) {
        if (m_twoVariant) m_hint->setY(landscape ? h - 100 : 220);
        // Uses the hint's current width, so a text set later does not centre it again until the
        // next rotation.
        m_hint->setX((w - m_hint->width()) / 2);
    }
    if (m_minimap) {
        // Kept near the bottom left here and near the bottom right otherwise. On a 1136 by 640
        // stage that is (-30, 422) against (1058, 562).
        if (m_twoVariant) m_minimap->setPosition(-30, h - 218);
        else m_minimap->setPosition(w - 78, h - 78);
    }
}

void HudView::dispose() {
    // Dispose may be called by the owner and runs again from the destructor, so the second call
    // must do nothing.
    if (m_disposed) return;
    m_disposed = true;
    // Ended first, so gear, hint and settings steps still waiting find the token dead and do not
    // touch parts taken down below.
    m_lifetime.reset();
    if (m_bonusScore) m_bonusScore->dispose();
    // Done while the settings buttons still stand, because each listener is removed from its own
    // button.
    bindPanel(false);
    if (m_rotation) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_rotation);
        m_rotation.reset();
    }
    if (m_mapButton && m_mapListener) m_mapButton->removeEventListener(FrameButton::CLICK, m_mapListener);
    if (m_moves) m_moves->dispose();
    if (m_time) m_time->dispose();
    // Widgets and panels work on parts inside m_ui, so they are disposed before the tree itself.
    for (BoostersPanel* p : panels()) p->dispose();
    if (m_settings) {
        m_settings->removeFromParent();
        m_settings->dispose();
    }
    if (m_ui) {
        m_ui->removeFromParent();
        m_ui->dispose();
    }
    m_masteryBar.reset();
    // Destroying the intro also drops the entrance steps that are not yet due; they run on its own
    // lifetime, not on the HUD's.
    m_intro.reset();
}

} // namespace zarrow
