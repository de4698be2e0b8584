#pragma once

#include <string>

namespace zarrow {

// The piece types. A piece state holds one of these constants; types are compared by identity.
class JewelType {
public:
    static const JewelType NORMAL;
    static const JewelType NORMAL_MERGE;
    static const JewelType PET;
    static const JewelType BOMB;
    static const JewelType LINE_BOMB;
    static const JewelType PAVINA_BOMB;
    static const JewelType CONVERT_TO_BOMB_MATCH_POWERUP;
    static const JewelType CONVERT_TO_SWIPE_MATCH_POWERUP;
    static const JewelType CONVERT_TO_PAVINA_BOMB;

    const std::string& name() const { return m_name; }

    JewelType(const JewelType&) = delete;
    JewelType& operator=(const JewelType&) = delete;

private:
    explicit JewelType(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
};

} // namespace zarrow
