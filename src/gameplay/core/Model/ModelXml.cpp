/*
 * Reads and writes typed values as XML attribute text. Readers fetch the text through
 * attributeText, parse the whole of it and report a fault through fail, which throws with a short
 * description of the element. Integers, points and integer lists share checkedInt, so they follow
 * the same syntax and range rules. Each setter writes a form that the matching reader has to
 * accept, so the two must be changed together.
 */
#include "gameplay/core/Model/ModelXml.h"

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <charconv>
#include <system_error>

namespace zarrow {

namespace {

// Limits how much attribute text is quoted in an error message, so that a huge value does not
// produce a huge message.
constexpr size_t DESCRIBED_LENGTH = 80;

// Whole base-10 integer, nothing before or after it.
bool parseInt(std::string_view text, int64_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars skips no leading space, takes no plus sign and stops at the first character that
    // does not fit. For "12a" it reads 12 and leaves ptr at the "a", short of end, so the text is
    // refused.
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The view refers to text held by the element, so use it while the element's attribute is
// unchanged. Dereferencing is fine after the check because fail does not return.
std::string_view attributeText(const platform::XmlElement& element, std::string_view name) {
    std::optional<std::string_view> text = element.findAttribute(name);
    if (!text) ModelXml::fail(element, "no attribute \"" + std::string(name) + "\"");
    return *text;
}

int32_t checkedInt(const platform::XmlElement& element, std::string_view name, std::string_view text, int32_t min,
                   int32_t max) {
    // Parsed in 64 bits so that a number too big for int32_t is reported as out of range with its
    // value: 3000000000 gives "outside", not "not a whole number". After the range check the cast
    // loses nothing.
    int64_t value = 0;
    if (!parseInt(text, value))
        ModelXml::fail(element, "attribute \"" + std::string(name) + "\" is not a whole number: \"" +
                                    std::string(text.substr(0, DESCRIBED_LENGTH)) + "\"");
    if (value < min || value > max)
        ModelXml::fail(element, "attribute \"" + std::string(name) + "\" is " + std::to_string(value) +
                                    ", outside " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int32_t>(value);
}

} // namespace

int32_t ModelXml::intAttribute(const platform::XmlElement& element, std::string_view name, int32_t min, int32_t max) {
    return checkedInt(element, name, attributeText(element, name), min, max);
}

double ModelXml::numberAttribute(const platform::XmlElement& element, std::string_view name) {
    const std::string_view text = attributeText(element, name);
    double value = 0;
    // Parsing does not depend on the locale: the decimal separator is a point everywhere. As with
    // integers, ptr must reach the end of the text.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
        fail(element, "attribute \"" + std::string(name) + "\" is not a number: \"" +
                          std::string(text.substr(0, DESCRIBED_LENGTH)) + "\"");
    return value;
}

// The comparison is exact, so "True" or " 1" throws.
bool ModelXml::flagAttribute(const platform::XmlElement& element, std::string_view name) {
    const std::string_view text = attributeText(element, name);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    fail(element, "attribute \"" + std::string(name) + "\" is not a flag: \"" +
                      std::string(text.substr(0, DESCRIBED_LENGTH)) + "\"");
}

// The fallback covers a missing attribute only; one that is present but malformed still throws.
bool ModelXml::flagAttribute(const platform::XmlElement& element, std::string_view name, bool fallback) {
    return element.hasAttribute(name) ? flagAttribute(element, name) : fallback;
}

std::string ModelXml::textAttribute(const platform::XmlElement& element, std::string_view name) {
    return std::string(attributeText(element, name));
}

GridPoint ModelXml::pointAttribute(const platform::XmlElement& element, std::string_view name) {
    const std::string_view text = attributeText(element, name);
    // Splits at the first comma and leaves the rest to checkedInt. "3,4,5" becomes "3" and "4,5",
    // and the second part is refused; so is the empty part of "3,".
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        fail(element, "attribute \"" + std::string(name) + "\" is not a point: \"" +
                          std::string(text.substr(0, DESCRIBED_LENGTH)) + "\"");
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    return {checkedInt(element, name, text.substr(0, comma), lo, hi),
            checkedInt(element, name, text.substr(comma + 1), lo, hi)};
}

std::vector<int32_t> ModelXml::intListAttribute(const platform::XmlElement& element, std::string_view name) {
    const std::string_view text = attributeText(element, name);
    std::vector<int32_t> values;
    if (text.empty()) return values;
    size_t start = 0;
    // For "5,12" the first pass takes "5" and moves start to 2, the second finds no comma, takes
    // "12" and returns. A doubled or trailing comma yields an empty part, which checkedInt
    // refuses.
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        values.push_back(checkedInt(element, name, part, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max()));
        if (comma == std::string_view::npos) return values;
        start = comma + 1;
    }
}

platform::XmlElement ModelXml::requiredChild(const platform::XmlElement& element, std::string_view name) {
    platform::XmlElement child = element.child(name);
    if (!child) fail(element, "no \"" + std::string(name) + "\" element");
    return child;
}

void ModelXml::setInt(platform::XmlElement element, std::string_view name, int64_t value) {
    element.setAttribute(name, std::to_string(value));
}

void ModelXml::setNumber(platform::XmlElement element, std::string_view name, double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out and
    // ec needs no check. to_chars writes no terminating zero, hence the length taken from ptr.
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    element.setAttribute(name, std::string_view(buffer, static_cast<size_t>(ptr - buffer)));
}

void ModelXml::setFlag(platform::XmlElement element, std::string_view name, bool value) {
    element.setAttribute(name, value ? "1" : "0");
}

void ModelXml::setPoint(platform::XmlElement element, std::string_view name, const GridPoint& point) {
    // pointToString has to keep giving the "x,y" form that pointAttribute parses.
    element.setAttribute(name, ModelCommand::pointToString(point));
}

// An empty vector writes "", which intListAttribute reads back as an empty list.
void ModelXml::setIntList(platform::XmlElement element, std::string_view name, const std::vector<int32_t>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(values[i]);
    }
    element.setAttribute(name, text);
}

std::string ModelXml::describe(const platform::XmlElement& element) {
    std::string text = "<" + std::string(element.name());
    for (const auto& [name, value] : element.attributes()) {
        text += " " + name + "=\"" + value + "\"";
        // Checked after each attribute, so a long value ends the loop early. The cut text is 80
        // characters plus the closing "...>"; a name without attributes is not cut.
        if (text.size() > DESCRIBED_LENGTH) return text.substr(0, DESCRIBED_LENGTH) + "...>";
    }
    return text + ">";
}

// Must throw on every path: attributeText dereferences its optional and flagAttribute ends without
// a return on the strength of it.
void ModelXml::fail(const platform::XmlElement& element, const std::string& fault) {
    throw ModelXmlError(describe(element) + ": " + fault);
}

} // namespace zarrow
