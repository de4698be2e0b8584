#include "platform/social/SocialExtension.h"

namespace zarrow::platform {

// The desktop has no social extension: the facade stays logged out.
std::unique_ptr<SocialExtension> SocialExtension::create() { return nullptr; }

} // namespace zarrow::platform
