#pragma once

#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>

namespace zarrow {

// An external copy of the save record. This base keeps and sends nothing.
class ZarrowExternalSyncronization {
public:
    virtual ~ZarrowExternalSyncronization() = default;

    static ZarrowExternalSyncronization& i();
    static std::unique_ptr<ZarrowExternalSyncronization> install(std::unique_ptr<ZarrowExternalSyncronization> s);

    virtual void SetData(const platform::ObjectValue& data) {}
    // The record kept under the key; this base gives a new empty one on every call.
    virtual platform::ObjectValue& GetData(const std::string& key);
    virtual void Synchronize() {}

private:
    platform::ObjectValue m_scratch;
};

} // namespace zarrow
