/*
 * Builds number-search boards and judges what is traced on them, without any scene objects.
 * GenerateBoard picks the side from the level, draws the equations' numbers, hides them as chains
 * of touching cells and fills the rest; the Board carries the numbers and placed flags from step
 * to step, and fillers must come after the equations. Randomness comes solely from the passed draw
 * function, so the same draws give the same board. During play, a trace is tested by value and
 * turned into the cell text that PlaceEquations stored in hidden, which the hints also read.
 */
#include "games/numbers/calculation_search/BoardRules.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"

namespace kq::calc {

namespace {

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Takes out the first match; a number that is not there leaves the vector as it was, which the
// callers rely on when a number has already been drawn.
void Remove(std::vector<int>& v, int x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

// A uniformly drawn element, taken out of `pool` (which must not be empty).
int TakeAt(std::vector<int>& pool, int index) {
    // The clamp keeps a draw outside the pool from erasing past its ends. With an empty pool the
    // bounds themselves would be reversed, hence the precondition.
    index = std::clamp(index, 0, int(pool.size()) - 1);
    int x = pool[size_t(index)];
    pool.erase(pool.begin() + index);
    return x;
}
int TakeRandom(std::vector<int>& pool, const DrawInt& draw) {
    return TakeAt(pool, draw(0, int(pool.size()) - 1));
}

std::vector<int> Range(int lo, int hi) {
    std::vector<int> v;
    for (int i = lo; i <= hi; ++i) v.push_back(i);
    return v;
}

// The smallest number above b that is not used.
int NextUnused(int b, const std::vector<int>& used) {
    // With b = 5 and 6 and 7 used, this gives 8. There is no upper limit, so the result may lie
    // beyond the pool's largest number.
    int c = b + 1;
    while (Contains(used, c)) ++c;
    return c;
}

// Draws one more pool number; an exhausted pool (which the sizes never reach) gives the next
// number past everything used, so the rules stay sound.
int TakeOrNext(std::vector<int>& pool, const std::vector<int>& used, const DrawInt& draw) {
    if (!pool.empty()) return TakeRandom(pool, draw);
    int top = used.empty() ? 0 : *std::max_element(used.begin(), used.end());
    return top + 1;
}

}  // namespace

// The enum is ordered so that opposite directions add up to 7, such as Left (3) and Right (4).
// Reordering it would break this and the table in Step.
PlacePossiblity Opposite(PlacePossiblity d) {
    return PlacePossiblity(7 - int(d));
}

std::pair<int, int> Step(PlacePossiblity d) {
    // Indexed by the enum's value, so the entries must keep the enum's order.
    static constexpr std::pair<int, int> steps[kDirections] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                               {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    return steps[int(d)];
}

// Adds up the level counts until the level fits. The default counts give the bounds 2, 4, 7, 10,
// 13 and 16, so level 5 stops at index 2 and gets side 5, while level 17 passes them all and gets
// 9.
int BoardSize(int level, const ScreenLevels& screenLevels) {
    int bound = 0;
    for (size_t i = 0; i < screenLevels.size(); ++i) {
        bound += screenLevels[i];
        if (level <= bound) return int(i) + 3;
    }
    return 9;
}

std::string JoinTriple(const std::string& a, const std::string& b, const std::string& c) {
    return a + "*" + b + "*" + c;
}
std::string JoinTriple(const Triple& t) {
    return JoinTriple(std::to_string(t.a), std::to_string(t.b), std::to_string(t.c));
}

std::optional<std::array<std::string, 3>> SplitTriple(const std::string& text) {
    std::array<std::string, 3> parts;
    size_t start = 0;
    for (size_t i = 0; i < 3; ++i) {
        size_t star = text.find('*', start);
        // The first two parts must end in a star and the last must not contain one, which rejects
        // both "1*2" and "1*2*3*4". Empty parts are accepted.
        if (i < 2 && star == std::string::npos) return std::nullopt;
        if (i == 2 && star != std::string::npos) return std::nullopt;
        parts[i] = text.substr(start, i < 2 ? star - start : std::string::npos);
        start = star + 1;
    }
    return parts;
}

// Each base only seeds its triple: one addend is the next unused number above it, and the base
// itself need not appear. The bases are all taken from the pool first, so none of them can be
// drawn later as a partner.
std::vector<Triple> SumTriples(int n, const DrawInt& draw) {
    std::vector<int> pool = Range(1, n * n - 1), used, bases;
    for (int i = 0; i < n - 1 && !pool.empty(); ++i) bases.push_back(TakeRandom(pool, draw));
    std::vector<Triple> out;
    for (int b : bases) {
        int c = NextUnused(b, used);
        // Taken out before d is drawn, so that c and d differ and the difference below is at least
        // 1.
        Remove(pool, c);
        used.push_back(c);
        int d = TakeOrNext(pool, used, draw);
        used.push_back(d);
        int low = std::min(c, d), high = std::max(c, d);
        // The difference becomes the second addend, so it must be unused too. With c = 4 and d = 8
        // the difference 4 is taken; high climbs to 9 and gives 4 + 5 = 9. As high can rise
        // without limit, a free difference is found in the end, though the sum may pass n * n - 1.
        while (Contains(used, high - low)) {
            do ++high;
            while (Contains(used, high));
        }
        int diff = high - low;
        used.push_back(high);
        used.push_back(diff);
        Remove(pool, diff);
        out.push_back({low, diff, high});
    }
    return out;
}

// Starts as SumTriples does, from bases and a partner drawn for each, but stores the larger number
// first so that a - b = c holds. A clash is settled by raising the low end where possible, which
// keeps the numbers smaller.
std::vector<Triple> DifferenceTriples(int n, const DrawInt& draw) {
    std::vector<int> pool = Range(1, n * n - 1), used, bases;
    for (int i = 0; i < n - 1 && !pool.empty(); ++i) {
        // The first remaining number is never a base.
        int index = pool.size() > 1 ? draw(1, int(pool.size()) - 1) : 0;
        bases.push_back(TakeAt(pool, index));
    }
    std::vector<Triple> out;
    for (int b : bases) {
        int ans = NextUnused(b, used);
        Remove(pool, ans);
        used.push_back(ans);
        int d = TakeOrNext(pool, used, draw);
        used.push_back(d);
        Debug::Log("fnum ans--> " + std::to_string(d) + " " + std::to_string(ans));
        // The low end climbs past used numbers while that leaves it below the high end; once it
        // would meet the high end (a zero difference, or no free difference at all, which would
        // loop for ever once 0 and 1 are used) the high end climbs instead, so the difference
        // grows until it is free.
        int high = std::max(d, ans), low = std::min(d, ans);
        bool raiseHigh = false;
        // With 4 and 8 just used, the difference 4 is taken, so low moves to 5 and 8 - 3 = 5
        // results. If 1, 3 and 4 are used and the ends are 4 and 3, no unused number lies between
        // them; high then climbs to 5 and gives 5 - 2 = 3. Once raiseHigh is set, low stays put.
        while (Contains(used, high - low)) {
            if (!raiseHigh) {
                int next = low;
                do ++next;
                while (Contains(used, next));
                if (next < high) {
                    low = next;
                    continue;
                }
                raiseHigh = true;
            }
            do ++high;
            while (Contains(used, high));
        }
        int diff = high - low;
        used.push_back(low);
        used.push_back(diff);
        Remove(pool, diff);
        out.push_back({high, diff, low});
        Debug::Log("Combination " + JoinTriple(out.back()));
    }
    return out;
}

std::pair<int, int> ProductFactorLimits(int level) {
    // Whole-number division makes the limits rise in steps: level 1 gives 3 and 4, level 12 gives
    // 5 and 10. The caps are reached at level 42 for the first factor and level 32 for the second.
    return {std::min(level / 6 + 3, 10), std::min((level / 4) * 2 + 4, 20)};
}

// Each factor list is drawn down without putting numbers back, so a factor repeats only after its
// whole list has been used.
std::vector<Triple> ProductTriples(int n, int level, const DrawInt& draw) {
    auto [firstMax, secondMax] = ProductFactorLimits(level);
    const std::vector<int> firsts = Range(2, firstMax), seconds = Range(2, secondMax);
    std::vector<int> firstLeft = firsts, secondLeft = seconds;
    std::vector<Triple> out;
    for (int i = 0; i < n - 1; ++i) {
        int s = TakeRandom(secondLeft, draw);
        // Refilled as soon as it runs out, so the next TakeRandom does not meet an empty pool.
        if (secondLeft.empty()) secondLeft = seconds;
        int f = TakeRandom(firstLeft, draw);
        if (firstLeft.empty()) firstLeft = firsts;
        out.push_back({s, f, s * f});
    }
    return out;
}

std::vector<Triple> DrawTriples(const std::string& operation, int n, int level,
                                const DrawInt& draw) {
    if (operation == "+") return SumTriples(n, draw);
    if (operation == "-") return DifferenceTriples(n, draw);
    // Division shares the product triples: 4 * 3 = 12 is also 12 / 3 = 4, read from the result
    // backwards.
    if (operation == "*" || operation == "/") return ProductTriples(n, level, draw);
    return {};
}

std::string CellName(int row, int column) {
    return std::to_string(row) + "_" + std::to_string(column);
}

// Both halves must be consumed entirely, so "1a_2" and "1_2_3" give nothing, as does a number too
// large for int. A minus sign is accepted, and no board size is checked here.
std::optional<std::pair<int, int>> ParseCellName(const std::string& name) {
    size_t sep = name.find('_');
    if (sep == std::string::npos || sep == 0 || sep + 1 >= name.size()) return std::nullopt;
    int row = 0, column = 0;
    const char* end = name.data() + name.size();
    auto r = std::from_chars(name.data(), name.data() + sep, row);
    if (r.ec != std::errc() || r.ptr != name.data() + sep) return std::nullopt;
    auto c = std::from_chars(name.data() + sep + 1, end, column);
    if (c.ec != std::errc() || c.ptr != end) return std::nullopt;
    return std::pair{row, column};
}

// Works on rows and columns, so the end of one row does not touch the start of the next: "0_2" and
// "1_0" are two columns apart. A malformed name gives false.
bool AreNeighbours(const std::string& a, const std::string& b) {
    auto pa = ParseCellName(a), pb = ParseCellName(b);
    if (!pa || !pb || *pa == *pb) return false;
    return std::abs(pa->first - pb->first) <= 1 && std::abs(pa->second - pb->second) <= 1;
}

Board EmptyBoard(int n, const std::string& operation) {
    Board board;
    board.n = n;
    board.operation = operation;
    // -1 stands for a cell without a number, which PlaceEquations tests before it reuses a cell;
    // numbers on the board therefore have to stay at zero or above.
    board.num.assign(size_t(n * n), -1);
    board.placed.assign(size_t(n * n), false);
    return board;
}

std::vector<PlacePossiblity> ChainDirections(const Board& board, int cell,
                                             const std::vector<PlacePossiblity>& excluded,
                                             const DrawInt& draw) {
    const int n = board.n, row = cell / n, column = cell % n;
    std::vector<PlacePossiblity> open, free;
    for (int v = 0; v < kDirections; ++v) {
        auto d = PlacePossiblity(v);
        if (std::find(excluded.begin(), excluded.end(), d) != excluded.end()) continue;
        auto [dr, dc] = Step(d);
        if (dr < 0) continue;  // chains never step upward
        int r = row + dr, c = column + dc;
        if (r < 0 || r >= n || c < 0 || c >= n) continue;
        open.push_back(d);
        if (!board.placed[size_t(r * n + c)]) free.push_back(d);
    }
    // Free cells come first, and an empty result means that no direction was open at all. If all
    // the open cells are occupied, one is drawn and the new chain shares a number with an earlier
    // one.
    if (!free.empty() || open.empty()) return free;
    return {open[size_t(draw(0, int(open.size()) - 1))]};
}

// Builds each equation backwards, from the result cell C to B and then A. C is drawn among the
// unplaced cells of row k, while A and B may fall on cells of earlier equations. The return value
// holds the final numbers, which can differ from those in board.drawn.
std::vector<int> PlaceEquations(Board& board, const std::vector<Triple>& triples,
                                const DrawInt& draw) {
    const int n = board.n;
    std::vector<int> placedNum;
    // Converts a direction to a row-major index: on side 4, cell 5 stepping DownRight gives 10. It
    // checks no edges, so it must be given directions from ChainDirections.
    auto stepFrom = [n](int cell, PlacePossiblity d) {
        auto [dr, dc] = Step(d);
        return (cell / n + dr) * n + cell % n + dc;
    };
    // The starting rows end at n - 2, so a row always lies below C. That leaves B a way on, either
    // downward or sideways along the last row.
    for (int k = 0; k < n - 1 && k < int(triples.size()); ++k) {
        std::vector<int> freeInRow;
        for (int c = 0; c < n; ++c)
            if (!board.placed[size_t(k * n + c)]) freeInRow.push_back(k * n + c);
        if (freeInRow.empty()) {
            Debug::LogError("calculation search: row " + std::to_string(k) + " has no free cell");
            // The equation is dropped, so a board can hide fewer than n - 1 of them.
            continue;
        }
        int cellC = freeInRow[size_t(draw(0, int(freeInRow.size()) - 1))];
        board.placed[size_t(cellC)] = true;
        auto fromC = ChainDirections(board, cellC, {}, draw);
        if (fromC.empty()) continue;
        auto d = fromC[size_t(draw(0, int(fromC.size()) - 1))];
        int cellB = stepFrom(cellC, d);
        board.placed[size_t(cellB)] = true;
        // Excluding the way back keeps A from landing on C.
        auto fromB = ChainDirections(board, cellB, {Opposite(d)}, draw);
        if (fromB.empty()) continue;
        int cellA = stepFrom(cellB, fromB[size_t(draw(0, int(fromB.size()) - 1))]);
        board.placed[size_t(cellA)] = true;

        Triple t = triples[size_t(k)];
        // A shared cell keeps its number, and the result is worked out again from what A and B
        // really hold. Only C, which was unplaced, receives a new value, so earlier equations stay
        // true. If a drawn 2 + 5 = 7 meets a 6 on A, it becomes 6 + 5 = 11.
        if (board.num[size_t(cellA)] != -1) t.a = board.num[size_t(cellA)];
        if (board.num[size_t(cellB)] != -1) t.b = board.num[size_t(cellB)];
        if (board.operation == "+")
            t.c = t.a + t.b;
        else if (board.operation == "-")
            t.c = std::abs(t.a - t.b);
        else
            t.c = t.a * t.b;
        board.num[size_t(cellA)] = t.a;
        board.num[size_t(cellB)] = t.b;
        board.num[size_t(cellC)] = t.c;
        placedNum.insert(placedNum.end(), {t.a, t.b, t.c});
        board.chains.push_back({cellA, cellB, cellC});
        board.hidden.push_back(JoinTriple(CellName(cellA / n, cellA % n),
                                          CellName(cellB / n, cellB % n),
                                          CellName(cellC / n, cellC % n)));
    }
    return placedNum;
}

// Side 3 offers 2 .. 9 and sides from 6 up offer 2 .. 30, less the placed numbers. The fallback
// range keeps FillBoard from drawing out of an empty pool.
std::vector<int> FillerCandidates(int n, const std::vector<int>& placedNumbers) {
    std::vector<int> out;
    for (int x = 2; x <= std::min(n * n, 30); ++x)
        if (!Contains(placedNumbers, x)) out.push_back(x);
    if (out.empty()) out = Range(4, 15);
    return out;
}

// Looks for a chain Q, P, cell whose first two numbers add up to the candidate: with 3 on a
// touching P and 4 on a Q next to it, 7 is reported. Fillers already set count as well, because
// their cells are marked placed.
bool MakesAccidentalSum(const Board& board, int cell, int number) {
    const int n = board.n;
    auto placedAround = [&](int at) {
        std::vector<int> around;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                int r = at / n + dr, c = at % n + dc;
                if ((dr || dc) && r >= 0 && r < n && c >= 0 && c < n &&
                    board.placed[size_t(r * n + c)])
                    around.push_back(r * n + c);
            }
        return around;
    };
    for (int p : placedAround(cell))
        for (int q : placedAround(p))
            if (q != cell && number == board.num[size_t(p)] + board.num[size_t(q)]) return true;
    return false;
}

// First draws one filler for each unplaced cell, repeating a candidate only after all have been
// used, then deals those numbers out over the cells in random order.
void FillBoard(Board& board, const std::vector<int>& placedNumbers, const DrawInt& draw) {
    const std::vector<int> candidates = FillerCandidates(board.n, placedNumbers);
    std::vector<int> left = candidates, numbers;
    for (bool placed : board.placed) {
        if (placed) continue;
        numbers.push_back(TakeRandom(left, draw));
        if (left.empty()) left = candidates;
    }
    for (size_t cell = 0; cell < board.placed.size(); ++cell) {
        if (board.placed[cell] || numbers.empty()) continue;
        int index = draw(0, int(numbers.size()) - 1);
        // A rejected number stays in the list for a later cell. After two redraws the number is
        // taken without another test, so the loop ends even when every remaining number closes a
        // sum.
        for (int redraw = 0; board.operation == "+" && redraw < 2 &&
                             MakesAccidentalSum(board, int(cell), numbers[size_t(index)]);
             ++redraw)
            index = draw(0, int(numbers.size()) - 1);
        board.num[cell] = TakeAt(numbers, index);
        board.placed[cell] = true;
    }
}

Board GenerateBoard(const std::string& operation, int level, const ScreenLevels& screenLevels,
                    const DrawInt& draw) {
    Board board = EmptyBoard(BoardSize(level, screenLevels), operation);
    board.drawn = DrawTriples(operation, board.n, level, draw);
    // Placement runs before filling because its returned numbers are kept out of the fillers and
    // its placed flags tell which cells are left.
    auto placedNum = PlaceEquations(board, board.drawn, draw);
    FillBoard(board, placedNum, draw);
    return board;
}

bool ValueTest(const std::string& operation, int a, int b, int c) {
    // Division needs the fractions: 7 / 2 gives 3.5 and fails against 3, where whole-number
    // division would pass. A zero divisor is turned down before dividing.
    const float x = float(a), y = float(b), z = float(c);
    if (operation == "+") return x + y == z;
    if (operation == "-") return x - y == z;
    if (operation == "*") return x * y == z;
    if (operation == "/") return b != 0 && x / y == z;
    return false;
}

std::pair<std::string, std::string> TraceTriples(const std::string& operation,
                                                 const std::string& first,
                                                 const std::string& second,
                                                 const std::string& third) {
    // Both texts are to be compared with the stored A*B*C. For 12 / 3 = 4 the trace starts on the
    // cell of 12, so turning it round gives the cells of 4, 3 and 12, the order of 4 * 3 = 12. The
    // second text covers the trace that divides by the other factor.
    if (operation == "/")
        return {JoinTriple(third, second, first), JoinTriple(second, third, first)};
    return {JoinTriple(first, second, third), JoinTriple(second, first, third)};
}

Clock ClockForLevel(int level) {
    // Levels up to 10 return here, so 2 and 3 keep three minutes. After that the last digit
    // decides: 12 and 22 get 2:00, 13 and 23 get 1:20.
    if (level <= 10) return {3, 0};
    if (level % 10 == 3) return {1, 20};
    if (level % 10 == 2) return {2, 0};
    return {3, 0};
}

std::string OperationWordKey(const std::string& operation) {
    if (operation == "+") return "sum_operation_15";
    if (operation == "-") return "subtract_operation_15";
    if (operation == "*") return "multiply_operation_15";
    if (operation == "/") return "divide_operation_15";
    return "";
}

int HintSprite(int totalHint, int gamePlayScore) {
    // Free hints are checked before the score, in the same order as UseHint spends them. A score
    // of exactly 200 still affords a hint.
    if (totalHint > 0) return 0;
    return gamePlayScore >= kHintCost ? 1 : 2;
}

// Works on copies, so the caller has to store the returned counts. A free hint leaves the score
// alone; without one, a score of 250 drops to 50. If neither is available, shown stays false and
// nothing is spent.
HintOutcome UseHint(int totalHint, int gamePlayScore, bool equationLeft) {
    HintOutcome out{false, totalHint, gamePlayScore};
    if (!equationLeft) return out;
    if (totalHint > 0) {
        out.shown = true;
        out.totalHint -= 1;
    } else if (gamePlayScore >= kHintCost) {
        out.shown = true;
        out.gamePlayScore -= kHintCost;
    }
    return out;
}

std::vector<std::string> HintOrder(const std::string& operation, const std::string& cellTriple) {
    auto parts = SplitTriple(cellTriple);
    if (!parts) return {};
    std::vector<std::string> out(parts->begin(), parts->end());
    // The stored text puts the result last, but a division is traced from the result, so its cells
    // are turned round. A malformed triple gives no cells.
    if (operation == "/") std::reverse(out.begin(), out.end());
    return out;
}

// The numbers are row-major and the cell names must match them: "1_0", "2_1" and "2_2" hold 3, 1
// and 4. Changing a number means checking both sums again.
TutorialBoard MakeTutorialBoard() {
    // 2 + 5 = 7 along the top row, and 3 + 1 = 4 bending down from the left.
    return {{2, 5, 7,  //
             3, 9, 6,  //
             8, 1, 4},
            {{"0_0", "0_1", "0_2"}, {"1_0", "2_1", "2_2"}}};
}

}  // namespace kq::calc
