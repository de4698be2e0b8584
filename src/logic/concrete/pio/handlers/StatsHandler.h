#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"
#include "logic/StatsVO.h"
#include "protocol/SyncMessages.h"

#include <utility>
#include <vector>

namespace zarrow {

// "getStatsAck": the player's stats for one book and the book's gates. Besides calling back it recounts the
// player's keys and sends STATS_UPDATED with the stats, after the callback.
class StatsHandler : public RecordReplyHandler<protocol::GetStatsAck, const StatsVO&> {
public:
    // Reads one gates block from `start`; returns the gates in reply order and the position after the block. Sets
    // the key total to the block's enabled keyholes.
    static std::pair<std::vector<GateSummaryValueObject>, size_t> readGatesData(const platform::GameMessage& message,
                                                                                size_t start);
    // The gate records of a read block; the key total becomes their keys.
    static std::vector<GateSummaryValueObject> gateObjects(const std::vector<sync::Gate>& gates);

protected:
    void received(Reply reply) override;
};

} // namespace zarrow
