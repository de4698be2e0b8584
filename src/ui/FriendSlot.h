#pragma once

#include "logic/FriendVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Bitmap;
class Container;
class DisplayObject;
class Image;
class Quad;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class FacebookImageLoader;

// One friend of a picker row: name, photo and tick, and in the send-boosters row where the friend is stuck. Touches
// on it become the picker's move events; tick changes go out as FRIEND_SELECTED.
class FriendSlot : public platform::EventDispatcher {
public:
    // The picker's selection: social ids in ticking order, shared by every row and cell.
    using Selection = std::shared_ptr<std::vector<std::string>>;

    FriendSlot(int32_t mode, std::shared_ptr<platform::Container> ui, FriendVO friendVO,
               std::function<void()> onPhotoLoaded, Selection selection);
    ~FriendSlot() override;

    const FriendVO& friendVO() const { return m_friend; }
    const std::shared_ptr<platform::Container>& ui() const { return m_ui; }
    bool greenChecker() const;
    // Always reports FRIEND_SELECTED, also when the tick does not change.
    void setGreenChecker(bool ticked);
    // Starts the photo's load and answers true; a photo already asked for (or none to ask for) reports at once.
    bool loadPhoto();
    void unloadPhoto();
    bool photoShown() const { return m_photoImage != nullptr; }
    void dispose();

    // The stuck line of a send-boosters cell; empty where the record lacks a value.
    static std::string stuckText(const FriendVO& friendVO);
    // The shown name; a friend without one is "A Friend".
    static std::string shownName(const FriendVO& friendVO);

private:
    void onTouch(platform::Event& event);
    void onPhoto(const platform::Bitmap& picture);
    void listenTo(const std::shared_ptr<platform::DisplayObject>& part);
    void report();

    int32_t m_mode;
    std::shared_ptr<platform::Container> m_ui;
    FriendVO m_friend;
    std::function<void()> m_onPhotoLoaded;
    Selection m_selection;
    std::shared_ptr<platform::DisplayObject> m_photoHolder, m_labelHolder, m_descriptionHolder, m_greenChecker;
    std::shared_ptr<platform::Quad> m_background;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_touchParts;
    std::shared_ptr<platform::Texture> m_photoTexture;
    std::shared_ptr<platform::Image> m_photoImage;
    bool m_photoLoaded = false;
    bool m_disposed = false;
    std::unique_ptr<FacebookImageLoader> m_photoLoader;
    platform::EventListener m_touchListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
