/*
 * Queues the three pointer pictures and selects a pointer by name on desktop and web builds; on
 * mobile builds both calls do nothing.
 */
#include "gameplay/core/View/Cursors.h"

#include "Constants.h"
#include "platform/device/LoaderQueue.h"
#include "uiparser/CustomCursor.h"
#include "util/PlatformUtils.h"

namespace zarrow {

void Cursors::QueueAssets(platform::LoaderQueue& queue) {
    if (Constants::IS_MOBILE) return;
    const std::string folder = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/";
    // The folder still holds the [PLATFORM] marker, so each complete path goes through expand()
    // before it is queued under its cursor name.
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(folder + "pointerCorvessa.png"), CORVESSA);
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(folder + "pointerPavina.png"), PAVINA);
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(folder + "pointerHammer.png"), HAMMER);
}

void Cursors::RegisterCursors() {
    // The desktop window keeps the system pointer: there are no native cursors to register.
}

void Cursors::SetCursor(const std::string& name) {
    if (!Constants::IS_MOBILE) CustomCursor::setCurrent(name);
}

} // namespace zarrow
