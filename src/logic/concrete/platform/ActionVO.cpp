/*
 * Fills a story row from the attributes of one XML element, taking the texts as they stand and 0
 * as the fallback id.
 */
#include "logic/concrete/platform/ActionVO.h"

#include "platform/object/XmlElement.h"

namespace zarrow {

ActionVO ActionVO::fromXML(const platform::XmlElement& row) {
    ActionVO vo;
    vo.index = row.attributeInt("id", 0);
    vo.action = row.attribute("action");
    vo.objType = row.attribute("objType");
    vo.title = row.attribute("title");
    vo.description = row.attribute("description");
    vo.image = row.attribute("image");
    return vo;
}

} // namespace zarrow
