#include "platform/display/XmlReader.h"

#include "platform/display/ResourceError.h"
#include "platform/object/Xml.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zarrow::platform {

void XmlReader::parse(pugi::xml_document& doc, std::string_view text, const std::string& source) {
    try {
        doc = Xml::parse(text, source);
    } catch (const XmlError& e) {
        std::string message = e.what();
        if (message.rfind(source + ": ", 0) == 0) message.erase(0, source.size() + 2);
        throw ResourceError(source, message);
    }
}

std::string XmlReader::where(const pugi::xml_node& node) {
    size_t index = 0;
    for (pugi::xml_node n = node.previous_sibling(node.name()); n; n = n.previous_sibling(node.name())) ++index;
    return std::string("<") + node.name() + "> #" + std::to_string(index + 1);
}

namespace {
bool parseDouble(const char* text, double& out) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}
} // namespace

double XmlReader::number(const pugi::xml_node& node, const char* attribute, const std::string& source) {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) throw ResourceError(source, where(node) + " has no attribute " + attribute);
    double v = 0;
    if (!parseDouble(a.value(), v)) {
        throw ResourceError(source, where(node) + " attribute " + attribute + " is not a number: \"" +
                                        std::string(a.value()).substr(0, 40) + "\"");
    }
    return v;
}

double XmlReader::number(const pugi::xml_node& node, const char* attribute, double fallback,
                         const std::string& source) {
    if (!node.attribute(attribute)) return fallback;
    return number(node, attribute, source);
}

int32_t XmlReader::integer(const pugi::xml_node& node, const char* attribute, int32_t min, int32_t max,
                           const std::string& source) {
    double v = number(node, attribute, source);
    if (v != std::floor(v) || v < min || v > max) {
        throw ResourceError(source, where(node) + " attribute " + attribute + " must be a whole number from " +
                                        std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int32_t>(v);
}

int32_t XmlReader::integer(const pugi::xml_node& node, const char* attribute, int32_t min, int32_t max,
                           int32_t fallback, const std::string& source) {
    if (!node.attribute(attribute)) return fallback;
    return integer(node, attribute, min, max, source);
}

} // namespace zarrow::platform
