#pragma once

#include "platform/object/XmlElement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarrow {

// A record that cannot be read or replayed; the message says what is wrong with it (without the file's name).
class LevelRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A level played headless, as a file: the level file itself, the runner's settings that make the play repeat, and
// one "serialized-command" element per instruction that changed something, each with the frame it ran in.
//
//   <level-record version="1" dt="0.016666666666666666" startFrames="30" modelRandomStart="0" runtimeSeed="1">
//     <level>hex of the level file</level>
//     <stock booster="hammer" count="3"/>
//     <serialized-command frame="31" elapsedTime="0" type="swap" xGridA="1" ...>
//       <snapshot .../><sub-commands>...</sub-commands>
//     </serialized-command>
//     <end frame="812" result="won"/>
//   </level-record>
class LevelRecord {
public:
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;
    static constexpr size_t MAX_LEVEL_BYTES = 1u << 20;
    // Frames of one play: an hour at 60 frames a second.
    static constexpr int32_t MAX_FRAMES = 60 * 60 * 60;
    static constexpr int32_t MAX_STOCK = 9999;

    struct Settings {
        double dt = 1.0 / 60;
        int32_t startFrames = 30;
        uint32_t modelRandomStart = 0;
        uint32_t runtimeSeed = 1;
        // The player's boosters before the level, by booster key.
        std::vector<std::pair<std::string, int32_t>> boosterStock;
    };

    LevelRecord(std::vector<uint8_t> levelFile, Settings settings);
    // Checks the file's frame: the settings, the level's bytes and each step's frame, type, snapshot and records
    // being there. What the snapshots and records say is checked against the level when it is replayed.
    static LevelRecord parse(std::string_view text);

    std::string serialize() const;

    const std::vector<uint8_t>& levelFile() const { return m_levelFile; }
    const Settings& settings() const { return m_settings; }

    // A copy of the instruction's element, run in that frame.
    void addStep(const platform::XmlElement& serializedCommand, int32_t frame);
    size_t steps() const { return m_steps.size(); }
    platform::XmlElement step(size_t index) const { return m_steps[index]; }
    int32_t frame(size_t index) const;

    // How the play ended, after its last step: in which frame the view heard the result, and the result ("won",
    // "lost", or "goalReached" for a loss on the score alone). A record cut short has none.
    struct End {
        int32_t frame = 0;
        std::string result;
    };
    void setEnd(End end);
    const std::optional<End>& end() const { return m_end; }

private:
    LevelRecord();
    void writeHeader();

    platform::XmlDocument m_document;
    std::vector<uint8_t> m_levelFile;
    Settings m_settings;
    std::vector<platform::XmlElement> m_steps;
    std::optional<End> m_end;
};

} // namespace zarrow
