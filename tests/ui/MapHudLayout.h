/*
 * Assembles the JSON text of a map HUD layout from small builders. Leaf parts such as pictures,
 * texts and buttons become strings, which groupJson and clipJson nest as children; a clip also
 * lists per frame which children it shows and where. mapHudJson puts these together under one
 * "mapUi" group. Names and labels are inserted unescaped, so they must not contain quotes or
 * backslashes.
 */
#pragma once

// A small map HUD with the parts the map screen's widgets look up, drawn from the list widgets' page.

#include "WidgetLayout.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zarrow::test {

// A clip of `frames` frames whose frame i shows the children listed for it; labels by frame (empty for none).
// Children stand at (0, 0) in their frames unless `positions` places them.
inline std::string clipJson(const std::string& name, double x, double y, const std::vector<std::string>& children,
                            const std::vector<std::vector<std::string>>& shownPerFrame,
                            const std::vector<std::string>& labels = {},
                            const std::map<std::string, std::pair<double, double>>& positions = {}) {
    std::string clips, frames;
    // Children arrive as finished JSON and are only joined with commas. The frames refer to them
    // by name, so each name in shownPerFrame must match a child's.
    for (size_t i = 0; i < children.size(); ++i) clips += (i ? "," : "") + children[i];
    for (size_t f = 0; f < shownPerFrame.size(); ++f) {
        std::string props;
        for (size_t k = 0; k < shownPerFrame[f].size(); ++k) {
            // The placement belongs to the child's name, not to a frame, so a child shown in
            // several frames stands at the same point in all of them.
            const auto placed = positions.find(shownPerFrame[f][k]);
            const auto [px, py] = placed == positions.end() ? std::pair<double, double>{0, 0} : placed->second;
            props += std::string(k ? "," : "") + R"({"target":")" + shownPerFrame[f][k] + R"(",)" + at(px, py) + "}";
        }
        // The label list may be shorter than the frame list; missing and empty labels leave the
        // field out altogether.
        const std::string label = f < labels.size() && !labels[f].empty() ? R"("label":")" + labels[f] + R"(",)" : "";
        frames += std::string(f ? "," : "") + "{" + label + R"("props":[)" + props + "]}";
    }
    // The frame count is taken from shownPerFrame, so it cannot disagree with the frames written.
    return R"({"name":")" + name + R"(","totalFrames":)" + std::to_string(shownPerFrame.size()) + "," + at(x, y) +
           R"(,"clips":[)" + clips + R"(],"frames":[)" + frames + "]}";
}

// Unlike clipJson, this writes no frames, so the children keep their own positions.
inline std::string groupJson(const std::string& name, double x, double y, const std::vector<std::string>& children) {
    std::string clips;
    for (size_t i = 0; i < children.size(); ++i) clips += (i ? "," : "") + children[i];
    return R"({"name":")" + name + R"(",)" + at(x, y) + R"(,"clips":[)" + clips + "]}";
}

inline std::string pictureJson(const std::string& name, double x, double y) {
    return R"({"name":")" + name + R"(",)" + at(x, y) + "}";
}

// The lives, the star corner and the settings panel (closed on frame 1, open on frame 5, "stop2" on frame 9).
inline std::string mapHudJson() {
    // Six frames for the hearts and seven for the doors. Each shows the same child, as only the
    // number of frames differs.
    std::vector<std::vector<std::string>> hearts(6, {"heart"});
    std::vector<std::vector<std::string>> doors(7, {"panel"});
    std::vector<std::vector<std::string>> settingsFrames;
    std::vector<std::string> settingsLabels;
    const std::vector<std::string> openParts = {"musicBtn", "musicOffBtn", "soundBtn", "soundOffBtn",
                                                "booklBtn", "supportBtn", "closeSettingsBtn"};
    // Frames are counted from 1, as in the labels. Frame 5 alone shows the seven open parts; the
    // other eight show only the button that opens the panel.
    for (int f = 1; f <= 9; ++f) {
        if (f == 5) settingsFrames.push_back(openParts);
        else settingsFrames.push_back({"settingsOnBtn"});
        // The label "settings Off" contains a space, which a lookup by label must match exactly.
        settingsLabels.push_back(f == 1 ? "settingsOn" : f == 5 ? "settings Off" : f == 9 ? "stop2" : "");
    }
    std::vector<std::string> settingsChildren = {buttonJson("settingsOnBtn", "button", 0, 0)};
    std::map<std::string, std::pair<double, double>> openPositions;
    for (size_t i = 0; i < openParts.size(); ++i) {
        settingsChildren.push_back(buttonJson(openParts[i], "arrow", 0, 0));
        // The parts are created at (0, 0) and spread by the frame's placement, 45 apart:
        // "soundBtn" at index 2 stands at y 90, "closeSettingsBtn" at index 6 at y 270. Without
        // this they would lie on top of each other, and a tap would reach only one.
        openPositions[openParts[i]] = {0, 45.0 * static_cast<double>(i)};
    }
    // Parts sit at separate places so that taps do not hit a neighbour; the settings panel stands
    // well to the right, at x 900.
    const std::vector<std::string> parts = {
        buttonJson("AddLivesBtn", "arrow", 10, 10),
        clipJson("hearts", 60, 10, {pictureJson("heart", 0, 0)}, hearts),
        pictureJson("Hearts_bar", 100, 10),
        groupJson("time_Label", 140, 10, {textJson("text_efct", 0, 0, 100, 30, "20:00")}),
        clipJson("quorCounter", 10, 100, {pictureJson("tick", 0, 0), groupJson("quorShootsCounter", 0, 0, {textJson("text_efct", 0, 0, 60, 30, "0")})},
                 {{"tick"}, {"tick", "quorShootsCounter"}}),
        buttonJson("QuorHeadBtn", "photo", 10, 150),
        groupJson("WinStarsText_Label", 10, 210, {textJson("ombrast_stars_explanation", 0, 0, 200, 30, "")}),
        groupJson("ombrastAmount_Label", 10, 250, {textJson("text_efct", 0, 0, 100, 30, "")}),
        clipJson("Doors_Anim", 10, 290, {pictureJson("panel", 0, 0)}, doors),
        groupJson("facebookPopup", 10, 330, {buttonJson("connectBtn", "button", 0, 0),
                                             groupJson("connectToVisitText_Label", 0, 60, {textJson("ombrast_stars_explanation", 0, 0, 200, 30, "")})}),
        clipJson("settings", 900, 0, settingsChildren, settingsFrames, settingsLabels, openPositions),
    };
    return groupJson("mapUi", 0, 0, parts);
}

} // namespace zarrow::test
