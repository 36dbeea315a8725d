/*
 * Holds the board of a turn: which spaces exist, which car stands on each, what has been found,
 * and the marks and lamps that show it. WireLot collects the scene objects once; each deal then
 * needs ChooseColour, ArrayPlacement, ResetTurn and SpriteAssigning in that order. The shuffled
 * carNum ties them together: its first levelSelectedCars entries are the target spaces, the
 * entries up to totalPlacements hold other cars, and the rest stay empty. After HideSpaces, taps
 * are resolved with SpaceOf and HoldsTarget and shown with PlaceMark and Reveal.
 */
#include "games/memory/car_parking/ParkingLot.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
Image* ImageOf(const Ref<Transform>& t) {
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}
}  // namespace

void ParkingLot::WireLot() {
    // Child order is level order: the child at index 0 is level 1's layout.
    levelObject.clear();
    if (Transform* l = levels.get())
        for (int k = 0; k < l->childCount() && k < parking::kLevels; ++k)
            levelObject.emplace_back(l->GetChild(k)->gameObject());
    if (Transform* p = responseImageParent.get())
        for (int i = 0; i < parking::kMaxSpaces && i < p->childCount(); ++i) {
            response[size_t(i)] = Ref<Transform>(p->GetChild(i));
            responseImages[size_t(i)] =
                Ref<Image>(p->GetChild(i)->gameObject()->GetComponent<Image>());
        }
    carColorAnimation.clear();
    // A lamp without an animation still adds a null entry, so that this list keeps the same colour
    // indices as carColorDisplay.
    for (const Ref<Image>& lamp : carColorDisplay)
        carColorAnimation.emplace_back(lamp ? lamp->gameObject()->GetComponent<Animation>()
                                            : nullptr);
    if (zoomInAnim) zoomInAnimName = zoomInAnim->name;
}

// Compares game objects because the tap delivers an Image while button holds transforms. Only
// spaces of the layout now in use are known; others give -1.
int ParkingLot::SpaceOf(const Image* buttonImage) const {
    if (!buttonImage) return -1;
    for (size_t s = 0; s < button.size(); ++s)
        if (button[s] && button[s]->gameObject() == buttonImage->gameObject()) return int(s);
    return -1;
}

bool ParkingLot::Revealed(int space) const {
    return space >= 0 && space < parking::kMaxSpaces && revealed_[size_t(space)];
}

// With three targets and carNum starting 5, 2, 7, finding space 2 leaves 5 and 7 for a hint to
// draw from.
std::vector<int> ParkingLot::HiddenTargets() const {
    std::vector<int> hidden;
    for (int i = 0; i < levelSelectedCars && i < parking::kMaxSpaces; ++i)
        if (!Revealed(carNum[size_t(i)])) hidden.push_back(carNum[size_t(i)]);
    return hidden;
}

void ParkingLot::ChooseColour() {
    auto lamp = [&](int c) -> Image* {
        return c >= 0 && c < int(carColorDisplay.size()) ? carColorDisplay[size_t(c)].get()
                                                         : nullptr;
    };
    // Must run before selectedSpriteIndex changes, as it still names the last turn's lamp.
    if (Image* previous = lamp(selectedSpriteIndex)) previous->color = invisble;
    const int c = totalSpriteslenght > 0
                      ? parking::NextColour(draw(0, totalSpriteslenght - 1), previousIndex)
                      : 0;
    selectedSpriteIndex = c;
    if (Image* on = lamp(c)) {
        on->color = visible;
        // The count of cars still to find sits on the lit lamp, so it moves with the colour.
        if (Text* t = findCarText.get()) t->transform()->set_position(on->transform()->position());
    }
    selectedSprite = c < int(toBeSelectedSprites.size()) ? toBeSelectedSprites[size_t(c)] : nullptr;
    previousIndex = c;
}

void ParkingLot::ArrayPlacement() {
    totalLevelSpace = parking::SpacesOfLevel(currentLevel, totalLevelSpace);
    const size_t shown = size_t(std::max(currentLevel, 1) - 1);
    for (size_t k = 0; k < levelObject.size(); ++k)
        if (GameObject* layout = levelObject[k].get()) layout->SetActive(k == shown);
    cars.clear();
    if (Transform* parent = carObjectParent.get())
        for (Transform* child : parent->children()) cars.emplace_back(child);
    // Cleared before the layout is looked up, so a level without a layout ends with no spaces and
    // nothing is dealt.
    button.clear();
    buttonsParent = Ref<Transform>();
    if (shown < levelObject.size() && levelObject[shown]) {
        Transform* layout = levelObject[shown]->transform();
        if (layout->childCount() > 0) {
            // The layout's last child must be the parent of its spaces; their order there gives
            // the space numbers used everywhere else.
            buttonsParent = Ref<Transform>(layout->GetChild(layout->childCount() - 1));
            for (Transform* space : buttonsParent->children()) button.emplace_back(space);
        }
    }
    // A layout with fewer spaces than its level asks for deals only the spaces it has.
    totalLevelSpace = std::min(totalLevelSpace, int(button.size()));
    std::vector<int> order(carNum.begin(), carNum.end());
    parking::ShuffleSpaces(order, totalLevelSpace, draw);
    std::copy(order.begin(), order.end(), carNum.begin());
}

void ParkingLot::SpriteAssigning() {
    // Level 5 places 6 + 12 = 18 cars on 24 spaces, leaving 6 empty. The minimum covers layouts
    // with fewer spaces than cars.
    const int placed = std::min(totalPlacements, totalLevelSpace);
    for (int i = 0; i < totalLevelSpace; ++i) {
        const int s = carNum[size_t(i)];
        Image* space = s < int(button.size()) ? ImageOf(button[size_t(s)]) : nullptr;
        if (!space) continue;
        if (i >= placed) {
            // No car stands here this turn: the space must not keep an earlier turn's car.
            space->sprite = nullptr;
            space->color = invisble;
            continue;
        }
        if (i < levelSelectedCars) {
            space->sprite = selectedSprite;
        } else {
            const Image* car = s < int(cars.size()) ? ImageOf(cars[size_t(s)]) : nullptr;
            space->sprite = car ? car->sprite : nullptr;
            // HoldsTarget judges by picture alone, so another car with the target's picture would
            // count as a find beyond levelSelectedCars. It gets a different colour instead: target
            // 2 shows 3, and target 5 shows 4.
            if (space->sprite && space->sprite == selectedSprite) {
                const size_t other =
                    size_t(parking::DecoyColour(selectedSpriteIndex, selectedSpriteIndex));
                if (other < toBeSelectedSprites.size()) space->sprite = toBeSelectedSprites[other];
            }
        }
        space->color = visible;
    }
}

// Also zeroes correctAns and the revealed flags, so it has to run before input opens for the new
// turn.
void ParkingLot::ResetTurn() {
    if (Transform* p = responseImageParent.get()) p->set_localPosition(offScreenVector);
    for (const Ref<Transform>& mark : response)
        if (mark) mark->set_localPosition(offScreenVector);
    answerIndex = 0;
    correctAns = 0;
    revealed_.fill(false);
    if (Image* r = responseImage.get()) r->color = invisble;
}

void ParkingLot::HideSpaces(int count) {
    for (int i = 0; i < count && i < parking::kMaxSpaces; ++i) {
        const int s = carNum[size_t(i)];
        // Only the colour changes. The sprite stays on the hidden space because HoldsTarget
        // compares it when the space is tapped.
        if (s < int(button.size()))
            if (Image* space = ImageOf(button[size_t(s)])) space->color = invisble;
    }
}

std::string ParkingLot::LevelCaption() const {
    const std::string caption =
        GameText("levelText_2", "Level") + " " + std::to_string(currentLevel);
    return caption;
}

void ParkingLot::PlaceMark(int space, bool takesAngle) {
    const size_t m = size_t(std::clamp(answerIndex, 0, parking::kMaxSpaces - 1));
    Transform* mark = response[m].get();
    // Set even when the mark can't be placed, so the caller never works with the previous tap's
    // image.
    currentResponseImage = responseImages[m];
    if (!mark || space < 0 || space >= int(button.size()) || !button[size_t(space)]) return;
    Transform* at = button[size_t(space)].get();
    mark->set_position(at->position());
    // Marks are reused between turns, so without an angle the rotation is set back to zero rather
    // than left as it was.
    mark->set_localEulerAngles(takesAngle ? at->localEulerAngles() : Vector3{});
}

void ParkingLot::AdvanceMark() {
    // The last mark serves every further tap of a turn.
    if (answerIndex < parking::kMaxSpaces - 1) ++answerIndex;
}

bool ParkingLot::HoldsTarget(int space) const {
    if (space < 0 || space >= int(button.size())) return false;
    const Image* image = ImageOf(button[size_t(space)]);
    // The test of selectedSprite keeps an empty space, whose sprite is null, from matching when no
    // target picture is set.
    return image && selectedSprite && image->sprite == selectedSprite;
}

// Shared by taps and hints. Both show the car and raise correctAns, which Judge compares with the
// targets; smoke, zoom and lamp animation follow for taps only. Callers must rule out spaces
// already revealed, since a second call would count the car twice.
void ParkingLot::Reveal(int space, bool byTap, bool showCount) {
    if (space < 0 || space >= int(button.size()) || !button[size_t(space)]) return;
    revealed_[size_t(space)] = true;
    Transform* at = button[size_t(space)].get();
    if (Image* image = ImageOf(button[size_t(space)])) {
        image->sprite = selectedSprite;
        image->color = visible;
    }
    ++correctAns;
    const int left = levelSelectedCars - correctAns;
    if (showCount)
        if (Text* t = findCarText.get()) t->set_text(std::to_string(std::max(left, 0)));
    if (!byTap) return;
    if (carSmoke) {
        GameObject* smoke = Object::Instantiate(carSmoke, at);
        if (auto* rect = dynamic_cast<RectTransform*>(smoke->transform()))
            rect->set_anchoredPosition({-5, -85});
        // Kept for Result, which adds it to the list that is destroyed after the next deal.
        _smokeObj = Ref<GameObject>(smoke);
    }
    // A found car needs no mark, so the one PlaceMark just put there is hidden.
    if (Image* mark = currentResponseImage.get()) mark->color = invisble;
    if (auto* anim = at->gameObject()->GetComponent<Animation>()) {
        anim->Stop();
        anim->Play(zoomInAnimName);
    }
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The lamp plays only while cars remain: with three targets, after the first and second find
    // but not the third.
    if (left > 0 && scorer && selectedSpriteIndex < int(carColorAnimation.size()))
        scorer->StartCoroutine(scorer->AnimPlay(carColorAnimation[size_t(selectedSpriteIndex)],
                                                trafficLightAnim, nullptr));
}

void ParkingLot::ShowHintPicture(parking::HintPicture picture) {
    // In the order of the pictures' names.
    const std::array<SpritePtr, 5> pictures{threeHintSprite, twoHintSprite, oneHintSprite,
                                            pointsHintSprite, disableHintSprite};
    // The enum value is the index, so HintPicture and this array must change together.
    if (Image* image = hintButtonImage.get()) image->sprite = pictures[size_t(picture)];
}

// Holds its own reference to the mark, so later taps don't redirect it, and checks it after the
// wait in case the image is gone.
Routine ParkingLot::ParkMarkLater(Ref<Image> mark, float seconds) {
    co_await WaitForSeconds{seconds};
    if (mark) mark->transform()->set_localPosition(offScreenVector);
}

}  // namespace kq
