#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class LoaderQueue;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;

// The start menu on phones: Play goes on, Connect first connects to the social network. Built from the layout the
// facade's own queue loaded; continues the facade at most once. The back key passes it by: its entry goes when it
// is shown, so the exit handler asks to quit.
class PreMapMenuScreen : public JITScreen {
public:
    static inline const std::string NAME = "PreMapMenu";
    static inline const std::string SYM_NAME = "PreMapMenuSYM";
    static inline const std::string ATLAS_NAME = "PreMapMenuAtlas";
    static inline const std::string CONNECTING_KEY = "connecting_text";
    static inline const std::string CONNECTING_TEXT = "Connecting...";
    static constexpr double ANSWER_CHECK = 5;
    static constexpr double PLAY_DELAY = 0.2;
    static constexpr double CONNECT_TIMEOUT = 1;

    explicit PreMapMenuScreen(std::function<void()> onContinue);
    ~PreMapMenuScreen() override;

    static void QueueInitializationAssets(platform::LoaderQueue& queue);

    bool connectTouch() const { return m_connecting; }
    void disposeContents();

    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    const std::shared_ptr<FrameButton>& playBtn() const { return m_playBtn; }
    const std::shared_ptr<FrameButton>& connectBtn() const { return m_connectBtn; }
    const std::shared_ptr<FrameButton>& moreGamesBtn() const { return m_moreGamesBtn; }

protected:
    void onAssetsLoaded() override;

private:
    void onPlay();
    void onConnect();
    void onConnectTested();
    void onMoreGames();
    void restoreButtons();
    void endAttemptFailed();
    void startAnswerCheck();
    void answerCheck();
    void continueOn(bool answered);
    void place(bool landscape);

    std::function<void()> m_onContinue;
    bool m_playing = false;
    bool m_connecting = false;
    bool m_answered = false;
    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_layout;
    std::shared_ptr<FrameButton> m_playBtn, m_connectBtn, m_moreGamesBtn;
    platform::EventListener m_playListener, m_connectListener, m_moreListener;
    RotationManager::Listener m_orientationListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
