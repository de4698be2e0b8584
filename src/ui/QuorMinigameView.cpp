/*
 * Plays the scene by stepping one clip through frame ranges: entrance, prize, and laughter on
 * closing. stepTo() starts a run and step() advances it, calling a prepare method after each frame
 * change to set the tooltips, pictures and lever height again for the new frame. Run counters make
 * a newer animation silence the scheduled steps of an older one, whose onDone is then not called.
 * The levers' rise is a separate loop with its own counter, and the height it reaches is kept in
 * m_raisedY for later frames.
 */
#include "ui/QuorMinigameView.h"

#include "Constants.h"
#include "Platforms.h"
#include "Zarrow.h"
#include "foundation/ArrayUtil.h"
#include "foundation/Locale.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "loading/AtlasPack.h"
#include "progress/AchivementType.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "services/MobileUtils.h"
#include "ui/IntermediateLoading.h"
#include "ui/LeversHandler.h"
#include "ui/PackLayout.h"
#include "ui/UILayers.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/LayoutError.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace zarrow {

namespace {
const std::string LEVER_GROUP = "leversBase.leversGroup";
// The leading dot is for joining onto a tooltip's path; setTooltip() strips it when it searches
// from the tooltip itself.
const std::string TOOLTIP_TEXT = ".text_label.text_efct";
} // namespace

QuorMinigameView::QuorMinigameView(QuorMinigameScreen& screen) : m_screen(screen) {
    MapAtlasPack& pack = MapAtlasPack::i();
    platform::ObjectValue& node = PackLayout::symbol(pack, SYMBOL, "ZRWmap.swfpck");
    if (!pack.atlas()) throw LayoutError("ZRWmap.swfpck: the pack's atlas is not registered");
    // Particles are optional: without an entry in the descriptor the parser gets null.
    const platform::ObjectValue* particles = nullptr;
    if (const auto& descriptor = pack.descriptor()) {
        if (auto it = descriptor->find("particles"); it != descriptor->end()) particles = &*it;
    }
    m_clip = std::dynamic_pointer_cast<FrameSprite>(ClipParser::parseFromObject(node, pack.atlas().get(), particles));
    if (!m_clip) throw LayoutError("ZRWmap.swfpck: \"" + SYMBOL + "\" is not a clip of frames");
    m_levers = std::make_unique<LeversHandler>(screen, *this);
    // Comes after everything that can throw above. A constructor that throws runs no destructor,
    // so a listener registered earlier would not be removed.
    PackLayout::follow(m_rotation, [this](bool landscape) { applyOrientation(landscape); });
}

QuorMinigameView::~QuorMinigameView() {
    m_lifetime.reset();
    PackLayout::stopFollowing(m_rotation);
    if (m_levers) m_levers->dispose();
    // After finishClose() the clip has already been removed and disposed; this covers a view
    // destroyed before its ending has played.
    if (m_clip && !m_closed) {
        m_clip->removeFromParent();
        m_clip->dispose();
    }
}

// Looked up afresh on each call, because the group belongs to the current frame; a pointer should
// not be kept across a frame change.
platform::Container* QuorMinigameView::leverGroup() const {
    if (!m_clip) return nullptr;
    auto group = ClipParser::getChildByPath(*m_clip, LEVER_GROUP);
    return group ? group->asContainer() : nullptr;
}

// The indices follow the order of POWERUPS, so changing that array means changing these too:
// timePowerup gives entry 3, boosterTime.
std::optional<std::string> QuorMinigameView::pictureFor(const std::string& boosterKey) {
    if (boosterKey == "movesPowerup") return POWERUPS[1];
    if (boosterKey == "timePowerup") return POWERUPS[3];
    if (boosterKey == "pavinaMachine") return POWERUPS[2];
    if (boosterKey == "hammer") return POWERUPS[0];
    return std::nullopt;
}

void QuorMinigameView::display(std::function<void()> onShown) {
    m_clip->setLoop(false);
    m_clip->gotoAndStop(1);
    // step() prepares only the frames it moves to, so frame 1 needs its own call.
    prepareEntrance();
    platform::Container* host = nullptr;
    if (UILayers* layers = UILayers::current()) host = layers->quorMinigame().get();
    else host = Zarrow::i().uiHolder().get();
    if (host) host->addChild(m_clip);
    // From frame 1 to 32 takes 31 steps, about 1.3 seconds at 24 frames per second. The levers are
    // enabled before onShown runs.
    stepTo(POWERUP_DISPLAY_START, &QuorMinigameView::prepareEntrance, [this, onShown = std::move(onShown)] {
        m_levers->enableUnusedLevers();
        if (onShown) onShown();
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->adviceOrientation(*m_rotation);
    Time::i().deferredProcesses().addProcess(LOADING_HIDE_DELAY, [alive = m_lifetime.token()] {
        if (alive) IntermediateLoading::hide();
    });
}

void QuorMinigameView::stepTo(int32_t target, Step prepare, std::function<void()> onDone) {
    // One animation at a time: a newer one stops the steps of the older.
    step(++m_run, target, prepare, std::move(onDone));
}

void QuorMinigameView::step(uint32_t run, int32_t target, Step prepare, std::function<void()> onDone) {
    // Steps already scheduled are not cancelled; they end here when their run is out of date.
    if (run != m_run || !m_clip || m_closed) return;
    // Also covers a clip already past the target, which is set back to it: at frame 80 with target
    // 74 it goes to 74 and finishes.
    if (m_clip->currentFrame() >= target) {
        m_clip->gotoAndStop(target);
        if (onDone) onDone();
        return;
    }
    // The frame changes first, since prepare has to work on the new frame's parts.
    m_clip->gotoAndStop(m_clip->currentFrame() + 1);
    (this->*prepare)();
    platform::Scheduler::i().delayCall(
        [this, run, target, prepare, onDone = std::move(onDone), alive = m_lifetime.token()] {
            if (alive) step(run, target, prepare, onDone);
        },
        Constants::FACTOR_24);
}

void QuorMinigameView::enableLevers() {
    platform::Container* group = leverGroup();
    if (!group || m_closing) return;
    // Start and height are read once and handed along, so the end point stays fixed while the
    // group moves.
    riseStep(++m_riseRun, group->y(), group->height());
}

void QuorMinigameView::riseStep(uint32_t run, double startY, double height) {
    if (run != m_riseRun || m_closing || m_closed) return;
    platform::Container* group = leverGroup();
    if (!group) return;
    // The step grows with the elapsed time. With height 100, start 200 and an elapsed time of 0.05
    // each step is 20, so the group passes 180, 160, 140 and 120 and stops at 100.
    const double y = group->y() - height * LEVERS_SPEED * Time::i().elapsedTime();
    if (y <= startY - height) {
        // The one platform tested here ends 5 units lower, as y grows downward.
        const double raised = startY - height + (Constants::PLATFORM == Platforms::FACEBOOK ? 5 : 0);
        group->setY(raised);
        // Later frames use the height without its fraction: 100.7 is kept as 100.
        m_raisedY = std::trunc(raised);
        return;
    }
    group->setY(y);
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, run, startY, height, alive = m_lifetime.token()] {
        if (alive) riseStep(run, startY, height);
    });
}

void QuorMinigameView::displayPowerup(const std::string& boosterKey, std::function<void()> onDone) {
    const auto picture = pictureFor(boosterKey);
    // Checked before any state changes, so an unknown key leaves the scene, the sound and the
    // achievement untouched.
    if (!picture) throw std::invalid_argument("Unknown booster: " + boosterKey);
    if (m_closing) return;
    if (boosterKey == "hammer") AchivementType::setProgressAchievement(AchivementType::GET_5_HAMMER_FROM_OMBRAST, 1, false);
    m_boosterKey = boosterKey;
    m_picture = *picture;
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("MinigameWin");
    m_cheer = ArrayUtil::random(std::vector<std::string>(CHEERS.begin(), CHEERS.end())).value_or(CHEERS[0]);
    // Starts from the waiting frame, so the animation has the same length each time: 42 steps to
    // frame 74, or 1.75 seconds.
    m_clip->gotoAndStop(POWERUP_DISPLAY_START);
    stepTo(POWERUP_DISPLAY_MEDIUM, &QuorMinigameView::preparePowerup, [this, onDone = std::move(onDone)] {
        stepTo(POWERUP_DISPLAY_END, &QuorMinigameView::preparePowerup, [this, onDone] {
            // Back on the waiting frame before onDone, so that the levers are handed back in the
            // frame where they are pulled.
            m_clip->gotoAndStop(POWERUP_DISPLAY_START);
            if (onDone) onDone();
        });
    });
}

void QuorMinigameView::close(std::function<void()> onClosed) {
    // A second call is ignored, and its callback with it; the first onClosed stays in place.
    if (m_closing || m_closed) return;
    m_closing = true;
    m_onClosed = std::move(onClosed);
    // Stops an entrance or prize animation that is still running.
    ++m_run;
    // Levers caught halfway up stay where they are.
    if (platform::Container* group = leverGroup(); group && !m_raisedY) m_raisedY = group->y();
    ++m_riseRun;
    if (m_clip->currentFrame() >= POWERUP_DISPLAY_START) {
        m_clip->gotoAndStop(POWERUP_DISPLAY_END);
        prepareClosing();
    }
    m_clip->gotoAndStop(LAUGHTER_START);
    // The jump to LAUGHTER_START is made outside step(), so its frame is prepared by hand.
    prepareLaughter();
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("MinigameLose");
    m_laughs = 0;
    stepTo(LAUGHTER_END, &QuorMinigameView::prepareClosing, [this] { onLaughterEnd(); });
}

// close() has started the first lap, so m_laughs counts the repeats: it goes from 0 to 7, which
// makes 8 laps in all. A lap from frame 76 to 85 is 9 steps, 0.375 seconds, so the laughter lasts
// about 3 seconds before the clip runs on to its last frame.
void QuorMinigameView::onLaughterEnd() {
    if (m_laughs < LAUGHTER_LOOPS - 1) {
        ++m_laughs;
        m_clip->gotoAndStop(LAUGHTER_START);
        stepTo(LAUGHTER_END, &QuorMinigameView::prepareLaughter, [this] { onLaughterEnd(); });
        return;
    }
    stepTo(m_clip->totalFrames(), &QuorMinigameView::prepareLaughter, [this] { finishClose(); });
}

void QuorMinigameView::finishClose() {
    if (m_closed) return;
    // Set first, so that remaining steps stop and the destructor does not dispose of the clip
    // again.
    m_closed = true;
    if (SfxMgr* sfx = SfxMgr::i()) sfx->crossfadeMusic("MapMusic");
    m_levers->dispose();
    m_clip->removeFromParent();
    m_clip->dispose();
    PackLayout::stopFollowing(m_rotation);
    // Moved to a local, so that the function stays alive while it runs whatever it does to the
    // view.
    auto onClosed = std::move(m_onClosed);
    m_onClosed = nullptr;
    if (onClosed) onClosed();
}

void QuorMinigameView::applyOrientation(bool landscape) {
    if (!m_clip) return;
    const bool iphone = MobileUtils::isIphone();
    const bool wide = MobileUtils::isWideScreen();
    if (landscape) {
        m_clip->setX(0);
        m_clip->setY(0);
        if (iphone) m_clip->setX(IPHONE_X);
        // Only these devices are turned in portrait, so only they need turning back.
        if (iphone || wide) m_clip->setRotation(0);
        return;
    }
    double stageWidth = 640;
    if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        stageWidth = engine->stage()->stageWidth();
    }
    if (iphone || wide) {
        // A quarter turn about the clip's origin sends (x, y) to (-y, x), so the clip is moved
        // right by the stage width to bring it back into view. On a stage 640 wide, (100, 50)
        // lands at (590, 100). IPHONE_X now goes into y, because the clip's own horizontal axis
        // runs down the stage.
        m_clip->setRotation(M_PI / 2);
        m_clip->setX(stageWidth);
        m_clip->setY(iphone ? IPHONE_X : 0);
    } else {
        m_clip->setX(-128);
        m_clip->setY(276);
    }
}

// A false show does not hide the tooltip; it leaves the visibility alone and only sets the text.
// Frames without the tooltip or its text field are passed over.
void QuorMinigameView::setTooltip(const std::string& path, const std::string& key, const std::string& fallback,
                                  bool show, const std::string& suffix) {
    auto tooltip = ClipParser::getChildByPath(*m_clip, path);
    if (!tooltip) return;
    if (show) tooltip->setVisible(true);
    auto* holder = tooltip->asContainer();
    auto field = holder ? std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*holder, TOOLTIP_TEXT.substr(1)))
                        : nullptr;
    if (!field) return;
    // An empty fallback keeps the layout's own words.
    field->setText(Locale::i().getString(key, fallback.empty() ? field->text() : fallback) + suffix);
}

// Exactly one picture is left visible; a name outside the four hides them all.
void QuorMinigameView::showPicture(const std::string& picture) {
    for (const auto& name : POWERUPS) {
        if (auto part = ClipParser::getChildByPath(*m_clip, name)) part->setVisible(name == picture);
    }
}

// Until the levers have been raised m_raisedY is empty and the group keeps the layout's height.
// The handler is told even when the frame has no lever group, and then gets null.
void QuorMinigameView::keepLeversRaised() {
    platform::Container* group = leverGroup();
    if (group && m_raisedY) group->setY(*m_raisedY);
    m_levers->onLeversFrameChanged(group);
}

void QuorMinigameView::prepareEntrance() {
    setTooltip("skitterbyTooltip", "quorMinigame_initialHelp", "", false);
    if (platform::Container* group = leverGroup()) m_levers->onLeversFrameChanged(group);
}

// Runs for each frame of the prize animation, so it reads the booster, picture and cheer stored by
// displayPowerup(); choosing the cheer here would change it from frame to frame.
void QuorMinigameView::preparePowerup() {
    setTooltip("powerupTooltip", m_boosterKey, "powerup", true);
    setTooltip("skitterbyCheerTooltip", m_cheer, "WOW", true, "!");
    setTooltip("skitterbyTooltip", "quorMinigame_initialHelp", "", false);
    keepLeversRaised();
    showPicture(m_picture);
}

// Leaves the tooltips alone: it serves the jump to POWERUP_DISPLAY_END and the first lap of
// laughter, while later laps use prepareLaughter().
void QuorMinigameView::prepareClosing() {
    showPicture(m_picture);
    keepLeversRaised();
}

void QuorMinigameView::prepareLaughter() {
    setTooltip("skitterbyTooltip", "quorMinigame_finalHelp", "", true);
    setTooltip("quorTooltip", "quorMinigame_guardsMessage", "MWA JA JA!", true);
    keepLeversRaised();
}

} // namespace zarrow
