// Level source: the text form of a level file.
//
// One item per line; '#' starts a comment (outside quotes) and blank lines are ignored. Texts are a bare word
// (no blanks, quotes or '#') or "quoted", with \" \\ \n \t and \xHH escapes; "" is the empty text. Numbers are
// decimal int32.
//
// Header fields, "name value", in any order, each at most once (rows and columns before the first grid):
//   rows N, columns N                        required: the board size in cells
//   mastery S1 S2 S3                         required: the one-, two- and three-star scores
//   colors NAME...                           required: the colours of random pieces, in order (may be none)
//   loseCondition Moves|Time, loseLimit N, maxScore N, mode TEXT     required
//   width N, height N, loseWarning N, petSpawnInterval N             default 0
//   booster_1 / booster_2 / booster_3 TEXT   default None
//   normalMusic TEXT, tenseMusic TEXT, modeGoal TEXT                 default ""
//
// Grids: a line "tiles", "gems" or "obstacles", then one line per row, top row first, each with one token per
// column separated by blanks. "." is an empty cell; a number is any code, for codes outside the legend.
//   tiles      g ground   e empty   m magic
//   gems       r red   y yellow   c cyan   g green   v violet   b blue   p pet
//   obstacles  o bubble   c cage   * wand star   G granite block   M metal block
//              > broom forward   v broom down   < broom backward   ^ broom up
//              C caged bubble   Q granite-caged bubble
// A grid that is left out has no records.
//
// Records, in the order they are to be stored; positions in editor units (8 to a cell) unless noted:
//   waypoint ID X Y                          the camera's stops; the first is where it starts
//   trigger ID X Y WIDTH HEIGHT WAYPOINT DISABLE   DISABLE: the ids it removes, as text ("3,4" or "")
//   flow X Y [ID]                            the magic flow's start cell
//   prize X Y [ID]                           the top-left cell of the 4 × 4 prize
//   potion ID X Y                            the top-left cell of a 2 × 2 potion
//   chest ID X Y LIMIT                       a treasure chest and the most boosters it awards
//   pipe CODE COLUMN ROW                     a pipe, in cells; CODE is a number or one of broken0 broken90
//                                            straight0 straight90 elbow90 elbow0 elbow270 elbow180 join
//                                            source0 source90 (codes 0 to 10)
// A line "potions", "chests" or "pipes" alone declares that block even when it has no records.
//
//   rows 3
//   columns 4
//   mastery 100 200 300
//   colors red yellow blue green cyan
//   loseCondition Moves
//   loseLimit 20
//   maxScore 400
//   mode magic
//   tiles
//   . g g .
//   g e e g
//   . g g .
//   waypoint 0 16 12
//   flow 8 8
#include "level/LevelSource.h"

#include "gameplay/core/util/LevelFileValidator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace zarrow {

namespace {

using Grid = BinaryLevelData::Grid;

struct Legend {
    Grid grid;
    std::vector<std::pair<std::string_view, int32_t>> codes;
};

const std::array<Legend, 3>& legends() {
    static const std::array<Legend, 3> table = {{
        {Grid::TILES, {{"g", 0}, {"e", 1}, {"m", 2}}},
        {Grid::GEMS, {{"r", 0}, {"y", 1}, {"c", 2}, {"g", 3}, {"v", 4}, {"b", 5}, {"p", 6}}},
        {Grid::OBSTACLES,
         {{"o", 0}, {"c", 1}, {"*", 2}, {"G", 3}, {"M", 4}, {">", 5}, {"v", 6}, {"<", 7}, {"^", 8}, {"C", 9},
          {"Q", 10}}},
    }};
    return table;
}

constexpr std::array<std::string_view, 11> PIPE_NAMES = {"broken0",  "broken90", "straight0", "straight90",
                                                         "elbow90",  "elbow0",   "elbow270",  "elbow180",
                                                         "join",     "source0",  "source90"};

const std::array<std::string_view, 3> GRID_COMMENTS = {
    "# tiles: g ground, e empty, m magic",
    "# gems: r red, y yellow, c cyan, g green, v violet, b blue, p pet",
    "# obstacles: o bubble, c cage, * wand star, G granite, M metal, > v < ^ brooms, C caged bubble, "
    "Q granite-caged bubble",
};

struct Token {
    std::string text;
    bool quoted = false;
};

// ---- reading ----

class Parser {
public:
    Parser(const std::string& text, std::string name) : m_name(std::move(name)) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            m_lines.push_back(line);
        }
        m_level.setWaypoints({});
        m_level.setColors({});
        m_level.setModeGoal("");
    }

    BinaryLevelData run() {
        while (next()) {
            const std::string keyword = m_tokens[0].text;
            if (m_tokens[0].quoted) fail("a line starts with a keyword, not a quoted text");
            if (!item(keyword)) fail("unknown item " + LevelFileValidator::quote(keyword));
        }
        for (const char* field : {"rows", "columns", "mastery", "colors", "loseCondition", "loseLimit", "maxScore",
                                  "mode"}) {
            if (!m_seen.count(field)) {
                m_line = m_lines.size();
                fail("the header field \"" + std::string(field) + "\" is missing");
            }
        }
        startGrids();
        if (m_potions) m_level.setPotions(std::move(m_potions));
        if (m_chests) m_level.setTreasureChests(std::move(m_chests));
        if (m_pipes) m_level.setPipes(std::move(m_pipes));
        m_level.setWaypoints(std::move(m_waypoints));
        m_level.setTriggers(std::move(m_triggers));
        return std::move(m_level);
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw LevelSourceError(m_name + ":" + std::to_string(m_line) + ": " + message);
    }

    // Moves to the next line that holds tokens; false at the end.
    bool next() {
        while (m_index < m_lines.size()) {
            m_line = m_index + 1;
            m_tokens = tokenize(m_lines[m_index++]);
            if (!m_tokens.empty()) return true;
        }
        return false;
    }

    std::vector<Token> tokenize(const std::string& line) const {
        std::vector<Token> tokens;
        size_t i = 0;
        while (i < line.size()) {
            char c = line[i];
            if (c == ' ' || c == '\t') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                tokens.push_back({quotedText(line, i), true});
            } else {
                size_t start = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#' && line[i] != '"') ++i;
                tokens.push_back({line.substr(start, i - start), false});
            }
        }
        return tokens;
    }

    // Reads the quoted text that starts at `i` and moves `i` past its closing quote.
    std::string quotedText(const std::string& line, size_t& i) const {
        std::string text;
        ++i;
        while (i < line.size() && line[i] != '"') {
            char c = line[i++];
            if (c != '\\') {
                text += c;
                continue;
            }
            if (i >= line.size()) break;
            char e = line[i++];
            switch (e) {
            case '"': text += '"'; break;
            case '\\': text += '\\'; break;
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'x': {
                int value = 0;
                if (i + 2 > line.size() ||
                    std::from_chars(line.data() + i, line.data() + i + 2, value, 16).ptr != line.data() + i + 2) {
                    fail("\\x needs two hexadecimal digits");
                }
                text += static_cast<char>(value);
                i += 2;
                break;
            }
            default:
                if (!std::isprint(static_cast<unsigned char>(e))) {
                    fail("unknown escape: \\ before the byte " + std::to_string(static_cast<unsigned char>(e)));
                }
                fail(std::string("unknown escape \\") + e);
            }
        }
        if (i >= line.size()) fail("a quoted text has no closing quote");
        ++i;
        return text;
    }

    int32_t number(const Token& token, const std::string& what) const {
        int32_t value = 0;
        const char* begin = token.text.data();
        const char* end = begin + token.text.size();
        auto result = std::from_chars(begin, end, value);
        if (token.quoted || token.text.empty() || result.ec != std::errc() || result.ptr != end) {
            fail(what + ": " + LevelFileValidator::quote(token.text) + " is not a whole number that fits 32 bits");
        }
        return value;
    }

    void expectArgs(const std::string& what, size_t least, size_t most) const {
        size_t args = m_tokens.size() - 1;
        if (args < least || args > most) {
            std::string count = least == most ? std::to_string(least)
                                              : std::to_string(least) + " to " + std::to_string(most);
            fail(what + " takes " + count + " values, not " + std::to_string(args));
        }
    }

    std::vector<int32_t> numbers(const std::string& what, size_t least, size_t most) const {
        expectArgs(what, least, most);
        std::vector<int32_t> values;
        for (size_t i = 1; i < m_tokens.size(); ++i) values.push_back(number(m_tokens[i], what));
        return values;
    }

    std::string text(const std::string& what) const {
        expectArgs(what, 1, 1);
        return m_tokens[1].text;
    }

    void once(const std::string& field) {
        if (!m_seen.insert(field).second) fail("\"" + field + "\" is given twice");
    }

    bool item(const std::string& keyword) {
        using Setter = std::function<void(Parser&, const std::string&)>;
        static const std::map<std::string, Setter, std::less<>> header = {
            {"width", [](Parser& p, auto& k) { p.m_level.setWidth(p.numbers(k, 1, 1)[0]); }},
            {"height", [](Parser& p, auto& k) { p.m_level.setHeight(p.numbers(k, 1, 1)[0]); }},
            {"rows", [](Parser& p, auto& k) { p.m_rows = p.numbers(k, 1, 1)[0]; }},
            {"columns", [](Parser& p, auto& k) { p.m_columns = p.numbers(k, 1, 1)[0]; }},
            {"mastery",
             [](Parser& p, auto& k) {
                 auto v = p.numbers(k, 3, 3);
                 p.m_level.setMastery({v[0], v[1], v[2]});
             }},
            {"colors",
             [](Parser& p, auto&) {
                 std::vector<std::string> names;
                 for (size_t i = 1; i < p.m_tokens.size(); ++i) names.push_back(p.m_tokens[i].text);
                 p.m_level.setColors(std::move(names));
             }},
            {"loseCondition", [](Parser& p, auto& k) { p.m_level.setLoseCondition(p.text(k)); }},
            {"loseWarning", [](Parser& p, auto& k) { p.m_level.setLoseWarning(p.numbers(k, 1, 1)[0]); }},
            {"loseLimit", [](Parser& p, auto& k) { p.m_level.setLoseLimit(p.numbers(k, 1, 1)[0]); }},
            {"maxScore", [](Parser& p, auto& k) { p.m_level.setMaxScore(p.numbers(k, 1, 1)[0]); }},
            {"booster_1", [](Parser& p, auto& k) { p.m_level.setBooster(1, p.text(k)); }},
            {"booster_2", [](Parser& p, auto& k) { p.m_level.setBooster(2, p.text(k)); }},
            {"booster_3", [](Parser& p, auto& k) { p.m_level.setBooster(3, p.text(k)); }},
            {"normalMusic", [](Parser& p, auto& k) { p.m_level.setNormalMusic(p.text(k)); }},
            {"tenseMusic", [](Parser& p, auto& k) { p.m_level.setTenseMusic(p.text(k)); }},
            {"mode", [](Parser& p, auto& k) { p.m_level.setMode(p.text(k)); }},
            {"modeGoal", [](Parser& p, auto& k) { p.m_level.setModeGoal(p.text(k)); }},
            {"petSpawnInterval", [](Parser& p, auto& k) { p.m_level.setPetSpawnInterval(p.numbers(k, 1, 1)[0]); }},
        };
        if (auto it = header.find(keyword); it != header.end()) {
            if (m_gridsStarted && (keyword == "rows" || keyword == "columns")) {
                fail("\"" + keyword + "\" must come before the grids");
            }
            once(keyword);
            it->second(*this, keyword);
            return true;
        }
        for (const Legend& legend : legends()) {
            if (keyword == BinaryLevelData::gridName(legend.grid)) {
                expectArgs(keyword, 0, 0);
                once(keyword);
                grid(legend);
                return true;
            }
        }
        return record(keyword);
    }

    void startGrids() {
        if (m_gridsStarted) return;
        if (!m_seen.count("rows") || !m_seen.count("columns")) fail("rows and columns must come before the grids");
        try {
            m_level.setBoardSize(m_rows, m_columns);
        } catch (const std::exception& error) {
            fail(error.what());
        }
        m_gridsStarted = true;
    }

    void grid(const Legend& legend) {
        startGrids();
        const std::string name = BinaryLevelData::gridName(legend.grid);
        for (int32_t y = 0; y < m_rows; ++y) {
            if (!next()) fail(name + " ends after " + std::to_string(y) + " of " + std::to_string(m_rows) + " rows");
            if (m_tokens.size() != size_t(m_columns)) {
                fail(name + " row " + std::to_string(y) + " has " + std::to_string(m_tokens.size()) +
                     " cells, not " + std::to_string(m_columns));
            }
            for (int32_t x = 0; x < m_columns; ++x) {
                const Token& token = m_tokens[size_t(x)];
                if (token.text == "." && !token.quoted) continue;
                m_level.setRecord(legend.grid, x, y, cellCode(legend, token));
            }
        }
    }

    int32_t cellCode(const Legend& legend, const Token& token) const {
        for (const auto& [symbol, code] : legend.codes) {
            if (!token.quoted && token.text == symbol) return code;
        }
        const char first = token.text.empty() ? ' ' : token.text[0];
        if (!token.quoted && (std::isdigit(static_cast<unsigned char>(first)) || first == '-')) {
            return number(token, BinaryLevelData::gridName(legend.grid));
        }
        std::string known = ".";
        for (const auto& entry : legend.codes) known += " " + std::string(entry.first);
        fail(std::string(BinaryLevelData::gridName(legend.grid)) + ": unknown cell " +
             LevelFileValidator::quote(token.text) + " (use " + known + " or a number)");
    }

    bool record(const std::string& keyword) {
        if (keyword == "waypoint") {
            auto v = numbers(keyword, 3, 3);
            m_waypoints.emplace_back(v[0], v[1], v[2]);
        } else if (keyword == "trigger") {
            expectArgs(keyword, 7, 7);
            std::vector<int32_t> v;
            for (size_t i = 1; i <= 6; ++i) v.push_back(number(m_tokens[i], keyword));
            m_triggers.emplace_back(v[0], v[1], v[2], v[3], v[4], v[5], m_tokens[7].text);
        } else if (keyword == "flow" || keyword == "prize") {
            once(keyword);
            auto v = numbers(keyword, 2, 3);
            BinaryTileData placed(v.size() == 3 ? v[2] : 0, v[0], v[1]);
            keyword == "flow" ? m_level.setMagic(placed) : m_level.setPrize(placed);
        } else if (keyword == "potions" || keyword == "chests" || keyword == "pipes") {
            expectArgs(keyword, 0, 0);
            once(keyword);
            if (keyword == "potions" && !m_potions) m_potions.emplace();
            if (keyword == "chests" && !m_chests) m_chests.emplace();
            if (keyword == "pipes" && !m_pipes) m_pipes.emplace();
        } else if (keyword == "potion") {
            auto v = numbers(keyword, 3, 3);
            if (!m_potions) m_potions.emplace();
            m_potions->emplace_back(v[0], v[1], v[2]);
        } else if (keyword == "chest") {
            auto v = numbers(keyword, 4, 4);
            if (!m_chests) m_chests.emplace();
            m_chests->emplace_back(v[0], v[1], v[2], v[3]);
        } else if (keyword == "pipe") {
            expectArgs(keyword, 3, 3);
            if (!m_pipes) m_pipes.emplace();
            m_pipes->emplace_back(pipeCode(m_tokens[1]), number(m_tokens[2], keyword), number(m_tokens[3], keyword));
        } else {
            return false;
        }
        return true;
    }

    int32_t pipeCode(const Token& token) const {
        for (size_t code = 0; code < PIPE_NAMES.size(); ++code) {
            if (!token.quoted && token.text == PIPE_NAMES[code]) return int32_t(code);
        }
        return number(token, "pipe code");
    }

    std::string m_name;
    std::vector<std::string> m_lines;
    size_t m_index = 0;
    size_t m_line = 0;
    std::vector<Token> m_tokens;
    std::set<std::string> m_seen;
    int32_t m_rows = 0;
    int32_t m_columns = 0;
    bool m_gridsStarted = false;
    BinaryLevelData m_level;
    std::vector<BinaryTileData> m_waypoints;
    std::vector<BinaryTriggerData> m_triggers;
    std::optional<std::vector<BinaryTileData>> m_potions;
    std::optional<std::vector<BinaryChestData>> m_chests;
    std::optional<std::vector<BinaryTileData>> m_pipes;
};

// ---- writing ----

bool isBare(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        if (!std::isalnum(c) && std::string_view("_-.,:/+").find(char(c)) == std::string_view::npos) return false;
    }
    return true;
}

std::string textToken(const std::string& text) {
    if (isBare(text)) return text;
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string cellToken(const Legend& legend, const BinaryTileData* record) {
    if (!record) return ".";
    for (const auto& [symbol, code] : legend.codes) {
        if (record->id() == code) return std::string(symbol);
    }
    return std::to_string(record->id());
}

void printGrid(std::ostream& out, const BinaryLevelData& level, const Legend& legend) {
    std::vector<std::vector<std::string>> rows(size_t(level.rows()));
    size_t width = 1;
    for (int32_t y = 0; y < level.rows(); ++y) {
        for (int32_t x = 0; x < level.columns(); ++x) {
            rows[size_t(y)].push_back(cellToken(legend, level.record(legend.grid, x, y)));
            width = std::max(width, rows[size_t(y)].back().size());
        }
    }
    out << "\n" << GRID_COMMENTS[static_cast<size_t>(legend.grid)] << "\n" << BinaryLevelData::gridName(legend.grid)
        << "\n";
    for (const auto& row : rows) {
        std::string line;
        for (const auto& token : row) {
            if (!line.empty()) line += ' ';
            line += token + std::string(width - token.size(), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
    }
}

void printPlaced(std::ostream& out, const char* keyword, const std::optional<BinaryTileData>& record) {
    if (!record) return;
    out << keyword << ' ' << record->x() << ' ' << record->y();
    if (record->id() != 0) out << ' ' << record->id();
    out << "\n";
}

} // namespace

BinaryLevelData LevelSource::parse(const std::string& text, const std::string& name) {
    if (text.size() > MAX_BYTES) {
        throw LevelSourceError(name + ": " + std::to_string(text.size()) +
                               " bytes is more than a level source may hold (" + std::to_string(MAX_BYTES) + ")");
    }
    return Parser(text, name).run();
}

std::string LevelSource::print(const BinaryLevelData& level) {
    std::ostringstream out;
    out << "width " << level.width() << "\n";
    out << "height " << level.height() << "\n";
    out << "rows " << level.rows() << "\n";
    out << "columns " << level.columns() << "\n";
    out << "mastery " << level.mastery()[0] << ' ' << level.mastery()[1] << ' ' << level.mastery()[2] << "\n";
    out << "colors";
    for (const auto& color : level.colors()) out << ' ' << textToken(color);
    out << "\n";
    out << "loseCondition " << textToken(level.loseCondition()) << "\n";
    out << "loseWarning " << level.loseWarning() << "\n";
    out << "loseLimit " << level.loseLimit() << "\n";
    out << "maxScore " << level.maxScore() << "\n";
    out << "booster_1 " << textToken(level.booster_1()) << "\n";
    out << "booster_2 " << textToken(level.booster_2()) << "\n";
    out << "booster_3 " << textToken(level.booster_3()) << "\n";
    out << "normalMusic " << textToken(level.normalMusic()) << "\n";
    out << "tenseMusic " << textToken(level.tenseMusic()) << "\n";
    out << "mode " << textToken(level.mode()) << "\n";
    out << "modeGoal " << textToken(level.modeGoal()) << "\n";
    out << "petSpawnInterval " << level.petSpawnInterval() << "\n";

    for (const Legend& legend : legends()) printGrid(out, level, legend);

    out << "\n# positions in editor units, 8 to a cell\n";
    for (const auto& w : level.waypoints()) out << "waypoint " << w.id() << ' ' << w.x() << ' ' << w.y() << "\n";
    for (const auto& t : level.triggers()) {
        out << "trigger " << t.id() << ' ' << t.x() << ' ' << t.y() << ' ' << t.width() << ' ' << t.height() << ' '
            << t.waypoint() << ' ' << textToken(t.disableTriggers()) << "\n";
    }
    printPlaced(out, "flow", level.magic());
    printPlaced(out, "prize", level.prize());
    if (level.potions()) {
        out << "potions\n";
        for (const auto& p : *level.potions()) out << "potion " << p.id() << ' ' << p.x() << ' ' << p.y() << "\n";
    }
    if (level.treasureChests()) {
        out << "chests\n";
        for (const auto& c : *level.treasureChests()) {
            out << "chest " << c.id() << ' ' << c.x() << ' ' << c.y() << ' ' << c.boosterRewardLimit() << "\n";
        }
    }
    if (level.pipes()) {
        out << "pipes\n";
        for (const auto& p : *level.pipes()) {
            const bool named = p.id() >= 0 && size_t(p.id()) < PIPE_NAMES.size();
            std::string code = named ? std::string(PIPE_NAMES[size_t(p.id())]) : std::to_string(p.id());
            out << "pipe " << code << ' ' << p.x() << ' ' << p.y() << "\n";
        }
    }
    return out.str();
}

} // namespace zarrow
