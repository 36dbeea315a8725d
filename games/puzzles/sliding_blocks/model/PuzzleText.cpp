// Reading and writing sliding-blocks puzzle texts.
#include "games/puzzles/sliding_blocks/model/PuzzleText.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

namespace kq::sliding {

namespace {

// The end of the text counts as a separator, so there is always at least one part: "" gives one
// empty part and "a--b" gives "a", "" and "b". ParsePuzzleText relies on this when it takes
// parts[0] unchecked. The parts are views, valid only while the text they were cut from lives.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

std::string_view Trim(std::string_view s) {
    const char* space = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// from_chars accepts neither leading space nor a plus sign, so both are stripped first; trimming
// also lets a line ending in \r pass. The whole field must be used up: "3x" is refused, though
// `out` may already hold 3 by then.
bool ReadInt(std::string_view field, int& out) {
    field = Trim(field);
    if (!field.empty() && field[0] == '+') field.remove_prefix(1);
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    return ec == std::errc() && end == field.data() + field.size() && !field.empty();
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Leaves `out` untouched when it returns false, which ReadSolution uses for its default highlight.
// A number such as 2.0 is refused as not an integer, and the range check keeps the narrowing to
// int exact.
bool ReadJsonInt(const nlohmann::json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    if (value < -1000000 || value > 1000000) return false;
    out = int(value);
    return true;
}

// Checks the form of the JSON only: MoveCount is not compared with the number of boards, and the
// boards do not go through IsValidBoard. A failure can leave `out` half filled, so the caller
// passes a local solution and drops it.
bool ReadSolution(std::string_view json, BoardSolution& out, std::string* error) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // line turns into an ordinary error.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Fail(error, "solution is not JSON");
    if (!ReadJsonInt(root, "MoveCount", out.MoveCount))
        return Fail(error, "solution has no MoveCount");
    const auto moves = root.find("Moves");
    if (moves == root.end() || !moves->is_array() || moves->empty())
        return Fail(error, "solution has no Moves");
    for (const auto& entry : *moves) {
        if (!entry.is_object()) return Fail(error, "a solution board is not an object");
        int highlight = -1;
        // The result is ignored on purpose: a board without this key keeps -1, the same index a
        // start board has.
        ReadJsonInt(entry, "_highlightIndex", highlight);
        const auto blocks = entry.find("_blocks");
        if (blocks == entry.end() || !blocks->is_array())
            return Fail(error, "a solution board has no _blocks");
        std::vector<Block> list;
        for (const auto& b : *blocks) {
            Block block;
            if (!b.is_object() || !ReadJsonInt(b, "_row", block._row) ||
                !ReadJsonInt(b, "_col", block._col) || !ReadJsonInt(b, "_length", block._length) ||
                !ReadJsonInt(b, "_orientation", block._orientation))
                return Fail(error, "a solution block is not four integers");
            list.push_back(block);
        }
        out.Moves.emplace_back(highlight, std::move(list));
    }
    return true;
}

// The key names must stay equal to those ReadSolution looks up, or written texts can no longer be
// read back.
void AppendBlockJson(std::string& out, const Block& b) {
    out += "{\"_row\":" + std::to_string(b._row) + ",\"_col\":" + std::to_string(b._col) +
           ",\"_length\":" + std::to_string(b._length) +
           ",\"_orientation\":" + std::to_string(b._orientation) + "}";
}

}  // namespace

// Stops at the first fault, so `error` names one problem. On a width of 6, a horizontal block at
// column 4 with length 3 ends at 7 and is refused. Width bounds the position along the slide and
// Height the one across it for both orientations, which relies on a square grid.
bool IsValidBoard(const Board& board, std::string* error) {
    const auto& blocks = board.Blocks();
    if (blocks.empty()) return Fail(error, "no blocks");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const bool horizontal = b._orientation == BlockOrientation::Horizontal;
        if (b._orientation != 0 && b._orientation != 1)
            return Fail(error, "block " + std::to_string(i) + " has no orientation 0 or 1");
        const int along = horizontal ? b._col : b._row;
        const int across = horizontal ? b._row : b._col;
        if (b._length < 1 || along < 0 || along + b._length > Board::Width || across < 0 ||
            across >= Board::Height)
            return Fail(error, "block " + std::to_string(i) + " leaves the grid");
        // Comparing with earlier blocks only tests each pair once, and those blocks have already
        // passed the grid check.
        for (std::size_t j = 0; j < i; ++j)
            if (b.Intersects(blocks[j]))
                return Fail(error, "blocks " + std::to_string(j) + " and " + std::to_string(i) +
                                       " overlap");
    }
    return true;
}

// The text is cut at each capital S and only the first two parts are used, so the JSON must not
// contain that letter; the keys written below have none. Because fields are cut at '-', a negative
// number yields an extra field and the line is refused.
std::optional<PuzzleText> ParsePuzzleText(std::string_view text, bool readSolution,
                                          std::string* error) {
    const auto parts = Split(text, 'S');
    std::vector<Block> blocks;
    for (std::string_view line : Split(parts[0], '\n')) {
        if (line.empty()) continue;
        const auto fields = Split(line, '-');
        int v[4];
        if (fields.size() != 4 || !ReadInt(fields[0], v[0]) || !ReadInt(fields[1], v[1]) ||
            !ReadInt(fields[2], v[2]) || !ReadInt(fields[3], v[3])) {
            Fail(error, "block line \"" + std::string(line) + "\" is not four integers");
            return std::nullopt;
        }
        blocks.emplace_back(v[0], v[1], v[2], v[3]);
    }
    PuzzleText out{Board(std::move(blocks)), std::nullopt};
    if (!IsValidBoard(out.board, error)) return std::nullopt;
    if (readSolution) {
        // One part means there was no S. The empty check also protects substr(1), which throws on
        // an empty view.
        if (parts.size() < 2 || parts[1].empty()) {
            Fail(error, "no solution after S");
            return std::nullopt;
        }
        BoardSolution solution;
        if (!ReadSolution(parts[1].substr(1), solution, error)) return std::nullopt;
        out.solution = std::move(solution);
    }
    return out;
}

// The newline after S is the single character ParsePuzzleText skips. A block with orientation 0,
// row 2, column 1 and length 2 becomes "0-2-1-2"; a negative value would not read back, so the
// board should be one IsValidBoard accepts.
std::string WritePuzzleText(const Board& board, const BoardSolution& solution) {
    std::string out;
    for (const Block& b : board.Blocks())
        out += std::to_string(b._orientation) + "-" + std::to_string(b._row) + "-" +
               std::to_string(b._col) + "-" + std::to_string(b._length) + "\n";
    out += "S\n{\"MoveCount\":" + std::to_string(solution.MoveCount) + ",\"Moves\":[";
    for (std::size_t k = 0; k < solution.Moves.size(); ++k) {
        const Board& m = solution.Moves[k];
        if (k) out += ",";
        out += "{\"_highlightIndex\":" + std::to_string(m.HighlightIndex()) + ",\"_blocks\":[";
        for (std::size_t i = 0; i < m.Blocks().size(); ++i) {
            if (i) out += ",";
            AppendBlockJson(out, m.Blocks()[i]);
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

}  // namespace kq::sliding
