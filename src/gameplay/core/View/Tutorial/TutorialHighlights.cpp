/*
 * Builds a tutorial's arrows and highlights from its description and animates them. `init` creates
 * the pictures at alpha 0 and attaches them to the board's layers; `display` then starts a chain
 * of `step` calls, each of which queues the next through `schedule`. The phase decides what a step
 * does, and `hide` merely switches it so that the running chain fades out and disposes of the
 * contents. Pieces are held weakly, so a piece may vanish while its arrow or highlight still
 * shows.
 */
#include "gameplay/core/View/Tutorial/TutorialHighlights.h"

#include "foundation/Assets.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Tutorial/TutorialVariables.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zarrow {

namespace {
// Marks a number that is absent, so that 0 stays a valid coordinate.
const double NaN = std::numeric_limits<double>::quiet_NaN();

std::shared_ptr<platform::TextureAtlas> obstacles() {
    return Assets::atlasIsRegister(Atlas::OBSTACLES) ? Assets::getAtlas(Atlas::OBSTACLES) : nullptr;
}

// Covers the same three types that `TutorialChecker` accepts. Another type gives null, and
// `placeArrow` then uses its plain quad.
const char* textureOf(const std::string& type) {
    if (type == "short") return "smallArrow";
    if (type == "medium") return "mediumArrow";
    if (type == "long") return "bigArrow";
    return nullptr;
}

// Takes the layer getter as a member pointer so that the check for a current `Layers` sits in one
// place. On null the callers still keep and animate the picture, but without a parent.
platform::Container* layer(platform::Container& (Layers::*which)() const) {
    Layers* layers = Layers::current();
    return layers ? &(layers->*which)() : nullptr;
}
} // namespace

TutorialHighlights::~TutorialHighlights() { disposeContents(); }

// For an aspect of 1.775, entries of 1024x768 (1.333, off by 0.442) and 960x640 (1.5, off by
// 0.275) give the second. If no entry has a usable resolution, the result is an empty element.
platform::XmlElement TutorialHighlights::chooseConcrete(const platform::XmlElement& abstractArrow, double aspect) {
    platform::XmlElement best;
    double bestDiff = std::numeric_limits<double>::infinity();
    for (const auto& c : abstractArrow.children("concreteArrow")) {
        const double rx = TutorialVariables::number(c.attribute("resolutionX"), NaN);
        const double ry = TutorialVariables::number(c.attribute("resolutionY"), NaN);
        // A zero height is skipped because the ratio would not be finite.
        if (std::isnan(rx) || std::isnan(ry) || ry == 0) continue;
        const double diff = std::abs(rx / ry - aspect);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = c;
        }
    }
    return best;
}

// If a placement throws, the pictures placed before it stay attached until `disposeContents` or
// the destructor removes them.
void TutorialHighlights::init(const platform::XmlElement& tutorial, const TutorialVariables& variables) {
    for (const auto& a : tutorial.children("arrow")) placeArrow(a, variables);
    // This ratio, 1.775, applies when no engine or stage exists.
    double aspect = 1136.0 / 640.0;
    if (platform::DisplayEngine* engine = platform::DisplayEngine::current(); engine && engine->stage())
        aspect = engine->stage()->stageWidth() / engine->stage()->stageHeight();
    for (const auto& a : tutorial.children("abstractArrow"))
        if (auto chosen = chooseConcrete(a, aspect)) placeArrow(chosen, variables);
    for (const auto& h : tutorial.children("highlight")) placeHighlight(h, variables);
}

// Where an element gives several positions, `followsPiece` wins over screen coordinates and those
// win over grid ones. The throws come before the picture is attached or stored, so a failing arrow
// leaves nothing behind.
void TutorialHighlights::placeArrow(const platform::XmlElement& element, const TutorialVariables& variables) {
    auto atlas = obstacles();
    const char* name = textureOf(element.attribute("type"));
    auto texture = atlas && name ? atlas->getTexture(name) : nullptr;
    Arrow arrow;
    // Without the obstacles atlas (tools, engine tests) a plain quad stands in for the picture.
    if (texture) arrow.image = std::make_shared<platform::Image>(texture);
    else arrow.image = std::make_shared<platform::Quad>(60, 24);
    platform::Container* parent = nullptr;
    const double T = Camera::TILE_WIDTH;
    const double screenX = TutorialVariables::number(element.attribute("screenX"), NaN);
    const double screenY = TutorialVariables::number(element.attribute("screenY"), NaN);
    const double gridX = TutorialVariables::number(variables.attribute(element, "gridX"), NaN);
    const double gridY = TutorialVariables::number(variables.attribute(element, "gridY"), NaN);
    if (element.attribute("followsPiece") == "true") {
        auto piece = variables.piece();
        if (!piece) throw TutorialDescriptionError(NO_POSITION);
        arrow.follows = true;
        arrow.piece = piece;
        // Offsets are given in tiles, and the tile width scales both axes: `offsetY` of -1 moves
        // the arrow by one tile width, not height.
        arrow.offset = {TutorialVariables::number(element.attribute("offsetX"), 0) * T,
                        TutorialVariables::number(element.attribute("offsetY"), 0) * T};
        // This start position also serves later as the fallback in `position` once the piece is
        // gone.
        arrow.base = {piece->x() + arrow.offset.x, piece->y() + arrow.offset.y};
        parent = layer(&Layers::effects);
    } else if (!std::isnan(screenX) && !std::isnan(screenY)) {
        arrow.base = {screenX, screenY};
        parent = layer(&Layers::hud);
    } else if (!std::isnan(gridX) && !std::isnan(gridY)) {
        arrow.base = {BoardTilesManager::getPixelX(gridX), BoardTilesManager::getPixelY(gridY)};
        parent = layer(&Layers::effects);
    } else {
        throw TutorialDescriptionError(NO_POSITION);
    }
    // Degrees become radians with the sign flipped: a rotation of 90 gives -pi/2 and the direction
    // (0, -1). The picture's rotation and its swing share this angle, so the arrow moves along the
    // line it points.
    const double r = -TutorialVariables::number(element.attribute("rotation"), 0) * std::numbers::pi / 180;
    arrow.direction = {std::cos(r), std::sin(r)};
    // The centred pivot makes the base position the arrow's middle and lets it turn about that
    // point.
    arrow.image->setPivotX(arrow.image->width() / 2);
    arrow.image->setPivotY(arrow.image->height() / 2);
    arrow.image->setRotation(r);
    arrow.image->setAlpha(0);
    arrow.image->setTouchable(false);
    arrow.image->setPosition(arrow.base.x, arrow.base.y);
    if (parent) parent->addChild(arrow.image);
    m_arrows.push_back(std::move(arrow));
}

void TutorialHighlights::placeHighlight(const platform::XmlElement& element, const TutorialVariables& variables) {
    // Both ways of having no piece to follow, the missing attribute and the unset variable, raise
    // the same error.
    if (element.attribute("followsPiece") != "true") throw TutorialDescriptionError(NO_FOLLOW);
    auto piece = variables.piece();
    if (!piece) throw TutorialDescriptionError(NO_FOLLOW);
    auto atlas = obstacles();
    std::vector<std::shared_ptr<platform::Texture>> frames;
    if (atlas) frames = atlas->getTextures("effect_");
    Highlight h;
    if (!frames.empty()) {
        auto clip = std::make_shared<platform::MovieClip>(frames, 24);
        clip->setLoop(true);
        // `play` does not move the frames by itself here; `follow` advances the clip on each step.
        clip->play();
        h.clip = clip;
    } else {
        h.clip = std::make_shared<platform::Quad>(80, 80);
    }
    h.clip->setPivotX(h.clip->width() / 2);
    h.clip->setPivotY(h.clip->height() / 2);
    h.clip->setAlpha(0);
    h.clip->setTouchable(false);
    h.clip->setPosition(piece->x(), piece->y());
    h.piece = piece;
    if (platform::Container* parent = layer(&Layers::hint)) parent->addChild(h.clip);
    m_highlights.push_back(std::move(h));
}

// A following arrow is placed from the piece's present position, so it keeps up with a moving
// piece. When the piece no longer exists it falls back to `base`, the spot where it was first
// placed.
void TutorialHighlights::position(Arrow& arrow, double swing) {
    platform::Point at = arrow.base;
    if (arrow.follows)
        if (auto piece = arrow.piece.lock()) at = {piece->x() + arrow.offset.x, piece->y() + arrow.offset.y};
    arrow.image->setPosition(at.x + swing * arrow.direction.x, at.y + swing * arrow.direction.y);
}

void TutorialHighlights::follow(Highlight& h, bool advance) {
    if (auto piece = h.piece.lock()) h.clip->setPosition(piece->x(), piece->y());
    if (!advance) return;
    if (auto* clip = dynamic_cast<platform::MovieClip*>(h.clip.get())) clip->advanceTime(Time::i().elapsedTime());
}

// Works once: a repeated call, or one after `hide`, finds another phase and does nothing, which
// prevents a second chain. The first step runs at once, without waiting for the clock.
void TutorialHighlights::display() {
    if (m_phase != Phase::Idle) return;
    m_phase = Phase::FadingIn;
    step();
}

void TutorialHighlights::hide() {
    if (m_phase == Phase::Done || m_phase == Phase::FadingOut) return;
    // Has to be read before the phase is overwritten below.
    const bool running = m_phase != Phase::Idle;
    m_phase = Phase::FadingOut;
    // The chain that runs (fade-in or swing) carries on as the fade-out; only a tutorial that never displayed
    // needs one started.
    if (!running) step();
}

// The queued process holds a bare `this`, so the token is tested before `step` is called.
// `disposeContents`, which the destructor runs too, resets the lifetime and thereby turns a
// waiting step into a no-op.
void TutorialHighlights::schedule() {
    Time::i().deferredProcesses().addProcess(STEP, [this, alive = m_lifetime.token()] {
        if (alive) step();
    });
}

void TutorialHighlights::step() {
    // Steps on the frame clock, whose frames a level waiting for the player asks for: none is needed right after.
    const platform::DisplayChanges::Timed timed;
    const double dt = Time::i().elapsedTime();
    // The fade follows elapsed time, not the number of steps. With `dt` at 0.0416 the amount is
    // 0.1664: six steps reach 0.9984 and the seventh passes 1 and is clamped.
    const double amount = FADE_SPEED * dt;
    switch (m_phase) {
    case Phase::FadingIn:
        m_alpha += amount;
        if (m_alpha > 1) {
            m_alpha = 1;
            m_phase = Phase::Swinging;
        }
        for (Arrow& a : m_arrows) {
            a.image->setAlpha(m_alpha);
            // A swing of 0 holds the arrow at its base during the fade-in, which is also where the
            // sine of the swing starts.
            position(a, 0);
        }
        for (Highlight& h : m_highlights) {
            h.clip->setAlpha(m_alpha);
            follow(h, true);
        }
        break;
    case Phase::Swinging:
        m_oscillation += dt;
        // The offset runs between -10 and 10 along the arrow's direction, and one full swing takes
        // pi/2, about 1.57, of the clock's time.
        for (Arrow& a : m_arrows) position(a, SWING * std::sin(4 * m_oscillation));
        for (Highlight& h : m_highlights) follow(h, true);
        break;
    case Phase::FadingOut:
        // The oscillation goes on from its current value, so the arrow does not jump when hiding
        // begins. Alpha likewise falls from wherever it stands, for instance from 0.5 when hidden
        // halfway through the fade-in.
        m_oscillation += dt;
        m_alpha -= amount;
        if (m_alpha < 0) {
            m_alpha = 0;
            m_phase = Phase::Done;
            disposeContents();
            // Leaving here skips `schedule`, so no further step is queued once the contents are
            // disposed of.
            return;
        }
        for (Arrow& a : m_arrows) {
            a.image->setAlpha(m_alpha);
            position(a, SWING * std::sin(4 * m_oscillation));
        }
        for (Highlight& h : m_highlights) {
            h.clip->setAlpha(m_alpha);
            follow(h, true);
        }
        break;
    default:
        return;
    }
    schedule();
}

// May be called repeatedly, since the lists are empty after the first time. It is reached from the
// last fade-out step, from the destructor and from outside, and cuts off a running animation
// without a fade.
void TutorialHighlights::disposeContents() {
    for (Arrow& a : m_arrows) {
        a.image->removeFromParent();
        a.image->dispose();
    }
    for (Highlight& h : m_highlights) {
        h.clip->removeFromParent();
        h.clip->dispose();
    }
    m_arrows.clear();
    m_highlights.clear();
    // Contents dropped before `display` leave the phase at Idle; from any other phase it becomes
    // Done, after which `display` and `hide` do nothing.
    if (m_phase != Phase::Idle) m_phase = Phase::Done;
    // Ends the chain too: nothing runs on after the contents are gone.
    m_lifetime.reset();
}

} // namespace zarrow
