#include "progress/CountryVO.h"

namespace zarrow {

CountryVO CountryVO::fromXML(const pugi::xml_node& country) {
    return CountryVO(country.attribute("id").as_string());
}

} // namespace zarrow
