/*
 * Defines the booster constants and finds them by key through two lists, the shorter of which
 * lacks "none" and "timePowerup". Lookups return references to the constants themselves, so
 * identity comparison holds.
 */
#include "gameplay/core/util/BoosterType.h"

#include "Constants.h"
#include "platform/device/LoaderQueue.h"
#include "util/PlatformUtils.h"


namespace zarrow {

// NONE shows the hammer's icon.
const BoosterType BoosterType::NONE(0, "none", "None", "hammer.png");
const BoosterType BoosterType::HAMMER(1, "hammer", "Hammer", "hammer.png");
const BoosterType BoosterType::PAVINA_MACHINE(2, "pavinaMachine", "Pavina Machine", "machine.png");
const BoosterType BoosterType::TIME_POWERUP(3, "timePowerup", "Time Power Up", "time.png");
const BoosterType BoosterType::MOVES_POWERUP(4, "movesPowerup", "Moves Power Up", "moves.png");

BoosterType::BoosterType(int32_t id, std::string name, std::string description, std::string imageFile)
    : m_id(id), m_name(std::move(name)), m_description(std::move(description)), m_imageFile(std::move(imageFile)) {}

void BoosterType::QueueAssets(platform::LoaderQueue& queue) {
    platform::LoaderItem::Options options;
    options.optional = true;
    for (const BoosterType* b : BOOSTERS()) {
        // The key is the booster's name, not its file, so "hammer.png" is queued twice, as "none"
        // and as "hammer".
        queue.append(platform::LoaderKind::Image, PlatformUtils::expand(b->imageURL()), b->m_name, options);
    }
}

const std::vector<const BoosterType*>& BoosterType::BOOSTERS() {
    // The list holds only addresses, but reading a name through them needs the constants
    // constructed, so lookups must not run from static initialisers that may come earlier.
    static const std::vector<const BoosterType*> all{&NONE, &HAMMER, &PAVINA_MACHINE, &TIME_POWERUP, &MOVES_POWERUP};
    return all;
}

const std::vector<const BoosterType*>& BoosterType::BOOSTERS_USED() {
    static const std::vector<const BoosterType*> used{&HAMMER, &PAVINA_MACHINE, &MOVES_POWERUP};
    return used;
}

const BoosterType& BoosterType::fromId(const std::string& key) {
    // Despite the method's name, the key is compared with the booster's text name, not its number,
    // and case counts: "hammer" is found, "Hammer" throws.
    for (const BoosterType* b : BOOSTERS_USED())
        if (b->m_name == key) return *b;
    throw UnknownBoosterError("Unknown booster type: " + key);
}

const BoosterType& BoosterType::fromXML(const std::string& key) {
    for (const BoosterType* b : BOOSTERS())
        if (b->m_name == key) return *b;
    throw UnknownBoosterError("Unknown booster type: " + key);
}

std::string BoosterType::imageURL() const {
    return "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/achivements/boosters/" + m_imageFile;
}

} // namespace zarrow
