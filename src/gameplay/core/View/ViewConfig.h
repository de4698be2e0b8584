#pragma once

namespace zarrow::platform {
class XmlElement;
}

namespace zarrow {

// The view configuration: the timings of the piece animations and the size of the swipe hot spot, read once per
// level view before any piece view or tile input exists.
class ViewConfig {
public:
    static inline const char* const ITEM = "viewXML";

    // Reads the loaded "viewXML" item. An unreadable file, or a missing or malformed value, is logged by name and the
    // value in force (the built-in one at first) holds; without the item every value in force holds.
    static void config();
    // The same from the document's root element ("view-config").
    static void config(const platform::XmlElement& root, const char* source = ITEM);
};

} // namespace zarrow
