/*
 * Parses an atlas manifest line by line into settings and a list of art entries, and builds page
 * file names from its patterns. Each line is split into a head word, key=value words and plain
 * words; a head that is no known setting is taken as a recipe name. Errors are thrown as
 * std::runtime_error, with the line number where one line is to blame.
 */
#include "AtlasManifest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace zarrow::content {

AtlasManifest AtlasManifest::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("Cannot read atlas manifest " + path);
    }
    AtlasManifest m;
    // The atlas is named after the manifest's folder, not its file: art/obstacles/list.txt gives
    // "obstacles".
    m.name = std::filesystem::path(path).parent_path().filename().string();
    const std::string dir = std::filesystem::path(path).parent_path().string();
    int32_t group = 0;
    std::string line;
    int32_t lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo);
        // The cut is made before the words are split, so a value cannot contain '#'.
        if (const size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) {
            continue;
        }
        std::map<std::string, std::string> values;
        std::vector<std::string> plain;
        for (std::string w; words >> w;) {
            // Only the first '=' splits, so a=b=c gives key a with value b=c. A repeated key keeps
            // its last value.
            if (const size_t eq = w.find('='); eq != std::string::npos) {
                values[w.substr(0, eq)] = w.substr(eq + 1);
            } else {
                plain.push_back(w);
            }
        }
        auto setting = [&](const char* what) -> std::string {
            if (plain.size() != 1 || !values.empty()) {
                throw std::runtime_error(where + ": " + what + " takes one value");
            }
            return plain[0];
        };
        // A missing key makes at() throw std::out_of_range, and text without a number makes stoi
        // or stod throw std::invalid_argument. The runtime_errors thrown inside pass both handlers
        // unchanged.
        try {
            if (head == "atlas") {
                m.xmlPattern = values.at("xml");
                m.imagePattern = values.at("image");
            } else if (head == "max-size") {
                m.maxSize = std::stoi(setting("max-size"));
            } else if (head == "padding") {
                m.padding = std::stoi(setting("padding"));
            } else if (head == "scale") {
                m.scale = std::stod(setting("scale"));
            } else if (head == "pages") {
                m.requiredPages = std::stoi(setting("pages"));
            } else if (head == "group") {
                group = std::stoi(setting("group"));
            } else {
                if (!plain.empty()) {
                    throw std::runtime_error(where + ": expected key=value, got " + plain[0]);
                }
                // Set after parsing, so it replaces a dir= written on the line.
                values["dir"] = dir;
                // The recipe name is not looked up here. The entry takes the group in force at
                // this line; later group lines leave it alone.
                m.entries.push_back({RecipeArgs(head, std::move(values), where), group});
            }
        } catch (const std::out_of_range&) {
            throw std::runtime_error(where + ": atlas needs xml= and image=");
        } catch (const std::invalid_argument&) {
            throw std::runtime_error(where + ": not a number");
        }
    }
    if (m.xmlPattern.empty()) {
        throw std::runtime_error(path + ": no atlas line");
    }
    // Checked after the last line, so settings may come in any order.
    if (m.maxSize < 64 || m.padding < 0 || m.scale <= 0) {
        throw std::runtime_error(path + ": bad settings");
    }
    return m;
}

std::string AtlasManifest::pageFile(const std::string& pattern, int32_t page) {
    std::string out = pattern;
    // 6 is the length of "{page}". Only the first one is replaced, and a pattern without it gives
    // the same name for every page.
    if (const size_t at = out.find("{page}"); at != std::string::npos) {
        out.replace(at, 6, std::to_string(page));
    }
    return out;
}

} // namespace zarrow::content
