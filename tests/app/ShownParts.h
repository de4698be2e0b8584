#pragma once

// What a player sees of a display tree: every drawn leaf that is visible and not transparent (through its
// parents), with its stage bounds, for checks that one thing covers no other.

#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/MapSettingsPanel.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::test {

struct ShownPart {
    std::string path;
    platform::Rectangle bounds;
};

// The leaves of `root` a player sees, named by their path from it. A text field counts by its glyphs, an empty one
// not at all; parts named in `skip` are left out with what they hold.
inline void collectShownParts(platform::DisplayObject& object, const std::string& path, double alpha,
                              std::vector<ShownPart>& out, const std::vector<std::string>& skip = {}) {
    if (!object.visible()) return;
    const double shown = alpha * object.alpha();
    if (shown < 0.05) return;
    for (const std::string& name : skip)
        if (object.name() == name) return;
    const std::string here = path.empty() ? object.name() : path + "." + object.name();
    if (platform::Container* group = object.asContainer(); group && group->numChildren() > 0) {
        for (int32_t i = 0; i < group->numChildren(); ++i)
            collectShownParts(*group->getChildAt(i), here, shown, out, skip);
        return;
    }
    if (auto* text = dynamic_cast<platform::TextField*>(&object)) {
        if (text->text().empty()) return;
        const platform::Rectangle glyphs = text->textBounds();
        if (glyphs.isEmpty()) return;
        const platform::Point a = text->localToGlobal({glyphs.x, glyphs.y});
        const platform::Point b = text->localToGlobal({glyphs.x + glyphs.width, glyphs.y + glyphs.height});
        out.push_back({here, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}});
        return;
    }
    const platform::Rectangle r = object.getBounds(nullptr);
    if (!r.isEmpty()) out.push_back({here, r});
}

inline std::vector<ShownPart> shownParts(platform::DisplayObject& root, const std::vector<std::string>& skip = {}) {
    std::vector<ShownPart> out;
    double alpha = 1;
    for (const platform::DisplayObject* p = root.parent(); p; p = p->parent()) alpha *= p->alpha();
    collectShownParts(root, "", alpha, out, skip);
    return out;
}

// The map screen's HUD as it stands over the map: the HUD clip, the buttons the screen moved onto the map's layer
// and the settings panel.
inline std::vector<ShownPart> mapHudParts(MapScreen& screen) {
    std::vector<ShownPart> out;
    auto add = [&](const std::shared_ptr<platform::DisplayObject>& part) {
        if (!part || !part->stage()) return;
        for (ShownPart& p : shownParts(*part)) out.push_back(std::move(p));
    };
    add(screen.hud());
    add(screen.creditsBtn());
    add(screen.backBtn());
    add(screen.inviteFriendsMapBtn());
    if (screen.settingsPanel()) add(screen.settingsPanel()->panel());
    if (Map* map = screen.map(); map && map->levelsLayer()) add(map->levelsLayer()->zoomButton());
    return out;
}

// Whether two boxes share more than a hair's breadth (anti-aliased edges that only touch do not count).
inline bool overlaps(const platform::Rectangle& a, const platform::Rectangle& b, double hair = 1) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > hair &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > hair;
}

} // namespace zarrow::test
