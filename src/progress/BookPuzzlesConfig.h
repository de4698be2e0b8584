#pragma once

#include "progress/BookIndexConfig.h"

namespace zarrow {

// A puzzle book's book file: its index only, every slot a picture with the range of levels (`level` to `end`,
// numbered within the book) that earn its pieces.
class BookPuzzlesConfig : public BookIndexConfig {
public:
    BookPuzzlesConfig(std::shared_ptr<const platform::XmlDocument> document, std::string source)
        : BookIndexConfig(std::move(document), std::move(source), {"unlock", "level", "end"}) {}
};

} // namespace zarrow
