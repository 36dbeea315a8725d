// Layout groups and fitters: child positions for tables of padding, alignment and corner cases.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

// Builds small trees of rects under a canvas, runs the layout groups, the grid and the content
// size fitter over them, and compares the places and sizes with figures worked out by hand. Each
// test sets a group's fields, adds the children, forces a rebuild and then reads the rects.
// Positions go through TopLeftOf, which turns world corners into offsets counted right and down
// from the parent's top-left corner. The engine is reset around each test, so the canvas pointer
// holds for one test.
class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        canvas = ui::CreateCanvas("Canvas");  // no renderer: the 1080 x 1920 reference screen
    }
    void TearDown() override { Engine::Reset(); }
    // The child's rectangle in its parent's space, as (left, top) from the parent's top-left
    // corner.
    static Vector2 TopLeftOf(RectTransform* child) {
        Vector3 c[4];
        child->GetWorldCorners(c);
        RectTransform* parent = child->parentRect();
        // Corners run clockwise from the lower left, so c[1] is the upper left. Going through the
        // parent's own space takes out the canvas scale.
        Vector3 tl = parent->InverseTransformPoint(c[1]);
        Rect pr = parent->rect();
        // The parent's space has its origin at the pivot and y pointing up. In a centred 400 x 500
        // box, a corner at (-190, 230) gives (-190 + 200, 250 - 230) = (10, 20).
        return {tl.x - pr.x, pr.yMax() - tl.y};
    }
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupPlacesChildrenByPaddingSpacingAndAlignment) {
    struct Case {
        // The order is left, right, top, bottom. {0, 40, 0, 20} with MiddleRight puts x at 400 -
        // 40 - 100 = 260, and the 210 high column at (480 - 210) / 2 = 135 from the top.
        RectOffset padding;
        float spacing;
        TextAnchor alignment;
        Vector2 first, second;  // top-left of the two children
    } cases[] = {
        {{0, 0, 0, 0}, 0, TextAnchor::UpperLeft, {0, 0}, {0, 100}},
        {{10, 0, 20, 0}, 5, TextAnchor::UpperLeft, {10, 20}, {10, 125}},
        {{0, 0, 0, 0}, 0, TextAnchor::UpperCenter, {150, 0}, {150, 100}},
        {{0, 0, 0, 0}, 0, TextAnchor::LowerRight, {300, 300}, {300, 400}},
        {{0, 40, 0, 20}, 10, TextAnchor::MiddleRight, {260, 135}, {260, 245}},
    };
    for (const Case& c : cases) {
        RectTransform* box = ui::CreateRect("Box", canvas->transform(), {400, 500});
        auto* g = box->gameObject()->AddComponent<VerticalLayoutGroup>();
        g->padding = c.padding;
        g->spacing = c.spacing;
        g->childAlignment = c.alignment;
        g->childForceExpandWidth = g->childForceExpandHeight = false;
        RectTransform* a = ui::CreateRect("A", box, {100, 100});
        RectTransform* b = ui::CreateRect("B", box, {100, 100});
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        Vector2 pa = TopLeftOf(a), pb = TopLeftOf(b);
        EXPECT_NEAR(pa.x, c.first.x, 0.01) << int(c.alignment);
        EXPECT_NEAR(pa.y, c.first.y, 0.01) << int(c.alignment);
        EXPECT_NEAR(pb.x, c.second.x, 0.01) << int(c.alignment);
        EXPECT_NEAR(pb.y, c.second.y, 0.01) << int(c.alignment);
        Object::Destroy(box->gameObject());
        Engine::Step(0);
    }
}

TEST_F(LayoutTest, HorizontalGroupControllingSizesSharesTheRestByFlexibility) {
    RectTransform* box = ui::CreateRect("Box", canvas->transform(), {600, 100});
    auto* g = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    g->childControlWidth = g->childControlHeight = true;
    // Expansion is off, so Fixed gets none of the spare width and Grow, with the one flexible
    // width, takes it all.
    g->childForceExpandWidth = false;
    g->spacing = 20;
    g->padding = {10, 10, 5, 5};
    RectTransform* fixed = ui::CreateRect("Fixed", box);
    auto* le = fixed->gameObject()->AddComponent<LayoutElement>();
    le->preferredWidth = 100;
    RectTransform* grow = ui::CreateRect("Grow", box);
    grow->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    RectTransform* ignored = ui::CreateRect("Ignored", box, {50, 50});
    // An ignored child takes neither width nor a gap. Were it counted, there would be two gaps of
    // 20 and Grow would be narrower.
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(fixed->rect().width, 100, 0.01);
    EXPECT_NEAR(grow->rect().width, 600 - 20 - 20 - 100, 0.01);
    EXPECT_NEAR(grow->rect().height, 90, 0.01);
    EXPECT_NEAR(TopLeftOf(grow).x, 10 + 100 + 20, 0.01);
    EXPECT_EQ(ignored->sizeDelta(), (Vector2{50, 50}));
    // Preferred width of the group: padding, children and spacing.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(box), 10 + 100 + 20 + 0 + 10, 0.01);
}

TEST_F(LayoutTest, GridFillsFromEachStartCorner) {
    struct Case {
        // The corner decides where cell 0 lies, the axis which way cell 1 follows: from LowerRight
        // along Vertical, cell 0 is at (110, 110) and cell 1 above it at (110, 0).
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vector2 cell0,
            cell1;  // top-left of cells 0 and 1 with a 2 x 2 grid of 100 cells, spacing 10
    } cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {0, 0}, {110, 0}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {110, 0}, {0, 0}},
        {GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::Axis::Horizontal,
         {0, 110},
         {110, 110}},
        {GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Axis::Vertical,
         {110, 110},
         {110, 0}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {0, 0}, {0, 110}},
    };
    for (const Case& c : cases) {
        // 210 is two cells of 100 and one gap of 10, so two fit each way with no room over.
        RectTransform* box = ui::CreateRect("Grid", canvas->transform(), {210, 210});
        auto* g = box->gameObject()->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 100};
        g->spacing = {10, 10};
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        std::vector<RectTransform*> cells;
        // Four children fill both rows, so a lower start corner has a row above cell 0.
        for (int i = 0; i < 4; ++i) cells.push_back(ui::CreateRect("C", box, {5, 5}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        EXPECT_NEAR(TopLeftOf(cells[0]).x, c.cell0.x, 0.01) << int(c.corner);
        EXPECT_NEAR(TopLeftOf(cells[0]).y, c.cell0.y, 0.01) << int(c.corner);
        EXPECT_NEAR(TopLeftOf(cells[1]).x, c.cell1.x, 0.01) << int(c.corner);
        EXPECT_NEAR(TopLeftOf(cells[1]).y, c.cell1.y, 0.01) << int(c.corner);
        Object::Destroy(box->gameObject());
        Engine::Step(0);
    }
}

TEST_F(LayoutTest, FitterGrowsContentWithItsRowsAndInactiveRowsTakeNoSpace) {
    RectTransform* content = ui::CreateRect("Content", canvas->transform(), {300, 0});
    auto* g = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->spacing = 10;
    g->padding = {0, 0, 5, 5};
    g->childForceExpandHeight = false;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) ui::CreateRect("Row", content, {300, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_NEAR(content->rect().height, 5 + 50 * 3 + 10 * 2 + 5, 0.01);
    content->GetChild(1)->gameObject()->SetActive(false);
    // The per-frame pass (no renderer here: the UI's own Render hook) lays out again.
    Engine::Step(1.0 / 60);
    // The hidden row takes its 50 and one of the two gaps with it: 180 becomes 120.
    EXPECT_NEAR(content->rect().height, 5 + 50 * 2 + 10 + 5, 0.01);
}

TEST_F(LayoutTest, NestedFittersSettleInOnePass) {
    // A page of sections, each a title and a grid that grow with their contents, none sized by
    // its parent: one pass places everything where later passes would.
    auto column = [](RectTransform* rt) {
        // The group adds up its children's heights and the fitter writes the sum to the same rect.
        // Child heights are not controlled here, so a parent reads what its child's fitter has
        // written, and inner rects must settle before outer ones.
        auto* g = rt->gameObject()->AddComponent<VerticalLayoutGroup>();
        g->spacing = 10;
        g->childForceExpandHeight = g->childForceExpandWidth = false;
        rt->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
    };
    RectTransform* page = ui::CreateRect("Page", canvas->transform(), {400, 0});
    column(page);
    std::vector<RectTransform*> sections, grids;
    for (int s = 0; s < 3; ++s) {
        RectTransform* section = ui::CreateRect("Section", page, {400, 10});
        column(section);
        ui::CreateRect("Title", section, {400, 40});
        // A section that summed this starting height of 10 before the grid's fitter ran would come
        // to 40 + 10 + 10 = 60 instead of 150.
        RectTransform* grid = ui::CreateRect("Grid", section, {400, 10});
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 100};
        // A width of 400 would hold four cells a row. Two fixed columns turn the 2, 4 and 6 cells
        // into 1, 2 and 3 rows.
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 2;
        grid->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 2 * (s + 1); ++i) ui::CreateRect("Cell", grid, {5, 5});
        sections.push_back(section);
        grids.push_back(grid);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(page);
    // Section s: a 40 title, 10 spacing, s + 1 rows of 100.
    const float heights[] = {150, 250, 350};
    EXPECT_NEAR(page->rect().height, 150 + 250 + 350 + 2 * 10, 0.01);
    float top = 0;
    for (int s = 0; s < 3; ++s) {
        EXPECT_NEAR(grids[s]->rect().height, 100 * (s + 1), 0.01) << s;
        EXPECT_NEAR(sections[s]->rect().height, heights[s], 0.01) << s;
        EXPECT_NEAR(TopLeftOf(sections[s]).y, top, 0.01) << s;
        EXPECT_NEAR(TopLeftOf(grids[s]).y, 50, 0.01) << s;
        top += heights[s] + 10;
    }
}

}  // namespace
}  // namespace kq
