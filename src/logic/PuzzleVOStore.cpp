// A puzzle record's board is kept by the account: its load and save go through the logic facade, a layer above the
// record itself.
#include "progress/PuzzleVO.h"

#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"

namespace zarrow {

void PuzzleVO::load(std::function<void()> onComplete) {
    m_onLoaded = std::move(onComplete);
    LogicFacade* facade = LogicServices::i().playerIO();
    if (!facade) {
        build(platform::ObjectValue::array());
        return;
    }
    facade->getPuzzles(LogicServices::i().book(), [this](const platform::ObjectValue& saved) { build(saved); });
}

void PuzzleVO::save(std::function<void()> onComplete) {
    LogicFacade* facade = LogicServices::i().playerIO();
    if (!facade) {
        if (onComplete) onComplete();
        return;
    }
    facade->setPuzzleUpdate(LogicServices::i().book(), m_id, m_rows, m_cols, m_enabled, boardText(m_board),
                            std::move(onComplete));
}

} // namespace zarrow
