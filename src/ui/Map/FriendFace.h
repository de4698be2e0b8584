#pragma once

#include "logic/FriendSummaryVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zarrow::platform {
class Bitmap;
class Container;
class DisplayObject;
class Image;
class TextField;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class FacebookImageLoader;
class FacebookImageLoaderEvent;
class FriendFacesGroup;

// One friend's photo beside a level button, with the first name a tap on the fanned-out photo shows for a moment.
class FriendFace {
public:
    static constexpr int32_t NAME_HIDEN = 0;
    static constexpr int32_t NAME_DISPLAYED = 1;
    static constexpr double PHOTO_SCALE = 1.6;
    static constexpr double FADE_IN = 0.5;
    static constexpr double NAME_HOLD = 1;

    FriendFace(std::shared_ptr<platform::DisplayObject> photo, std::shared_ptr<platform::DisplayObject> name,
               platform::Point anchor, FriendFacesGroup* group, int32_t index, int32_t level);
    ~FriendFace();

    // Only the first friend set counts.
    void setFriend(const FriendSummaryVO& summary);
    // 0 stacked, 1 fanned out.
    void setDeploymentStatus(double t);
    // The picture's arrival, from the loader; the map's levels layer decides whether it may take touches.
    void onPicture(std::shared_ptr<platform::Bitmap> picture);
    void onTap();

    const std::shared_ptr<platform::DisplayObject>& photo() const { return m_photo; }
    const std::shared_ptr<platform::DisplayObject>& nameClip() const { return m_name; }
    const std::optional<FriendSummaryVO>& friendSummary() const { return m_friend; }
    int32_t nameState() const { return m_nameState; }
    // The name as shown: up to the first space.
    std::string shownName() const;
    platform::Point stackedPosition() const { return m_stacked; }
    platform::Point fannedPosition() const { return m_fanned; }
    bool disposed() const { return m_disposed; }
    void dispose();

private:
    void fadeNameStep();

    std::shared_ptr<platform::DisplayObject> m_photo;
    std::shared_ptr<platform::DisplayObject> m_name;
    std::shared_ptr<platform::TextField> m_nameField;
    platform::Point m_nameOffset;
    platform::Point m_stacked;
    platform::Point m_fanned;
    FriendFacesGroup* m_group;
    int32_t m_index;
    int32_t m_level;
    int32_t m_nameState = NAME_HIDEN;
    std::optional<FriendSummaryVO> m_friend;
    std::shared_ptr<platform::Image> m_picture;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<FacebookImageLoader> m_loader;
    platform::EventListener m_touchListener;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
