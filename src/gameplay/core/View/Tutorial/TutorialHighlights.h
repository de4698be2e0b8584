#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"
#include "platform/object/XmlElement.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
class Image;
class MovieClip;
class Container;
}

namespace zarrow {

class TutorialVariables;

// A tutorial description that the engine cannot show.
class TutorialDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A tutorial's arrows and piece highlights: placed at display, faded in, swung along their direction while fully
// visible and faded out at hide, in steps of the frame clock. One chain runs at a time: a hide during the fade-in
// turns that chain into the fade-out.
class TutorialHighlights {
public:
    static constexpr double FADE_SPEED = 4;
    static constexpr double STEP = 0.0416;
    static constexpr double SWING = 10;
    static inline const char* const NO_POSITION =
        "A tutorial arrow must have either a grid, screen coordinate or a followPiece property set to true";
    static inline const char* const NO_FOLLOW = "A tutorial highlight must have a followPiece property set to true";

    TutorialHighlights() = default;
    ~TutorialHighlights();

    // Places every arrow, then every abstract arrow's nearest entry, then every highlight; throws
    // TutorialDescriptionError for an arrow without position or a highlight that follows no piece.
    void init(const platform::XmlElement& tutorial, const TutorialVariables& variables);
    void display();
    void hide();
    void disposeContents();

    enum class Phase { Idle, FadingIn, Swinging, FadingOut, Done };
    Phase phase() const { return m_phase; }
    double alpha() const { return m_alpha; }
    struct Arrow {
        std::shared_ptr<platform::DisplayObject> image;
        std::weak_ptr<platform::DisplayObject> piece;
        bool follows = false;
        platform::Point offset;
        platform::Point base;
        platform::Point direction;
    };
    struct Highlight {
        std::shared_ptr<platform::DisplayObject> clip;
        std::weak_ptr<platform::DisplayObject> piece;
    };
    const std::vector<Arrow>& arrows() const { return m_arrows; }
    const std::vector<Highlight>& highlights() const { return m_highlights; }

    // The concrete arrow of an abstract one for a stage's aspect: nearest resolution ratio, the earlier on a tie.
    static platform::XmlElement chooseConcrete(const platform::XmlElement& abstractArrow, double aspect);

private:
    void placeArrow(const platform::XmlElement& arrow, const TutorialVariables& variables);
    void placeHighlight(const platform::XmlElement& highlight, const TutorialVariables& variables);
    void step();
    void schedule();
    void position(Arrow& arrow, double swing);
    void follow(Highlight& highlight, bool advance);

    std::vector<Arrow> m_arrows;
    std::vector<Highlight> m_highlights;
    double m_alpha = 0;
    double m_oscillation = 0;
    Phase m_phase = Phase::Idle;
    bool m_chain = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
