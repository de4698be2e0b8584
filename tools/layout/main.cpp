// zarrow-layout SOURCE.json OUTPUT.sym|OUTPUT.swfpck: compiles a layout source into a layout descriptor.
#include "uiparser/LayoutWriter.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zarrow-layout SOURCE.json OUTPUT.sym|OUTPUT.swfpck\n";
        return 2;
    }
    try {
        zarrow::LayoutWriter::compileFile(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "zarrow-layout: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
