// zarrow-descriptor FOLDER: writes FOLDER/descriptor.xml with the MD5 of every file of the content folder.
#include "content/ContentDescriptor.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zarrow-descriptor CONTENT_VERSION_FOLDER\n";
        return 2;
    }
    try {
        zarrow::content::ContentDescriptor::write(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "zarrow-descriptor: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
