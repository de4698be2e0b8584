#pragma once

#include <cmath>
#include <string>

namespace zarrow {

// A frame given by 1-based number or by label. A text of digits counts as a number; 0, NaN and an empty text count
// as no frame.
class FrameSelector {
public:
    FrameSelector(int32_t n) : m_number(n) {}               // NOLINT
    FrameSelector(double n) : m_number(n) {}                // NOLINT
    FrameSelector(const char* label) : FrameSelector(std::string(label ? label : "")) {} // NOLINT
    FrameSelector(std::string label) {                      // NOLINT
        if (!label.empty() && label.find_first_not_of("0123456789") == std::string::npos) {
            m_number = std::stod(label);
        } else {
            m_isLabel = !label.empty();
            m_label = std::move(label);
        }
    }

    bool isLabel() const { return m_isLabel; }
    bool isNone() const { return m_isLabel ? m_label.empty() : (m_number == 0 || std::isnan(m_number)); }
    double number() const { return m_number; }
    const std::string& label() const { return m_label; }

private:
    double m_number = 0;
    bool m_isLabel = false;
    std::string m_label;
};

} // namespace zarrow
