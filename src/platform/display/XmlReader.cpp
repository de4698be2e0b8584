/*
 * Turns faults in XML text and attributes into ResourceError, so callers handle one exception
 * type. The number() and integer() forms without a fallback do the checking; the fallback forms
 * only test for presence and then call them. Messages locate the element through where().
 */
#include "platform/display/XmlReader.h"

#include "platform/display/ResourceError.h"
#include "platform/object/Xml.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zarrow::platform {

XmlDocument XmlReader::parse(std::string_view text, const std::string& source) {
    try {
        return XmlDocument::parse(text, source);
    } catch (const XmlError& e) {
        std::string message = e.what();
        // ResourceError gets the source separately, so a leading copy is cut: with source "a.xml",
        // "a.xml: bad tag" loses 5 + 2 characters and becomes "bad tag".
        if (message.rfind(source + ": ", 0) == 0) message.erase(0, source.size() + 2);
        throw ResourceError(source, message);
    }
}

std::string XmlReader::where(const XmlElement& node) {
    size_t index = 0;
    for (const XmlElement& n : node.parent().children(node.name())) {
        if (n == node) break;
        ++index;
    }
    return "<" + std::string(node.name()) + "> #" + std::to_string(index + 1);
}

namespace {
bool parseDouble(const char* text, double& out) {
    if (!text || !*text) return false;
    // strtod sets errno on failure but does not clear it on success, so an old ERANGE would reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // Refuses "12px" (text left over), "1e999" (ERANGE) and "inf" or "nan", which strtod itself
    // accepts; "12 " passes.
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}
} // namespace

double XmlReader::number(const XmlElement& node, const char* attribute, const std::string& source) {
    const auto a = node.findAttribute(attribute);
    if (!a) throw ResourceError(source, where(node) + " has no attribute " + attribute);
    const std::string value(*a);
    double v = 0;
    if (!parseDouble(value.c_str(), v)) {
        throw ResourceError(source, where(node) + " attribute " + attribute + " is not a number: \"" +
                                        value.substr(0, 40) + "\"");
    }
    return v;
}

double XmlReader::number(const XmlElement& node, const char* attribute, double fallback, const std::string& source) {
    // The fallback covers absence only; an attribute that is present but malformed still throws.
    if (!node.hasAttribute(attribute)) return fallback;
    return number(node, attribute, source);
}

int32_t XmlReader::integer(const XmlElement& node, const char* attribute, int32_t min, int32_t max,
                           const std::string& source) {
    double v = number(node, attribute, source);
    // Compared as doubles before the cast, since converting an out-of-range double to int32_t is
    // undefined. With 0 to 10, "3.0" gives 3, while "3.5" and "11" throw.
    if (v != std::floor(v) || v < min || v > max) {
        throw ResourceError(source, where(node) + " attribute " + attribute + " must be a whole number from " +
                                        std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int32_t>(v);
}

int32_t XmlReader::integer(const XmlElement& node, const char* attribute, int32_t min, int32_t max,
                           int32_t fallback, const std::string& source) {
    if (!node.hasAttribute(attribute)) return fallback;
    return integer(node, attribute, min, max, source);
}

} // namespace zarrow::platform
