// zarrow-tutorialcheck FILE...: checks books' tutorial descriptions; every fault is printed as
// "file: tutorial 'id': fault" and any fault fails the run.
#include "gameplay/core/View/Tutorial/TutorialChecker.h"
#include "platform/object/XmlElement.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

// Reads each named file whole, parses it as XML and hands the document to the checker, adding
// unreadable files, exceptions and reported faults to one count. A bad file does not stop the run,
// so later ones are still checked.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zarrow-tutorialcheck FILE...\n";
        return 2;
    }
    int faults = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << file << ": cannot be read\n";
            ++faults;
            continue;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            const auto doc = zarrow::platform::XmlDocument::parse(text, file);
            for (const auto& f : zarrow::TutorialChecker::checkDocument(doc, file)) {
                std::cerr << f.message() << "\n";
                ++faults;
            }
        } catch (const std::exception& e) {
            std::cerr << file << ": " << e.what() << "\n";
            ++faults;
        }
    }
    // The count itself is not returned: POSIX keeps only the low 8 bits of an exit status, so 256
    // faults would read as 0, success.
    return faults ? 1 : 0;
}
