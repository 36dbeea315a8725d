// Tangram's pictures (assets/tangram/): the seven pieces drawn light so the scene tints them in the
// board's colour, the grey silhouette piece, golden and plain stars, the lock, the three board
// buttons, the shape button, the glow of a finished shape, the tutorial's hand and ring, and for
// each of the 63 shapes its grey silhouette and its finished picture in the board's colour.
#include <algorithm>
#include <cstdio>
#include <string>

#include "games/puzzles/tangram/TangramContent.h"
#include "games/puzzles/tangram/TangramRules.h"
#include "tools/pictures/PictureSet.h"

namespace kq::pictures {
namespace {

constexpr double kUnitPx = 64;  // one lattice unit
constexpr double kMargin = 4;

// A piece's polygon in a box just around it, y downwards.
Svg PiecePicture(const tangram::Piece& piece, const std::string& fill, const std::string& rim) {
    int maxX = 0, maxY = 0;
    for (auto [x, y] : piece.poly) maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    Svg s(maxX * kUnitPx + 2 * kMargin, maxY * kUnitPx + 2 * kMargin);
    std::vector<double> xy;
    for (auto [x, y] : piece.poly) {
        xy.push_back(kMargin + x * kUnitPx);
        xy.push_back(kMargin + (maxY - y) * kUnitPx);
    }
    std::string g = s.LinearGradient(std::string(piece.name) + "_g", 0, 0, maxX * kUnitPx,
                                     maxY * kUnitPx, {{0, "#ffffff"}, {1, fill}});
    s.Polygon(xy, Paint::Fill(g).WithStroke(rim, 4));
    return s;
}

Svg Star(const std::string& fill, const std::string& rim) {
    Svg s(100, 100);
    s.Polygon(StarPoints(50, 53, 46, 20, 5), Paint::Fill(fill).WithStroke(rim, 5));
    s.Polygon(StarPoints(44, 44, 16, 7, 5), Paint::Fill("#ffffff", 0.35));
    return s;
}

Svg Lock() {
    Svg s(100, 120);
    s.Path(PathData().M(26, 56).L(26, 38).A(24, 24, 0, false, true, 74, 38).L(74, 56),
           Paint::Stroke("#78909c", 12));
    s.Rect(14, 52, 72, 60, 12, Paint::Fill("#b0bec5").WithStroke("#546e7a", 5));
    s.Circle(50, 76, 9, Paint::Fill("#37474f"));
    s.Rect(46, 78, 8, 20, 3, Paint::Fill("#37474f"));
    return s;
}

// A board button: a rounded card in the board's colour with a small tangram figure on it.
Svg BoardButton(int board) {
    const std::string colour = tangram::kBoardColours[std::size_t(board)];
    Svg s(600, 220);
    const std::string g = s.LinearGradient("board" + std::to_string(board), 0, 0, 0, 220,
                                           {{0, Shade(colour, 0.25)}, {1, Shade(colour, -0.15)}});
    s.Rect(6, 6, 588, 208, 36, Paint::Fill(g).WithStroke(Shade(colour, -0.4), 6));
    // A square of the seven pieces at the left, more of them lit for harder boards.
    s.BeginGroup("translate(40 30)");
    const std::vector<std::vector<double>> parts = {{0, 0, 160, 0, 80, 80},
                                                    {0, 0, 80, 80, 0, 160},
                                                    {160, 0, 160, 80, 80, 80},
                                                    {80, 80, 160, 80, 120, 120},
                                                    {80, 80, 120, 120, 80, 160, 40, 120},
                                                    {0, 160, 40, 120, 80, 160},
                                                    {160, 80, 160, 160, 80, 160, 120, 120}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool lit = i <= std::size_t(2 + 2 * board);
        s.Polygon(parts[i],
                  Paint::Fill("#ffffff", lit ? 0.9 : 0.35).WithStroke(Shade(colour, -0.4), 3));
    }
    s.EndGroup();
    return s;
}

// A shape drawn from its seven placed pieces, in a box around the silhouette (kShapePx per lattice
// unit and kShapeMargin around it), y downwards: grey as one silhouette or in the board's colour
// with white seams.
constexpr double kShapePx = 40, kShapeMargin = 4;
Svg ShapePicture(const tangram::Layout& layout, const std::string& fill, const std::string& rim,
                 double seam) {
    const tangram::QuarterSet all = tangram::Silhouette(layout);
    int x0 = all.begin()->x, x1 = x0, y0 = all.begin()->y, y1 = y0;
    for (const tangram::Quarter& q : all)
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x + 1), y0 = std::min(y0, q.y),
        y1 = std::max(y1, q.y + 1);
    Svg s((x1 - x0) * kShapePx + 2 * kShapeMargin, (y1 - y0) * kShapePx + 2 * kShapeMargin);
    for (int i = 0; i < tangram::kPieces; ++i) {
        std::vector<double> xy;
        for (auto [x, y] : tangram::PlacedPolygon(i, layout[std::size_t(i)])) {
            xy.push_back(kShapeMargin + (x - x0) * kShapePx);
            xy.push_back(kShapeMargin + (y1 - y) * kShapePx);
        }
        s.Polygon(xy, Paint::Fill(fill).WithStroke(rim, seam));
    }
    return s;
}

std::string ShapeName(const char* kind, int board, int shape) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%d_%02d", kind, board, shape);
    return name;
}

Svg TutorialHand() {
    // A hand pointing up, the fingertip at the top middle.
    Svg s(100, 130);
    const std::string skin = "#ffd9b8", ink = "#5d4037";
    s.Rect(38, 6, 24, 64, 12, Paint::Fill(skin).WithStroke(ink, 4));
    s.Rect(22, 52, 62, 62, 20, Paint::Fill(skin).WithStroke(ink, 4));
    s.Rect(66, 58, 20, 36, 10, Paint::Fill(skin).WithStroke(ink, 4));
    s.Line(44, 72, 44, 90, Paint::Stroke(Shade(skin, -0.3), 3));
    s.Line(56, 72, 56, 90, Paint::Stroke(Shade(skin, -0.3), 3));
    return s;
}

Svg Ring(const std::string& colour) {
    Svg s(200, 200);
    s.Circle(100, 100, 88, Paint::Stroke(colour, 12));
    s.Circle(100, 100, 96, Paint::Stroke("#ffffff", 3));
    return s;
}

}  // namespace

KQ_PICTURE_SET(TangramPictures, "tangram") {
    for (const tangram::Piece& piece : tangram::Pieces()) {
        set.Add(std::string("piece_") + piece.name, PiecePicture(piece, "#dfe6ea", "#ffffff"));
        set.Add(std::string("slot_") + piece.name, PiecePicture(piece, "#5d6d75", "#4a575e"));
    }
    set.Add("star_golden", Star("#ffc62e", "#c88a00"));
    set.Add("star_normal", Star("#cfd8dc", "#90a4ae"));
    set.Distinct({"star_golden", "star_normal"});
    set.Add("lock", Lock());
    for (int b = 0; b < tangram::kBoards; ++b)
        set.Add("board_" + std::to_string(b), BoardButton(b));
    set.Distinct({"board_0", "board_1", "board_2"});

    Svg button(160, 160);
    button.Rect(4, 4, 152, 152, 26, Paint::Fill("#ffffff").WithStroke("#b0bec5", 5));
    button.Rect(18, 16, 124, 12, 6, Paint::Fill("#eceff1"));
    set.Add("shape_button", button);

    Svg glow(300, 300);
    const std::string halo = glow.RadialGradient(
        "glow", 150, 150, 150, {{0, "#fff59d", 0.9}, {0.55, "#ffee58", 0.35}, {1, "#ffee58", 0}});
    glow.Circle(150, 150, 150, Paint::Fill(halo));
    set.Add("glow", glow);

    // The turn buttons: a quarter turn, and turning over.
    Svg turn(200, 200);
    turn.Circle(100, 100, 94, Paint::Fill("#1e88e5").WithStroke("#0d47a1", 6));
    turn.Path(PathData().M(60, 120).A(45, 45, 0, true, true, 120, 58),
              Paint::Stroke("#ffffff", 16));
    turn.Polygon({104, 34, 150, 56, 112, 88}, Paint::Fill("#ffffff"));
    set.Add("turn_button", turn);
    Svg flip(200, 200);
    flip.Circle(100, 100, 94, Paint::Fill("#8e24aa").WithStroke("#4a148c", 6));
    flip.Polygon({92, 50, 92, 150, 40, 150}, Paint::Fill("#ffffff"));
    flip.Polygon({108, 50, 108, 150, 160, 150},
                 Paint::Fill("#ffffff", 0.45).WithStroke("#ffffff", 5));
    flip.Line(100, 36, 100, 164, Paint::Stroke("#ffffff", 4));
    set.Add("flip_button", flip);
    set.Distinct({"turn_button", "flip_button"});
    Svg tray(660, 340);
    tray.Rect(4, 4, 652, 332, 40, Paint::Fill("#e3e9ec").WithStroke("#b0bec5", 6));
    set.Add("tray", tray);

    set.Add("hand", TutorialHand());
    set.Add("ring", Ring("#ffb300"));
    set.Add("piece_ring", Ring("#ffffff"));

    // The shapes as the game ships them.
    const auto boards = tangram::GenerateBoards(12);
    for (int b = 0; b < tangram::kBoards; ++b)
        for (int s = 0; s < int(boards[std::size_t(b)].size()); ++s) {
            const tangram::Layout& layout = boards[std::size_t(b)][std::size_t(s)];
            set.Add(ShapeName("silhouette", b, s), ShapePicture(layout, "#5d6d75", "#5d6d75", 1));
            set.Add(ShapeName("finished", b, s),
                    ShapePicture(layout, tangram::kBoardColours[std::size_t(b)], "#ffffff", 3));
        }
}

}  // namespace kq::pictures
