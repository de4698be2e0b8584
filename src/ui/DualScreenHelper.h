#pragma once

#include "platform/core/EventListener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
} // namespace zarrow::platform

namespace zarrow {

// One layout with a "landscape" and a "portrait" variant under its root: every operation reaches the same part in
// both, and the variant that matches the screen is the one shown and touchable. A layout of one variant (or any
// layout on a build that is not for phones) is handled as it stands, as variant 1.
class DualScreenHelper {
public:
    using Visit = std::function<void(platform::DisplayObject* part)>;
    using VisitIndexed = std::function<void(platform::DisplayObject* part, int32_t index)>;
    using VisitPair = std::function<void(platform::DisplayObject* a, platform::DisplayObject* b, int32_t index)>;
    using VisitRoot = std::function<void(platform::Container& root, int32_t index)>;

    explicit DualScreenHelper(std::shared_ptr<platform::Container> root, bool dual = false);

    bool dual() const { return m_dual; }
    const std::shared_ptr<platform::Container>& root() const { return m_root; }

    void setOrientation(bool landscape);
    // Landscape part first, then portrait; null where a variant lacks the part.
    void visitComponent(const std::string& path, const Visit& fn);
    void visitComponentWithFrame(const std::string& path, const VisitIndexed& fn);
    void visitComponents(const std::string& pathA, const std::string& pathB, const VisitPair& fn);
    void visitUI(const VisitRoot& fn);
    void visitEventListener(const std::string& path, const std::string& type, const platform::EventListener& listener);
    void visitRemoveEventListener(const std::string& path, const std::string& type,
                                  const platform::EventListener& listener);
    // Only on parts that have no listener of that type yet.
    void visitEventListenerUnique(const std::string& path, const std::string& type,
                                  const platform::EventListener& listener);
    // A part missing in a variant is skipped.
    void setVisible(const std::string& path, bool visible);
    void setText(const std::string& path, const std::string& text);
    void setAlpha(const std::string& path, double alpha);
    void setFrame(const std::string& path, int32_t frame);
    void setTouchable(const std::string& path, bool touchable);
    void setEnabled(const std::string& path, bool enabled);
    // The part at the path in one variant (1 landscape, 2 portrait), or null.
    std::shared_ptr<platform::DisplayObject> get(const std::string& path, int32_t index = 1) const;
    void dispose();

    // The screen's orientation now, from the rotation manager when the game has one.
    static bool currentLandscape();

private:
    void applyCurrentOrientation();
    std::shared_ptr<platform::Container> variant(int32_t index) const;

    std::shared_ptr<platform::Container> m_root;
    bool m_dual;
};

} // namespace zarrow
