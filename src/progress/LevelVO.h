#pragma once

#include "progress/CountryVO.h"
#include "progress/PregameVO.h"
#include "progress/PuzzleVO.h"
#include "progress/StoryVO.h"

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

// One level of a book as its progress file defines it: index, level file, prize picture set, region, pregame
// data, story or puzzle record, and mode (in the progress file's words: MODE_POTIONS is GameMode::ELIXIRS).
class LevelVO {
public:
    static inline const std::string MODE_NORMAL = "magic";
    static inline const std::string MODE_PETS = "pets";
    static inline const std::string MODE_SCORE = "score";
    static inline const std::string MODE_POTIONS = "potions";

    // Replaces the first "[VERSION]" of `file` and of `prizeAsset` by the content version.
    LevelVO(int32_t index, std::string file, std::string prizeAsset, std::optional<CountryVO> country,
            PregameVO pregame, std::shared_ptr<StoryVO> story, std::shared_ptr<PuzzleVO> puzzle, std::string mode);
    // From a `level` element of a progress file; its region is looked up among the `countries` of the same file.
    static LevelVO fromXML(const platform::XmlElement& level, int32_t extraPuzzlePieces = 0);

    int32_t index() const { return m_index; }
    const std::string& file() const { return m_file; }
    // Still holds "[HRES]"; the last part of the path names the prize object.
    const std::string& prizeAsset() const { return m_prizeAsset; }
    // The level's region; none when no region of the file has the level's countryID.
    const std::optional<CountryVO>& country() const { return m_country; }
    const PregameVO& pregame() const { return m_pregame; }
    const std::shared_ptr<StoryVO>& story() const { return m_story; }
    const std::shared_ptr<PuzzleVO>& puzzle() const { return m_puzzle; }
    const std::string& mode() const { return m_mode; }

private:
    int32_t m_index;
    std::string m_file;
    std::string m_prizeAsset;
    std::optional<CountryVO> m_country;
    PregameVO m_pregame;
    std::shared_ptr<StoryVO> m_story;
    std::shared_ptr<PuzzleVO> m_puzzle;
    std::string m_mode;
};

} // namespace zarrow
