#pragma once

#include <cstdint>
#include <functional>

namespace zarrow {

// The book's story scene after a won level. This build has no scenes yet: opening it ends the level (the level
// view goes with the display mode), runs the close action and leads on to the map.
class StoryScreen {
public:
    StoryScreen(int32_t levelIndex, std::function<void()> onClose);
    virtual ~StoryScreen() = default;
    virtual void loadAndDisplay(bool showLoading = true, bool hideLoading = true);
    int32_t levelIndex() const { return m_levelIndex; }

private:
    int32_t m_levelIndex;
    std::function<void()> m_onClose;
};

} // namespace zarrow
