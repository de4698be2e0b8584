#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace zarrow::platform {

// Lets an async callback find out whether its owner still exists. The owner holds a Lifetime (as a member, so it
// ends with the owner, or ends it early with reset()); callbacks hold a Lifetime::Token.
class Lifetime {
public:
    class Token {
    public:
        Token() = default;
        bool alive() const { return !m_flag.expired(); }
        explicit operator bool() const { return alive(); }

    private:
        friend class Lifetime;
        explicit Token(std::weak_ptr<int> flag) : m_flag(std::move(flag)) {}
        std::weak_ptr<int> m_flag;
    };

    Lifetime() : m_flag(std::make_shared<int>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Token token() const { return Token(m_flag); }
    // Ends every token given out so far; later tokens are alive again.
    void reset() { m_flag = std::make_shared<int>(0); }

    // Wraps fn so that it does nothing once this lifetime has ended.
    template <typename... Args>
    std::function<void(Args...)> guard(std::function<void(Args...)> fn) const {
        return [t = token(), fn = std::move(fn)](Args... args) {
            if (t.alive() && fn) fn(std::forward<Args>(args)...);
        };
    }

private:
    std::shared_ptr<int> m_flag;
};

} // namespace zarrow::platform
