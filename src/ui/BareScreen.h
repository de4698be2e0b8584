#pragma once

#include "ui/CMDScreen.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// A closable screen whose contents are not built yet: once opened it keeps itself alive and holds its place on
// the back-key stack until the back key or close() ends it, and then runs its close callback once.
class BareScreen : public CMDScreen, public std::enable_shared_from_this<BareScreen> {
public:
    ~BareScreen() override;
    void destroyScreen(bool fromBackKey) override;
    // Leaves the stack and runs the close callback; safe to repeat.
    void close();
    bool isDisposed() const { return m_disposed; }
    bool opened() const { return m_opened; }
    void setCloseCallback(std::function<void()> fn) { m_onClose = std::move(fn); }

    // The newest open screen of that stack name, or null.
    static BareScreen* displaying(const std::string& name);
    // Drops every open screen without callbacks; a change of display mode leaves none.
    static void disposeAll();

protected:
    explicit BareScreen(std::string name) : CMDScreen(std::move(name)) {}
    // Shown: alive and known by its name until it closes.
    void open();

private:
    std::function<void()> m_onClose;
    std::shared_ptr<BareScreen> m_self;
    bool m_opened = false;
    bool m_disposed = false;
};

} // namespace zarrow
