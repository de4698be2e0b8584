#pragma once

#include "platform/object/XmlElement.h"

#include <string>

namespace zarrow {

// A region of a book's map, as a level refers to it.
class CountryVO {
public:
    explicit CountryVO(std::string id) : m_id(std::move(id)) {}
    // From a `country` element.
    static CountryVO fromXML(const platform::XmlElement& country);

    const std::string& id() const { return m_id; }

    bool operator==(const CountryVO&) const = default;

private:
    std::string m_id;
};

} // namespace zarrow
