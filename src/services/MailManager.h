#pragma once

namespace zarrow {

// The mailing-list subscription. Nothing on the desktop subscribes yet.
class MailManager {};

} // namespace zarrow
