/*
 * Holds a recorded play as an XML document and converts it to and from text. A record starts
 * either from a level file and settings, which write the header at once, or from parse, which
 * checks existing text and fills the members from it. The document is what serialize writes, while
 * the other members hold the same content in a form that is quick to read. addStep and setEnd
 * therefore have to update both sides, or the text and the accessors would disagree.
 */
#include "replay/LevelRecord.h"

#include "gameplay/core/Controller/SerializedCommandsManager.h"
#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/util/BoosterType.h"
#include "platform/object/Xml.h"

#include <charconv>
#include <limits>

namespace zarrow {

namespace {

constexpr std::string_view ROOT = "level-record";
constexpr std::string_view VERSION = "1";
constexpr char HEX[] = "0123456789abcdef";

// The target is passed by value, yet the copy lands in its document, because an XmlElement acts as
// a handle to a node. Children are copied depth first and keep their order, which the replay's
// comparison depends on.
void copyElement(const platform::XmlElement& from, platform::XmlElement to) {
    for (const auto& [name, value] : from.attributes()) to.setAttribute(name, value);
    if (const std::string text = from.text(); !text.empty()) to.setText(text);
    for (const platform::XmlElement& child : from.children()) copyElement(child, to.appendChild(child.name()));
}

// Writes two lower-case digits per byte, high half first: 63 gives 3 (63 >> 4) and 15 (63 & 15),
// so "3f".
std::string toHex(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text += HEX[b >> 4];
        text += HEX[b & 15];
    }
    return text;
}

// Returns -1 for a character that is no digit, which fromHex turns into an error. Upper case is
// read too, though toHex writes lower case.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reverses toHex. Both length checks come before the reserve, so the text cannot make it allocate
// more than MAX_LEVEL_BYTES. Empty text gives an empty level without an error.
std::vector<uint8_t> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) throw LevelRecordError("the level's bytes are cut short");
    if (text.size() / 2 > LevelRecord::MAX_LEVEL_BYTES)
        throw LevelRecordError("the level holds more than " + std::to_string(LevelRecord::MAX_LEVEL_BYTES) + " bytes");
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        // The position counts characters of the text, not bytes of the level: a bad digit in the
        // third byte is reported at 4.
        if (hi < 0 || lo < 0) throw LevelRecordError("the level's bytes are not hexadecimal at " + std::to_string(i));
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

uint32_t uintAttribute(const platform::XmlElement& element, std::string_view name) {
    const std::string text = ModelXml::textAttribute(element, name);
    uint64_t value = 0;
    // Parsing into 64 bits lets a value just past the range, such as 4294967296, be read whole and
    // refused by the limit below. The end pointer catches trailing characters: "12x" fails
    // although 12 was read.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() ||
        value > std::numeric_limits<uint32_t>::max())
        ModelXml::fail(element, "attribute \"" + std::string(name) + "\" is not a 32-bit count");
    return static_cast<uint32_t>(value);
}

} // namespace

LevelRecord::LevelRecord() = default;

LevelRecord::LevelRecord(std::vector<uint8_t> levelFile, Settings settings)
    : m_levelFile(std::move(levelFile)), m_settings(std::move(settings)) {
    writeHeader();
}

// Reads m_levelFile and m_settings, so the constructor calls it once both are set. It creates the
// root that addStep and setEnd append to; parse does without it, since a parsed document brings
// its own root.
void LevelRecord::writeHeader() {
    platform::XmlElement root = m_document.createRoot(ROOT);
    root.setAttribute("version", VERSION);
    ModelXml::setNumber(root, "dt", m_settings.dt);
    ModelXml::setInt(root, "startFrames", m_settings.startFrames);
    ModelXml::setInt(root, "modelRandomStart", m_settings.modelRandomStart);
    ModelXml::setInt(root, "runtimeSeed", m_settings.runtimeSeed);
    root.appendChild("level").setText(toHex(m_levelFile));
    for (const auto& [booster, count] : m_settings.boosterStock) {
        platform::XmlElement stock = root.appendChild("stock");
        stock.setAttribute("booster", booster);
        ModelXml::setInt(stock, "count", count);
    }
}

LevelRecord LevelRecord::parse(std::string_view text) {
    if (text.size() > MAX_FILE_BYTES)
        throw LevelRecordError("larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
    LevelRecord record;
    try {
        record.m_document = platform::XmlDocument::parse(text, "record");
    } catch (const platform::XmlError& error) {
        throw LevelRecordError(std::string("not a record: ") + error.what());
    }
    const platform::XmlElement root = record.m_document.root();
    // A ModelXmlError from the attribute helpers leaves as a LevelRecordError, so callers have one
    // type to catch. A LevelRecordError thrown inside the block passes that handler unchanged.
    try {
        if (root.name() != ROOT) throw LevelRecordError("not a record: the root element is <" + std::string(root.name()) + ">");
        if (root.attribute("version") != VERSION)
            throw LevelRecordError("a record of version \"" + root.attribute("version") + "\", not " + std::string(VERSION));
        Settings& s = record.m_settings;
        s.dt = ModelXml::numberAttribute(root, "dt");
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well.
        if (!(s.dt > 0 && s.dt <= 1)) ModelXml::fail(root, "the frame step is not above 0 and at most 1 second");
        s.startFrames = ModelXml::intAttribute(root, "startFrames", 0, MAX_FRAMES);
        s.modelRandomStart = uintAttribute(root, "modelRandomStart");
        s.runtimeSeed = uintAttribute(root, "runtimeSeed");
        record.m_levelFile = fromHex(ModelXml::requiredChild(root, "level").text());
        for (const platform::XmlElement& stock : root.children("stock")) {
            std::string booster = ModelXml::textAttribute(stock, "booster");
            try {
                // Looked up only to refuse an unknown key; the settings keep the key's text.
                BoosterType::fromXML(booster);
            } catch (const UnknownBoosterError& error) {
                ModelXml::fail(stock, error.what());
            }
            s.boosterStock.emplace_back(std::move(booster), ModelXml::intAttribute(stock, "count", 0, MAX_STOCK));
        }
        // Lower bound for the next frame. Steps in frames 31, 31 and 40 pass, while 30 after 31 is
        // refused; the end may not come before the last step either.
        int32_t previous = 0;
        for (const platform::XmlElement& step : root.children(SerializedCommandsManager::ELEMENT)) {
            const std::string at = "step " + std::to_string(record.m_steps.size() + 1) + ": ";
            try {
                const int32_t frame = ModelXml::intAttribute(step, "frame", previous, MAX_FRAMES);
                // The results of these four calls are dropped: they are made to throw when
                // something is absent, so the replay can ask for these parts without testing for
                // them.
                ModelXml::textAttribute(step, "type");
                ModelXml::numberAttribute(step, "elapsedTime");
                ModelXml::requiredChild(step, "snapshot");
                ModelXml::requiredChild(step, "sub-commands");
                previous = frame;
            } catch (const ModelXmlError& error) {
                throw LevelRecordError(at + error.what());
            }
            record.m_steps.push_back(step);
        }
        // A missing end is valid and leaves m_end empty.
        if (const platform::XmlElement end = root.child("end")) {
            End e{ModelXml::intAttribute(end, "frame", previous, MAX_FRAMES), ModelXml::textAttribute(end, "result")};
            if (e.result != "won" && e.result != "lost" && e.result != "goalReached")
                ModelXml::fail(end, "no result \"" + e.result.substr(0, 40) + "\"");
            record.m_end = std::move(e);
        }
    } catch (const ModelXmlError& error) {
        throw LevelRecordError(error.what());
    }
    return record;
}

std::string LevelRecord::serialize() const { return m_document.serialize(); }

// The step goes into the document and its handle into m_steps, at the same position in both, so
// step(i) and frame(i) follow the order of the calls.
void LevelRecord::addStep(const platform::XmlElement& serializedCommand, int32_t frame) {
    platform::XmlElement step = m_document.root().appendChild(SerializedCommandsManager::ELEMENT);
    ModelXml::setInt(step, "frame", frame);
    copyElement(serializedCommand, step);
    m_steps.push_back(step);
}

void LevelRecord::setEnd(End end) {
    // An existing end element is reused, so a second call replaces the first result and does not
    // add another element.
    platform::XmlElement element = m_document.root().child("end");
    if (!element) element = m_document.root().appendChild("end");
    ModelXml::setInt(element, "frame", end.frame);
    element.setAttribute("result", end.result);
    m_end = std::move(end);
}

// The index is not checked; it must be below steps().
int32_t LevelRecord::frame(size_t index) const { return m_steps[index].attributeInt("frame"); }

} // namespace zarrow
