/*
 * Shares one mail composer through a ServiceSlot; install() takes ownership of its argument and
 * i() lends a reference.
 */
#include "platform/native/MailComposer.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<MailComposer, MailComposer, ResetRegistry::PLATFORM>;
} // namespace

MailComposer& MailComposer::i() { return Slot::get(); }

std::unique_ptr<MailComposer> MailComposer::install(std::unique_ptr<MailComposer> c) {
    return Slot::install(std::move(c));
}

} // namespace zarrow::platform
