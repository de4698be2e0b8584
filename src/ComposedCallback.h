#pragma once

#include <functional>
#include <vector>

namespace zarrow {

// Several functions run as one callback, in list order.
class ComposedCallback {
public:
    explicit ComposedCallback(std::vector<std::function<void()>> callbacks) : m_callbacks(std::move(callbacks)) {}
    void executeCallbacks() const {
        for (const auto& fn : m_callbacks) {
            if (fn) fn();
        }
    }

private:
    std::vector<std::function<void()>> m_callbacks;
};

} // namespace zarrow
