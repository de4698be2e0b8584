/*
 * Builds a level from its XML element, handing the pregame, story and puzzle children to their own
 * readers and finding the region by id. fromXML ends in the public constructor, which fills in the
 * content version, so paths read from XML are expanded as well.
 */
#include "progress/LevelVO.h"

#include "Constants.h"
#include "foundation/StringUtil.h"
#include "progress/ProgressXml.h"

namespace zarrow {

LevelVO::LevelVO(int32_t index, std::string file, std::string prizeAsset, std::optional<CountryVO> country,
                 PregameVO pregame, std::shared_ptr<StoryVO> story, std::shared_ptr<PuzzleVO> puzzle,
                 std::string mode)
    : m_index(index), m_file(StringUtil::replaceFirstOccurrence(file, "[VERSION]", Constants::VERSION)),
      m_prizeAsset(StringUtil::replaceFirstOccurrence(prizeAsset, "[VERSION]", Constants::VERSION)),
      m_country(std::move(country)), m_pregame(std::move(pregame)), m_story(std::move(story)),
      m_puzzle(std::move(puzzle)), m_mode(std::move(mode)) {}

LevelVO LevelVO::fromXML(const platform::XmlElement& level, int32_t extraPuzzlePieces) {
    const std::string countryID = level.attribute("countryID");
    std::optional<CountryVO> country;
    // The countries element is a child of the level's grandparent, so this lookup depends on how
    // deep the level sits. The first country with the same id wins; without a match the region
    // stays empty and the level is still built.
    const platform::XmlElement countries = level.parent().parent().child("countries");
    for (const platform::XmlElement& candidate : countries.children("country")) {
        if (countryID == candidate.attribute("id")) {
            country = CountryVO::fromXML(candidate);
            break;
        }
    }
    return LevelVO(ProgressXml::number(level.attribute("index")), level.attribute("file"),
                   level.attribute("prizeAsset"), std::move(country),
                   PregameVO::fromXML(level.child("pregame")), StoryVO::fromXML(level.child("story")),
                   PuzzleVO::fromXML(level.child("puzzle"), extraPuzzlePieces), level.attribute("mode"));
}

} // namespace zarrow
