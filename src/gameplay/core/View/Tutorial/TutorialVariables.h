#pragma once

#include "platform/object/XmlElement.h"

#include <map>
#include <memory>
#include <string>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// A tutorial's variables, set by its bomb-created trigger just before it displays: "${tutorialPosition}" (the side
// away from the new bomb) and "${piece}" (the bomb's piece view, which arrows and highlights follow).
class TutorialVariables {
public:
    static inline const std::string POSITION = "${tutorialPosition}";
    static inline const std::string PIECE = "${piece}";

    // A value with a "$" anywhere names a variable (the whole value, braces included); others pass unchanged. An
    // unset variable reads as empty.
    std::string resolve(const std::string& value) const;
    std::string attribute(const platform::XmlElement& element, const char* name) const {
        return resolve(element.attribute(name));
    }
    void set(const std::string& name, std::string value) { m_texts[name] = std::move(value); }
    void setPiece(std::weak_ptr<platform::DisplayObject> piece) { m_piece = std::move(piece); }
    std::shared_ptr<platform::DisplayObject> piece() const { return m_piece.lock(); }

    // A decimal attribute; absent, empty or not a number gives the fallback.
    static double number(const std::string& text, double fallback);

private:
    std::map<std::string, std::string> m_texts;
    std::weak_ptr<platform::DisplayObject> m_piece;
};

} // namespace zarrow
