#pragma once

#include <string>
#include <vector>

namespace zarrow {

// The names of the open closable screens, the top last; the back key closes the top one.
class StackScreens {
public:
    static StackScreens& i();

    std::vector<std::string>& stackScreens() { return m_stack; }
    void push(const std::string& name) { m_stack.push_back(name); }
    void clearStackScreens() { m_stack.clear(); }

private:
    std::vector<std::string> m_stack;
};

} // namespace zarrow
