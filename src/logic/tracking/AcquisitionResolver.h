#pragma once

#include <map>
#include <string>

namespace zarrow {

// Where the player came from, as the application's launch parameters tell it. A device build has none.
class AcquisitionResolver {
public:
    using Parameters = std::map<std::string, std::string>;

    static std::string getAcquisitionChannel();
    static std::string getAcquisitionChannel(const Parameters& launchParameters);
};

} // namespace zarrow
