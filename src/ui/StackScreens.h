#pragma once

#include <string>
#include <vector>

namespace zarrow {

// The names of the open closable screens, the top last; the back key closes the top one. Entries pushed by a screen
// remember it, so that of two open screens sharing a name the newer one is the one a back press closes.
class StackScreens {
public:
    static StackScreens& i();

    const std::vector<std::string>& stackScreens() const { return m_stack; }
    // An entry of its own for a panel that is no screen object (owner none), or for a screen.
    void push(const std::string& name, const void* owner = nullptr);
    // False on an empty stack; else removes the top entry when it has that name.
    bool popStackScreens(const std::string& name);
    // Removes the first (oldest) entry of that name; nothing when there is none.
    void removeStackScreens(const std::string& name);
    // Removes the newest entry that owner pushed; nothing when it owns none.
    void removeOwnedEntry(const void* owner);
    // The screen that pushed the top entry, or null (empty stack, or an entry pushed without one).
    const void* topOwner() const { return m_owners.empty() ? nullptr : m_owners.back(); }
    bool owns(const void* owner) const;
    // The owner's entries stay, as entries without one.
    void forgetOwner(const void* owner);
    void clearStackScreens();

private:
    void erase(size_t index);

    std::vector<std::string> m_stack;
    std::vector<const void*> m_owners;
};

} // namespace zarrow
