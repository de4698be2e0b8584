/*
 * Test-builds the layouts of the in-level pack that are named here and looks up the parts required
 * of them by dotted path. The first fault ends the check with a GameUIPackError that names the
 * layout and the part or reason. GameAtlasPack must have been registered first, since both its
 * descriptor and its atlas are read. The trees exist only for the check: each is disposed before
 * the next layout is built.
 */
#include "loading/GameUIPackCheck.h"

#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"

#include <vector>

namespace zarrow {

namespace {
using Paths = std::vector<std::string>;

// The list is put together on the first call and kept for later ones. The paths start at the root
// of the InGame layout, and a parent is listed beside its children where it is wanted for itself.
const Paths& inGamePaths() {
    static const Paths paths = [] {
        Paths p = {"topBar", "topBar.score_label.scoreText_efct", "topBar.scoreText_label.scoreLabelText_efct",
                   "topBar.movesLeft.hud_movesLeft_label.hud_movesLeft_efct", "topBar.scoreGear_Anim", "minimap",
                   "minimap.mapBtn", "BoostersUsageHelpers", "BoostersUsageHelpers.verrantPowerup",
                   "BoostersUsageHelpers.pavinaPowerup", "BoostersUsageHelpers.pleaseWait_efct", "cityName_Anim",
                   "monkLeft_holder", "monkRight_holder", "monkLeft_holder.monkLeft_Anim",
                   "monkRight_holder.monkRight_Anim", "topBar.upperBase_Anim", "topBar.upperBackground",
                   "topBar.clockCityLeft_Anim", "topBar.clockCityRight", "topBar.movesLeft",
                   "topBar.movesLeft.movesAmount_label.movesText_efct", "topBar.movesLeft.movesLeft_effect",
                   "topBar.clockCityLeft", "topBar.clockHandle_Anim", "topBar.clockRadialEffectLeft",
                   "topBar.clockRadialEffectRight", "topBar.masteryBar1", "topBar.masteryBar2",
                   "topBar.extraModeEffect", "topBar.extraModeAnimation.animation", "topBar.extramodesBackground",
                   "topBar.ExtraModeObjetcHolder"};
        // The numbered parts follow a pattern: for "2" this adds "topBar.star_2_container.star2",
        // "topBar.tooltip2.textAmount_label.text_efct" and "topBar.starsScoreMode2".
        for (const std::string n : {"1", "2", "3"}) {
            p.push_back("topBar.star_" + n + "_container.star" + n);
            p.push_back("topBar.tooltip" + n + ".textAmount_label.text_efct");
            p.push_back("topBar.starsScoreMode" + n);
        }
        for (const std::string n : {"1", "2", "3", "4", "5"}) p.push_back("topBar.extraModesContainer" + n);
        return p;
    }();
    return paths;
}

// These paths are relative to a bottom bar; check puts the bar's name in front, giving for example
// "bottomBar.gearBase1".
const Paths& barParts() {
    static const Paths parts = {"powerupAmount1_Btn", "powerupAmount2_Btn", "powerupAmount3_Btn", "gearBase1",
                                "gearBase2", "gearBase3", "bubbleAmount1_Btn.text", "bubbleAmount2_Btn.text",
                                "bubbleAmount3_Btn.text", "verrantPowerupLocked", "pavinaPowerupLocked",
                                "timePowerupLocked", "verrantPowerupShine", "pavinaPowerupShine",
                                "verrantBubbleCloseBtn", "pavinaBubbleCloseBtn", "verrantPowerup", "verrantPowerupGrey",
                                "pavinaPowerup", "pavinaPowerupGrey", "timePowerup", "timePowerupGrey",
                                "movesLeftPowerup", "movesLeftPowerupGrey"};
    return parts;
}

// For layouts that hold a landscape and a portrait branch with the same parts. The list {a, b}
// becomes landscape.a, landscape.b, portrait.a, portrait.b, so both branches must be complete.
Paths dual(const Paths& paths) {
    Paths out;
    for (const char* branch : {"landscape.", "portrait."})
        for (const auto& p : paths) out.push_back(branch + p);
    return out;
}

// Being noreturn, this lets callers use a pointer or iterator right after the test that calls it.
[[noreturn]] void fail(const std::string& layout, const std::string& fault) {
    throw GameUIPackError("ZRWui.swfpck: layout \"" + layout + "\": " + fault);
}

// A built copy of the layout, disposed (its clips stopped) when the check lets it go.
std::shared_ptr<platform::DisplayObject> build(const std::string& layout, const platform::ObjectValue& node,
                                               const platform::TextureAtlas* atlas) {
    // The parser works on a copy of the node, and the deleter below holds that copy for as long as
    // the tree is in use.
    auto copy = std::make_shared<platform::ObjectValue>(node);
    std::shared_ptr<platform::DisplayObject> tree;
    try {
        tree = ClipParser::parseFromObject(*copy, atlas);
    } catch (const std::exception& e) {
        // A parser exception carries no layout name of its own accord, so it is rethrown as a
        // GameUIPackError that adds it.
        fail(layout, e.what());
    }
    if (!tree) fail(layout, "builds nothing");
    platform::DisplayObject* raw = tree.get();
    // The returned pointer has its own count, and its deleter owns the real tree. When the last
    // user lets go, the tree is disposed first, then its reference is dropped, and the copied node
    // goes last, after the tree that was built from it.
    return std::shared_ptr<platform::DisplayObject>(raw, [tree, copy](platform::DisplayObject* object) mutable {
        object->dispose();
        tree.reset();
        copy.reset();
    });
}

void requirePaths(const std::string& layout, platform::DisplayObject& tree, const Paths& paths) {
    // A tree that is not a container gives a null root, which fails at the first path. An empty
    // list of paths would pass for any tree.
    platform::Container* root = tree.asContainer();
    for (const auto& path : paths)
        if (!root || !ClipParser::getChildByPath(*root, path)) fail(layout, "no part at \"" + path + "\"");
}
} // namespace

void GameUIPackCheck::check() {
    GameAtlasPack& pack = GameAtlasPack::i();
    // Both are tested because they arrive at different stages: the descriptor at the start of
    // registration, the atlas at its end.
    if (!pack.descriptor() || !pack.atlas()) throw GameUIPackError("ZRWui.swfpck: the in-level pack is not registered");
    auto& symbols = (*pack.descriptor())["pos"];
    // An entry that exists but is not an object counts as missing too. The result is a reference
    // into the pack's descriptor, and build copies it before parsing.
    auto layoutOf = [&](const std::string& name) -> platform::ObjectValue& {
        auto it = symbols.find(name);
        if (it == symbols.end() || !it->is_object()) fail(name, "missing");
        return *it;
    };
    const platform::TextureAtlas* atlas = pack.atlas().get();
    {
        auto tree = build("InGame", layoutOf("InGame"), atlas);
        requirePaths("InGame", *tree, inGamePaths());
        // requirePaths would have thrown for a tree that is not a container, so the pointer is not
        // null here.
        platform::Container& root = *tree->asContainer();
        for (const std::string bar : {"bottomBar", "bottomBarPortrait", "bottomBarLandscape"}) {
            // A bar is optional, but one that is present must have all the parts. A layout with
            // none of the three bars passes this loop.
            if (!ClipParser::getChildByPath(root, bar)) continue;
            Paths parts;
            for (const auto& p : barParts()) parts.push_back(bar + "." + p);
            requirePaths("InGame", *tree, parts);
        }
        // The cast gives null both when settings is absent and when it is not a frame clip, and in
        // either case the frame and button tests are skipped.
        if (auto settings = std::dynamic_pointer_cast<FrameSprite>(ClipParser::getChildByPath(root, "settings"))) {
            // A resolved frame of 0 is taken to mean that the clip has no such label.
            for (const char* label : {"settingsOn", "settings Off", "stop2"})
                if (settings->resolveFrame(label) == 0) fail("InGame", std::string("settings has no frame \"") + label + "\"");
            requirePaths("InGame", *tree, {"settings.settingsOnBtn"});
        }
    }
    // The two confirmation layouts share these parts and differ only in the title added in the
    // loop. With the title there are six paths, and dual makes them twelve.
    const Paths question = {"textInfo_label.textInfo_efct", "yesBtn", "noBtn", "yesBtn.yes_label.ok_efct",
                            "noBtn.no_label.no_efct"};
    for (const auto& [name, title] : {std::pair<std::string, std::string>{"restart", "restartText_label.restartText_efct"},
                                      {"exitToMap", "exitToMapText_label.exitToMapText_efct"}}) {
        Paths paths = question;
        paths.push_back(title);
        auto tree = build(name, layoutOf(name), atlas);
        requirePaths(name, *tree, dual(paths));
    }
    // The built tree is a temporary that lives until the end of the full statement, so it outlasts
    // requirePaths and is disposed straight after. The single-layout checks below rely on the same
    // rule.
    requirePaths("PurchasePopup", *build("PurchasePopup", layoutOf("PurchasePopup"), atlas),
                 {"popupBoosterName_label.pregame_popup_buy_title_efct",
                  "pregamePopupAddBooster_Label.pregame_addBooster_efct", "powerupAmount1_Btn",
                  "pregamePopupBoosterAmount_Label.scoreTxt_efct",
                  "pregamePopupBoosterDescription_Label.pregame_popup_buy_boosterDescription", "powerupsSelection",
                  "popupBuyBtn", "popupBuyBtn.popup_buy_label.pregame_popup_buy_efct", "closeBtn"});
    requirePaths("minimap", *build("minimap", layoutOf("minimap"), atlas), {"mapHolder", "levelMap_label.text_efct", "xBtn"});
    // The tutorials' companion, by side.
    requirePaths("skitterbyLeft", *build("skitterbyLeft", layoutOf("skitterbyLeft"), atlas),
                 {"tooltipRight.tooltipRightText_efct.text_efct"});
    requirePaths("skitterbyRight", *build("skitterbyRight", layoutOf("skitterbyRight"), atlas),
                 {"tooltipLeft.tooltipLeftText_efct.text_efct"});
    requirePaths("FinishLevelAnimationBackground",
                 *build("FinishLevelAnimationBackground", layoutOf("FinishLevelAnimationBackground"), atlas), {"background"});
    // The result screens, in both variants.
    const Paths result = {"InviteFriendsBtn", "winIcons", "BackToMapBtn",
                          "BackToMapBtn.levelComplete_backToMap_label.levelComplete_backToMap_efct",
                          "levelObjectives_score_label.levelCompleted_objectives_efct",
                          "levelCompleted_score_label.levelCompleted_score_efct", "ScoreLevelCompleted_label.scoreTxt_efct",
                          "noFriends_label.pleaseWait_efct", "pleaseWait_label.pleaseWait_efct",
                          "levelComplete_leaderboard_label.levelFailed_leaderboard_efct", "leaderboard1", "scrollableArea",
                          "scrollBar"};
    // The shared result parts are copied, so what is added for the completed screens does not
    // reach the failed screen, which starts from the same list further down.
    Paths completed = result;
    for (const char* p : {"extrapoints_pnl", "additionalScore_pnl", "additionalBonus_pnl",
                          "levelCompleted_label.levelCompleted_title_efct",
                          "MagicObjectText_label.levelCompleted_magicObject_efct",
                          "levelComplete_boardCleared_label.levelComplete_boardCleared_efct",
                          "levelCompleted_timeLeft_label.levelCompleted_timeLeft_efct", "timeLeft_label.timeTxt_efct",
                          "boardClearedAmount_label.text_efct"})
        completed.push_back(p);
    requirePaths("PostTournament", *build("PostTournament", layoutOf("PostTournament"), atlas), dual(completed));
    // The stars are added only after PostTournament has been checked, so that layout need not have
    // them while LevelCompleted must. Swapping the two steps would demand stars from both.
    for (const char* star : {"star_1", "star_2", "star_3"}) completed.push_back(star);
    requirePaths("LevelCompleted", *build("LevelCompleted", layoutOf("LevelCompleted"), atlas), dual(completed));
    Paths failed = result;
    for (const char* p : {"levelFailed_title_label.levelFailed_title_efct",
                          "levelFailed_magicObjectText_label.levelCompleted_magicObject_efct", "checkerScore",
                          "checkerMagicObject", "keepPlayingBtn", "keepPlayingBtn.dollar_label",
                          "keepPlayingBtn.levelFailed_keepPlaying_label.levelFailed_keepPlaying_efct",
                          "levelFailed_keepPlayinAmount_label.text_efct",
                          "levelFailed_keepPlayingPlus_label.levelFailed_keepPlayingAmount_efct", "movesIcon", "timeIcon",
                          "retryBtn", "retryBtn.retry_label.retry_efct"})
        failed.push_back(p);
    requirePaths("LevelFailed", *build("LevelFailed", layoutOf("LevelFailed"), atlas), dual(failed));
    // For these effects the shape of the tree is tested instead of named parts: the root must be a
    // container whose first child is a frame clip.
    for (const std::string clip : {"MagicPotionEffect", "chestFX", "chestpowerUp", "FinishLevelAnimation"}) {
        auto tree = build(clip, layoutOf(clip), atlas);
        platform::Container* group = tree->asContainer();
        // The order of the tests matters: the group must exist before its children are counted,
        // and have one before child 0 is fetched.
        if (!group || group->numChildren() == 0 || !std::dynamic_pointer_cast<FrameSprite>(group->getChildAt(0)))
            fail(clip, "its first child is not a frame clip");
    }
}

} // namespace zarrow
