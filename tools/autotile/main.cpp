// zarrow-autotile OUTPUT: writes the two autotile descriptor documents ("empty" and "background") as a C++ source
// fragment the game builds in. Rows 0 to 11 are the fixed ones; every other row is chosen by BorderPieces: the one
// or two turned or mirrored border pictures whose pieces are exactly the mask's.
#include "gameplay/core/View/Board/Tiles/BorderPieces.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zarrow::BorderPieces;

// Scale first, then turn: the set the placer applies. The other set turns first and mirrors after.
struct Transform {
    // Degrees, in quarter turns. The defaults here make an untouched Transform leave the picture
    // as it is.
    int32_t rotation = 0;
    double scaleX = 1, scaleY = 1;
};

// A slot left at picture 0 has no pieces and gets no assignedTile attribute, but its identity
// transform is still written out.
struct Slot {
    int32_t picture = 0; // 0: no image
    Transform applied;
};

struct Row {
    Slot slots[2];
};

// 2x2 integer matrices of the dihedral transforms, acting on (x, y) with y down.
using M = std::array<int32_t, 4>;
// Row-major product for column vectors, so mul(a, b) applies b first and a second. The order of
// the arguments is what tells the two transform sets apart.
M mul(const M& a, const M& b) {
    return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3]};
}
// With y down, the 90 degree matrix sends (1, 0) to (0, 1), which is clockwise on screen. The
// double modulo folds negative turns too: -90 gives -1, then 3, the same as 270.
M turn(int32_t degrees) {
    switch (((degrees / 90) % 4 + 4) % 4) {
    case 1: return {0, -1, 1, 0};
    case 2: return {-1, 0, 0, -1};
    case 3: return {0, 1, -1, 0};
    default: return {1, 0, 0, 1};
    }
}
// Only the signs count, which keeps the entries whole numbers, so matrices can be compared with
// ==.
M scale(double sx, double sy) { return {sx < 0 ? -1 : 1, 0, 0, sy < 0 ? -1 : 1}; }

// The same picture as rotate-then-scale, with the vertical scale kept at 1.
Transform unapplied(const Transform& t) {
    // The target scales first and turns after; the loop below tries the opposite order until the
    // matrices agree.
    const M target = mul(turn(t.rotation), scale(t.scaleX, t.scaleY));
    // Four turns with and without a horizontal mirror give all eight dihedral matrices, so one of
    // them matches. For {180, 1, -1} the target is {-1, 0, 0, 1}, found at r = 0 with sx = -1, so
    // the result is {0, -1, 1}.
    for (int32_t r = 0; r < 360; r += 90)
        for (double sx : {1.0, -1.0})
            if (mul(scale(sx, 1), turn(r)) == target) return {r, sx, 1};
    return {};
}

// The eight distinct placements, built once. Their order decides which answer solve() returns when
// several fit: the smaller turn first, and unmirrored before mirrored.
const std::vector<Transform>& transforms() {
    static const std::vector<Transform> all = [] {
        std::vector<Transform> out;
        for (int32_t r = 0; r < 360; r += 90)
            for (double sy : {1.0, -1.0}) out.push_back({r, 1, sy});
        return out;
    }();
    return all;
}

// The set of border pieces, one bit each, that the slot's picture covers after its transform; an
// empty slot covers none.
uint8_t piecesOf(const Slot& s) {
    return s.picture ? BorderPieces::transform(BorderPieces::ofPicture(s.picture), s.applied.scaleX, s.applied.scaleY,
                                               s.applied.rotation)
                     : 0;
}

// The fixed rows 0 to 11.
Row fixedRow(int32_t id) {
    // Fills the first slot only. An sy of -1 flips the picture vertically before the turn is
    // applied.
    auto one = [](int32_t picture, int32_t rotation = 0, double sy = 1) { return Row{{{picture, {rotation, 1, sy}}, {}}}; };
    switch (id) {
    case 1: return one(11);
    case 2: case 3: case 7: return one(5);
    case 4: return one(11, 180, -1);
    case 5: return one(10);
    case 6: return one(5, 180, -1);
    case 8: case 9: return one(5, 90, -1);
    case 10: case 11: return one(3);
    default: return {};
    }
}

// Looks for an exact cover: one picture if possible, otherwise two. The first match in loop order
// wins, so changing the order of the loops or of transforms() changes the generated rows.
std::optional<Row> solve(uint8_t wanted, int32_t firstPicture) {
    if (wanted == 0) return Row{};
    for (int32_t p = firstPicture; p <= BorderPieces::PICTURES; ++p)
        for (const Transform& t : transforms()) {
            Slot s{p, t};
            if (piecesOf(s) == wanted) return Row{{s, {}}};
        }
    for (int32_t p1 = firstPicture; p1 <= BorderPieces::PICTURES; ++p1)
        for (const Transform& t1 : transforms()) {
            const Slot a{p1, t1};
            const uint8_t pa = piecesOf(a);
            // A picture with a piece outside the mask can't be part of any answer, so the inner
            // search is skipped.
            if ((pa & ~wanted) != 0) continue;
            // Starts at p1 because swapping the two slots covers the same pieces. p1 itself stays
            // in, since one picture may be used twice with different transforms.
            for (int32_t p2 = p1; p2 <= BorderPieces::PICTURES; ++p2)
                for (const Transform& t2 : transforms()) {
                    const Slot b{p2, t2};
                    const uint8_t pb = piecesOf(b);
                    // The pieces must not overlap and must add up to the mask. For wanted 0111,
                    // 0011 with 0100 fits, while 0011 with 0110 is refused because both hold 0010.
                    if ((pa & pb) == 0 && (pa | pb) == wanted) return Row{{a, b}};
                }
        }
    return std::nullopt;
}

// Stream output drops trailing zeros, so 1.0 becomes "1", where std::to_string would give
// "1.000000".
std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string document(const std::string& prefix, int32_t firstPicture) {
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<permutations>\n  <availableTiles>\n";
    // Lists all pictures down to 1 whatever firstPicture is; that limit only holds for the
    // pictures solve() may choose.
    for (int32_t p = BorderPieces::PICTURES; p >= 1; --p) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%02d", prefix.c_str(), p);
        x << "    <availableTile name=\"" << name << "\" file=\"content/art/gameplay/" << name << ".png\"/>\n";
    }
    x << "  </availableTiles>\n  <tiles>\n";
    for (int32_t id = 0; id < 256; ++id) {
        // From 12 on, the id doubles as the neighbour mask given to BorderPieces.
        std::optional<Row> row = id < 12 ? std::optional<Row>(fixedRow(id)) : solve(BorderPieces::ofMask(id), firstPicture);
        if (!row) throw std::runtime_error("no border pictures cover mask " + std::to_string(id));
        // The plain attributes carry the turn-first form and the ones with S the scale-first form;
        // both describe the same picture.
        const Transform o1 = unapplied(row->slots[0].applied), o2 = unapplied(row->slots[1].applied);
        const Transform& s1 = row->slots[0].applied;
        const Transform& s2 = row->slots[1].applied;
        x << "    <tile id=\"" << id << "\" rotation_1=\"" << o1.rotation << "\" rotation_2=\"" << o2.rotation
          << "\" scaleX_1=\"" << number(o1.scaleX) << "\" scaleY_1=\"" << number(o1.scaleY) << "\" scaleX_2=\""
          << number(o2.scaleX) << "\" scaleY_2=\"" << number(o2.scaleY) << "\" rotationS_1=\"" << s1.rotation
          << "\" rotationS_2=\"" << s2.rotation << "\" scaleXS_1=\"" << number(s1.scaleX) << "\" scaleYS_1=\""
          << number(s1.scaleY) << "\" scaleXS_2=\"" << number(s2.scaleX) << "\" scaleYS_2=\"" << number(s2.scaleY)
          << "\"";
        for (int32_t i = 0; i < 2; ++i)
            if (row->slots[i].picture) {
                char name[64];
                std::snprintf(name, sizeof name, "%s%02d", prefix.c_str(), row->slots[i].picture);
                x << " assignedTile_" << (i + 1) << "=\"" << name << "\"";
            }
        x << "/>\n";
    }
    x << "  </tiles>\n</permutations>\n";
    return x.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zarrow-autotile OUTPUT.inc\n";
        return 2;
    }
    try {
        std::ofstream out(argv[1], std::ios::binary);
        // UpperTile_01 is the raised ground itself, so open cells are bordered from _02 on.
        out << "// The autotile descriptor documents, written by zarrow-autotile; regenerate rather than edit.\n"
            << "inline constexpr const char* EMPTY_TILES_DESCRIPTOR = R\"xml(" << document("UpperTile_", 2) << ")xml\";\n"
            << "inline constexpr const char* BACKGROUND_DESCRIPTOR = R\"xml(" << document("FrameTile_", 1) << ")xml\";\n";
        // A path that can't be opened leaves the stream failed and turns the writes into no-ops,
        // so checking here catches that as well.
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "zarrow-autotile: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
