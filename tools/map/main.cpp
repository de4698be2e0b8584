// zarrow-map --svg MAP.svg --out DIR [--levels N] [--gates N] [--button SIZE] [--gate WxH]
// Draws a book's world map from its SVG into the nine map tiles (worldTile<r><c>.atf, PNG pictures of 1024 x 1024)
// and writes Worldmap.sym: the level buttons spread evenly along the map's "levels" polylines and the gates at the
// "gate<n>" circles, in real map pixels (the 760 x 580 drawing at 3040 x 2280). A level or gate the drawing does not
// place fails the run, so a broken map never reaches the content folder.
#include "SvgRasterizer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/PngCodec.h"
#include "platform/object/ObjectValue.h"
#include "uiparser/LayoutDescriptor.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double BASE_WIDTH = 760, BASE_HEIGHT = 580, REAL_WIDTH = 3040, REAL_HEIGHT = 2280;
// Three tiles of 1024 span 3072 pixels, enough for both the width of 3040 and the height of 2280.
constexpr int32_t TILE = 1024, GRID = 3;

struct Point {
    double x, y;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The one check after the write also catches a file that could not be opened, because such a
// stream has already failed.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

// The whitespace before the name keeps it from matching the end of a longer one: "id" does not
// match inside "data-id". Only values in double quotes are found, and a missing attribute gives
// the same empty string as an empty one. The name becomes part of the pattern, so it must not hold
// special pattern characters.
std::string attribute(const std::string& element, const std::string& name) {
    const std::regex re("\\s" + name + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(element, m, re) ? m[1].str() : std::string();
}

std::vector<Point> parsePoints(const std::string& text, const std::string& where) {
    std::vector<Point> points;
    std::string normalised = text;
    // SVG allows commas or spaces between numbers; after this "10,20 30,40" and "10 20 30 40" read
    // alike.
    for (char& c : normalised) {
        if (c == ',') c = ' ';
    }
    std::istringstream in(normalised);
    double x, y;
    while (in >> x >> y) points.push_back({x, y});
    // Spreading needs at least one segment, hence two points.
    if (points.size() < 2) throw std::runtime_error(where + ": a levels line needs two points at least");
    return points;
}

// `count` points evenly spaced along the line by length, both ends included.
std::vector<Point> spread(const std::vector<Point>& line, int32_t count) {
    // Length along the line up to each point. For (0,0), (30,0), (30,10) it is 0, 30, 40, and five
    // points then fall at 0, 10, 20, 30 and 40: the fourth on the corner, the fifth on the end.
    std::vector<double> at{0};
    for (size_t i = 1; i < line.size(); ++i) at.push_back(at.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
    std::vector<Point> out;
    for (int32_t k = 0; k < count; ++k) {
        // A single point goes to the start of the line, which also avoids dividing by zero.
        const double d = count == 1 ? 0 : at.back() * k / (count - 1);
        // Index of the segment's end point. The search stops at the last segment, so rounding in d
        // cannot carry it past the line.
        size_t seg = 1;
        while (seg + 1 < line.size() && at[seg] < d) ++seg;
        const double len = at[seg] - at[seg - 1];
        // Two equal points in a row make a segment without length; its start is used then instead
        // of a division by zero.
        const double t = len > 0 ? (d - at[seg - 1]) / len : 0;
        out.push_back({line[seg - 1].x + (line[seg].x - line[seg - 1].x) * t, line[seg - 1].y + (line[seg].y - line[seg - 1].y) * t});
    }
    return out;
}

// Positions are cut to whole pixels towards zero: 352.9 becomes 352. The same fields serve the
// buttons, the gates and the layout's root.
zarrow::platform::ObjectValue clip(const std::string& name, double x, double y) {
    zarrow::platform::ObjectValue c = zarrow::platform::ObjectValue::object();
    c["name"] = name;
    c["x"] = std::trunc(x);
    c["y"] = std::trunc(y);
    c["alpha"] = 1;
    c["scaleX"] = 1;
    c["scaleY"] = 1;
    return c;
}

int run(int argc, char** argv) {
    std::map<std::string, std::string> args{{"--levels", "88"}, {"--gates", "4"}, {"--button", "96"}, {"--gate", "120x140"}};
    // Arguments are read as pairs of name and value, and a given value replaces the default. A
    // last name without a value is not read.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (!args.count("--svg") || !args.count("--out")) {
        std::cerr << "usage: zarrow-map --svg MAP.svg --out DIR [--levels N] [--gates N] [--button SIZE] [--gate WxH]\n";
        return 2;
    }
    const std::string source = args["--svg"];
    const std::filesystem::path out = args["--out"];
    // Text that is no number throws here and ends the run through the handler in main.
    const int32_t levels = std::stoi(args["--levels"]), gates = std::stoi(args["--gates"]);
    const double button = std::stod(args["--button"]);
    const std::string gateSize = args["--gate"];
    // "120x140" splits at the x into a width of 120 and a height of 140.
    const double gateW = std::stod(gateSize.substr(0, gateSize.find('x')));
    const double gateH = std::stod(gateSize.substr(gateSize.find('x') + 1));
    const std::string svg = readFile(source);
    // The axes have different factors: 3040 / 760 is 4, while 2280 / 580 is about 3.93.
    const double sx = REAL_WIDTH / BASE_WIDTH, sy = REAL_HEIGHT / BASE_HEIGHT;

    std::map<int32_t, Point> levelAt;
    // Matches a start tag up to its first closing bracket, also across line breaks, so attribute
    // values must not contain that bracket.
    const std::regex polyline("<polyline\\b[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
        const std::string element = it->str();
        if (attribute(element, "class") != "levels") continue;
        // A missing or unreadable number becomes 0, which the range check below rejects.
        const int32_t first = std::atoi(attribute(element, "data-first").c_str());
        const int32_t last = std::atoi(attribute(element, "data-last").c_str());
        const std::string where = source + ": levels " + std::to_string(first) + " to " + std::to_string(last);
        if (first < 1 || last < first) throw std::runtime_error(where + ": bad data-first or data-last");
        // Both ends count: levels 5 to 8 need 4 points, and level n takes the one at n - 5.
        const auto points = spread(parsePoints(attribute(element, "points"), where), last - first + 1);
        for (int32_t n = first; n <= last; ++n) {
            // emplace reports false when the level already has a place, so overlapping ranges are
            // caught instead of one silently winning.
            if (!levelAt.emplace(n, points[static_cast<size_t>(n - first)]).second)
                throw std::runtime_error(source + ": level " + std::to_string(n) + " is placed twice");
        }
    }
    std::map<int32_t, Point> gateAt;
    const std::regex circle("<circle\\b[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it) {
        const std::string element = it->str();
        const std::string id = attribute(element, "id");
        // Accepts exactly "gate1" to "gate9"; other circles are decoration to this tool.
        if (id.rfind("gate", 0) != 0 || id.size() != 5 || id[4] < '1' || id[4] > '9') continue;
        gateAt[id[4] - '0'] = {std::stod(attribute(element, "cx")), std::stod(attribute(element, "cy"))};
    }
    // Every number from 1 up must be there. Levels drawn beyond the requested count are allowed
    // and left out of the layout below.
    for (int32_t n = 1; n <= levels; ++n) {
        if (!levelAt.count(n)) throw std::runtime_error(source + ": no place for level " + std::to_string(n));
    }
    for (int32_t n = 1; n <= gates; ++n) {
        if (!gateAt.count(n)) throw std::runtime_error(source + ": no place for gate " + std::to_string(n));
    }

    zarrow::platform::ObjectValue clips = zarrow::platform::ObjectValue::array();
    // The map is ordered by number, so the clips come out as 1, 2, 3 and not in the order of the
    // drawing.
    for (const auto& [n, p] : levelAt) {
        // The drawing marks a button's centre, the layout its top left corner: x 100 with the
        // default size of 96 gives 100 * 4 - 48 = 352.
        if (n <= levels) clips.push_back(clip("levelBtn_" + std::to_string(n), p.x * sx - button / 2, p.y * sy - button / 2));
    }
    for (const auto& [n, p] : gateAt) {
        if (n <= gates) clips.push_back(clip("unlockGate" + std::to_string(n), p.x * sx - gateW / 2, p.y * sy - gateH / 2));
    }
    zarrow::platform::ObjectValue layout = zarrow::platform::ObjectValue::object();
    zarrow::platform::ObjectValue pos = clip("Worldmap", 0, 0);
    pos["clips"] = clips;
    layout["pos"] = pos;
    layout["atlases"] = zarrow::platform::ObjectValue::array();
    // The folder is first touched here, after the levels and gates have been checked, so a drawing
    // that fails those checks writes nothing.
    std::filesystem::create_directories(out);
    writeFile(out / "Worldmap.sym", zarrow::LayoutDescriptor::write(layout, "Worldmap.sym"));

    const zarrow::platform::Bitmap picture =
        zarrow::content::SvgRasterizer::render(svg, static_cast<int32_t>(REAL_WIDTH), static_cast<int32_t>(REAL_HEIGHT), source);
    for (int32_t r = 0; r < GRID; ++r) {
        for (int32_t c = 0; c < GRID; ++c) {
            // Past the picture's right and bottom edges the tiles stay transparent.
            zarrow::platform::Bitmap tile(TILE, TILE, 0);
            // Row comes before column in the file name, but x comes from the column: worldTile12
            // starts at x 2048, y 1024. The last column holds 992 pixels of picture and the last
            // row 232.
            tile.copyPixels(picture, {static_cast<double>(c * TILE), static_cast<double>(r * TILE), TILE, TILE}, {0, 0});
            writeFile(out / ("worldTile" + std::to_string(r) + std::to_string(c) + ".atf"), zarrow::platform::PngCodec::encode(tile));
        }
    }
    return 0;
}

} // namespace

// Exit codes: 0 when the map is written, 1 for an exception, 2 when a required argument is
// missing.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zarrow-map: " << e.what() << "\n";
        return 1;
    }
}
