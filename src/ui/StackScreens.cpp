/*
 * Keeps the open screens as two parallel vectors, names and owner pointers, in which one index
 * describes one entry and the back is the top. Adding, removing and clearing change both vectors
 * together, since a mismatch would pair a name with the wrong owner. Owners are only compared as
 * addresses here, never dereferenced.
 */
#include "ui/StackScreens.h"

#include "platform/core/ResetRegistry.h"

#include <algorithm>

namespace zarrow {

namespace {
const bool registered = platform::ResetRegistry::add("StackScreens", [] { StackScreens::i().clearStackScreens(); });
} // namespace

StackScreens& StackScreens::i() {
    static StackScreens instance;
    return instance;
}

void StackScreens::push(const std::string& name, const void* owner) {
    m_stack.push_back(name);
    m_owners.push_back(owner);
}

bool StackScreens::popStackScreens(const std::string& name) {
    if (m_stack.empty() || m_stack.back() != name) return false;
    erase(m_stack.size() - 1);
    return true;
}

void StackScreens::removeStackScreens(const std::string& name) {
    auto it = std::find(m_stack.begin(), m_stack.end(), name);
    if (it != m_stack.end()) erase(static_cast<size_t>(it - m_stack.begin()));
}

void StackScreens::removeOwnedEntry(const void* owner) {
    if (!owner) return;
    auto it = std::find(m_owners.rbegin(), m_owners.rend(), owner);
    // Turns the reverse position into a forward index: with owners A, B, A and owner A, the
    // distance to rend is 3, so index 2 goes.
    if (it != m_owners.rend()) erase(static_cast<size_t>(m_owners.rend() - it) - 1);
}

bool StackScreens::owns(const void* owner) const {
    return owner && std::find(m_owners.begin(), m_owners.end(), owner) != m_owners.end();
}

void StackScreens::forgetOwner(const void* owner) {
    // Clearing the address keeps a later object allocated at the same place from matching these
    // old entries.
    std::replace(m_owners.begin(), m_owners.end(), owner, static_cast<const void*>(nullptr));
}

void StackScreens::clearStackScreens() {
    m_stack.clear();
    m_owners.clear();
}

void StackScreens::erase(size_t index) {
    m_stack.erase(m_stack.begin() + static_cast<std::ptrdiff_t>(index));
    m_owners.erase(m_owners.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace zarrow
