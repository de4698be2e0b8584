/*
 * Turns the gates read from a reply into gate records and keeps the shared key total in step with
 * them. Both ways in, a full stats reply and a lone gates block, pass through gateObjects, so
 * either one replaces the total.
 */
#include "logic/concrete/pio/handlers/StatsHandler.h"

#include "logic/LogicServices.h"

namespace zarrow {

std::vector<GateSummaryValueObject> StatsHandler::gateObjects(const std::vector<sync::Gate>& gates) {
    std::vector<GateSummaryValueObject> objects;
    objects.reserve(gates.size());
    for (const sync::Gate& gate : gates) {
        std::vector<GateSummaryValueObject::Keyhole> keyholes;
        for (const sync::Keyhole& k : gate.keyholes) keyholes.push_back({k.visible, k.enabled});
        objects.emplace_back(gate.id, gate.type, gate.open, gate.touchable, gate.firstLevelAfterGate,
                             std::move(keyholes));
    }
    // The total is replaced, not added to, so an empty gate list also resets it from an empty set
    // of records.
    LogicServices::i().setTotalKeys(GateSummaryValueObject::keys(objects));
    return objects;
}

std::pair<std::vector<GateSummaryValueObject>, size_t> StatsHandler::readGatesData(
    const platform::GameMessage& message, size_t start) {
    platform::MessageReader reader(message, start);
    // Read whole first: a faulty block leaves the key total as it was.
    std::vector<sync::Gate> gates = sync::readGates(reader);
    // The returned position lets a caller go on reading the fields behind the block.
    return {gateObjects(gates), reader.position()};
}

void StatsHandler::received(Reply reply) {
    const StatsVO stats(reply.currentLevel, reply.currentCountry, reply.stars, reply.totalStars, reply.hearts,
                        reply.nextLife, reply.freeLifeTime, reply.lastLevelPassed, reply.lastStarsObtained,
                        reply.quorShots, reply.firstTime, reply.lastLevelPlayed, reply.levelsAvailable,
                        reply.countryResidence, reply.registerDate, gateObjects(reply.gates));
    // The key total was already updated while `stats` was being built, so the callback sees the
    // new one.
    answer(stats);
    LogicServices::i().statsUpdated(stats);
}

} // namespace zarrow
