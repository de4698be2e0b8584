#pragma once

#include <cstdint>

namespace zarrow {

// The screen after the last level of the last book: more levels are coming. Until its layout ships it opens no
// picture of its own; it keeps its state so the map can tell it is up.
class CommingSoon {
public:
    CommingSoon(bool showMailEntry, bool alreadySubscribed);
    virtual ~CommingSoon() = default;

    virtual void loadAndDisplay(bool showLoading, bool hideLoadingWhenComplete);
    virtual void destroyScreen(bool fromBackKey);

    bool isDisposed() const { return m_disposed; }
    bool displayed() const { return m_displayed; }
    bool showMailEntry() const { return m_showMailEntry; }
    bool alreadySubscribed() const { return m_alreadySubscribed; }

    static int32_t openCount();
    static void resetForTests();

private:
    bool m_showMailEntry;
    bool m_alreadySubscribed;
    bool m_displayed = false;
    bool m_disposed = false;
};

} // namespace zarrow
