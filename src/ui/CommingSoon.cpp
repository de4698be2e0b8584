#include "ui/CommingSoon.h"

namespace zarrow {

namespace {
int32_t& opened() {
    static int32_t count = 0;
    return count;
}
} // namespace

CommingSoon::CommingSoon(bool showMailEntry, bool alreadySubscribed)
    : m_showMailEntry(showMailEntry), m_alreadySubscribed(alreadySubscribed) {}

void CommingSoon::loadAndDisplay(bool, bool) {
    if (m_disposed || m_displayed) return;
    m_displayed = true;
    ++opened();
}

void CommingSoon::destroyScreen(bool) {
    m_displayed = false;
    m_disposed = true;
}

int32_t CommingSoon::openCount() { return opened(); }
void CommingSoon::resetForTests() { opened() = 0; }

} // namespace zarrow
