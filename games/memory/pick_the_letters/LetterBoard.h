// What the pick-the-letters game and its tutorial do alike to their boards: the tiles' and slots'
// scale tweens, opening and locking the tiles, showing a slot row, a found tile and the answer
// mark on a tapped tile.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace kq {

class GameObject;
class Text;
class Transform;

namespace letterboard {

// Every tile and slot shrinks to 0 over 0.5 s (in-out sine) after `delay`; they stay active.
void ShrinkAll(const std::vector<Ref<GameObject>>& tiles, const std::vector<Ref<GameObject>>& slots,
               float delay);
// Grows `t` to scale 1 over 0.6 s with `ease` after `delay` (a grow already running is replaced).
void GrowIn(Transform* t, float delay, Ease ease);
// Every tile's button interactive (or not); opening also gives each tile `picture`.
void OpenTiles(const std::vector<Ref<GameObject>>& tiles, const SpritePtr& picture);
void LockTiles(const std::vector<Ref<GameObject>>& tiles);
// The tiles `order` names shown in turn, their labels appended to `active`, the d-th growing 0.6 s
// (elastic out) after 0.05 s times d.
void ShowTiles(const std::vector<Ref<GameObject>>& tiles, const std::vector<Ref<Text>>& labels,
               const std::vector<int>& order, std::vector<Ref<Text>>& active);
// Slots 0 .. n-1 shown in a row centred on the shelf, their labels appended to `active`, each
// growing 0.6 s (back out) after 0.25 s times its index.
void ShowSlots(const std::vector<Ref<GameObject>>& slots, const std::vector<Ref<Text>>& labels,
               int n, std::vector<Ref<Text>>& active);
// The texts of the active slots' labels.
std::vector<std::string> SlotLetters(const std::vector<Ref<Text>>& active);
// A found tile: its button locked and its picture `selected`.
void MarkFound(Text* label, const SpritePtr& selected);
// The marker on a tapped tile: made from `markTemplate` as a child of the tile's label, grows to
// 1.7 over 0.4 s (elastic out), shrinks to 0 over 0.3 s (in-out sine) from 0.4 s, then goes.
void ShowMark(const Prefab& markTemplate, Text* label, const SpritePtr& picture);

}  // namespace letterboard
}  // namespace kq
