/*
 * Loads the stored frames into a map from message type to raw bytes, reading one type and one hex
 * text per line and skipping blank lines and those starting with #.
 */
#pragma once

// The frames the 1.65 build wrote (tests/data/protocol/frames-1.65.txt), by message type.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zarrow::test {

using Bytes = std::vector<uint8_t>;

inline std::map<std::string, Bytes> previousBuildFrames() {
    const char* root = std::getenv("ZARROW_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/protocol/frames-1.65.txt");
    std::map<std::string, Bytes> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string type, hex;
        fields >> type >> hex;
        Bytes bytes;
        // Two hex digits make one byte: 0a1f becomes 10 and 31. Writing k + 1 on the left avoids
        // subtracting from the size of an empty text.
        for (size_t k = 0; k + 1 < hex.size(); k += 2) bytes.push_back(uint8_t(std::stoi(hex.substr(k, 2), nullptr, 16)));
        out[type] = bytes;
    }
    return out;
}

} // namespace zarrow::test
