#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

class UnknownBoosterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The closed set of boosters. Only the five constants exist, so instances compare by identity as well as by name.
class BoosterType {
public:
    static const BoosterType NONE;
    static const BoosterType HAMMER;
    static const BoosterType PAVINA_MACHINE;
    static const BoosterType TIME_POWERUP;
    static const BoosterType MOVES_POWERUP;

    // All five, in id order.
    static const std::vector<const BoosterType*>& BOOSTERS();
    // The boosters a treasure chest can award.
    static const std::vector<const BoosterType*>& BOOSTERS_USED();

    // Hammer, machine or extra moves by key; anything else throws UnknownBoosterError.
    static const BoosterType& fromId(const std::string& key);
    // Any of the five by key; else throws UnknownBoosterError.
    static const BoosterType& fromXML(const std::string& key);

    int32_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& description() const { return m_description; }
    // The icon's content path, with "[PLATFORM]" still to be expanded.
    std::string imageURL() const;
    // Appends each booster's icon as a picture under the booster's key; a missing icon is left out.
    static void QueueAssets(platform::LoaderQueue& queue);
    bool equals(const BoosterType* other) const { return other && other->m_name == m_name; }

    BoosterType(const BoosterType&) = delete;
    BoosterType& operator=(const BoosterType&) = delete;

private:
    BoosterType(int32_t id, std::string name, std::string description, std::string imageFile);

    int32_t m_id;
    std::string m_name;
    std::string m_description;
    std::string m_imageFile;
};

} // namespace zarrow
