#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zarrow::platform {

// The web page that hosts a web build: a call of a named page function, and a named callback the page can call
// back. The desktop has none.
class ScriptBridge {
public:
    using Callback = std::function<void(const std::vector<std::string>& args)>;
    virtual ~ScriptBridge() = default;
    virtual void call(const std::string& function, const std::vector<std::string>& args) = 0;
    virtual void addCallback(const std::string& name, Callback callback) = 0;
};

} // namespace zarrow::platform
