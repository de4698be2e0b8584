/*
 * Builds one level of the map out of a template clip and drives its look. The constructor makes
 * either the barrier or the button with its stars, tip and friend faces; every later state change
 * tests availability or a null part first, because a barrier level leaves those parts null.
 * Zooming swaps marker and button by fading and attaches or detaches the button's listeners, while
 * m_current decides between the hover effect and the plain look. A tap on an enabled button goes
 * through the LevelsLayer hooks to the pregame, and m_pregameOpen blocks a second one until the
 * hook reports closing.
 */
#include "ui/Map/MapLevel.h"

#include "Zarrow.h"
#include "foundation/Locale.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "progress/Progress.h"
#include "ui/Map/FriendFace.h"
#include "ui/Map/FriendFacesGroup.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/MapContent.h"
#include "ui/Map/MapContentError.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameControl.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

namespace {

const std::string SYMBOL = "simplyLevelBtn";

struct ModeLook {
    const char* button;
    const char* tipKey;
    const char* tip;
};

// An empty or unknown mode falls through to the last row, so a level without progress data still
// gets a button.
ModeLook lookOf(const std::string& mode) {
    if (mode == "pets") return {"levelBtnWithTextPetsBtn", "tip.button.freepets", "Pets Rescue"};
    if (mode == "score") return {"levelBtnWithTextScoreBtn", "tip.button.getscore", "Get Score"};
    if (mode == "potions") return {"levelBtnWithTextPotionBtn", "tip.button.getpotions", "Free Potions"};
    return {"levelBtnWithTextBtn", "tip.button.getobject", "Get Object"};
}

template <typename T>
std::shared_ptr<T> typedPart(platform::Container& tree, const std::string& path) {
    // The cast yields null for a part of another class; throwing here spares the callers a null
    // check.
    auto found = std::dynamic_pointer_cast<T>(MapContent::part(tree, path, SYMBOL));
    if (!found) throw MapContentError("ZRWmap.swfpck: \"" + SYMBOL + "\" part \"" + path + "\" is of the wrong kind");
    return found;
}

void fade(const std::shared_ptr<platform::DisplayObject>& object, double alpha, double time = MapLevel::FADE) {
    if (!object) return;
    // Drops every tween on the object, not just fades. A scale tween meant to run beside the fade
    // has to be added after this call.
    platform::Scheduler::i().removeTweens(object.get());
    platform::Scheduler::i().tween(object, time)->fadeTo(alpha);
}

} // namespace

MapLevel::MapLevel(const MapLevelVO& vo) : m_vo(vo), m_photos(std::make_shared<platform::Container>()) {
    setName("level" + std::to_string(vo.id()));
    setPosition(vo.x(), vo.y());
    auto clip = MapContent::parseMapPackClip(SYMBOL);
    m_node = clip.node;
    m_template = clip.tree;
    // A barrier level stops here: m_button, m_stars, m_group and the rest stay null, which is why
    // the public methods test available() before touching them.
    if (!m_vo.available()) {
        m_barrier = MapContent::part(*m_template, "constructionBarrier", SYMBOL);
        m_barrier->removeFromParent();
        m_barrier->setY(m_barrier->y() - BARRIER_LIFT);
        m_barrier->setTouchable(false);
        addChild(m_barrier);
        return;
    }
    buildButton();
    buildFaces();
    // m_photos is a separate container, not a child of this level, so it needs the level's
    // position itself for the tip and faces to line up with the button.
    m_photos->setPosition(vo.x(), vo.y());
}

MapLevel::~MapLevel() { disposeTextures(); }

void MapLevel::buildButton() {
    m_effect = typedPart<FrameSprite>(*m_template, "effect");
    // Starts transparent; showHoverEffect raises the alpha to 1 and from then on switches the
    // visible flag.
    m_effect->setAlpha(0);
    m_effect->setLoop(true);
    m_effect->setFps(EFFECT_FPS);
    m_effect->setTouchable(false);
    m_marker = typedPart<FrameSprite>(*m_template, "levelBtnWithoutText");
    m_marker->setAlpha(1);
    m_marker->setTouchable(false);
    m_marker->gotoAndStop(1);
    // All four mode buttons are hidden first, then the chosen one is shown again below.
    for (const char* mode : {"levelBtnWithTextBtn", "levelBtnWithTextPetsBtn", "levelBtnWithTextScoreBtn",
                             "levelBtnWithTextPotionBtn"}) {
        MapContent::part(*m_template, mode, SYMBOL)->setVisible(false);
    }
    std::string mode;
    if (Progress* progress = Zarrow::i().playerProgress()) {
        if (auto level = progress->getLevel(m_vo.id())) mode = level->mode();
    }
    const ModeLook look = lookOf(mode);
    m_button = typedPart<FrameButton>(*m_template, look.button);
    // The label counts on from the book's first number: id 3 with an initial level of 20 reads 23.
    m_button->setText(std::to_string(m_vo.id() + Zarrow::i().bookInitialLevel()), "levelNumber_efct");
    m_button->setVisible(true);
    // Built disabled, transparent and deaf to touches: zoomIn brings alpha and touch, enableButton
    // the enabled state.
    m_button->setEnabled(false);
    m_button->setAlpha(0);
    m_button->setTouchable(false);
    // Has to be looked up while the tip is still a child of the button; it is taken out further
    // down.
    m_tip = MapContent::part(*m_button, "mode", SYMBOL);
    if (auto* tipHolder = m_tip->asContainer()) {
        m_tipField = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*tipHolder, "text_efct"));
    }
    if (m_tipField) m_tipField->setText(Locale::i().getString(look.tipKey, look.tip));
    // The tip lives above every button from now on: the button's frames no longer place it.
    if (platform::ObjectValue* node = ClipParser::getObjectByPath(*m_node, look.button)) {
        if (auto frames = node->find("frames"); frames != node->end() && frames->is_array()) {
            for (auto& record : *frames) {
                if (auto props = record.find("props"); props != record.end() && props->is_array()) {
                    // The list is rebuilt without the entries that target "mode". Entries that are
                    // no objects, or have no target, are kept as they are.
                    platform::ObjectValue kept = platform::ObjectValue::array();
                    for (auto& p : *props) {
                        if (!(p.is_object() && p.value("target", std::string()) == "mode")) kept.push_back(std::move(p));
                    }
                    *props = std::move(kept);
                }
                if (auto map = record.find("map"); map != record.end() && map->is_object()) map->erase("mode");
            }
        }
    }
    m_tip->setVisible(false);
    m_tip->removeFromParent();
    // Relative to the level's position: a tip 80 wide and 40 high stands at (-20, -40), its lower
    // edge level with the button's origin.
    m_tip->setPosition(-m_tip->width() / 4, -m_tip->height());
    m_photos->addChild(m_tip);
    m_stars = typedPart<FrameSprite>(*m_template, "stars");
    m_stars->setAlpha(0);
    m_stars->setTouchable(false);
    // The order here is the drawing order: the effect lies at the bottom, the stars on top.
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{m_effect, m_marker, m_button, m_stars}) {
        part->removeFromParent();
        addChild(part);
    }
}

void MapLevel::buildFaces() {
    // The group gets the address of the still empty vector and sees the faces as they are added
    // below.
    m_group = std::make_unique<FriendFacesGroup>(&m_faces);
    std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, std::shared_ptr<platform::DisplayObject>>> parts;
    // All eight parts are collected before one is moved, so a missing part throws while the
    // template is still whole.
    for (int32_t i = 1; i <= 4; ++i) {
        parts.emplace_back(MapContent::part(*m_template, "friend_" + std::to_string(i), SYMBOL),
                           MapContent::part(*m_template, "friendName_" + std::to_string(i), SYMBOL));
    }
    // Read from friend_1 before any FriendFace is made; the four faces share this one anchor.
    const platform::Point anchor(parts[0].first->x(), parts[0].first->y());
    for (size_t i = 0; i < parts.size(); ++i) {
        auto& [photo, name] = parts[i];
        photo->removeFromParent();
        name->removeFromParent();
        m_photos->addChild(photo);
        m_photos->addChild(name);
        m_faces.push_back(std::make_shared<FriendFace>(photo, name, anchor, m_group.get(), static_cast<int32_t>(i), m_vo.id()));
    }
    m_arrow = MapContent::part(*m_template, "friendsArrow", SYMBOL);
    m_arrow->removeFromParent();
    m_arrow->setAlpha(0);
    m_arrow->setTouchable(false);
    m_photos->addChild(m_arrow);
}

bool MapLevel::enabled() const { return m_button && m_button->enabled(); }

std::string MapLevel::tipText() const { return m_tipField ? m_tipField->text() : std::string(); }

// Works one way: nothing in this class disables the button again, so a level that stops being
// current stays playable.
void MapLevel::enableButton() {
    if (!m_button) return;
    m_marker->gotoAndStop(2);
    m_button->setEnabled(true);
}

void MapLevel::showHoverEffect(bool on) {
    if (!m_effect) return;
    if (on) {
        m_effect->setAlpha(1);
        m_effect->setVisible(true);
        m_effect->play();
    } else {
        m_effect->setVisible(false);
        m_effect->stop();
    }
}

void MapLevel::setCurrent(bool flag) {
    if (!m_vo.available()) return;
    m_current = flag;
    if (!flag) return;
    enableButton();
    // Moves the current level to the last child index, above its siblings: with 30 children that
    // is index 29. Without a parent the order is left alone.
    if (Container* parent = this->parent()) parent->setChildIndex(this, parent->numChildren() - 1);
}

// Shows stars and effect at once instead of waiting for the next zoomIn or setHoverEffect.
void MapLevel::setCurrentLevelUnlockedGate(bool flag) {
    if (!m_vo.available()) return;
    setCurrent(flag);
    if (!flag) return;
    fade(m_stars, 1);
    showHoverEffect(true);
}

// Switches the effect off even on the current level; m_current is kept, so the next setHoverEffect
// turns it on again.
void MapLevel::forceEnableButton() {
    if (!m_vo.available()) return;
    if (!enabled()) enableButton();
    showHoverEffect(false);
}

void MapLevel::updateStars(int32_t stars) {
    if (!m_vo.available()) return;
    // A fade still running would overwrite the alpha set below.
    platform::Scheduler::i().removeTweens(m_stars.get());
    // Frame 1 stands for no stars, so two stars show frame 3.
    if (stars >= 0) m_stars->gotoAndStop(stars + 1);
    m_stars->setAlpha(1);
    enableButton();
}

void MapLevel::displayFriends(const std::vector<FriendSummaryVO>& friends) {
    if (!m_vo.available() || m_friendsShown) return;
    // Set before the list is looked at: an empty list uses up the one call too.
    m_friendsShown = true;
    if (friends.size() == 1) m_group->adviseSingleFriend();
    // Friends beyond the number of faces are dropped: of six, the first four are shown.
    for (size_t i = 0; i < friends.size() && i < m_faces.size(); ++i) m_faces[i]->setFriend(friends[i]);
    m_friendsVisible = !friends.empty();
    fade(m_arrow, 1, FriendFace::FADE_IN);
}

void MapLevel::zoomIn() {
    if (!m_vo.available()) {
        fade(m_barrier, 1);
        return;
    }
    fade(m_marker, 0);
    // Must come before setHoverEffect, whose scale tween runs on the same button and would be
    // removed by this fade.
    fade(m_button, 1);
    setHoverEffect();
    m_button->setTouchable(true);
    // A repeated zoomIn must not attach the listeners twice, or one tap would be handled twice.
    if (m_listening) return;
    m_listening = true;
    auto alive = m_lifetime.token();
    m_touchListener = platform::EventListener([this, alive](platform::Event& e) {
        if (alive) onButtonTouch(static_cast<platform::TouchEvent&>(e));
    });
    m_overListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive && enabled()) showTip(true);
    });
    m_outListener = platform::EventListener([this, alive](platform::Event&) {
        if (alive && enabled()) showTip(false);
    });
    // The listeners are kept in members because zoomOut has to pass the same ones to detach them.
    m_button->addEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
    m_button->addEventListener(FrameButton::ROLL_OVER, m_overListener);
    m_button->addEventListener(FrameButton::ROLL_OUT, m_outListener);
}

// The look follows m_current, so callers change that with setCurrent first.
void MapLevel::setHoverEffect() {
    if (!m_vo.available()) return;
    if (m_current) {
        fade(m_stars, 1);
        showHoverEffect(true);
        return;
    }
    if (enabled()) fade(m_stars, 1);
    platform::Scheduler::i().tween(m_button, FADE)->scaleTo(1);
    showHoverEffect(false);
}

void MapLevel::zoomOut() {
    if (!m_vo.available()) {
        fade(m_barrier, 1);
        return;
    }
    fade(m_marker, 1);
    platform::Scheduler::i().removeTweens(m_button.get());
    // Fade and scale share one tween, since a separate fade() would clear the other's work.
    platform::Scheduler::i().tween(m_button, FADE)->fadeTo(0).scaleTo(1);
    fade(m_stars, 0);
    m_button->setTouchable(false);
    if (!m_listening) return;
    m_listening = false;
    m_button->removeEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
    m_button->removeEventListener(FrameButton::ROLL_OVER, m_overListener);
    m_button->removeEventListener(FrameButton::ROLL_OUT, m_outListener);
}

void MapLevel::showTip(bool on) {
    if (m_tip) m_tip->setVisible(on);
}

void MapLevel::onButtonTouch(const platform::TouchEvent& event) {
    if (!enabled()) return;
    // Null when the event carries no touch on this button.
    const platform::Touch* touch = event.getTouch(m_button.get());
    if (!touch) return;
    if (touch->phase() == platform::TouchPhase::Began) {
        showTip(true);
    } else if (touch->phase() == platform::TouchPhase::Ended) {
        showTip(false);
        // A press that slides off the button is no tap.
        if (!FrameControl::outside(*touch, *m_button)) openPregame();
    }
}

void MapLevel::openPregame() {
    if (m_pregameOpen) return;
    auto& open = LevelsLayer::hooks().openPregame;
    Zarrow::i().setPlayingChallenge(false);
    if (!open) return;
    // Set before the call: a hook that reports closing at once then leaves the flag false, not
    // stuck at true.
    m_pregameOpen = true;
    open(m_vo.id(), [this, alive = m_lifetime.token()] {
        if (alive) m_pregameOpen = false;
    });
}

void MapLevel::disposeTextures() {
    // Goes first, so that callbacks holding a token do nothing while the parts are taken down. The
    // method may run before the destructor repeats it: the face list is then empty and the rest
    // does no harm twice.
    m_lifetime.reset();
    for (auto& face : m_faces) face->dispose();
    // Faces hold a raw pointer to m_group, so they are let go while the group still exists.
    m_faces.clear();
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{m_effect, m_marker, m_button, m_stars, m_barrier, m_tip, m_arrow}) {
        if (part) platform::Scheduler::i().removeTweens(part.get());
    }
    if (m_effect) m_effect->stop();
}

} // namespace zarrow
