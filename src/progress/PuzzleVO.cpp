#include "progress/PuzzleVO.h"

#include "progress/ProgressContent.h"
#include "progress/ProgressXml.h"

namespace zarrow {

std::shared_ptr<PuzzleVO> PuzzleVO::fromXML(const platform::XmlElement& puzzle, int32_t pieceOffset) {
    if (!puzzle) return nullptr;
    auto record = std::make_shared<PuzzleVO>();
    auto number = [&puzzle](const char* name) { return ProgressXml::number(puzzle.attribute(name)); };
    record->m_id = puzzle.attribute("id");
    record->m_picture = ProgressContent::i().expandExtended(puzzle.attribute("picture"));
    record->m_rows = number("rows");
    record->m_cols = number("cols");
    record->m_enabled = number("enabled") + pieceOffset;
    record->m_caption = ProgressXml::childText(puzzle, "caption");
    return record;
}

} // namespace zarrow
