// Toolbox packing's rules as plain functions: boxes and tools per level, the seeded filling of a
// box's packs with tools and the helmet, the fold's timing and the verdict, and the content check.
// A box is packs of cells; folded, cell i of every pack lies on the same spot, so a box is right
// when no cell index is taken in two packs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::toolbox {

struct Vec2 {
    float x = 0, y = 0;
};

struct Tool {
    std::string name;
    int needBoxes = 1;  // 2 or 3 for a big tool
    Vec2 size;          // length along its angle, thickness
};

struct Cell {
    float x = 0, y = 0, w = 0, h = 0;  // centre and size in the pack's units
};

struct Pack {
    Vec2 origin, size;
    std::vector<Cell> cells;
    bool needRotate = false;
    bool lastPack = false;
    std::optional<int> helmetFixedCell;  // the last pack's reserved helmet cell
    float rotateEnd[3] = {0, 180, 0};    // local Euler angles when folded (degrees)
    float original[3] = {0, 0, 0};       // local Euler angles when open
    float rotateValue = 0;               // extra z turn of a helmet that starts in this pack
};

struct Layout {
    float scaleVal = 1.0f;
    std::vector<Pack> packs;
    std::vector<float> rotations;  // start turns of the whole box about z (degrees)
};

struct PackCell {
    int pack = 0, cell = 0;
};

// A tutorial box: fixed tools, the helmet's start and the cell the hand points at.
struct TutorialBox {
    int layout = 0;
    std::vector<std::pair<PackCell, std::string>> tools;
    PackCell helmet, target;
};

// A start-panel demo box: the helmet's start and target in the last pack.
struct DemoBox {
    int layout = 0;
    int helmetCell = 0, target = 0;
};

struct Content {
    std::vector<Tool> tools;
    Vec2 helmetSize{60, 60};
    std::vector<Layout> layouts;
    std::vector<TutorialBox> tutorial;
    std::vector<DemoBox> demo;
};

// Parses boxes.json; throws std::runtime_error naming what is wrong.
Content ParseContent(const std::string& json);
// What the content breaks of the rules the game relies on (empty when sound).
std::vector<std::string> ValidateContent(const Content& content);

// Right boxes to pass level `level`.
int RightBoxesOfLevel(int level);
// The box numbers (1-based) that start right: one draw in each block of ten boxes.
std::vector<int> CorrectPlaces(int attempts, const DrawInt& draw);
// Tools wanted at a level (draws between the two counts where the level allows two).
int ToolsWanted(int level, int cells, const DrawInt& draw);
// Tools to place: never every cell, one stays for the helmet.
int ToolsToPlace(int wanted, int cells);
// Tools of each pack when `tools` are dealt round-robin over `packs` packs.
std::vector<int> RoundRobinCounts(int packs, int tools);
// The level the board's jump button goes to: the next multiple of ten.
int JumpToLevel(int level);

// The layouts (indices into the content's) a level's boxes come from; `layouts` ≥ 3.
std::vector<int> LayoutsOfLevel(int level, int layouts);
// The next box's layout: never the one on screen while another is left; with exactly two layouts
// the first leaves the level once shown. `slideCopy`: a single layout slides a copy of itself out.
struct BoxChoice {
    int layout = 0;
    bool slideCopy = false;
};
BoxChoice NextLayout(std::vector<int>& levelLayouts, std::optional<int> onScreen,
                     const DrawInt& draw);

// Is m in the rectangle A-B-C (B the corner between)? Edges and corners included.
bool PointInRectangle(Vec2 m, Vec2 a, Vec2 b, Vec2 c);
// The corners A, B, C of a tool laid from the centre of `cell` along `angle` degrees: it reaches
// 30 units back and size.x − 30 forward, size.y across.
struct Corners {
    Vec2 a, b, c, d;
};
Corners ToolCorners(Vec2 at, Vec2 size, int angle);

struct Placement {
    int tool = 0;  // index in the content's tools
    int pack = 0, cell = 0;
    int angle = 0;
    std::vector<int> covered;  // cell indices of its pack it covers
};

struct BoxFill {
    std::vector<std::vector<bool>> placed;  // [pack][cell]
    std::vector<Placement> tools;
    int helmetPack = 0, helmetCell = 0;
    bool rightStart = true;
    int rejected = 0;  // positions given up (for the tests)
};

// Fills one box of `layout` at `level`; `rightStart` asks for a helmet already on a free index.
BoxFill FillBox(const Layout& layout, const std::vector<Tool>& tools, Vec2 helmetSize, int level,
                bool rightStart, const DrawInt& draw);
// A tutorial box as laid out (one cell per tool); throws std::out_of_range on a bad reference.
BoxFill TutorialFill(const Content& content, const TutorialBox& box);
// Moves the helmet to cell `cell` of its pack (a free cell only); false when refused.
bool MoveHelmet(BoxFill& box, int cell);
// The verdict once folded: no index taken in two packs.
bool JudgeBox(const BoxFill& box);

// The fold: which packs turn (those that need it; a pack that neither turns nor is last is passed
// over), and the seconds from the tap to the verdict.
struct Fold {
    std::vector<int> turning;
    float verdictDelay = 0;
};
Fold PlanFold(const Layout& layout);

}  // namespace kq::toolbox
