#pragma once

namespace zarrow {

// The start-up preloader hook; a desktop window has no preloader to hide.
class Preloader {
public:
    static Preloader& i();
    void hide() {}
};

} // namespace zarrow
