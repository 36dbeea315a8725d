/*
 * Shows, hides, locks and marks the letter tiles and slots of a board, and keeps no state of its
 * own: the caller passes in the lists. ShowTiles and ShowSlots switch objects on, grow them in and
 * append their labels to the caller's `active` list, which SlotLetters can turn into strings. They
 * never clear that list, so the caller must empty it before a new board. Tile and slot sizes go
 * through one helper that stops the running tween first, so the latest animation wins.
 */
#include "games/memory/pick_the_letters/LetterBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/AnswerMark.h"

namespace kq::letterboard {

namespace {
// Distance between the centres of neighbouring slots: three slots stand at -160, 0 and 160.
constexpr float kSlotStep = 160;

void Scale(Transform* t, float to, float seconds, float delay, Ease ease) {
    if (!t) return;
    Tweens::Kill(t);
    Tweens::Scale(t, to, seconds)->SetEase(ease)->SetDelay(delay);
}
}  // namespace

// Only the scale goes to zero; the objects stay active.
void ShrinkAll(const std::vector<Ref<GameObject>>& tiles, const std::vector<Ref<GameObject>>& slots,
               float delay) {
    for (const auto* list : {&tiles, &slots})
        for (const Ref<GameObject>& go : *list)
            if (go) Scale(go->transform(), 0.0f, 0.5f, delay, Ease::InOutSine);
}

// Grows from whatever scale the object has now, so one already at full size shows no growth.
void GrowIn(Transform* t, float delay, Ease ease) {
    Scale(t, 1.0f, 0.6f, delay, ease);
}

void OpenTiles(const std::vector<Ref<GameObject>>& tiles, const SpritePtr& picture) {
    for (const Ref<GameObject>& tile : tiles) {
        if (!tile) continue;
        if (auto* b = tile->GetComponent<Button>()) b->set_interactable(true);
        if (auto* i = tile->GetComponent<Image>(); i && picture) i->sprite = picture;
    }
}

void LockTiles(const std::vector<Ref<GameObject>>& tiles) {
    // Touches only buttons that are still on, so tiles already locked are left alone.
    for (const Ref<GameObject>& tile : tiles)
        if (tile)
            if (auto* b = tile->GetComponent<Button>(); b && b->interactable())
                b->set_interactable(false);
}

void ShowTiles(const std::vector<Ref<GameObject>>& tiles, const std::vector<Ref<Text>>& labels,
               const std::vector<int>& order, std::vector<Ref<Text>>& active) {
    for (size_t d = 0; d < order.size(); ++d) {
        // `order` holds tile indices and d only sets the delay: {4, 0} shows tile 4 at once and
        // tile 0 after 0.05 seconds. An index out of range is skipped, a negative one too, as it
        // turns into a huge size_t.
        const size_t t = size_t(order[d]);
        GameObject* tile = t < tiles.size() ? tiles[t].get() : nullptr;
        if (!tile) continue;
        tile->SetActive(true);
        if (t < labels.size()) active.push_back(labels[t]);
        GrowIn(tile->transform(), 0.05f * float(d), Ease::OutElastic);
    }
}

void ShowSlots(const std::vector<Ref<GameObject>>& slots, const std::vector<Ref<Text>>& labels,
               int n, std::vector<Ref<Text>>& active) {
    // Stops at the shorter list, so each slot shown has a label entry.
    for (int i = 0; i < n && i < int(slots.size()) && i < int(labels.size()); ++i) {
        GameObject* slot = slots[size_t(i)].get();
        if (!slot) continue;
        slot->SetActive(true);
        // The row of a board's slots stands in the middle of the shelf.
        if (auto* rt = dynamic_cast<RectTransform*>(slot->transform()))
            rt->set_anchoredPosition(
                {(float(i) - float(n - 1) / 2) * kSlotStep, rt->anchoredPosition().y});
        active.push_back(labels[size_t(i)]);
        GrowIn(slot->transform(), 0.25f * float(i), Ease::OutBack);
    }
}

std::vector<std::string> SlotLetters(const std::vector<Ref<Text>>& active) {
    std::vector<std::string> letters;
    // A missing label gives an empty string, which keeps the positions equal to those in `active`.
    for (const Ref<Text>& label : active) letters.push_back(label ? label->text() : "");
    return letters;
}

void MarkFound(Text* label, const SpritePtr& selected) {
    // The tile is found as the label's direct parent, so a label nested deeper would mark the
    // wrong object.
    Transform* tile = label ? label->transform()->parent() : nullptr;
    if (!tile) return;
    if (auto* b = tile->gameObject()->GetComponent<Button>()) b->set_interactable(false);
    if (auto* i = tile->gameObject()->GetComponent<Image>(); i && selected) i->sprite = selected;
}

void ShowMark(const Prefab& markTemplate, Text* label, const SpritePtr& picture) {
    if (!label) return;
    AnswerMark::Options o;
    // In local space the zero offset below puts the mark on the label itself.
    o.space = AnswerMark::Space::Local;
    o.growTo = 1.7f;
    o.growSeconds = 0.4f;
    o.growEase = Ease::OutElastic;
    o.shrinkAt = 0.4f;
    o.shrinkSeconds = 0.3f;
    o.shrinkEase = Ease::InOutSine;
    AnswerMark::Show(markTemplate, label->transform(), {0, 0, 0}, picture, o);
}

}  // namespace kq::letterboard
