#pragma once

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

// A level's view of a picture puzzle: which picture, cut into rows × cols pieces, and how many pieces the player
// holds before this level's reward. The saved board is not part of the record yet.
class PuzzleVO {
public:
    // From a level's `puzzle` element; null for a null element. `pieceOffset` is added to `enabled`.
    static std::shared_ptr<PuzzleVO> fromXML(const platform::XmlElement& puzzle, int32_t pieceOffset = 0);

    const std::string& id() const { return m_id; }
    // The picture's content path, expanded for the device when the record is built.
    const std::string& picture() const { return m_picture; }
    int32_t rows() const { return m_rows; }
    int32_t cols() const { return m_cols; }
    int32_t total() const { return m_rows * m_cols; }
    int32_t enabled() const { return m_enabled; }
    const std::string& caption() const { return m_caption; }

private:
    std::string m_id;
    std::string m_picture;
    int32_t m_rows = 0;
    int32_t m_cols = 0;
    int32_t m_enabled = 0;
    std::string m_caption;
};

} // namespace zarrow
