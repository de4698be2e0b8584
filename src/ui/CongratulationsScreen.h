#pragma once

#include "ui/JITScreen.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

// The congratulations popup of the in-level pack over the UI layer, as one layout. Nothing in this build opens it;
// the back key takes it off the back-key stack and leaves it shown.
class CongratulationsScreen : public JITScreen {
public:
    static inline const std::string NAME = "CongratulationsScreen";
    static inline const std::string SYMBOL = "congratulationsPopup";

    CongratulationsScreen();
    ~CongratulationsScreen() override;

    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }

protected:
    void onAssetsLoaded() override;

private:
    std::shared_ptr<platform::Container> m_layout;
};

} // namespace zarrow
