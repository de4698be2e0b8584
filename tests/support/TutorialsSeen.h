#pragma once

// Marks every tutorial of the shipped books named (the first book's unless told) as already shown, for tests of a level's screen that play as a player
// who has seen them (a fresh account would meet the first levels' tutorials, which wait for taps).

#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "platform/object/XmlElement.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zarrow::test {

inline void markShippedTutorialsShown(const std::filesystem::path& buildDirectory,
                                      const std::vector<std::string>& books = {"Vellumar"}) {
    std::vector<std::string> ids;
    for (const std::string& book : books) {
        std::ifstream in(buildDirectory / "contentAndroid" / "v1.65" / "progress" / "Books" / book / "tutorial.xml",
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.empty()) continue;
        const auto doc = platform::XmlDocument::parse(text, "tutorial.xml");
        for (const auto& t : doc.root().children()) ids.push_back(t.attribute("id"));
    }
    TutorialManager::setShownTutorials(ids);
}

} // namespace zarrow::test
