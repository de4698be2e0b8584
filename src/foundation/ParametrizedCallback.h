#pragma once

#include "foundation/DeferredProcessManager.h"

#include <any>
#include <functional>

namespace zarrow {

// Binds preset values to a function so it can be handed out as a completion callback that ignores whatever it is
// called with. The function gets the first value alone when the second is unset (empty or nullptr), else both.
class ParametrizedCallback {
public:
    using Params = DeferredProcessManager::Params;
    using Function = std::function<void(const Params& params)>;

    ParametrizedCallback(Function function, std::any first, std::any second = {})
        : m_function(std::move(function)), m_first(std::move(first)), m_second(std::move(second)) {}

    template <typename... Ignored>
    void callback(Ignored&&...) const {
        if (!m_function) return;
        if (DeferredProcessManager::isSet(m_second)) {
            m_function(Params{m_first, m_second});
        } else {
            m_function(Params{m_first});
        }
    }

    // The callback as a function of the given argument types, for handing out.
    template <typename... Args>
    std::function<void(Args...)> asCallback() const {
        return [self = *this](Args... args) { self.callback(args...); };
    }

private:
    Function m_function;
    std::any m_first;
    std::any m_second;
};

} // namespace zarrow
