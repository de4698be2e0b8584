/*
 * Loads the timings of the board animations and the swap input buffers from an XML item and hands
 * them to the classes that use them. Each value is read and checked on its own, so one bad entry
 * costs only that entry: it is logged and the value passed in as current is used. A document that
 * cannot be parsed changes nothing, because parsing comes before the first init call. All
 * durations are bounded by LONG and the completion shares by 1.
 */
#include "gameplay/core/View/ViewConfig.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Board/Actions/MakePieceFall.h"
#include "gameplay/core/View/Board/Actions/MatchPiece.h"
#include "gameplay/core/View/Board/Actions/SwapPieces.h"
#include "gameplay/core/View/Board/Animations/IntroducePieceAnimation.h"
#include "gameplay/core/View/Board/Tiles/TileInput.h"
#include "platform/object/XmlElement.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

namespace zarrow {

namespace {

// The whole attribute as a decimal number (blanks around it allowed), or none.
std::optional<double> number(const platform::XmlElement& element, const char* attribute) {
    std::optional<std::string_view> text = element.findAttribute(attribute);
    if (!text) return std::nullopt;
    std::string_view t = *text;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off by hand: "
    // +0.3 " gives 0.3.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The end check rejects trailing text, so "0.3s" is no number instead of 0.3. The finite check
    // is needed because from_chars also reads "inf" and "nan".
    if (t.empty() || error != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// One value of the file: read it, check its range, or log it by name and keep the value in force.
struct Reader {
    const platform::XmlElement& root;
    const char* source;

    // Both limits are allowed values, unless minOpen excludes the lower one, as for times where 0
    // makes no sense as a divisor or step.
    double real(const char* element, const char* attribute, double current, double min, double max,
                bool minOpen = false) const {
        platform::XmlElement e = root.child(element);
        std::optional<double> v = e ? number(e, attribute) : std::nullopt;
        const char* fault = nullptr;
        // The order matters: the attribute is asked for only on an element that exists, and the
        // range is tested only on a parsed number. With no fault set, v therefore holds a value.
        if (!e)
            fault = "missing element";
        else if (!e.hasAttribute(attribute))
            fault = "missing value";
        else if (!v)
            fault = "not a number";
        else if (*v < min || *v > max || (minOpen && *v == min))
            fault = "out of range";
        if (!fault) return *v;
        std::cerr << "zarrow: " << source << ": " << element << "@" << attribute << ": " << fault << "; keeping "
                  << current << "\n";
        return current;
    }
    int32_t integer(const char* element, const char* attribute, int32_t current) const {
        // The range 0 to 1000 makes the later cast to int32_t exact. If real() has already fallen
        // back to current, that is a whole number and passes the next test, so the fault is logged
        // only once.
        const double v = real(element, attribute, current, 0, 1000);
        // A fraction is refused, not rounded: 2.5 keeps the current value.
        if (v != std::floor(v)) {
            std::cerr << "zarrow: " << source << ": " << element << "@" << attribute << ": not a whole number; keeping "
                      << current << "\n";
            return current;
        }
        return static_cast<int32_t>(v);
    }
};

constexpr double LONG = 60; // no tuned duration comes near a minute

} // namespace

void ViewConfig::config() {
    std::shared_ptr<const AssetsLoaderContent> content = Assets::getLoaderContent(ITEM);
    // Without the item (a level played outside the game's loader) the timings in force hold; the game's level
    // loader never gets this far without it.
    if (!content || !content->bytes) return;
    try {
        platform::XmlDocument doc = platform::XmlDocument::parse(*content->bytes, ITEM);
        config(doc.root());
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << e.what() << "; keeping the view timings in force\n";
    }
}

void ViewConfig::config(const platform::XmlElement& root, const char* source) {
    // The reader only refers to root, so it must not outlive this call.
    const Reader r{root, source};
    // The class exposes a fade speed but the file gives a time, so the current value is inverted
    // for the fallback: a speed of 4 stands for 0.25 s. Zero is excluded for this time, while a
    // group delay of 0 is allowed.
    IntroducePieceAnimation::init(
        r.real("start-animation", "groups-delay", IntroducePieceAnimation::groupDelay(), 0, LONG),
        r.real("start-animation", "per-jewel-fadein-time", 1 / IntroducePieceAnimation::fadeSpeed(), 0, LONG, true));
    SwapPieces::init(r.real("swap", "duration", SwapPieces::duration(), 0, LONG));
    // A row time of 0 is refused, but the completion may be 0 or 1. It is a fraction despite the
    // attribute's name: half is 0.5, and 50 is out of range.
    MakePieceFall::init(r.real("piece-fall", "row-time", MakePieceFall::rowTime(), 0, LONG, true),
                        r.real("piece-fall", "percentage-completion-before-unlocking-next-animations",
                               MakePieceFall::completion(), 0, 1));
    // Here a duration of 0 is accepted, as it is for the swap.
    MatchPiece::init(r.real("standard-match", "match-duration", MatchPiece::matchDuration(), 0, LONG),
                     r.real("standard-match", "percentage-completion-before-unlocking-next-animations",
                            MatchPiece::completion(), 0, 1));
    TileInput::init(r.integer("piece-swap", "buffer-ios", TileInput::BUFFER_IOS),
                    r.integer("piece-swap", "buffer-web", TileInput::BUFFER_WEB));
}

} // namespace zarrow
