// The tangram scene: the shell with the board screen as its level-selection panel (three boards,
// their grids of 21 shapes, the locks), the play area (each shape's grey silhouette, its slot
// pieces, its area and border band, the seven movable pieces in their tray, the turn buttons, the
// count-up clock, the end glow and the tutorial's hands) and the result panel.
#include "games/puzzles/tangram/Scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/LanguageDirection.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/tangram/Levels_SevenBoardsOfSkills.h"
#include "games/puzzles/tangram/SevenSkillsGameController.h"
#include "games/puzzles/tangram/TangramContent.h"
#include "games/puzzles/tangram/TangramTouchArea.h"
#include "games/puzzles/tangram/Timer_Upward.h"
#include "games/puzzles/tangram/TrangramPieceController.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

using tangram::kBoards;
using tangram::kPieces;
using tangram::kShapesPerBoard;

// The tints are multiplied into pictures or used as plain fills. kTransit goes to the controller
// as its transitColor, the others colour texts and buttons built here.
const Color kInk{0.15f, 0.2f, 0.25f, 1};
const Color kBlue{0.13f, 0.42f, 0.7f, 1};
const Color kGreen{0.2f, 0.62f, 0.32f, 1};
const Color kOrange{0.95f, 0.55f, 0.15f, 1};
const Color kTransit{1.0f, 0.78f, 0.3f, 1};
// With 160 canvas units to a board unit, one lattice step is 80 canvas units wide. Collider paths,
// poses and pivots below are all in board units, and the board's own scale turns them into canvas
// units.
constexpr float kBoardScale = 160;  // canvas units per board unit (two lattice steps)
constexpr float kHalf = 0.5f;       // board units per lattice step
const Vector2 kBoardAt{0, 320};     // the board's origin in the play area
// These names are used twice: to register the clip here and as the string handed to the
// controller. Both must stay the same, or the controller holds a name that its Animation doesn't
// know.
const char* kGlowClip = "GlowPulse";
const char* kStarClip = "StarPop";

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("tangram/" + name);
}

// Builds the same name under which the picture set stores a shape's image, for example
// "silhouette_1_04" for board 1, shape 4. The two-digit shape number is part of the name, so a
// change of the pattern here must be made there as well.
std::string ShapeName(const char* kind, int board, int shape) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%d_%02d", kind, board, shape);
    return name;
}

// Reads "#rrggbb" and scales each channel from 0...255 to 0...1, so "#ff8000" gives 1, 0.502, 0. A
// channel that can't be parsed keeps its start value 0, which leaves a malformed colour dark
// instead of undefined.
Color Hex(const char* hex) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1};
}

Image* Picture(Transform* parent, const std::string& name, const std::string& picture, Vector2 size,
               Vector2 at) {
    Image* image = ui::CreateImage(parent, name, Color::white(), size, at, Picture(picture));
    // Decoration must not catch presses: a star or preview lying on a button would otherwise take
    // the tap meant for the button.
    image->raycastTarget = false;
    return image;
}

Text* Label(Transform* parent, const std::string& name, int size, Vector2 box, Vector2 at,
            Color color = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
    // The text starts empty; the caller or a component writes it later.
    Text* t = ui::CreateText(parent, name, "", size, box, at, color);
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

// A picture whose rectangle starts at its local origin (the pivot at its lower left corner).
Image* Placed(Transform* parent, const std::string& name, const SpritePtr& sprite, Vector2 size,
              Vector2 at) {
    Image* image = ui::CreateImage(parent, name, Color::white(), size, {}, sprite);
    image->raycastTarget = false;
    RectTransform* rt = image->rectTransform();
    // The pivot is set before the position, so that it is the lower left corner which lands at the
    // given point. Piece outlines are measured from that same corner, which lets the picture, the
    // collider and the pose share one origin.
    rt->set_pivot({0, 0});
    rt->set_localPosition({at.x, at.y, 0});
    return image;
}

Button* PlainButton(Transform* parent, const std::string& name, const SpritePtr& sprite,
                    Vector2 size, Vector2 at, std::function<void()> onClick) {
    Image* image = ui::CreateImage(parent, name, Color::white(), size, at, sprite);
    // Unlike the other pictures this image keeps its raycast target, since it is what receives the
    // press for the button.
    Button* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    button->onClick.AddListener(std::move(onClick));
    return button;
}

void AddClip(GameObject* go, const std::string& name, WrapMode mode, bool autoPlay,
             std::vector<std::pair<std::string, std::vector<std::pair<float, float>>>> curves) {
    auto* anim = go->GetComponent<Animation>();
    // The Animation is made on first use, and autoPlay counts only then. A second clip added to
    // the same object would keep the setting of the first.
    if (!anim) {
        anim = go->AddComponent<Animation>();
        anim->playAutomatically = autoPlay;
    }
    AnimationClipPtr clip = AnimationClip::Create(name, mode);
    for (auto& [property, keys] : curves)
        clip->SetCurve("", property, AnimationCurve::LinearKeys(keys));
    anim->AddClip(clip, name);
}

// Turns lattice steps into board units, so a corner at (3, 4) becomes (1.5, 2). The overload below
// does the same for whole-number corners.
std::vector<Vector2> Scaled(const tangram::Polygon& poly) {
    std::vector<Vector2> out;
    for (auto [x, y] : poly) out.push_back({x * kHalf, y * kHalf});
    return out;
}
std::vector<Vector2> Scaled(const tangram::LatticePolygon& poly) {
    std::vector<Vector2> out;
    for (auto [x, y] : poly) out.push_back({float(x) * kHalf, float(y) * kHalf});
    return out;
}

// Tags an object and gives it one trigger made of several outlines. The tags tell the contacts
// apart: "ne" for pieces and slot pieces alike, "fl" for a silhouette's full area, "be" for the
// band around it, "1" and "2" for the tutorial's two hint areas. An object has one tag, which is
// why area and band are separate objects.
void Trigger(GameObject* go, const std::string& tag,
             const std::vector<std::vector<Vector2>>& paths) {
    go->tag = tag;
    auto* c = go->AddComponent<PolygonCollider2D>();
    // The number of paths is set first, so that there is a place for every index that SetPath
    // fills.
    c->set_pathCount(int(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) c->SetPath(int(i), paths[i]);
    c->set_isTrigger(true);
}

// A piece's picture box in board units and the middle of its outline.
Vector2 PieceSize(int piece) {
    // The largest corner coordinates serve as width and height, which holds as long as each
    // outline starts at 0 on both axes. The piece's picture is drawn on the same assumption. A
    // piece reaching (4, 2) gets a box of 2 by 1 board units.
    int w = 0, h = 0;
    for (auto [x, y] : tangram::Pieces()[std::size_t(piece)].poly)
        w = std::max(w, x), h = std::max(h, y);
    return {float(w) * kHalf, float(h) * kHalf};
}
Vector2 Grip(int piece) {
    const auto& poly = tangram::Pieces()[std::size_t(piece)].poly;
    // The grip is the mean of the corners, not the centre of the area. For corners (0, 0), (4, 0),
    // (0, 4) the sum is (4, 4), and times 0.5 / 3 that gives about (0.67, 0.67) board units.
    Vector2 sum;
    for (auto [x, y] : poly) sum = sum + Vector2{float(x), float(y)};
    return sum * (kHalf / float(poly.size()));
}

// The turn of a pose: about z, then over about y.
Quaternion Turn(const tangram::Pose& p) {
    // These angles must match the ones Pose sets on a transform, or a computed grip would drift
    // away from the piece on screen. With rot 45 and a flip, the point (1, 0) first goes to (0.71,
    // 0.71) and then to (-0.71, 0.71).
    return Quaternion::Euler(0, p.flip ? 180.0f : 0.0f, float(p.rot));
}
// The pose of a piece as a transform: its pivot and its turn.
void Pose(Transform* t, const tangram::Pose& p, Vector2 origin) {
    // A pose's x and y say where the corner (0, 0) of the unturned outline goes, since the turn is
    // about the pivot. With origin 0.25 and x = 3 the pivot lands at 0.25 + 1.5 = 1.75.
    t->set_localPosition({origin.x + float(p.x) * kHalf, origin.y + float(p.y) * kHalf, 0});
    t->set_localEulerAngles({0, p.flip ? 180.0f : 0.0f, float(p.rot)});
}
// Where a piece in that pose has its grip (its middle), turned with it.
Vector2 PosedGrip(int piece, const tangram::Pose& p, Vector2 origin) {
    // The grip is measured on the unturned piece, so it has to be turned before the pose's shift
    // is added. Adding it unturned would miss the middle of any piece with a rotation or a flip.
    const Vector2 grip = Grip(piece);
    const Vector3 turned = Turn(p) * Vector3{grip.x, grip.y, 0};
    return {origin.x + float(p.x) * kHalf + turned.x, origin.y + float(p.y) * kHalf + turned.y};
}

// The lattice box of a silhouette: lowest and highest cell corners.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Box BoxOf(const tangram::Layout& layout) {
    const tangram::QuarterSet all = tangram::Silhouette(layout);
    // Starts from the first quarter rather than from 0, so a silhouette that lies wholly to one
    // side of the origin still gets a tight box. The set must not be empty, because its first
    // element is read.
    Box b{all.begin()->x, all.begin()->y, all.begin()->x + 1, all.begin()->y + 1};
    // A cell is named by its lower left corner and reaches one step further, hence the + 1 on the
    // high side: cells -2 to 3 give x0 = -2 and x1 = 4.
    for (const tangram::Quarter& q : all)
        b.x0 = std::min(b.x0, q.x), b.y0 = std::min(b.y0, q.y), b.x1 = std::max(b.x1, q.x + 1),
        b.y1 = std::max(b.y1, q.y + 1);
    return b;
}
// A picture of a shape (drawn with a 0.1 step margin) fitted into a box of canvas units.
Vector2 Fit(const Box& b, Vector2 into) {
    // The 0.2 is the margin on both sides. The smaller of the two ratios keeps the proportions: a
    // shape of 8 by 4 steps in a box of 170 by 110 has ratios 20.7 and 26.2, so it becomes 170 by
    // about 87.
    const float w = float(b.x1 - b.x0) + 0.2f, h = float(b.y1 - b.y0) + 0.2f;
    const float k = std::min(into.x / w, into.y / h);
    return {w * k, h * k};
}

tangram::Content LoadContent() {
    // The text holds for the case that nothing is loaded; when there is a file but it can't be
    // parsed, the parser can put its own reason here.
    std::string error = "the file is missing";
    if (auto text = Resources::LoadText("tangram/content/shapes"))
        if (auto content = tangram::ParseContent(text->text, &error)) return *content;
    Debug::LogError("tangram: assets/tangram/content/shapes.json cannot be read (" + error +
                    "); the boards have no shapes");
    // Empty content lets the scene be built all the same, as the loops over shapes run to the size
    // of each board's list.
    return {};
}

// Collects what the build steps hand to one another. It lives on the stack of BuildTangramScene,
// so anything a component needs later has to be copied into that component before the function
// ends.
struct Play {
    RectTransform* board = nullptr;
    std::array<Transform*, kBoards> silhouettes{}, backgrounds{};
    Transform* pieces = nullptr;
    std::array<TrangramPieceController*, kPieces> controllers{};
    std::array<Transform*, kPieces> marks{};
    // One entry per shape, index kShapesPerBoard * board + shape, with the seven slot pivots in
    // board units.
    std::vector<std::array<Vector2, kPieces>> pivots;
    GameObject* glow = nullptr;
    GameObject* hands[2] = {nullptr, nullptr};
    GameObject* circle = nullptr;
    GameObject* ui = nullptr;
    GameObject* props = nullptr;
    GameObject* skip = nullptr;
    Text* guide = nullptr;
    Text* propsText = nullptr;
};

// Every shape's background, silhouette (its seven slot pieces, its area and border band) on the
// board, and the tutorial's hint areas on the first one.
void BuildShapes(Play& play, const tangram::Content& content, const std::array<Color, 3>& colours,
                 const tangram::TutorialHints*& hints, Vector2& tutorialOrigin) {
    // The content's origin plus a shape's centring shift gives the place of the shape's lattice
    // origin on the board. Poses themselves stay in the shape's own lattice coordinates.
    const Vector2 box{content.originX, content.originY};
    for (int b = 0; b < kBoards; ++b) {
        const std::string n = std::to_string(b);
        play.backgrounds[std::size_t(b)] = ui::CreateRect("Backgrounds" + n, play.board, {0, 0});
        play.silhouettes[std::size_t(b)] = ui::CreateRect("Silhouettes" + n, play.board, {0, 0});
    }
    // Room is made for every level at once, so the index stays valid and a shape that the content
    // lacks keeps zero pivots.
    play.pivots.assign(std::size_t(tangram::kLevels), {});
    for (int b = 0; b < kBoards; ++b)
        for (int s = 0; s < int(content.boards[std::size_t(b)].size()); ++s) {
            const tangram::ShapeEntry& shape = content.boards[std::size_t(b)][std::size_t(s)];
            const std::string id = std::to_string(b) + "_" + std::to_string(s);
            // The shift is in lattice steps and is halved into board units before it is added. The
            // background, the silhouette and the pivots must all use this one origin to lie on
            // each other.
            const auto [sx, sy] = tangram::CentringShift(shape.slots);
            const Vector2 origin{box.x + float(sx) * kHalf, box.y + float(sy) * kHalf};
            const Box lb = BoxOf(shape.slots);
            // The picture has a margin of 0.1 step around the shape, so it is made 0.2 steps
            // larger and starts 0.1 step lower and further left. With x0 = -1 and x1 = 7 it is 8.2
            // * 0.5 = 4.1 wide and begins at origin.x - 0.55, which puts the grey shape exactly
            // under its slot pieces.
            Image* bg = Placed(
                play.backgrounds[std::size_t(b)], "ShapeBackground" + id,
                Picture(ShapeName("silhouette", b, s)),
                {(float(lb.x1 - lb.x0) + 0.2f) * kHalf, (float(lb.y1 - lb.y0) + 0.2f) * kHalf},
                {origin.x + (float(lb.x0) - 0.1f) * kHalf,
                 origin.y + (float(lb.y0) - 0.1f) * kHalf});
            bg->gameObject()->SetActive(false);

            RectTransform* silhouette =
                ui::CreateRect("Silhouette" + id, play.silhouettes[std::size_t(b)], {0, 0});
            // The silhouette carries the origin, so its children are posed and outlined without
            // it. Adding the origin to them as well would shift them twice.
            silhouette->set_localPosition({origin.x, origin.y, 0});
            std::vector<std::vector<Vector2>> area;
            for (int i = 0; i < kPieces; ++i) {
                const tangram::Pose& p = shape.slots[std::size_t(i)];
                // The area takes the outlines already placed, because its collider sits on the
                // silhouette and not on the posed slot piece. Each of the seven becomes a path of
                // its own.
                area.push_back(Scaled(tangram::PlacedPolygon(i, p)));
                Image* slot = Placed(silhouette, "Slot" + id + "_" + std::to_string(i),
                                     Picture(std::string("piece_") + tangram::Pieces()[i].name),
                                     PieceSize(i), {});
                Pose(slot->transform(), p, {});
                // The slot piece uses the light picture of the movable piece, so the board's
                // colour shows when it is multiplied in.
                slot->color = colours[std::size_t(b)];
                // Here the outline is the unplaced one: the slot's transform already holds the
                // pose and turns the collider with it. The inset leaves a gap between the triggers
                // of pieces that merely share an edge.
                Trigger(slot->gameObject(), "ne",
                        {Scaled(tangram::Shrunk(tangram::Pieces()[std::size_t(i)].poly,
                                                tangram::kTriggerInset))});
                // Slot pieces start hidden one by one, apart from the silhouette, so single ones
                // can be shown as lying in place.
                slot->gameObject()->SetActive(false);
                // The same point as the slot's pivot above, but measured from the board, so the
                // shape's origin has to be added.
                play.pivots[std::size_t(kShapesPerBoard * b + s)][std::size_t(i)] =
                    origin + Vector2{float(p.x) * kHalf, float(p.y) * kHalf};
            }
            Trigger(silhouette->gameObject(), "fl", area);
            // Each cell of the band is a separate path. The border object stands at the
            // silhouette's origin, so the cells need no further shift.
            std::vector<std::vector<Vector2>> band;
            for (const tangram::Polygon& cell :
                 tangram::BorderBand(tangram::Silhouette(shape.slots)))
                band.push_back(Scaled(cell));
            RectTransform* border = ui::CreateRect("Border" + id, silhouette, {0, 0});
            Trigger(border->gameObject(), "be", band);
            if (b == 0 && s == 0 && shape.tutorial) {
                // The pointer leads into the caller's content, which therefore has to stay alive
                // and unmoved while the hints are in use. Without a tutorial on the first shape of
                // the first board it stays null, and the later steps have to cope with that.
                hints = &*shape.tutorial;
                tutorialOrigin = origin;
                RectTransform* near = ui::CreateRect("HintArea1", silhouette, {0, 0});
                Trigger(near->gameObject(), "1", {Scaled(shape.tutorial->area1)});
            }
            // The whole shape is switched off once it is complete; with it go its area, its band
            // and, on the tutorial shape, the first hint area.
            silhouette->gameObject()->SetActive(false);
        }
}

// The seven movable pieces in their tray, each with its ring and grip, and where a script drops
// them on the current shape.
void BuildPieces(Play& play, const tangram::TutorialHints* hints) {
    play.pieces = ui::CreateRect("TangramPieces", play.board, {0, 0});
    // The tray must be created before the pieces: the board screen counts the movable pieces as
    // children 1 to 7 of this parent, and the tray takes place 0. It spans -3.3 to 3.3 across and
    // -5.7 to -2.3 in height, below the board's origin.
    Placed(play.pieces, "PieceTray", Picture("tray"), {6.6f, 3.4f}, {-3.3f, -5.7f});
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = tangram::Pieces()[std::size_t(i)].name;
        Image* piece =
            Placed(play.pieces, "Piece" + name, Picture("piece_" + name), PieceSize(i), {});
        // Tray poses are measured from the board's origin, so no shape's origin is added.
        Pose(piece->transform(), tangram::TrayPose(i), {});
        GameObject* go = piece->gameObject();
        const Vector2 grip = Grip(i);
        // Ring and grip are children of the piece and sit at its middle, so they move and turn
        // with it without any code of their own.
        Image* ring = ui::CreateImage(piece->transform(), "Ring" + name, Color::white(),
                                      {0.9f, 0.9f}, {}, Picture("piece_ring"));
        ring->raycastTarget = false;
        ring->rectTransform()->set_localPosition({grip.x, grip.y, 0});
        // Invisible, but still a raycast target, unlike the ring: it is the spot on the piece that
        // a press can hit.
        Image* g = ui::CreateImage(piece->transform(), "Grip" + name, Color::clear(), {0.1f, 0.1f});
        g->rectTransform()->set_localPosition({grip.x, grip.y, 0});
        Trigger(go, "ne",
                {Scaled(tangram::Shrunk(tangram::Pieces()[std::size_t(i)].poly,
                                        tangram::kTriggerInset))});
        // The movable pieces carry a body, while slots, areas and bands are colliders alone.
        // Kinematic means that gravity and contacts don't move a piece; its position comes from
        // script.
        auto* body = go->AddComponent<Rigidbody2D>();
        body->set_bodyType(RigidbodyType2D::Kinematic);
        auto* c = go->AddComponent<TrangramPieceController>();
        c->thisPieceIndex = i;
        c->TransPiecesParent = play.pieces;
        c->gridSize = tangram::kGrid;
        // True for the tutorial's guided piece alone, and false for every piece when there are no
        // hints.
        c->hintBool = hints && hints->guided == i;
        c->touchSound = AudioClips::Get("pieceTouch");
        c->positionSound = AudioClips::Get("piecePlace");
        play.controllers[std::size_t(i)] = c;
    }
    // One mark per piece, in the order of the pieces. They are placed later, since their position
    // depends on the shape being played.
    for (int i = 0; i < kPieces; ++i)
        play.marks[std::size_t(i)] = ui::CreateImage(play.board, "SlotMark" + std::to_string(i),
                                                     Color::clear(), {0.1f, 0.1f})
                                         ->transform();
}

// The tutorial's hands: one drags from the guided piece's tray place to its slot, one taps the
// turn button; the ring marks the turn button.
void BuildTutorialMarks(Play& play, Transform* area, const tangram::TutorialHints* hints,
                        Vector2 tutorialOrigin, const tangram::Pose* slot, Vector2 turnAt) {
    // Without hints piece 6 stands in, so that the index is valid and the hands can still be
    // built. They start hidden in either case.
    const int guided = hints ? hints->guided : 6;
    // From the piece's middle in the tray to its middle in its slot, both turned as posed.
    const Vector2 from = PosedGrip(guided, tangram::TrayPose(guided), {});
    // Slot poses are relative to the tutorial shape, so its origin is added here, whereas the tray
    // pose above takes none. With no slot the hand just moves to that origin.
    const Vector2 to = slot ? PosedGrip(guided, *slot, tutorialOrigin) : tutorialOrigin;
    Image* hand0 = ui::CreateImage(play.board, "TutorialHand0", Color::white(), {0.6f, 0.78f}, {},
                                   Picture("hand"));
    hand0->raycastTarget = false;
    hand0->rectTransform()->set_pivot({0.5f, 1.0f});  // the fingertip
    hand0->rectTransform()->set_localPosition({from.x, from.y, 0});
    // Both curves have the same key times, so the hand moves in a straight line for 1.2 s, rests
    // on the slot until 1.8 s and then starts again at the tray.
    AddClip(hand0->gameObject(), "HandDrag", WrapMode::Loop, true,
            {{"localPosition.x", {{0, from.x}, {1.2f, to.x}, {1.8f, to.x}}},
             {"localPosition.y", {{0, from.y}, {1.2f, to.y}, {1.8f, to.y}}}});
    hand0->gameObject()->SetActive(false);
    play.hands[0] = hand0->gameObject();

    // At 230 units the ring shows around the 190-unit turn button whose position it shares.
    Image* circle = Picture(area, "TutorialCircle", "ring", {230, 230}, turnAt);
    circle->gameObject()->SetActive(false);
    play.circle = circle->gameObject();
    Image* hand1 = Picture(area, "TutorialHand1", "hand", {100, 130}, turnAt + Vector2{40, -70});
    // A tap is shown by shrinking the hand to 0.85 at 0.4 s and back to full size at 0.8 s, so the
    // loop closes without a jump.
    AddClip(hand1->gameObject(), "HandTap", WrapMode::Loop, true,
            {{"localScale.x", {{0, 1}, {0.4f, 0.85f}, {0.8f, 1}}},
             {"localScale.y", {{0, 1}, {0.4f, 0.85f}, {0.8f, 1}}}});
    hand1->gameObject()->SetActive(false);
    play.hands[1] = hand1->gameObject();
    if (hints) {
        // The second area hangs on the board and is given in the board's coordinates. The first
        // one belongs to the tutorial's silhouette and comes and goes with it.
        RectTransform* home = ui::CreateRect("HintArea2", play.board, {0, 0});
        Trigger(home->gameObject(), "2", {Scaled(hints->area2)});
    }
}

// The board screen: the board list, the holder with the three grids and the locks.
Levels_SevenBoardsOfSkills* BuildBoards(const GameShell& shell, const std::array<Color, 3>& colours,
                                        const tangram::Content& content) {
    Transform* area = shell.levelSelectionArea;
    auto* screen = shell.levelSelectionPanel->AddComponent<Levels_SevenBoardsOfSkills>();
    Ref<Levels_SevenBoardsOfSkills> ref(screen);
    // Wraps an action on the screen as a listener without arguments. The reference is checked at
    // each press, so a press that comes after the screen is gone does nothing.
    auto call = [ref](auto fn) {
        return [ref, fn] {
            if (Levels_SevenBoardsOfSkills* s = ref.get()) fn(s);
        };
    };
    // The back buttons stand where reading starts.
    const float side = text::LanguageRightToLeft() ? -1.0f : 1.0f;
    Text* title = Label(area, "BoardTitle", 76, {800, 120}, {40 * side, 800}, Color::white());
    title->set_text("TANGRAM");
    kit::ArrowOn(kit::Action("BoardBackButton", area, "", kBlue,
                             kit::Spot::Centre({-440 * side, 800}, {130, 110}),
                             call([](Levels_SevenBoardsOfSkills* s) { s->Back(); })),
                 "ui/arrow_back", Color::white(), 70);

    ScrollRect* list =
        ui::CreateScrollView(area, "BoardList", {1080, 1400}, {0, -60}, {1080, 1400});
    list->horizontal = false;
    if (auto* bg = list->gameObject()->GetComponent<Image>()) bg->color = Color::clear();
    Transform* listContent = list->content.get();
    std::array<Text*, 3> names{}, progress{};
    const char* fallback[3] = {"Beginner", "Advanced", "Master"};
    // The three buttons stand at heights 440, 0 and -440; at 330 units each that leaves 110
    // between them.
    for (int b = 0; b < kBoards; ++b) {
        const std::string n = std::to_string(b);
        Button* button = PlainButton(listContent, "BoardButton" + n, Picture("board_" + n),
                                     {900, 330}, {0, 440.0f - 440.0f * float(b)},
                                     call([b](Levels_SevenBoardsOfSkills* s) { s->OpenLevel(b); }));
        names[std::size_t(b)] = Label(button->transform(), "BoardName" + n, 64, {480, 100},
                                      {170, 40}, Color::white(), TextAnchor::MiddleLeft);
        // English names stand in until the screen writes the game texts into these same labels.
        names[std::size_t(b)]->set_text(fallback[b]);
        progress[std::size_t(b)] = Label(button->transform(), "BoardProgress" + n, 52, {480, 90},
                                         {170, -70}, Color::white(), TextAnchor::MiddleRight);
    }

    Image* holder = ui::CreateImage(area, "BoardGridHolder", {0.08f, 0.16f, 0.3f, 1}, {1080, 1920});
    ui::Stretch(holder->rectTransform());
    // This button has to remain the holder's first child and the only one before the grids,
    // because the grids are fetched further down as children 1, 2 and 3.
    kit::ArrowOn(kit::Action("GridBackButton", holder->transform(), "", kBlue,
                             kit::Spot::Centre({-440 * side, 800}, {130, 110}),
                             call([](Levels_SevenBoardsOfSkills* s) { s->Back(); })),
                 "ui/arrow_back", Color::white(), 70);
    // Three columns and seven rows; the whole-number division gives the row. Shape 4 is in column
    // 1, row 1, at (0, 335), and shape 20 in column 2, row 6, at (330, -790). Buttons and locks
    // both use it, so a lock covers its button exactly.
    auto cellAt = [](int s) {
        return Vector2{-330.0f + 330.0f * float(s % 3), 560.0f - 225.0f * float(s / 3)};
    };
    std::array<Text*, 3> gridNames{};
    for (int b = 0; b < kBoards; ++b) {
        const std::string n = std::to_string(b);
        RectTransform* grid = ui::CreateRect("BoardGrid" + n, holder->transform(), {1080, 1920});
        ui::Stretch(grid);
        // All 21 buttons are made even when the content has fewer shapes; such a button merely has
        // no preview.
        for (int s = 0; s < kShapesPerBoard; ++s) {
            const std::string id = n + "_" + std::to_string(s);
            // Just the shape's number is passed on. The three grids have equal handlers, and the
            // screen itself knows which board is open.
            Button* button = PlainButton(
                grid, "ShapeButton" + id, Picture("shape_button"), {300, 205}, cellAt(s),
                call([s](Levels_SevenBoardsOfSkills* l) { l->ShapeButton(s); }));
            button->gameObject()->GetComponent<Image>()->color = {0.85f, 0.88f, 0.9f, 1};
            RectTransform* row =
                ui::CreateRect("ShapeStars" + id, button->transform(), {240, 60}, {0, -70});
            for (int k = 0; k < 3; ++k)
                Picture(row, "ShapeStar" + id + "_" + std::to_string(k), "star_normal", {56, 56},
                        {-66.0f + 66.0f * float(k), 0});
            if (s < int(content.boards[std::size_t(b)].size())) {
                const Box box = BoxOf(content.boards[std::size_t(b)][std::size_t(s)].slots);
                Picture(button->transform(), "ShapePreview" + id, ShapeName("silhouette", b, s),
                        Fit(box, {170, 110}), {30, 20});
            }
            Text* number =
                Label(button->transform(), "ShapeNumber" + id, 40, {70, 60}, {-105, 55}, kInk);
            // Shapes count from 0 in code and from 1 on screen.
            number->set_text(std::to_string(s + 1));
        }
        gridNames[std::size_t(b)] =
            Label(grid, "GridName" + n, 70, {760, 110}, {40, 800}, Color::white());
        gridNames[std::size_t(b)]->set_text(fallback[b]);
        grid->gameObject()->SetActive(false);
    }
    // One set of locks serves all three grids. It is created after them, so it lies above
    // whichever grid is shown and can catch the tap first.
    RectTransform* locks = ui::CreateRect("ShapeLocks", holder->transform(), {1080, 1920});
    ui::Stretch(locks);
    for (int s = 0; s < kShapesPerBoard; ++s) {
        // The lock takes the tap: a locked shape cannot be started.
        Image* lock = ui::CreateImage(locks, "ShapeLock" + std::to_string(s),
                                      {0.1f, 0.15f, 0.2f, 0.55f}, {300, 205}, cellAt(s));
        Picture(lock->transform(), "ShapeLockPicture" + std::to_string(s), "lock", {80, 96},
                {0, 0});
    }
    holder->gameObject()->SetActive(false);

    screen->mainMenu = shell.startPanel;
    // Here levelSelectionPanel means the holder of the grids. The controller has a field of the
    // same name that gets the shell's whole panel, so the two must not be mixed up.
    screen->levelSelectionPanel = holder->gameObject();
    screen->gamePlayPanel = shell.gamePlayPanel;
    screen->countDownPanel = shell.countDownPanel;
    screen->_lock = locks;
    for (int b = 0; b < kBoards; ++b) {
        screen->levelPanel[std::size_t(b)] =
            holder->transform()->GetChild(1 + b);  // after the back button
        screen->unlockedLevelText[std::size_t(b)] = progress[std::size_t(b)];
    }
    screen->color = colours;
    screen->goldenStar = Picture("star_golden");
    screen->normalStar = Picture("star_normal");
    screen->gameTitleText = title;
    screen->levelMainBegginerTxt = names[0];
    screen->levelMainAdvaceTxt = names[1];
    screen->levelMainMasterTxt = names[2];
    screen->levelBegginerTxt = gridNames[0];
    screen->levelAdvanceTxt = gridNames[1];
    screen->leveMasterTxt = gridNames[2];
    screen->levelSelectionScroll = list;
    screen->buttonSoundSource = shell.levelSelectionPanel;
    screen->buttonSound = AudioClips::Get("button");
    return screen;
}

// The result panel: the finished picture, three stars, score and time, continue.
GameObject* BuildResult(const GameShell& shell, SevenSkillsGameController* c,
                        const tangram::Content& content) {
    Image* panel = ui::CreateImage(shell.canvas->transform(), "ShapeCompletePanel",
                                   {0.05f, 0.1f, 0.2f, 0.85f}, {1080, 1920});
    ui::Stretch(panel->rectTransform());
    Image* card =
        ui::CreateImage(panel->transform(), "ResultCard", {0.98f, 0.96f, 0.9f, 1}, {940, 1300});
    Transform* t = card->transform();
    RectTransform* pictures = ui::CreateRect("ResultPictures", t, {600, 480}, {0, 300});
    // There is a parent per board with one picture per shape, in index order and all hidden. A
    // finished shape's picture is thus found by its board and shape numbers.
    for (int b = 0; b < kBoards; ++b) {
        RectTransform* board =
            ui::CreateRect("ResultPictures" + std::to_string(b), pictures, {600, 480});
        for (int s = 0; s < kShapesPerBoard; ++s) {
            // The square size stays in use for a shape that the content lacks; otherwise the
            // picture keeps the shape's proportions.
            Vector2 size{480, 480};
            if (s < int(content.boards[std::size_t(b)].size()))
                size = Fit(BoxOf(content.boards[std::size_t(b)][std::size_t(s)].slots), {560, 460});
            Image* p = Picture(board, "ResultPicture" + std::to_string(b) + "_" + std::to_string(s),
                               ShapeName("finished", b, s), size, {});
            p->gameObject()->SetActive(false);
        }
    }
    // The stars stand at -200, 0 and 200, with the middle one 30 units higher.
    for (int i = 0; i < 3; ++i) {
        Image* star = Picture(t, "ResultStar" + std::to_string(i), "star_normal", {170, 170},
                              {-200.0f + 200.0f * float(i), -20.0f + (i == 1 ? 30.0f : 0.0f)});
        // The star jumps from 0.4 to 1.25 of its size and settles at 1 after 0.4 s. It doesn't
        // play by itself; the controller gets the clip's name to start it.
        AddClip(star->gameObject(), kStarClip, WrapMode::Once, false,
                {{"localScale.x", {{0, 0.4f}, {0.25f, 1.25f}, {0.4f, 1}}},
                 {"localScale.y", {{0, 0.4f}, {0.25f, 1.25f}, {0.4f, 1}}}});
        c->levelEndStars[std::size_t(i)] = star;
    }
    // Each line of the result has a caption on the left and its value on the right, in two labels,
    // so the caption can be translated without touching the number.
    c->levelEndScoreText =
        Label(t, "LevelEndScoreText", 48, {400, 80}, {-180, -210}, kInk, TextAnchor::MiddleLeft);
    c->scoreText =
        Label(t, "ResultScoreText", 56, {300, 80}, {230, -210}, kInk, TextAnchor::MiddleRight);
    c->levelEndTimeText =
        Label(t, "LevelEndTimeText", 48, {400, 80}, {-180, -310}, kInk, TextAnchor::MiddleLeft);
    c->timeText =
        Label(t, "ResultTimeText", 56, {300, 80}, {230, -310}, kInk, TextAnchor::MiddleRight);
    Ref<SevenSkillsGameController> ref(c);
    Button* next = kit::Action("ShapeContinueButton", t, "", kGreen,
                               kit::Spot::Centre({0, -500}, {500, 140}), [ref] {
                                   if (SevenSkillsGameController* g = ref.get()) g->NextQuestion();
                               });
    kit::ArrowOn(next, "ui/arrow_next", Color::white(), 90);
    panel->gameObject()->SetActive(false);
    // The controller gets the common parent rather than the single pictures, so the order of
    // boards and shapes below it must stay as built.
    c->resultImageParent = pictures;
    return panel->gameObject();
}

}  // namespace

// The order of the steps matters. The shapes come first because they yield the tutorial's hints,
// which the pieces and hands need. The controller is created asleep before the buttons and the
// result panel, since these refer to it or fill its fields. The board screen follows once the play
// area exists, and the controller is woken last.
void BuildTangramScene() {
    GameShellOptions options;
    // The same number as in the registration at the end of the file.
    options.gameId = 12;
    options.tutorialPP = "SevenBoardsT";
    options.highestScorePP = "TangramHighScore";
    options.correctAnswersPP = "TangramCorrectAnswers";
    options.gameTranslationPP = "TangramTranslation";
    options.basicScoreIncrement = 100;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = tangram::kLevels;
    options.saveLevels = true;
    options.gameLevels = "shapesLevels";
    options.trainingLevelPP = "training_tangram_level";
    options.hasRating = true;
    options.levelsPanelBool = false;
    options.levelSelectionPanel = true;
    options.multilevelReplayBool = true;
    options.timeCaptionWithoutClock = true;  // the count-up clock writes the HUD's time
    options.background = {0.93f, 0.95f, 0.97f, 1};
    GameShell shell = BuildGameShell(options);

    // Kept until the function ends, because the hints and the guided slot are pointers into it.
    const tangram::Content content = LoadContent();
    std::array<Color, 3> colours{};
    for (int b = 0; b < kBoards; ++b)
        colours[std::size_t(b)] = Hex(tangram::kBoardColours[std::size_t(b)]);

    // --- The play area: touch surface, board, turn buttons, tutorial marks, clock ---
    Transform* area = shell.playArea;
    Play play;
    // Fully clear, but it still catches presses over the whole play area.
    Image* touch = ui::CreateImage(area, "TangramTouchArea", Color::clear(), {1080, 1920});
    ui::Stretch(touch->rectTransform());
    auto* touchArea = touch->gameObject()->AddComponent<TangramTouchArea>();
    // The board lies on the touch surface, so that a press on a piece's grip or a drop point
    // reaches the surface's handler.
    play.board = ui::CreateRect("TangramBoard", touch->transform(), {6.75f, 12}, kBoardAt);
    // The rectangle of 6.75 by 12 board units times 160 is 1080 by 1920 canvas units. Everything
    // below the board can therefore give its size in board units.
    play.board->set_localScale({kBoardScale, kBoardScale, 1});
    const tangram::TutorialHints* hints = nullptr;
    Vector2 tutorialOrigin{};
    // Fills hints and tutorialOrigin as well, so it has to run before the pieces and the
    // tutorial's marks are built.
    BuildShapes(play, content, colours, hints, tutorialOrigin);
    Image* glow = Picture(play.board, "EndGlow", "glow", {5.5f, 5.5f}, {0.25f, 0.25f});
    // Starts at alpha 0 like the clip's first key, so the glow doesn't flash before the pulse
    // begins.
    glow->color = {1, 1, 1, 0};
    glow->gameObject()->SetActive(false);
    // The glow grows from 0.6 to 1.15 of its size over one second, while it brightens until 0.4 s
    // and then fades out.
    AddClip(glow->gameObject(), kGlowClip, WrapMode::Once, false,
            {{"alpha", {{0, 0}, {0.4f, 1}, {1.0f, 0}}},
             {"localScale.x", {{0, 0.6f}, {1.0f, 1.15f}}},
             {"localScale.y", {{0, 0.6f}, {1.0f, 1.15f}}}});
    BuildPieces(play, hints);
    touchArea->board = play.board;
    for (int i = 0; i < kPieces; ++i)
        touchArea->pieces[std::size_t(i)] = play.controllers[std::size_t(i)];

    Image* guideBox =
        ui::CreateImage(area, "TangramGuideBox", {1, 1, 1, 0.85f}, {1000, 150}, {0, -870});
    // The box lets presses through to what lies behind it; its skip button takes its own.
    guideBox->raycastTarget = false;
    play.guide = Label(guideBox->transform(), "TangramGuideText", 44, {700, 140}, {-130, 0}, kInk);
    // The controller is looked up at the moment of the press, so the button needs no reference to
    // one that isn't created yet.
    kit::Action("TangramSkipButton", guideBox->transform(), "SKIP", kOrange,
                kit::Spot::Centre({370, 0}, {220, 110}), [] {
                    if (GamePlayUIController* s = GamePlayUIController::instance())
                        s->SkipTutorial();
                });
    // The guide line and its skip button show during the tutorial only.
    play.skip = guideBox->gameObject();
    play.skip->SetActive(false);
    RectTransform* ui = ui::CreateRect("GamePlayUI", area, {1080, 1920});
    ui::Stretch(ui);
    play.ui = ui->gameObject();
    GameObject* controllerObject = GameObject::Create("SevenSkillsGameController");
    controllerObject->SetActive(false);  // woken once every field is set
    auto* c = controllerObject->AddComponent<SevenSkillsGameController>();
    // The buttons keep this checked reference instead of the bare pointer, so a late press can't
    // reach a destroyed controller.
    Ref<SevenSkillsGameController> ref(c);
    // The turn button's place is shared with the tutorial's ring and tapping hand, so moving it
    // here moves them too.
    const Vector2 turnAt{-150, -700}, flipAt{150, -700};
    PlainButton(ui, "TurnButton", Picture("turn_button"), {190, 190}, turnAt, [ref] {
        if (SevenSkillsGameController* g = ref.get()) g->RotateTheTrangram(90);
    });
    PlainButton(ui, "FlipButton", Picture("flip_button"), {190, 190}, flipAt, [ref] {
        // The argument tells the two buttons apart: 90 comes from turning and 180 from flipping.
        if (SevenSkillsGameController* g = ref.get()) g->RotateTheTrangram(180);
    });
    play.propsText = Label(ui, "GamePlayProps", 46, {900, 80}, {0, -860}, kInk);
    play.props = play.propsText->gameObject();
    // The search compares addresses, not contents: it looks for the very entry that hints was
    // taken from. With no hints the slot stays null, which BuildTutorialMarks accepts.
    const tangram::Pose* slot = nullptr;  // the guided piece's slot on the tutorial's shape
    for (const auto& board : content.boards)
        for (const tangram::ShapeEntry& shape : board)
            if (hints && shape.tutorial && &*shape.tutorial == hints)
                slot = &shape.slots[std::size_t(hints->guided)];
    BuildTutorialMarks(play, ui, hints, tutorialOrigin, slot, turnAt);

    GameObject* clockObject = GameObject::Create("TangramClock", area);
    auto* clock = clockObject->AddComponent<Timer_Upward>();
    clock->timerText = shell.timeText;

    // --- The board screen and the result panel ---
    Levels_SevenBoardsOfSkills* screen = BuildBoards(shell, colours, content);
    // These fields couldn't be set while the board screen was being built, as they belong to the
    // play area.
    screen->gamePlayUI = play.ui;
    screen->trangramsParent = play.pieces;
    for (int b = 0; b < kBoards; ++b) {
        screen->gamePlayLevelParent[std::size_t(b)] = play.silhouettes[std::size_t(b)];
        screen->shapesBGParent[std::size_t(b)] = play.backgrounds[std::size_t(b)];
    }
    for (int i = 0; i < kPieces; ++i) {
        screen->slotMarks[std::size_t(i)] = play.marks[std::size_t(i)];
        // The offset is that of the unturned piece. Whoever uses it with a slot has to turn it by
        // the slot's pose first.
        screen->gripOffsets[std::size_t(i)] = Grip(i);
    }
    // Copied into the screen, since the local original is gone after this function.
    screen->slotPivots = play.pivots;
    GameObject* result = BuildResult(shell, c, content);

    c->tranPieces = play.pieces;
    c->transitColor = kTransit;
    c->gamePlayPanel = shell.gamePlayPanel;
    c->gamePlayUIPanel = play.ui;
    c->shapeCompletePanel = result;
    c->tutorialEndPanel = shell.tutorialEndPanel;
    c->levels_SevenBoardsOfSkills = screen;
    c->timer_Upward = clock;
    c->levelSelectionPanel = shell.levelSelectionPanel;
    c->levelEndGlowAnim = glow->gameObject()->GetComponent<Animation>();
    c->levelEndGlowAnimClip = kGlowClip;
    c->goldenStarSprite = Picture("star_golden");
    c->normalStarSprite = Picture("star_normal");
    c->starAnimClip = kStarClip;
    c->handAnimObj = {Ref<GameObject>(play.hands[0]), Ref<GameObject>(play.hands[1])};
    c->skipButton = play.skip;
    c->circleObj = play.circle;
    c->gamePlayProps = play.props;
    c->guideText = play.guide;
    c->starSound = AudioClips::Get("star");
    // The tapping hand is made after the pieces, so the guided piece can get it only in this
    // second pass.
    for (TrangramPieceController* piece : play.controllers)
        if (piece->hintBool) piece->handAnimObj = play.hands[1];
    controllerObject->SetActive(true);

    // The tutorial's end panel continues with the next shape instead of reloading the scene.
    for (Button* button : shell.tutorialEndPanel->GetComponentsInChildren<Button>(true))
        if (button->gameObject()->name == "TutorialEndButton") {
            // The shell's own listener has to go first; otherwise one press would both reload the
            // scene and move on to the next shape.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([ref] {
                if (SevenSkillsGameController* g = ref.get()) g->NextQuestion();
            });
        }
}

GameRegistration games::tangram() {
    return {12, BuildTangramScene};
}

}  // namespace kq
