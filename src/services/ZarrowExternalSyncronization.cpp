/*
 * Connects the save copy's access point to the service slot and supplies the base's empty record.
 */
#include "services/ZarrowExternalSyncronization.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

ZarrowExternalSyncronization& ZarrowExternalSyncronization::i() {
    return platform::ServiceSlot<ZarrowExternalSyncronization>::get();
}

std::unique_ptr<ZarrowExternalSyncronization> ZarrowExternalSyncronization::install(
    std::unique_ptr<ZarrowExternalSyncronization> s) {
    return platform::ServiceSlot<ZarrowExternalSyncronization>::install(std::move(s));
}

// The returned reference points to m_scratch, whatever the key, so the next call wipes what was
// written through it.
platform::ObjectValue& ZarrowExternalSyncronization::GetData(const std::string&) {
    m_scratch = platform::ObjectValue::object();
    return m_scratch;
}

} // namespace zarrow
