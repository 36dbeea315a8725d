// Puzzle generation: random boards, their whole space of positions, and the distance of each
// position from the exit, so hard starts are found without luck.
#include "games/puzzles/sliding_blocks/generator/PuzzleGenerator.h"

#include <cstdio>
#include <deque>
#include <random>
#include <unordered_map>
#include <unordered_set>

namespace kq::sliding {

namespace {

// Reachable positions of one start board, and each one's slides from the nearest solved one.
struct Space {
    std::vector<Board> boards;
    std::vector<int> toExit;  // -1: block 0 cannot get out from there
};

constexpr std::size_t kMaxSpace = 300'000;

Space Explore(const Board& start) {
    Space space;
    std::unordered_map<Board, int, BoardSetHash> index;
    std::vector<std::vector<int>> links;
    space.boards.push_back(start.CopyBlocks());
    index.emplace(space.boards[0], 0);
    for (std::size_t i = 0; i < space.boards.size() && space.boards.size() < kMaxSpace; ++i) {
        std::vector<int> next;
        for (Board& b : space.boards[i].GetLegalMoves()) {
            auto [it, added] = index.emplace(b, int(space.boards.size()));
            if (added) space.boards.push_back(Board(b.Blocks()));
            next.push_back(it->second);
        }
        links.push_back(std::move(next));
    }
    links.resize(space.boards.size());
    // Slides are reversible: a breadth-first pass out of every solved position gives each
    // position its distance to the exit.
    space.toExit.assign(space.boards.size(), -1);
    std::deque<int> queue;
    for (std::size_t i = 0; i < space.boards.size(); ++i)
        if (space.boards[i].IsSolved()) {
            space.toExit[i] = 0;
            queue.push_back(int(i));
        }
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (int n : links[std::size_t(at)])
            if (space.toExit[std::size_t(n)] < 0) {
                space.toExit[std::size_t(n)] = space.toExit[std::size_t(at)] + 1;
                queue.push_back(n);
            }
    }
    return space;
}

// Draws from the generator's own words, so the same seed gives the same files everywhere.
int Draw(std::mt19937& rng, int lo, int hi) {
    return lo + int(rng() % std::uint32_t(hi - lo + 1));
}

Board RandomBoard(std::mt19937& rng) {
    std::vector<Block> blocks{
        Block(BlockOrientation::Horizontal, Board::HoleRow, Draw(rng, 0, 2), 2)};
    const int wanted = Draw(rng, 4, 12);
    for (int tries = 0; int(blocks.size()) < wanted + 1 && tries < 400; ++tries) {
        const int orientation = Draw(rng, 0, 1);
        const int length = Draw(rng, 0, 3) == 0 ? 3 : 2;
        const int along = Draw(rng, 0, Board::Width - length);
        const int across = Draw(rng, 0, Board::Height - 1);
        // A horizontal block in the exit row could never leave it.
        if (orientation == BlockOrientation::Horizontal && across == Board::HoleRow) continue;
        const Block b = orientation == BlockOrientation::Horizontal
                            ? Block(orientation, across, along, length)
                            : Block(orientation, along, across, length);
        bool free = true;
        for (const Block& o : blocks) free = free && !b.Intersects(o);
        if (free) blocks.push_back(b);
    }
    return Board(std::move(blocks));
}

}  // namespace

std::vector<PuzzleBand> ShippedBands() {
    std::vector<PuzzleBand> bands;
    for (int level = 1; level <= 18; ++level) bands.push_back(BandOfLevel(level));
    bands.push_back(BandOfLevel(19));
    return bands;
}

PuzzleBand BandOfLevel(int level) {
    const std::string folder = level <= 18 ? std::to_string(level) : "Medium";
    if (level <= 3) return {folder, 2, 4, 8, 7};
    if (level <= 6) return {folder, 4, 6, 8, 9};
    if (level <= 10) return {folder, 6, 9, 8, 13};
    if (level <= 15) return {folder, 9, 13, 8, 13};
    if (level <= 18) return {folder, 12, 16, 8, 13};
    return {folder, 15, 25, 40, 13};
}

std::vector<std::vector<std::string>> GeneratePuzzles(const std::vector<PuzzleBand>& bands,
                                                      std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::vector<std::string>> out(bands.size());
    std::unordered_set<Board, BoardSetHash> shipped;
    auto missing = [&] {
        int n = 0;
        for (std::size_t i = 0; i < bands.size(); ++i) n += bands[i].count - int(out[i].size());
        return n;
    };
    for (long round = 0; missing() > 0; ++round) {
        const Space space = Explore(RandomBoard(rng));
        // One puzzle a space, so no two shipped boards are one slide apart; the hardest band that
        // still needs puzzles and fits takes it.
        for (std::size_t i = bands.size(); i-- > 0;) {
            const PuzzleBand& band = bands[i];
            if (int(out[i].size()) >= band.count) continue;
            if (int(space.boards[0].size()) > band.maxBlocks) continue;
            std::vector<std::size_t> fits;
            for (std::size_t k = 0; k < space.boards.size(); ++k) {
                const int d = space.toExit[k];
                if (d >= band.minSlides && d <= band.maxSlides &&
                    space.boards[k].Blocks()[0]._col <= 2 && !shipped.count(space.boards[k]))
                    fits.push_back(k);
            }
            if (fits.empty()) continue;
            const std::size_t pick = fits[std::size_t(Draw(rng, 0, int(fits.size()) - 1))];
            const Board& start = space.boards[pick];
            const auto solution = Puzzle::FindSolutionBFS(start);
            if (!solution || solution->MoveCount != space.toExit[pick]) {
                std::fprintf(stderr, "solver and explorer disagree; board skipped\n");
                continue;
            }
            shipped.insert(start);
            out[i].push_back(WritePuzzleText(start, *solution));
            break;
        }
        if (round % 500 == 0)
            std::fprintf(stderr, "round %ld, %d puzzles to go\n", round, missing());
    }
    return out;
}

}  // namespace kq::sliding
