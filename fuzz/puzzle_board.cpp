// A saved puzzle board comes back from the account and the server: any text gives a board of exactly the puzzle's
// positions with each piece at most once, and writing it back reads the same board again.
#include "progress/PuzzleVO.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zarrow::PuzzleVO;
    if (size < 1) return 0;
    const int32_t total = data[0] % 40;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto board = PuzzleVO::readBoard(text, total);
    if (static_cast<int32_t>(board.size()) != total) std::abort();
    std::set<int32_t> seen;
    for (int32_t v : board) {
        if (v == PuzzleVO::EMPTY) continue;
        if (v < 0 || v >= total || !seen.insert(v).second) std::abort();
    }
    if (PuzzleVO::readBoard(PuzzleVO::boardText(board), total) != board) std::abort();
    return 0;
}
