// The tile's drag, its contacts with the slots and its drop.
#include "games/numbers/treasure_islands/NumberMatch.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/treasure_islands/SequenceOccpiedCheck.h"
#include "games/numbers/treasure_islands/TreasureRound.h"

namespace kq {

// Moves a number tile with the pointer and decides where it rests. Drop probes under the tile and
// picks a blank; restingOn keeps that blank and numberMatchedIndex whether the value fits it.
// Meanwhile FixedUpdate compares the slots under the tile with those of the last step and reports
// arrivals, contacts and departures, through which Touching shows the round's feedback and Left
// clears the resting state. A new drag and GoHome clear that state too.
void NumberMatch::Awake() {
    // The home position (iniPos) is recorded by the board's controller with its own lookups.
    if (!numberText) numberText = gameObject()->GetComponentInChildren<Text>(true);
    optionImage = gameObject()->GetComponent<Image>();
    // The slots' colliders are triggers, so with this off neither the box query nor the drop's ray
    // would find them. The setting is global.
    Physics2D::queriesHitTriggers = true;
}

void NumberMatch::OnEnable() {
    dis = 0;
    numberMatchedIndex = 0;
}

void NumberMatch::FixedUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    // Canvas world units are screen pixels: the tile's screen rectangle is its world box.
    const Rect box = RectTransformUtility::ScreenRect(rect);
    // The probe is 90 percent of the tile, so a slot only brushed at its edge does not count: a
    // tile 100 wide probes 90, leaving 5 on each side.
    std::vector<Collider2D*> hits = Physics2D::OverlapBoxAll(
        {box.x + box.width / 2, box.y + box.height / 2}, {box.width * 0.9f, box.height * 0.9f}, 0,
        LayerMask::GetMask({"9-Seq"}));
    Collider2D* self = gameObject()->GetComponent<Collider2D>();
    std::vector<Ref<GameObject>> now;
    for (Collider2D* c : hits) now.push_back(c->gameObject());
    // Departures are handled before the contacts below. A slot destroyed since the last step reads
    // as null and is skipped.
    for (const Ref<GameObject>& was : touching_) {
        GameObject* slot = was.get();
        if (!slot || std::find(now.begin(), now.end(), was) != now.end()) continue;
        Left(slot);
        if (auto* flag = slot->GetComponent<SequenceOccpiedCheck>()) flag->OnTriggerExit2D(self);
    }
    for (const Ref<GameObject>& is : now) {
        GameObject* slot = is.get();
        // Arrival is told once, contact at each step: going from slot 2 to slots 2 and 3, only 3
        // gets the enter call but both get Touching.
        if (std::find(touching_.begin(), touching_.end(), is) == touching_.end())
            if (auto* flag = slot->GetComponent<SequenceOccpiedCheck>())
                flag->OnTriggerEnter2D(self);
        Touching(slot);
    }
    touching_ = std::move(now);
}

void NumberMatch::OnTriggerStay2D(Collider2D* other) {
    if (other) Touching(other->gameObject());
}

void NumberMatch::OnTriggerExit2D(Collider2D* other) {
    if (other) Left(other->gameObject());
}

void NumberMatch::Touching(GameObject* slot) {
    TreasureRound* r = round.get();
    if (!r || !slot->CompareTag("ne")) return;
    currentSequenceObject = slot->transform();
    // Both points are taken on the board, so the distance is in the units of kDropRadius whatever
    // the screen scale.
    dis = Vector2::Distance(r->BoardPoint(transform()), r->BoardPoint(slot->transform()));
    if (auto* flag = slot->GetComponent<SequenceOccpiedCheck>()) flag->positionOccupiedIndex = 1;
    if (dis <= treasure::kDropRadius) {
        if (Text* label = slot->GetComponentInChildren<Text>(true)) sequenceNum = label->text();
        const int blank = r->BlankIndexOf(slot);
        // A tile dragged across a blank has restingOn at -1, so it takes no feedback on the way.
        if (blank >= 0 && blank == restingOn) ShowFeedback(r->FeedbackIndex());
    }
}

void NumberMatch::Left(GameObject* slot) {
    TreasureRound* r = round.get();
    if (!r || !slot->CompareTag("ne")) return;
    currentSequenceObject = slot->transform();
    // Leaving a blank it does not rest on (passing over it on the way) changes nothing.
    if (restingOn >= 0 && r->BlankIndexOf(slot) == restingOn) {
        numberMatchedIndex = 0;
        restingOn = -1;
    }
}

void NumberMatch::OnBeginDrag(PointerEventData&) {
    numberMatchedIndex = 0;
    restingOn = -1;
}

void NumberMatch::OnDrag(PointerEventData& e) {
    auto* parent = dynamic_cast<RectTransform*>(transform()->parent());
    Vector2 local;
    // If the pointer cannot be mapped into the parent's rectangle, the tile stays where it was.
    if (parent &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, e.position, local))
        TreasureRound::PlaceAt(transform(), {local.x, local.y, 0});
}

void NumberMatch::OnEndDrag(PointerEventData&) {
    Drop();
}

void NumberMatch::Drop() {
    TreasureRound* r = round.get();
    Physics2D::IgnoreLayerCollision(1, 8);
    const Vector3 at = transform()->position();
    const int mask = LayerMask::GetMask({"9-Seq"});
    // With the default forwardVector (0, 0, 1) the ray's flat direction is (0, 0), so despite the
    // infinite length it tests just the point at the tile's position.
    std::vector<RaycastHit2D> hits =
        Physics2D::RaycastAll({at.x, at.y}, {forwardVector.x, forwardVector.y},
                              std::numeric_limits<float>::infinity(), mask);
    if (hits.empty() || !r) {
        GoHome();
        return;
    }
    GameObject* under = hits.front().collider->gameObject();
    // A blank wins over other slots hit. This settles only whether a blank was hit; which one
    // takes the tile is decided by distance below.
    for (const RaycastHit2D& h : hits)
        if (h.collider->gameObject()->CompareTag("ne")) under = h.collider->gameObject();
    if (under->CompareTag("ne")) {
        // The nearest blank within the radius that holds no other tile takes it.
        std::vector<Vector2> centres;
        std::vector<bool> held;
        // Both lists are filled in blank order, so the index from DropSlot also serves BlankSlot
        // and HiddenAt. A negative one means no blank could take the tile.
        for (int b = 0; b < r->roundTotalMissedNum; ++b) {
            centres.push_back(r->BlankCentre(b));
            held.push_back(r->BlankHeld(b, this));
        }
        const int target = treasure::DropSlot(r->BoardPoint(transform()), centres, held);
        if (target >= 0) {
            GameObject* slot = r->BlankSlot(target);
            transform()->set_position(slot->transform()->position());
            restingOn = target;
            currentSequenceObject = slot->transform();
            if (Text* label = slot->GetComponentInChildren<Text>(true)) sequenceNum = label->text();
            // A wrong number also stays on the blank; only this index tells it from a right one.
            numberMatchedIndex = value == r->HiddenAt(target) ? 1 : 0;
        } else {
            GoHome();
        }
    } else {
        GoHome();
    }
    PlayButtonSound();
}

void NumberMatch::GoHome() {
    TreasureRound::PlaceAt(transform(), iniPos);
    restingOn = -1;
    numberMatchedIndex = 0;
    dis = 0;
}

void NumberMatch::ShowFeedback(int index) {
    Image* image = optionImage.get();
    if (!image) return;
    if (index == 0)
        image->color = red;
    else if (index == 1 && orangeColorSprite)
        image->sprite = orangeColorSprite;
}

void NumberMatch::PlayButtonSound() {
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        k->PlaySound(k->buttonSound, 0.15f, "button");
}

}  // namespace kq
