/*
 * Builds one popup layout from an asset pack once the screen's assets are in, hangs it on the UI
 * holder, and takes it down in the destructor.
 */
#include "ui/CongratulationsScreen.h"

#include "Zarrow.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "ui/PackLayout.h"

#include <iostream>

namespace zarrow {

CongratulationsScreen::CongratulationsScreen() : JITScreen(NAME) {}

CongratulationsScreen::~CongratulationsScreen() {
    // Null when the assets never arrived or the build threw.
    if (auto layout = std::move(m_layout)) {
        layout->removeFromParent();
        layout->dispose();
    }
}

void CongratulationsScreen::onAssetsLoaded() {
    try {
        m_layout = PackLayout::build(GameAtlasPack::i(), SYMBOL, "ZRWui.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: congratulations: " << e.what() << "\n";
        return;
    }
    if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layout);
}

} // namespace zarrow
