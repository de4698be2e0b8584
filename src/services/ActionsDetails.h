#pragma once

namespace zarrow {

// The details a social story post carries. No story posts are made on the desktop yet.
class ActionsDetails {};

} // namespace zarrow
