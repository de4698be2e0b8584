#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <functional>
#include <memory>

namespace zarrow {

class ModelEvent;

// A listener of the model's hub with an identity: copies are the same listener, so the owner keeps a copy to remove
// it. The function returns true when it is done and is to be removed.
class ModelEventListener {
public:
    using Function = std::function<bool(const ModelEvent&, ModelCommandList&)>;

    ModelEventListener() = default;
    ModelEventListener(Function fn) : m_fn(fn ? std::make_shared<Function>(std::move(fn)) : nullptr) {} // NOLINT

    bool operator()(const ModelEvent& event, ModelCommandList& commands) const {
        return m_fn ? (*m_fn)(event, commands) : false;
    }
    explicit operator bool() const { return m_fn != nullptr; }
    bool operator==(const ModelEventListener& other) const { return m_fn == other.m_fn; }

private:
    std::shared_ptr<Function> m_fn;
};

} // namespace zarrow
