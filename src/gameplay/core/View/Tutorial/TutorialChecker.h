#pragma once

#include "platform/object/XmlElement.h"

#include <string>
#include <vector>

namespace zarrow::platform {
class XmlDocument;
}

namespace zarrow {

// Faults of a tutorial description that would leave a tutorial unshowable, stuck on screen or holding the end of
// the level. The content build rejects a description with any; at run time such an entry is skipped and logged.
class TutorialChecker {
public:
    struct Fault {
        std::string file;
        std::string tutorial;
        std::string fault;
        // "file: tutorial 'id': fault"
        std::string message() const;
    };

    // The faults of one tutorial element, in a fixed order.
    static std::vector<std::string> check(const platform::XmlElement& tutorial);
    // The faults of every tutorial of a description.
    static std::vector<Fault> checkDocument(const platform::XmlDocument& description, const std::string& file);
};

} // namespace zarrow
