// zarrow-font --manifest content/fonts/fonts.txt --out DIR: bakes the game's bitmap fonts (BMFont XML + PNG).
//
// Manifest lines (values may be quoted):
//   pack xml=fonts.xml image=fonts.png                       starts a pack; the fonts below share its page
//   font face="Elan Book" size=54 file=/usr/share/fonts/... chars=latin [outline=3]
#include "FontBaker.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

using namespace zarrow::content;

namespace {

// Splits key=value pairs: face="Elan Book" size=54 gives face and size, with the quotes removed. A
// repeated key keeps its last value, and `where` only prefixes the error messages.
std::map<std::string, std::string> words(const std::string& line, const std::string& where) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        // Reached when the line ends in spaces.
        if (i >= line.size()) break;
        const size_t eq = line.find('=', i);
        const size_t space = line.find(' ', i);
        // The equals sign must come before the next space, so a bare word is refused, and so is
        // "size = 54".
        if (eq == std::string::npos || (space != std::string::npos && space < eq)) {
            throw std::runtime_error(where + ": expected key=value");
        }
        const std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            // A quoted value may hold spaces and ends at the next quote; there is no escape for a
            // quote inside it.
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                throw std::runtime_error(where + ": unclosed quote");
            }
            value = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            const size_t end = line.find(' ', i);
            value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
        }
        out[key] = value;
    }
    return out;
}

// Reads the packs in file order, with each font line joining the latest pack. Any bad line stops
// the whole read with its file and line number.
std::vector<FontPack> readManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("Cannot read font manifest " + path);
    }
    std::vector<FontPack> packs;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo);
        // Cuts the comment before any parsing, so a # ends the line even between quotes.
        if (const size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) {
            continue;
        }
        const size_t space = line.find(' ', start);
        // With no space after the first word, the length wraps to a huge value and substr stops at
        // the end of the line.
        const std::string head = line.substr(start, space - start);
        const auto w = words(space == std::string::npos ? "" : line.substr(space), where);
        // at() reports a missing key as out_of_range and stoi() reports text as invalid_argument;
        // both are turned into messages with the line number. The runtime_errors thrown inside
        // belong to neither type and pass through unchanged.
        try {
            if (head == "pack") {
                packs.push_back({w.at("xml"), w.at("image"), {}});
            } else if (head == "font") {
                if (packs.empty()) {
                    throw std::runtime_error(where + ": font before any pack");
                }
                FontSpec font;
                font.face = w.at("face");
                font.file = w.at("file");
                font.size = std::stoi(w.at("size"));
                font.outline = w.count("outline") ? std::stoi(w.at("outline")) : 0;
                font.chars = FontBaker::charset(w.at("chars"));
                // Checked before the font is added, so the packs returned hold only sizes from 1
                // to 256 and outlines from 0 to 16.
                if (font.size <= 0 || font.size > 256 || font.outline < 0 || font.outline > 16) {
                    throw std::runtime_error(where + ": size or outline out of range");
                }
                packs.back().fonts.push_back(std::move(font));
            } else {
                throw std::runtime_error(where + ": unknown line " + head);
            }
        } catch (const std::out_of_range&) {
            throw std::runtime_error(where + ": missing a value (pack needs xml, image; font needs face, size, file, chars)");
        } catch (const std::invalid_argument&) {
            throw std::runtime_error(where + ": not a number");
        }
    }
    return packs;
}

} // namespace

int main(int argc, char** argv) {
    std::string manifest;
    std::string out;
    // Walks option and value together; the bound guarantees that argv[i + 1] exists. Unknown
    // options are skipped along with their value, and a repeated one keeps the last.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--manifest") {
            manifest = argv[i + 1];
        } else if (arg == "--out") {
            out = argv[i + 1];
        }
    }
    if (manifest.empty() || out.empty()) {
        std::cerr << "usage: zarrow-font --manifest FILE --out DIR\n";
        return 2;
    }
    try {
        // The whole manifest is parsed before the first bake, so a mistake in a late line is
        // reported before any font is written.
        for (const FontPack& pack : readManifest(manifest)) {
            FontBaker::bake(pack, out);
        }
    } catch (const std::exception& e) {
        std::cerr << "zarrow-font: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
