#pragma once

namespace zarrow {

// A screen the back key can close.
class IScreen {
public:
    virtual ~IScreen() = default;
    // fromBackKey: the close comes from the back key, and the screen decides what it does about it.
    virtual void destroyScreen(bool fromBackKey) = 0;
};

} // namespace zarrow
