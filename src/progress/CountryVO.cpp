/*
 * Takes the id attribute as a region's whole identity, so equality compares ids.
 */
#include "progress/CountryVO.h"

namespace zarrow {

CountryVO CountryVO::fromXML(const platform::XmlElement& country) {
    return CountryVO(country.attribute("id"));
}

} // namespace zarrow
