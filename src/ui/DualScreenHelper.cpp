/*
 * Applies one operation to the same named part of a layout's landscape and portrait variants. The
 * named operations go through visitComponent(), which looks the path up in each variant and hands
 * the part, or null, to a callback. Visits run over variant 1, then 2 if the layout is dual, and
 * end by showing the variant that matches the screen. The helper shares ownership of the root
 * until dispose().
 */
#include "ui/DualScreenHelper.h"

#include "Zarrow.h"
#include "display/RotationManager.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/TextField.h"
#include "services/MobileUtils.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

namespace {
const char* variantName(int32_t index) { return index == 2 ? "portrait" : "landscape"; }
} // namespace

// Dual handling needs both the caller's wish and a mobile build; elsewhere the root itself serves
// as variant 1.
DualScreenHelper::DualScreenHelper(std::shared_ptr<platform::Container> root, bool dual)
    : m_root(std::move(root)), m_dual(dual && MobileUtils::isMobile()) {}

bool DualScreenHelper::currentLandscape() {
    // Stays landscape when there is neither a rotation manager nor a display engine. The callback
    // writes to this local, so adviceOrientation() has to call it before returning.
    bool landscape = true;
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->adviceOrientation([&](bool l) { landscape = l; });
    } else if (auto* engine = platform::DisplayEngine::current()) {
        landscape = engine->nativeStage().landscape();
    }
    return landscape;
}

std::shared_ptr<platform::Container> DualScreenHelper::variant(int32_t index) const {
    if (!m_root) return nullptr;
    // Without a second variant, index 1 is the root itself and index 2 is null, so callers need no
    // case of their own.
    if (!m_dual) return index == 1 ? m_root : nullptr;
    auto child = m_root->getChildByName(variantName(index));
    return child && child->asContainer() ? std::static_pointer_cast<platform::Container>(child) : nullptr;
}

std::shared_ptr<platform::DisplayObject> DualScreenHelper::get(const std::string& path, int32_t index) const {
    auto root = variant(index);
    return root ? ClipParser::getChildByPath(*root, path) : nullptr;
}

void DualScreenHelper::setOrientation(bool landscape) {
    if (!m_dual || !m_root) return;
    m_root->setX(0);
    for (int32_t index : {1, 2}) {
        if (auto v = variant(index)) {
            // In portrait, index 1 gives true == false and is hidden, while index 2 gives false ==
            // false and is shown.
            const bool shown = (index == 1) == landscape;
            v->setVisible(shown);
            v->setTouchable(shown);
        }
    }
}

void DualScreenHelper::applyCurrentOrientation() { setOrientation(currentLandscape()); }

void DualScreenHelper::visitComponentWithFrame(const std::string& path, const VisitIndexed& fn) {
    // The callback runs even where the part is missing and then receives null, so each visitor has
    // to check.
    for (int32_t index = 1; index <= (m_dual ? 2 : 1); ++index) fn(get(path, index).get(), index);
    applyCurrentOrientation();
}

void DualScreenHelper::visitComponent(const std::string& path, const Visit& fn) {
    visitComponentWithFrame(path, [&](platform::DisplayObject* part, int32_t) { fn(part); });
}

void DualScreenHelper::visitComponents(const std::string& pathA, const std::string& pathB, const VisitPair& fn) {
    // Either part can be null independently of the other.
    for (int32_t index = 1; index <= (m_dual ? 2 : 1); ++index) fn(get(pathA, index).get(), get(pathB, index).get(), index);
    applyCurrentOrientation();
}

void DualScreenHelper::visitUI(const VisitRoot& fn) {
    for (int32_t index = 1; index <= (m_dual ? 2 : 1); ++index) {
        // Unlike the path visits, a missing variant is skipped here, because the callback takes a
        // reference.
        if (auto v = variant(index)) fn(*v, index);
    }
    // Overwrites the visible and touchable flags of the variant roots, so a callback's change to
    // these does not last on a dual layout.
    applyCurrentOrientation();
}

void DualScreenHelper::visitEventListener(const std::string& path, const std::string& type,
                                          const platform::EventListener& listener) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        if (part) part->addEventListener(type, listener);
    });
}

void DualScreenHelper::visitRemoveEventListener(const std::string& path, const std::string& type,
                                                const platform::EventListener& listener) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        if (part) part->removeEventListener(type, listener);
    });
}

void DualScreenHelper::visitEventListenerUnique(const std::string& path, const std::string& type,
                                                const platform::EventListener& listener) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        // The test is by event type, not by listener: a part with a different listener of this
        // type is left alone too. Each variant's part is tested separately.
        if (part && !part->hasEventListener(type)) part->addEventListener(type, listener);
    });
}

void DualScreenHelper::setVisible(const std::string& path, bool visible) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        if (part) part->setVisible(visible);
    });
}

void DualScreenHelper::setText(const std::string& path, const std::string& text) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        auto* field = dynamic_cast<platform::TextField*>(part);
        // A "_label" container holds its field as its first child.
        if (!field && part && part->asContainer()) {
            if (auto first = part->asContainer()->getChildAt(0)) field = dynamic_cast<platform::TextField*>(first.get());
        }
        if (field) field->setText(text);
    });
}

void DualScreenHelper::setAlpha(const std::string& path, double alpha) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        if (part) part->setAlpha(alpha);
    });
}

void DualScreenHelper::setFrame(const std::string& path, int32_t frame) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        // The cast yields null for a missing part and for one of another type, so both are
        // skipped.
        if (auto* sprite = dynamic_cast<FrameSprite*>(part)) sprite->gotoAndStop(frame);
    });
}

void DualScreenHelper::setTouchable(const std::string& path, bool touchable) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        if (part) part->setTouchable(touchable);
    });
}

void DualScreenHelper::setEnabled(const std::string& path, bool enabled) {
    visitComponent(path, [&](platform::DisplayObject* part) {
        if (auto* button = dynamic_cast<FrameButton*>(part)) button->setEnabled(enabled);
    });
}

// After this, visits find no variants: path callbacks receive null, and setOrientation() returns
// at once.
void DualScreenHelper::dispose() { m_root.reset(); }

} // namespace zarrow
