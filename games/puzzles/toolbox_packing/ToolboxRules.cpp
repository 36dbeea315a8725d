/*
 * Turns the JSON box description into structs, checks it, chooses layouts and tool counts per
 * level, and fills, changes and judges boxes. ParseContent builds the Content that ValidateContent
 * tests; FillBox and TutorialFill turn one of its layouts into a BoxFill, which MoveHelmet edits
 * and JudgeBox reads. A cell index stands for one spot shared by the packs, so a tool laid in one
 * pack uses up that index for the others. Nothing is kept between calls, and randomness comes in
 * through DrawInt, so a filling depends on the number and order of draws.
 */
#include "games/puzzles/toolbox_packing/ToolboxRules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kq::toolbox {
namespace {

using nlohmann::json;

Vec2 ReadVec(const json& j) {
    if (!j.is_array() || j.size() != 2) throw std::runtime_error("expected [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

Pack ReadPack(const json& j) {
    Pack p;
    p.origin = ReadVec(j.at("origin"));
    p.size = ReadVec(j.at("size"));
    for (const json& c : j.at("cells")) {
        if (!c.is_array() || c.size() != 4) throw std::runtime_error("a cell is [x, y, w, h]");
        p.cells.push_back(
            {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
    }
    p.needRotate = j.value("needRotate", false);
    p.lastPack = j.value("lastPack", false);
    // An absent or null entry leaves the optional empty, and FillBox then reserves a drawn cell
    // instead.
    if (j.contains("helmetFixedCell") && !j["helmetFixedCell"].is_null())
        p.helmetFixedCell = j["helmetFixedCell"].get<int>();
    // Leaves `out` at the struct's defaults when the key is absent. The contains() test must come
    // first, because operator[] on a const json needs an existing key.
    auto angles = [&](const char* key, float(&out)[3]) {
        if (!j.contains(key)) return;
        const json& a = j[key];
        if (!a.is_array() || a.size() != 3)
            throw std::runtime_error(std::string(key) + ": [x, y, z]");
        for (int k = 0; k < 3; ++k) out[k] = a[k].get<float>();
    };
    angles("rotateEnd", p.rotateEnd);
    angles("original", p.original);
    p.rotateValue = j.value("rotateValue", 0.0f);
    return p;
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}

// Removes and returns a drawn element of `items`.
int TakeDrawn(std::vector<int>& items, const DrawInt& draw) {
    // Both bounds of a draw are inclusive, hence size - 1; `items` must not be empty. The erase
    // keeps the order of the rest, so the same draws give the same sequence.
    const int k = draw(0, static_cast<int>(items.size()) - 1);
    const int v = items[k];
    items.erase(items.begin() + k);
    return v;
}

// Takes p relative to the pack's centre, the frame the cell centres use, so the pack's origin
// plays no part. Points on the edge count as inside.
bool Inside(const Pack& pack, Vec2 p) {
    const float hx = pack.size.x / 2, hy = pack.size.y / 2;
    return p.x >= -hx && p.x <= hx && p.y >= -hy && p.y <= hy;
}

}  // namespace

Content ParseContent(const std::string& text) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("boxes: not JSON: ") + e.what());
    }
    // Library errors such as a missing key or a wrong type gain the "boxes: " prefix below. The
    // runtime_errors thrown by hand here and in the readers are not json exceptions and leave with
    // their own text.
    try {
        Content c;
        for (const json& t : j.at("tools"))
            c.tools.push_back({t.at("name").get<std::string>(), t.at("needBoxes").get<int>(),
                               ReadVec(t.at("size"))});
        if (j.contains("helmet")) c.helmetSize = ReadVec(j["helmet"].at("size"));
        for (const json& l : j.at("layouts")) {
            Layout layout;
            layout.scaleVal = l.value("scaleVal", 1.0f);
            for (const json& p : l.at("packs")) layout.packs.push_back(ReadPack(p));
            // Start turns are given as Euler angles; a box turns about z only.
            for (const json& r : l.value("rotations", json::array())) {
                if (!r.is_array() || r.size() != 3) throw std::runtime_error("rotation: [x, y, z]");
                layout.rotations.push_back(r[2].get<float>());
            }
            // Gives each layout at least one start turn, so a caller can pick from the list
            // without testing for empty.
            if (layout.rotations.empty()) layout.rotations.push_back(0);
            c.layouts.push_back(std::move(layout));
        }
        // Reads the leading [pack, cell] of an array and ignores what follows, so it also serves
        // the tutorial's tool entries, which are [pack, cell, name].
        auto cellOf = [](const json& a) {
            return PackCell{a.at(0).get<int>(), a.at(1).get<int>()};
        };
        for (const json& t : j.value("tutorial", json::array())) {
            TutorialBox box;
            box.layout = t.at("layout").get<int>();
            for (const json& tool : t.at("tools"))
                box.tools.push_back({cellOf(tool), tool.at(2).get<std::string>()});
            box.helmet = cellOf(t.at("helmetCell"));
            box.target = cellOf(t.at("target"));
            c.tutorial.push_back(std::move(box));
        }
        for (const json& d : j.value("demo", json::array()))
            c.demo.push_back({d.at("layout").get<int>(), d.at("helmetCell").get<int>(),
                              d.at("target").get<int>()});
        return c;
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("boxes: ") + e.what());
    }
}

// Gathers the broken rules instead of stopping at the first, so one run reports them together.
// Only a layout without packs skips its remaining checks, since those read packs.back().
std::vector<std::string> ValidateContent(const Content& content) {
    std::vector<std::string> errors;
    int big = 0, small = 0;
    for (const Tool& t : content.tools) (t.needBoxes >= 2 ? big : small) += 1;
    if (big < 1) errors.push_back("no big tool");
    if (small < 7) errors.push_back("fewer than 7 small tools");
    // LayoutsOfLevel hands out indices 1 and 2 for levels 16 to 25, and everything from 2 up after
    // that, so three layouts are the least that fills each range.
    if (content.layouts.size() < 3) errors.push_back("fewer than 3 layouts");
    for (size_t l = 0; l < content.layouts.size(); ++l) {
        const auto& packs = content.layouts[l].packs;
        const std::string at = "layout " + std::to_string(l) + ": ";
        if (packs.empty()) {
            errors.push_back(at + "no pack");
            continue;
        }
        const int lasts = static_cast<int>(
            std::count_if(packs.begin(), packs.end(), [](const Pack& p) { return p.lastPack; }));
        if (lasts != 1 || !packs.back().lastPack)
            errors.push_back(at + "needs exactly one last pack, the last entry");
        // The last pack sets the cell count for the layout. FillBox uses that one count to index
        // the cells of every pack, so a shorter pack would be read past its end.
        const size_t cells = packs.back().cells.size();
        if (cells < 2) errors.push_back(at + "fewer than 2 cells");
        for (size_t p = 0; p < packs.size(); ++p) {
            if (packs[p].cells.size() != cells)
                errors.push_back(at + "pack " + std::to_string(p) + " has another cell count");
            // PlanFold lists only packs marked needRotate, so an unmarked pack before the last
            // would stay open during the fold.
            if (p + 1 < packs.size() && !packs[p].needRotate)
                errors.push_back(at + "pack " + std::to_string(p) + " does not turn");
        }
        const auto& fixed = packs.back().helmetFixedCell;
        if (fixed && (*fixed < 0 || *fixed >= static_cast<int>(cells)))
            errors.push_back(at + "helmet cell out of range");
    }
    return errors;
}

// Level 1 asks for 3 right boxes, and the number grows by one a level until it stays at 18 from
// level 16 on.
int RightBoxesOfLevel(int level) {
    return std::min(level + 2, 18);
}

// With 25 attempts the blocks are 1-10, 11-20 and 21-25, giving three places in rising order. The
// last block is cut at `attempts`, and zero attempts give an empty list.
std::vector<int> CorrectPlaces(int attempts, const DrawInt& draw) {
    std::vector<int> places;
    for (int b = 0; 10 * b + 1 <= attempts; ++b)
        places.push_back(draw(10 * b + 1, std::min(10 * b + 10, attempts)));
    return places;
}

// Only levels 3 to 9 use up a draw, so moving these limits also shifts the draws that FillBox
// makes afterwards. The result is a wish: 7 tools for 7 cells become 6 in ToolsToPlace.
int ToolsWanted(int level, int cells, const DrawInt& draw) {
    if (level <= 2) return 1;
    if (level <= 4) return draw(3, 4);
    if (level <= 9) return draw(4, 5);
    if (level <= 14) return 5;
    return cells >= 7 ? 7 : 5;
}

// Wanting 5 tools in 4 cells gives 3. The outer max keeps a box without cells at 0 instead of -1.
int ToolsToPlace(int wanted, int cells) {
    return std::max(0, std::min(wanted, cells - 1));
}

// Five tools over three packs give 2, 2, 1. Testing packs > 0 before the modulo avoids a division
// by zero, and the result is then empty.
std::vector<int> RoundRobinCounts(int packs, int tools) {
    std::vector<int> counts(std::max(packs, 0), 0);
    for (int k = 0; packs > 0 && k < tools; ++k) counts[k % packs] += 1;
    return counts;
}

// Level 7 gives 17 - 7 = 10, and level 10 gives 20 - 0 = 20, so a multiple of ten moves on to the
// next one.
int JumpToLevel(int level) {
    return level + 10 - ((level + 10) % 10);
}

std::vector<int> LayoutsOfLevel(int level, int layouts) {
    if (level <= 6) return {0};
    if (level <= 15) return {0, 1};
    if (level <= 25) return {1, 2};
    std::vector<int> all;
    for (int l = 2; l < layouts; ++l) all.push_back(l);
    return all;
}

// May shorten the caller's list, so the same vector must be passed for the whole level. With {0,
// 1} and 0 on screen, 1 is chosen and the list becomes {1}; the next call, with 1 on screen, finds
// a single layout and sets slideCopy.
BoxChoice NextLayout(std::vector<int>& levelLayouts, std::optional<int> onScreen,
                     const DrawInt& draw) {
    if (levelLayouts.empty()) return {};
    std::vector<int> candidates = levelLayouts;
    BoxChoice choice;
    if (onScreen) {
        if (candidates.size() >= 2) {
            candidates.erase(std::remove(candidates.begin(), candidates.end(), *onScreen),
                             candidates.end());
            if (levelLayouts.size() == 2 && levelLayouts.front() == *onScreen)
                levelLayouts.erase(levelLayouts.begin());
        } else {
            choice.slideCopy = true;
        }
    }
    // Removing the layout on screen can empty the candidates only if the list held nothing but
    // repeats of it. Falling back keeps the draw's range valid.
    if (candidates.empty()) candidates = levelLayouts;
    choice.layout = candidates[draw(0, static_cast<int>(candidates.size()) - 1)];
    return choice;
}

// Projects m onto AB and BC and compares with the squared side lengths, which avoids square roots
// and divisions. It holds for any rotation, but AB and BC must be perpendicular.
bool PointInRectangle(Vec2 m, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 ab = Sub(b, a), bc = Sub(c, b);
    const float am = Dot(Sub(m, a), ab), bm = Dot(Sub(m, b), bc);
    return 0 <= am && am <= Dot(ab, ab) && 0 <= bm && bm <= Dot(bc, bc);
}

// The corners run a to b along the length and b to c across it, the order PointInRectangle
// expects. A 120 by 20 tool at (0, 0) turned 90 degrees has a = (10, -30) and b = (10, 90).
Corners ToolCorners(Vec2 at, Vec2 size, int angle) {
    const float r = static_cast<float>(angle) * 3.14159265f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    auto corner = [&](float x, float y) {
        return Vec2{at.x + x * cs - y * sn, at.y + x * sn + y * cs};
    };
    const float back = -30, front = size.x - 30, half = size.y / 2;
    return {corner(back, -half), corner(front, -half), corner(front, half), corner(back, half)};
}

// Reserves a helmet index, deals the tools onto the remaining indices, then sets the helmet down.
// The draw passed to value_or below is made even when the pack has a fixed cell, so both cases use
// up the same number of draws there.
BoxFill FillBox(const Layout& layout, const std::vector<Tool>& tools, Vec2 helmetSize, int level,
                bool rightStart, const DrawInt& draw) {
    (void)helmetSize;  // the helmet takes one cell whatever its size
    BoxFill box;
    const int packs = static_cast<int>(layout.packs.size());
    if (packs == 0) return box;
    const int cells = static_cast<int>(layout.packs.back().cells.size());
    for (const Pack& p : layout.packs) box.placed.emplace_back(p.cells.size(), false);
    if (cells == 0) return box;

    // The helmet's right index is kept free of tools.
    const int reserved = layout.packs.back().helmetFixedCell.value_or(draw(0, cells - 1));
    // Shared by all packs: an index covered in one pack leaves this list for the others too. The
    // tools alone therefore never clash when folded, and only the helmet can make a box wrong.
    std::vector<int> freeIndex;
    for (int i = 0; i < cells; ++i)
        if (i != reserved) freeIndex.push_back(i);

    std::vector<int> bigTools, smallTools;
    for (int t = 0; t < static_cast<int>(tools.size()); ++t)
        (tools[t].needBoxes >= 2 ? bigTools : smallTools).push_back(t);

    const int toPlace = ToolsToPlace(ToolsWanted(level, cells, draw), cells);
    const std::vector<int> counts = RoundRobinCounts(packs, toPlace);
    // Deals the tools; stops early when no index or no tool is left.
    [&] {
        for (int p = 0; p < packs; ++p) {
            const Pack& pack = layout.packs[p];
            for (int k = 0; k < counts[p]; ++k) {
                bool done = false;
                // Each pass either places a tool, removes one that failed in all four turns, or
                // returns, so the loop must end. A placed tool stays in its pool and can be drawn
                // again for the same box.
                while (!done) {
                    if (freeIndex.empty() || (bigTools.empty() && smallTools.empty())) return;
                    // Even indices first.
                    std::vector<int> even;
                    for (int i : freeIndex)
                        if (i % 2 == 0) even.push_back(i);
                    const std::vector<int>& from = even.empty() ? freeIndex : even;
                    const int index = from[draw(0, static_cast<int>(from.size()) - 1)];
                    // A big tool is wanted for draws 1 to 19 of 100, and only while fewer than two
                    // tools lie in the box. After that the && skips the draw altogether.
                    const bool wantBig =
                        static_cast<int>(box.tools.size()) < 2 && draw(1, 100) < 20;
                    // A reference, so the erase further down shortens the real pool. At least one
                    // pool has entries at this point, which makes the chosen one non-empty.
                    std::vector<int>& pool = (wantBig && !bigTools.empty()) || smallTools.empty()
                                                 ? bigTools
                                                 : smallTools;
                    const int poolAt = draw(0, static_cast<int>(pool.size()) - 1);
                    const Tool& tool = tools[pool[poolAt]];
                    std::vector<int> angles = {0, 90, 180, 270};
                    const Cell& cell = pack.cells[index];
                    while (!angles.empty()) {
                        const int angle = TakeDrawn(angles, draw);
                        const Corners q = ToolCorners({cell.x, cell.y}, tool.size, angle);
                        // Mark what the position covers, then take it back if it is refused.
                        std::vector<int> covered;
                        // A cell counts as covered when its centre lies in the tool's rectangle,
                        // so a long tool can take several indices at once.
                        for (int i = 0; i < cells; ++i)
                            if (PointInRectangle({pack.cells[i].x, pack.cells[i].y}, q.a, q.b, q.c))
                                covered.push_back(i);
                        bool ok = Inside(pack, q.a) && Inside(pack, q.b) && Inside(pack, q.c) &&
                                  Inside(pack, q.d);
                        // Refuses an index already used in any pack, and the helmet's reserved
                        // one, since neither is in freeIndex.
                        for (int i : covered)
                            if (std::find(freeIndex.begin(), freeIndex.end(), i) == freeIndex.end())
                                ok = false;
                        if (!ok) {
                            box.rejected += 1;
                            continue;
                        }
                        // Runs only after the whole position is accepted, so a refused turn leaves
                        // no marks behind and each find here is sure to succeed.
                        for (int i : covered) {
                            box.placed[p][i] = true;
                            freeIndex.erase(std::find(freeIndex.begin(), freeIndex.end(), i));
                        }
                        box.tools.push_back({pool[poolAt], p, index, angle, covered});
                        done = true;
                        break;
                    }
                    // Four turns used up: the tool leaves the pool and the next one is tried.
                    if (!done) pool.erase(pool.begin() + poolAt);
                }
            }
        }
    }();
    box.helmetPack = packs - 1;
    box.helmetCell = reserved;
    box.rightStart = true;
    if (!rightStart) {
        // For a wrong start, collects the indices that tools take in the packs before the last. If
        // a tool covers 0 and 1 in pack 0, the helmet lands on 0 or 1 of the last pack, and
        // JudgeBox finds that index twice.
        std::vector<int> samples;
        for (int p = 0; p + 1 < packs; ++p)
            for (int i = 0; i < cells; ++i)
                if (box.placed[p][i]) samples.push_back(i);
        // Without another pack or a tool in it the box starts right.
        if (!samples.empty()) {
            box.helmetCell = samples[draw(0, static_cast<int>(samples.size()) - 1)];
            box.rightStart = false;
        }
    }
    // The helmet is marked like a tool, which MoveHelmet and JudgeBox rely on. The cell is still
    // free in the last pack, because no index is dealt to two packs.
    box.placed[box.helmetPack][box.helmetCell] = true;
    return box;
}

// Needs no draws: each tool lies at angle 0 and marks just its named cell. The at() calls and the
// name lookup throw std::out_of_range for a bad layout, pack, cell or tool.
BoxFill TutorialFill(const Content& content, const TutorialBox& tutorial) {
    const Layout& layout = content.layouts.at(tutorial.layout);
    BoxFill box;
    for (const Pack& p : layout.packs) box.placed.emplace_back(p.cells.size(), false);
    for (const auto& [at, name] : tutorial.tools) {
        box.placed.at(at.pack).at(at.cell) = true;
        const auto tool = std::find_if(content.tools.begin(), content.tools.end(),
                                       [&](const Tool& t) { return t.name == name; });
        if (tool == content.tools.end()) throw std::out_of_range("no tool " + name);
        box.tools.push_back(
            {static_cast<int>(tool - content.tools.begin()), at.pack, at.cell, 0, {at.cell}});
    }
    box.helmetPack = tutorial.helmet.pack;
    box.helmetCell = tutorial.helmet.cell;
    box.placed.at(box.helmetPack).at(box.helmetCell) = true;
    // Has to follow the marking of the helmet's cell, otherwise the verdict would cover the tools
    // alone.
    box.rightStart = JudgeBox(box);
    return box;
}

bool MoveHelmet(BoxFill& box, int cell) {
    if (box.placed.empty()) return false;
    auto& pack = box.placed[box.helmetPack];
    // Tested before the taken check, because the helmet's own cell is marked as taken and would
    // otherwise be refused.
    if (cell == box.helmetCell) return true;
    if (cell < 0 || cell >= static_cast<int>(pack.size()) || pack[cell]) return false;
    pack[box.helmetCell] = false;
    pack[cell] = true;
    box.helmetCell = cell;
    return true;
}

// Counts, for each index of the last pack, how many packs have it taken; tool or helmet makes no
// difference. A pack with fewer cells counts as free there, and a box without packs is not right.
bool JudgeBox(const BoxFill& box) {
    if (box.placed.empty()) return false;
    for (size_t i = 0; i < box.placed.back().size(); ++i) {
        int taken = 0;
        for (const auto& pack : box.placed) taken += i < pack.size() && pack[i] ? 1 : 0;
        if (taken > 1) return false;
    }
    return true;
}

// The last pack is left out even if it is marked needRotate, as the others fold onto it. Two
// turning packs give 0.1 + 2 * 0.3 = 0.7 seconds.
Fold PlanFold(const Layout& layout) {
    Fold fold;
    for (int p = 0; p + 1 < static_cast<int>(layout.packs.size()); ++p)
        if (layout.packs[p].needRotate) fold.turning.push_back(p);
    fold.verdictDelay = 0.1f + 0.3f * static_cast<float>(fold.turning.size());
    return fold;
}

}  // namespace kq::toolbox
