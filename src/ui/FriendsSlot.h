#pragma once

#include "logic/FriendVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/EventListener.h"
#include "ui/FriendSlot.h"

#include <functional>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
} // namespace zarrow::platform

namespace zarrow {

// A row of the friend picker: up to two friends side by side. It is a record until init builds its layout, and
// unloadUI takes the layout back, so a long list holds only the rows in view. Its cells' events go on as its own.
class FriendsSlot : public platform::EventDispatcher {
public:
    static constexpr int32_t MODE_NORMAL = 0;
    static constexpr int32_t MODE_BOOSTERS = 1;
    static constexpr double WIDTH = 371.9;
    static constexpr double HEIGHT = 61.95;

    FriendsSlot(int32_t mode, std::vector<FriendVO> friends, std::function<void()> onPhotoLoaded,
                FriendSlot::Selection selection);
    ~FriendsSlot() override;
    FriendsSlot(const FriendsSlot&) = delete;
    FriendsSlot& operator=(const FriendsSlot&) = delete;

    void init();
    std::shared_ptr<platform::Container> getSprite() const { return m_ui; }
    bool built() const { return m_ui != nullptr; }
    // Flips the tick of the cell of the friend with that id.
    void selectItem(const FriendVO& friendVO);
    void selectAllFriends(bool ticked);
    // In view: the top or the bottom edge strictly inside the window, offset zero at the top and negative below.
    bool manageInstance(double offset, double window) const;
    // Loads the photos of a row in view, unloads those of a built row out of view; true when a load started.
    bool managePhoto(double offset, double window);
    void unloadPhoto();
    void unloadUI();
    void dispose();
    void photoLoadedCallback();

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setPosition(double x, double y) {
        m_x = x;
        m_y = y;
    }
    const std::vector<FriendVO>& friends() const { return m_friends; }
    const std::vector<std::unique_ptr<FriendSlot>>& slots() const { return m_slots; }

private:
    void forward(platform::Event& event);

    int32_t m_mode;
    std::vector<FriendVO> m_friends;
    FriendSlot::Selection m_friendsSelected;
    std::function<void()> m_onPhotoLoaded;
    double m_x = 0, m_y = 0;
    std::shared_ptr<platform::Container> m_ui;
    std::vector<std::unique_ptr<FriendSlot>> m_slots;
    platform::EventListener m_forward;
};

} // namespace zarrow
