/*
 * Builds the map mode's display layers once and later empties four of them. The constructor's list
 * order is the stacking order, since each container is added above the one before it.
 */
#include "ui/UILayers.h"

#include "Zarrow.h"
#include "ui/UIFacade.h"

namespace zarrow {

UILayers::UILayers() {
    for (auto* layer : {&m_map, &m_pregame, &m_topMenu, &m_quorMinigame, &m_effects, &m_addLives, &m_messages,
                        &m_confirmationPopup, &m_intro, &m_loading, &m_console}) {
        *layer = std::make_shared<platform::Container>();
        addChild(*layer);
    }
}

UILayers* UILayers::current() {
    UIFacade* facade = Zarrow::i().uiFacade();
    return facade ? facade->uiLayers().get() : nullptr;
}

void UILayers::disposeDepthFirst(platform::Container& container) {
    while (container.numChildren() > 0) {
        // Taking the last child each time, after its own children are gone, lets the loop end
        // without an index.
        auto child = container.getChildAt(-1);
        if (auto* inner = child->asContainer()) disposeDepthFirst(*inner);
        container.removeChild(child.get(), true);
    }
}

void UILayers::disposeAllContent() {
    for (const auto& layer : {m_map, m_pregame, m_topMenu, m_intro}) {
        disposeDepthFirst(*layer);
        layer->dispose();
    }
}

} // namespace zarrow
