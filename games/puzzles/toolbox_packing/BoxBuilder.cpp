// The toolbox's objects. A folding pack turns about its hinge, the edge it shares with the next
// pack, and a pack that folds onto another folding pack rides on it, so each fold lays the
// packs before it onto the next. A pack folded an odd number of times shows its face mirrored, so
// that folded, cell i of every pack lies on cell i of the last.
#include "games/puzzles/toolbox_packing/BoxBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "games/puzzles/toolbox_packing/BoxHandlerPTT.h"
#include "games/puzzles/toolbox_packing/Element.h"
#include "games/puzzles/toolbox_packing/ElementHandlerPTT.h"

namespace kq {

namespace {

// Pictures ignore pointer events unless asked, so wells, glows and tools don't take taps from the
// tray. The sprite is stretched to the exact size given.
Image* Picture(Transform* parent, const std::string& name, const SpritePtr& sprite, Vector2 size,
               Vector2 at, bool raycast = false) {
    Image* image = ui::CreateImage(parent, name, Color::white(), size, at, sprite);
    image->raycastTarget = raycast;
    image->preserveAspect = false;
    return image;
}

}  // namespace

// Measures the layout, makes a root centred on it, then hangs the packs on the root or on each
// other and records them in boxDatas under their layout index. The hinge sums expect neighbouring
// packs to lie side by side along x. The returned component belongs to the new root object under
// parent.
BoxHandlerPTT* BuildBox(Transform* parent, const std::string& name, const toolbox::Layout& layout,
                        int layoutIndex, const BoxLook& look, float fit) {
    const int n = int(layout.packs.size());
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int p = 0; p < n; ++p) {
        const toolbox::Pack& pack = layout.packs[std::size_t(p)];
        const float l = pack.origin.x - pack.size.x / 2, r = pack.origin.x + pack.size.x / 2;
        const float b = pack.origin.y - pack.size.y / 2, t = pack.origin.y + pack.size.y / 2;
        // The first pack sets the bounds. Starting from 0 would pull the origin in: packs spanning
        // 100 to 300 would be centred on 150, not 200.
        minX = p ? std::min(minX, l) : l;
        maxX = p ? std::max(maxX, r) : r;
        minY = p ? std::min(minY, b) : b;
        maxY = p ? std::max(maxY, t) : t;
    }
    const Vector2 size{maxX - minX, maxY - minY};
    const Vector2 centre{(minX + maxX) / 2, (minY + maxY) / 2};
    RectTransform* root = ui::CreateRect(name, parent, size, {0, 0});
    // At the default fit of 940, a width of 1880 gives 0.5, while 470 would give 2 and is held to
    // 1.5. A width of 0 keeps scale 1 and avoids the division.
    const float scale = size.x > 0 ? std::min(1.5f, fit / size.x) : 1.0f;
    root->set_localScale({scale, scale, 1});
    auto* box = root->gameObject()->AddComponent<BoxHandlerPTT>();
    box->layoutIndex = layoutIndex;
    box->scaleVal = layout.scaleVal;
    for (float z : layout.rotations) box->rotationAndScales.push_back({{0, 0, z}});

    // The turning point of pack p, measured from the box's centre. It is midway between two
    // neighbours' centres, which is their shared edge when they are equally wide: centres at 0 and
    // 200 give 100. The last pack has no next one and uses its own centre.
    auto hinge = [&](int p) -> Vector2 {
        const toolbox::Pack& a = layout.packs[std::size_t(p)];
        if (p + 1 >= n) return {a.origin.x - centre.x, a.origin.y - centre.y};
        const toolbox::Pack& b = layout.packs[std::size_t(p + 1)];
        return {(a.origin.x + b.origin.x) / 2 - centre.x, a.origin.y - centre.y};
    };
    box->boxDatas.resize(std::size_t(n));
    std::vector<Transform*> packObjects(std::size_t(n), nullptr);
    // The last pack first, so each pack that folds later is drawn over the ones it lands on.
    for (int p = n - 1; p >= 0; --p) {
        const toolbox::Pack& data = layout.packs[std::size_t(p)];
        const Vector2 packSize{data.size.x, data.size.y};
        // With four packs, 0 rides on 1 and 1 on 2, while 2 and 3 hang on the root. The last pack
        // carries nothing, as it doesn't fold.
        const bool rides = p + 1 < n - 1;  // on the next pack, which folds too
        Transform* holder = rides ? packObjects[std::size_t(p + 1)] : root;
        const Vector2 h = hinge(p);
        // A holder's origin is its own hinge, so a riding pack's place is the difference of the
        // two hinges.
        const Vector2 at = rides ? h - hinge(p + 1) : h;
        const std::string packName = name + "Pack" + std::to_string(p);
        RectTransform* pack = ui::CreateRect(packName, holder, packSize, at);
        pack->set_localEulerAngles({data.original[0], data.original[1], data.original[2]});
        packObjects[std::size_t(p)] = pack;

        // The pack object sits on the hinge and its face is shifted back to where the tray
        // belongs, so turning the pack swings the tray about the edge. With the centre at 0 and
        // the hinge at 100, the shift is -100.
        const Vector2 faceAt{data.origin.x - centre.x - h.x, data.origin.y - centre.y - h.y};
        Image* face = Picture(pack, packName + "Tray", look.tray, packSize, faceAt, look.tappable);
        // n - 1 - p is the number of folds pack p goes through. With three packs, pack 1 is folded
        // once and mirrored, pack 0 twice and left as it is.
        if ((n - 1 - p) % 2 == 1) face->transform()->set_localEulerAngles({0, 180, 0});
        for (std::size_t i = 0; i < data.cells.size(); ++i) {
            const toolbox::Cell& c = data.cells[i];
            Picture(face->transform(), packName + "Well" + std::to_string(i), look.well, {c.w, c.h},
                    {c.x, c.y});
        }
        // Cells get a parent apart from the wells, so that child i is cell i, which CellsOf relies
        // on. Made after the wells, they are drawn over them.
        RectTransform* elements =
            ui::CreateRect(packName + "Elements", face->transform(), packSize, {0, 0});
        for (std::size_t i = 0; i < data.cells.size(); ++i) {
            const toolbox::Cell& c = data.cells[i];
            const std::string cellName = packName + "Cell" + std::to_string(i);
            RectTransform* cell = ui::CreateRect(cellName, elements, {c.w, c.h}, {c.x, c.y});
            // The glow must stay the cell's first child: ResetData keeps child 0 and destroys the
            // rest.
            Image* glow = Picture(cell, cellName + "Glow", look.highlight, {c.w, c.h}, {});
            glow->color.a = 0;
            auto* handler = cell->gameObject()->AddComponent<ElementHandlerPTT>();
            handler->bgImg = Ref<Image>(glow);
            handler->index = int(i);
            if (look.tappable) {
                auto* collider = cell->gameObject()->AddComponent<BoxCollider2D>();
                collider->set_size({c.w, c.h});
                collider->set_isTrigger(true);
                // Cells start out untappable; ApplyFill opens the ones the helmet may go to.
                collider->set_enabled(false);
                handler->collider = Ref<Collider2D>(collider);
            }
        }
        BoxHandlerPTT::BoxData& bd = box->boxDatas[std::size_t(p)];
        bd.pack = Ref<Transform>(pack);
        bd.elements = Ref<Transform>(elements);
        bd.needRotate = data.needRotate;
        bd.lastPack = data.lastPack;
        bd.rotateEndValue = {data.rotateEnd[0], data.rotateEnd[1], data.rotateEnd[2]};
        bd.originalEulerVal = {data.original[0], data.original[1], data.original[2]};
        bd.rotateValue = data.rotateValue;
        // The index is optional and checked against the cells made, so a bad one leaves
        // helmetFixedPlace empty.
        if (data.lastPack && data.helmetFixedCell)
            if (*data.helmetFixedCell >= 0 && *data.helmetFixedCell < elements->childCount())
                bd.helmetFixedPlace = Ref<Transform>(elements->GetChild(*data.helmetFixedCell));
    }
    return box;
}

// Makes the tool a child of its cell, after the glow, so it turns with the pack and is removed by
// ResetData. It doesn't mark any cell as placed. Returns null when the cell doesn't exist.
GameObject* LayTool(BoxHandlerPTT& box, const toolbox::Placement& placement,
                    const ToolTemplate& tool) {
    ElementHandlerPTT* cell = box.CellAt(placement.pack, placement.cell);
    if (!cell) return nullptr;
    const toolbox::Tool& t = tool.tool;
    Vector2 size{t.size.x, t.size.y};
    Vector2 at{0, 0};
    if (t.needBoxes > 1) {
        // Laid from the cell's centre: 30 back, the rest forward along its angle.
        const float r = float(placement.angle) * 3.14159265f / 180.0f;
        // A tool 180 long gets 60 ahead, so it reaches from 30 behind the cell's centre to 150 in
        // front. At angle 90 its centre lies at (0, 60).
        const float ahead = t.size.x / 2 - 30;
        at = {ahead * std::cos(r), ahead * std::sin(r)};
    } else {
        // A tool for one cell takes a fixed square scaled with the box, whatever size it was
        // given.
        size = {72 * box.scaleVal, 72 * box.scaleVal};
    }
    Image* image =
        Picture(cell->transform(), cell->gameObject()->name + "Tool", tool.sprite, size, at);
    image->transform()->set_localEulerAngles({0, 0, float(placement.angle)});
    auto* element = image->gameObject()->AddComponent<Element>();
    element->needBoxes = t.needBoxes;
    element->toolName = t.name;
    return image->gameObject();
}

// Reads the box's turn once, so the box must have its start turn before this is called. With the
// box at 90 and no extra turn, the helmet gets -90 inside it.
GameObject* LayHelmet(BoxHandlerPTT& box, int pack, int cell, const SpritePtr& sprite, Vector2 size,
                      float extraTurn) {
    ElementHandlerPTT* target = box.CellAt(pack, cell);
    if (!target) return nullptr;
    const float s = box.scaleVal * 1.3f;
    Image* image = Picture(target->transform(), box.gameObject()->name + "Helmet", sprite,
                           {size.x * s, size.y * s}, {});
    // Upright on screen: the box's start turn taken back, the pack's own turn added.
    const float boxTurn = box.transform()->localEulerAngles().z;
    image->transform()->set_localEulerAngles({0, 0, -boxTurn + extraTurn});
    target->placed = true;
    target->helmet = true;
    // Its own cell stays tappable though it is filled, because a tap on the helmet starts the
    // fold.
    target->SetTappable(true);
    target->SetHighlight(1);
    box.helmet = Ref<Transform>(image->transform());
    return image->gameObject();
}

// The order matters: the placed marks must be set before the free cells are found, and the helmet
// comes last because it marks its own cell as filled and tappable.
void ApplyFill(BoxHandlerPTT& box, const toolbox::BoxFill& fill,
               const std::vector<ToolTemplate>& tools, const SpritePtr& helmet, Vector2 helmetSize,
               float extraTurn) {
    for (const toolbox::Placement& p : fill.tools)
        if (p.tool >= 0 && p.tool < int(tools.size())) LayTool(box, p, tools[std::size_t(p.tool)]);
    // The marks come from the fill and not from the tools laid, since a long tool hangs on one
    // cell but reaches over others. Extra entries on either side are ignored.
    for (std::size_t p = 0; p < fill.placed.size(); ++p) {
        const auto cells = box.CellsOf(int(p));
        for (std::size_t i = 0; i < fill.placed[p].size() && i < cells.size(); ++i)
            if (cells[i]) cells[i]->placed = fill.placed[p][i];
    }
    // The cells the helmet may go to: the free ones of its pack.
    for (ElementHandlerPTT* c : box.CellsOf(fill.helmetPack))
        if (c) c->SetTappable(!c->placed);
    LayHelmet(box, fill.helmetPack, fill.helmetCell, helmet, helmetSize, extraTurn);
}

}  // namespace kq
