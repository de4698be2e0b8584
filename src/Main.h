#pragma once

#include "AndroidExitHelper.h"
#include "platform/core/EventListener.h"
#include "platform/device/NativeDialog.h"

#include "logic/concrete/pio/PIOLogicFacade.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class NativeStage;
}

namespace zarrow {

class GameInitializer;
class LogicFacade;

// The entry class: installs the platform's services, registers the lifecycle handlers on the native stage, signs
// in to the external game services, installs the content services and the offline logic facade, and hands over
// to GameInitializer. The content directories and local stores must be installed before it is made.
class PlatformFacade;

class Main {
public:
    explicit Main(platform::NativeStage& stage, std::function<void()> exitAction = nullptr);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // One frame of the runtime: network and loader callbacks, the native frame (the main loop rides on it), the
    // display engine and the audio. Asks for the next frame at once while network, loads or sounds are under way.
    static void frame(platform::NativeStage& stage, double seconds);

    // Tells the player what the game cannot keep to itself: a line on stderr and, in a window, the native dialog
    // (which holds the frame until it is closed).
    static void tellPlayer(platform::NativeDialog::Notice kind, const std::string& message);
    // Opens and installs the player's stores in `directory` before the game starts: a damaged database that was set
    // aside (and perhaps restored from its good copy) is told about; a key file that cannot serve throws its reason.
    static void openStores(const std::filesystem::path& directory);
    // The payments of one join of the service room, as on the device: the device store's purchases, validated by the
    // payment vault, with the store's display prices. The store extension is the one installed for the whole run.
    static std::shared_ptr<PIOPayments> createMobilePayments(std::shared_ptr<platform::BackendClient> client,
                                                             std::shared_ptr<platform::RoomConnection> room,
                                                             bool onSocialPlatform,
                                                             PIOLogicFacade::ErrorHandler errorHandler);
    // The run's one social facade: the device's extension, which this desktop lacks, and the development road when
    // SOCIAL_GRAPH_URL and SOCIAL_DEV_TOKEN are set.
    static std::shared_ptr<PlatformFacade> createMobileFBFacade();
    // Runs `body` and gives its exit status; whatever stops it is told to the player and gives 1.
    static int runTellingFailures(const std::function<int()>& body);

    AndroidExitHelper& exitHelper() { return m_exitHelper; }
    GameInitializer* initializer() const { return m_initializer.get(); }
    const std::shared_ptr<LogicFacade>& facade() const { return m_facade; }

private:
    void init();
    void registerLifecycle();

    platform::NativeStage& m_stage;
    AndroidExitHelper m_exitHelper;
    std::shared_ptr<LogicFacade> m_facade;
    std::unique_ptr<GameInitializer> m_initializer;
    platform::EventListener m_activate, m_deactivate, m_exiting, m_back;
};

} // namespace zarrow
