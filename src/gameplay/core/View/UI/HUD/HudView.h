/*
 * Declares the owner of the level's heads-up display. One layout value, one display tree and the
 * widgets over it are held here; the game pushes score, seconds and moves in through setters,
 * while other code borrows single widgets through getters. Rotation, settings, map and panel
 * events arrive through listeners that are kept as members beside the state they touch. The
 * settings, gear and minimap flags live here too, shared by the private helpers.
 */
#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Container.h"
#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class BoostersPanel;
class BoosterType;
class ExtraModeWidget;
class FrameButton;
class FrameSprite;
class HudIntro;
class MasteryBarView;
class BonusScoreView;
class MovesWidget;
class TimeWidget;

// The running level's heads-up display, built from the in-level pack's "InGame" layout: score and gear, moves or
// clock, mastery dial, booster bars, usage hint, settings, the level-map button and the region's art. It lays
// itself out anew on every rotation.
class HudView {
public:
    static constexpr double ANGULAR_ACCELERATION = 50;
    static constexpr double MAX_ANGULAR_SPEED = 4;
    static constexpr double FADE_SPEED_BOOSTER = 5;
    // A std::string cannot be constexpr here, so it is built at start-up; inline lets the header
    // define it once for the whole program. Don't read it from the initialiser of another static
    // object, which may run earlier.
    static inline const std::string LAYOUT = "InGame";

    HudView();
    // Must be defined out of line: the unique_ptr members point to types that are only forward
    // declared here, and deleting an incomplete type does not compile.
    ~HudView();

    bool landscape() const { return m_landscape; }
    void intro();
    void disableSettings();
    void enabledSettings();
    void showMapBtn();
    void setScore(int32_t score);
    void setTimer(int32_t seconds);
    void setMoves(int32_t moves, bool warning);
    void highlightExtraMovesPowerup(double amount);
    void setLoseCondition(const std::string& name);
    void unlockBoosters();
    void informStarScores(const std::vector<int32_t>& scores, int32_t maxScore);
    void openBoostersUsageHelpers(const BoosterType& type);
    void hideBoostersUsageHelpers();
    void onDeviceRotation(bool landscape);
    void dispose();

    // This getter and those below hand out borrowed pointers: ownership stays with the HUD, the
    // result is null while that widget does not exist, and a caller must not delete it or keep it
    // beyond the HUD.
    MasteryBarView* masteryBarView() const { return m_masteryBar.get(); }
    BonusScoreView* bonusScoreView() const { return m_bonusScore.get(); }
    BoostersPanel* boostersPanel() const { return m_panel.get(); }
    BoostersPanel* boostersPanelPortrait() const { return m_panelPortrait.get(); }
    BoostersPanel* boostersPanelLandscape() const { return m_panelLandscape.get(); }
    MovesWidget* movesWidget() const { return m_moves.get(); }
    TimeWidget* timeWidget() const { return m_time.get(); }
    ExtraModeWidget* extraModeWidget() const { return m_extraMode.get(); }
    // Returns a reference to the member, so copy the shared_ptr to hold the tree beyond the HUD's
    // own use.
    const std::shared_ptr<platform::Container>& ui() const { return m_ui; }
    const std::shared_ptr<FrameSprite>& settingsClip() const { return m_settings; }
    // Reports the m_settingsTouch flag, not the playing state of the settings clip itself.
    bool settingsRunning() const { return m_settingsTouch; }
    bool settingsTouchable() const;
    double gearSpeed() const { return m_scoreGearAngularSpeed; }
    bool gearMoving() const { return m_scoreGearMoving; }
    // Every bar that exists, in the order the facade tells them.
    std::vector<BoostersPanel*> panels() const;

    // The score as the HUD writes it: "en_US" grouping, no fraction.
    static std::string formatScore(double score);

private:
    void moveGear();
    void bindSettings();
    void onSettingsOpen();
    void onSettingsClose();
    void checkSettingsRun(int32_t target, bool opening);
    void bindPanel(bool bind);
    void refreshSoundButtons();
    void toggle(bool music);
    void fadeHint();
    void onMapButton();
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const;
    std::shared_ptr<platform::DisplayObject> settingsButton(const std::string& name) const;

    // Declared first and therefore destroyed last, after the display tree and the widgets that
    // follow it.
    platform::ObjectValue m_layout;
    std::shared_ptr<platform::Container> m_ui;
    std::shared_ptr<platform::DisplayObject> m_score;
    std::shared_ptr<platform::DisplayObject> m_gear;
    std::shared_ptr<platform::DisplayObject> m_hint;
    std::shared_ptr<platform::DisplayObject> m_greyOverlay;
    std::shared_ptr<FrameSprite> m_settings;
    std::shared_ptr<platform::DisplayObject> m_minimap;
    std::shared_ptr<FrameButton> m_mapButton;
    std::unique_ptr<MovesWidget> m_moves;
    std::unique_ptr<TimeWidget> m_time;
    std::unique_ptr<MasteryBarView> m_masteryBar;
    std::unique_ptr<BonusScoreView> m_bonusScore;
    std::unique_ptr<BoostersPanel> m_panel, m_panelPortrait, m_panelLandscape;
    std::unique_ptr<ExtraModeWidget> m_extraMode;
    std::unique_ptr<HudIntro> m_intro;
    RotationManager::Listener m_rotation;
    bool m_twoVariant = true;
    bool m_landscape = false;
    bool m_settingsTouch = false;
    bool m_settingsDisabled = false;
    bool m_minimapTouch = false;
    // All frame numbers start at 1, so on, off, finish and target frames are equal until they are
    // set.
    int32_t m_settingsOnFrame = 1, m_settingsOffFrame = 1, m_settingsFinishFrame = 1;
    int32_t m_targetFrame = 1;
    bool m_scoreGearMoving = false;
    double m_scoreGearAngularSpeed = 0;
    double m_scoreGearAngularAcceleration = ANGULAR_ACCELERATION;
    bool m_disposed = false;
    platform::EventListener m_settingsOnListener, m_mapListener;
    // Each listener is stored with the object it belongs to; the shared_ptr keeps that object
    // alive while the entry exists, so the pair is still complete when it is time to unbind.
    std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, platform::EventListener>> m_panelListeners;
    // Declared last and so destroyed first, before the listeners, widgets and layout above.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
