/*
 * Reads a pregame element child by child into plain values. The score and the limit stay text, the
 * three boosters become flags through one helper, and the mode's goal is turned into a number.
 */
#include "progress/PregameVO.h"

#include "progress/ProgressXml.h"

#include <algorithm>
#include <cctype>

namespace zarrow {

namespace {

// Letter case is ignored, so "Enabled" counts as true, while other words such as "true" or "1"
// give false.
bool enabled(const platform::XmlElement& pregame, const char* child) {
    std::string text = ProgressXml::childText(pregame, child);
    // The unsigned char parameter matters: std::tolower is undefined for most negative values,
    // which a plain char outside ASCII may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "enabled";
}

} // namespace

PregameVO::PregameVO(std::string score, std::string loseCondition, std::string loseLimit, bool booster1,
                     bool booster2, bool booster3, std::string mode, int32_t modeGoal)
    : m_score(std::move(score)), m_loseCondition(std::move(loseCondition)), m_loseLimit(std::move(loseLimit)),
      m_booster1(booster1), m_booster2(booster2), m_booster3(booster3), m_mode(std::move(mode)),
      m_modeGoal(modeGoal) {}

PregameVO PregameVO::fromXML(const platform::XmlElement& pregame) {
    return PregameVO(ProgressXml::childText(pregame, "score"), ProgressXml::childText(pregame, "loseCondition"),
                     ProgressXml::childText(pregame, "loseLimit"), enabled(pregame, "booster1"),
                     enabled(pregame, "booster2"), enabled(pregame, "booster3"),
                     ProgressXml::childText(pregame, "mode"),
                     ProgressXml::leadingInteger(ProgressXml::childText(pregame, "modeGoal")));
}

} // namespace zarrow
