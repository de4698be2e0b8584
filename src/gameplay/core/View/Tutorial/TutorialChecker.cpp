/*
 * Validates tutorial descriptions by collecting readable faults instead of stopping at the first
 * one. `checkDocument` verifies the root and passes each child to `check`, which looks at the
 * triggers, then the arrows and highlights, then rules that span the whole element. While arrows
 * and highlights are walked, a shared `followsPiece` flag records whether something needs a piece;
 * the later bomb-trigger rule depends on it, so that rule has to come after both walks.
 */
#include "gameplay/core/View/Tutorial/TutorialChecker.h"

#include "gameplay/core/View/Tutorial/TriggerRegisterer.h"
#include "gameplay/core/View/Tutorial/TutorialVariables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarrow {

namespace {
// NaN as the fallback separates text that is no number from a real value such as 0.
bool isNumber(const std::string& text) {
    return !std::isnan(TutorialVariables::number(text, std::numeric_limits<double>::quiet_NaN()));
}

// A grid attribute may name a variable the display trigger sets.
bool gridValue(const std::string& text) { return text.find('$') != std::string::npos || isNumber(text); }

bool knownArrowType(const std::string& type) { return type == "short" || type == "medium" || type == "long"; }

// `followsPiece` is set to true here but never back to false, so one following arrow marks the
// whole tutorial. Such an arrow takes its place from the piece and needs no coordinates, hence the
// early return.
void checkArrow(const platform::XmlElement& arrow, std::vector<std::string>& faults, bool& followsPiece) {
    const std::string type = arrow.attribute("type");
    if (!knownArrowType(type)) faults.push_back("unknown arrow type \"" + type + "\"");
    if (arrow.attribute("followsPiece") == "true") {
        followsPiece = true;
        return;
    }
    // Both coordinates of one pair must be usable: `screenX` without `screenY` passes only if
    // `gridX` and `gridY` are both good. Screen values must be plain numbers, because `placeArrow`
    // reads them straight from the element and resolves variables for the grid pair alone.
    const bool screen = isNumber(arrow.attribute("screenX")) && isNumber(arrow.attribute("screenY"));
    const bool grid = gridValue(arrow.attribute("gridX")) && gridValue(arrow.attribute("gridY"));
    if (!screen && !grid) faults.push_back("an arrow has no position");
}

// Hide triggers that still fire once play has ended: a tap, the end itself, or the tutorial's own time.
bool firesAfterEnd(const platform::XmlElement& hide) {
    const std::string type = hide.attribute("type");
    if (type == "screenTap" || type == "levelFinished") return true;
    // A "time" trigger with a numeric `levelTime`, say "30", does not count; without one it does.
    return type == "time" && !isNumber(hide.attribute("levelTime"));
}

// Searches the element and its descendants, depth first. The whole attribute value must equal
// `name`; a longer text that merely contains it is no match.
bool usesVariable(const platform::XmlElement& element, const std::string& name) {
    for (const auto& [key, value] : element.attributes())
        if (value == name) return true;
    for (const auto& child : element.children())
        if (usesVariable(child, name)) return true;
    return false;
}
} // namespace

std::string TutorialChecker::Fault::message() const { return file + ": tutorial '" + tutorial + "': " + fault; }

std::vector<std::string> TutorialChecker::check(const platform::XmlElement& tutorial) {
    std::vector<std::string> faults;
    const auto& types = TriggerRegisterer::TYPES();
    const platform::XmlElement display = tutorial.child("displayTrigger");
    const platform::XmlElement hide = tutorial.child("hideTrigger");
    for (const auto& [trigger, name] : {std::pair{display, "displayTrigger"}, std::pair{hide, "hideTrigger"}}) {
        if (!trigger) {
            faults.push_back(std::string("missing ") + name);
            continue;
        }
        const std::string type = trigger.attribute("type");
        // A missing trigger was handled by the `continue` above, so it is not reported a second
        // time as an unknown type.
        if (std::find(types.begin(), types.end(), type) == types.end())
            faults.push_back(std::string("unknown trigger type \"") + type + "\" in " + name);
    }
    bool followsPiece = false;
    for (const auto& arrow : tutorial.children("arrow")) checkArrow(arrow, faults, followsPiece);
    for (const auto& abstractArrow : tutorial.children("abstractArrow")) {
        const auto concrete = abstractArrow.children("concreteArrow");
        if (concrete.empty()) faults.push_back("an abstract arrow has no concrete arrow");
        // Each concrete arrow is checked although one at most gets shown, since the choice depends
        // on the stage's aspect. An entry without a numeric resolution would be passed over by
        // `TutorialHighlights::chooseConcrete`.
        for (const auto& c : concrete) {
            if (!isNumber(c.attribute("resolutionX")) || !isNumber(c.attribute("resolutionY")))
                faults.push_back("a concrete arrow has no resolution");
            checkArrow(c, faults, followsPiece);
        }
    }
    for (const auto& highlight : tutorial.children("highlight")) {
        if (highlight.attribute("followsPiece") != "true") faults.push_back("a highlight without followsPiece");
        else followsPiece = true;
    }
    const bool bombTrigger = display && display.attribute("type") == "bombCreated";
    // The bomb handler is what fills in the piece and the position, so a tutorial with another
    // display trigger, or with none, must not refer to them.
    if (!bombTrigger) {
        if (followsPiece || usesVariable(tutorial, TutorialVariables::PIECE))
            faults.push_back("\"${piece}\" outside a bombCreated tutorial");
        if (usesVariable(tutorial, TutorialVariables::POSITION))
            faults.push_back("\"${tutorialPosition}\" outside a bombCreated tutorial");
    }
    const std::string id = tutorial.attribute("id");
    // The id needs at least one character before the suffix: "_select" alone has length 7 and
    // fails, while "bomb_select" has length 11 and is compared from index 4.
    const bool select = id.size() > 7 && id.compare(id.size() - 7, 7, "_select") == 0;
    if (select && tutorial.attribute("pause") == "true") faults.push_back("a \"_select\" step pauses the game");
    // The `hide` test keeps a tutorial without a hide trigger from getting this fault on top of
    // "missing hideTrigger".
    if (tutorial.attribute("core") == "true" && hide && !firesAfterEnd(hide))
        faults.push_back("a core tutorial whose hide trigger \"" + hide.attribute("type") +
                         "\" cannot fire after the level ends");
    return faults;
}

std::vector<TutorialChecker::Fault> TutorialChecker::checkDocument(const platform::XmlDocument& description,
                                                                   const std::string& file) {
    std::vector<Fault> all;
    const platform::XmlElement root = description.root();
    // With a wrong or absent root no children are examined; the single fault carries an empty
    // tutorial id.
    if (!root || root.name() != "tutorial") {
        all.push_back({file, "", "the root element is not \"tutorial\""});
        return all;
    }
    for (const auto& tutorial : root.children())
        for (auto& fault : check(tutorial)) all.push_back({file, tutorial.attribute("id"), std::move(fault)});
    return all;
}

} // namespace zarrow
