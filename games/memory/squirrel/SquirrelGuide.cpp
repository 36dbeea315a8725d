// What the squirrel tutorial and menu demo share.
#include "games/memory/squirrel/SquirrelGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/Media.h"
#include "games/memory/squirrel/PeanutMovements.h"

namespace kq {

// Runs the board of three puzzles and its exit markers for the classes built on SquirrelGuide.
// LookUpBoard comes first, because the puzzle and marker lists it fills are what the other steps
// index. OpenPuzzle then fetches one puzzle's parts through LookUpPuzzle; until that has happened,
// ShowBranches and HideBranchPictures find no branches and return. ClearPuzzle puts prints and
// peanut back after a flight, so the same objects can be played again. Empty references are
// skipped throughout by way of SetShown or a null check.
void SetShown(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->SetActive(on);
}

void SquirrelGuide::LookUpBoard() {
    if (GameObject* parent = easyLevelsParent.get())
        for (int i = 0; i < 3 && i < parent->transform()->childCount(); ++i)
            easyLevel[std::size_t(i)] =
                Ref<GameObject>(parent->transform()->GetChild(i)->gameObject());
    // Emptied first so that a second call does not append the same markers again.
    easyMarkers.clear();
    easyImages.clear();
    if (Transform* m = easyMarkersParent.get())
        for (int i = 0; i < m->childCount(); ++i) {
            Transform* marker = m->GetChild(i);
            easyMarkers.push_back(Ref<GameObject>(marker->gameObject()));
            // A marker without children still gets an empty entry, which keeps easyImages and
            // easyMarkers in step: one index addresses both.
            easyImages.push_back(
                marker->childCount() > 0
                    ? Ref<Image>(marker->GetChild(0)->gameObject()->GetComponent<Image>())
                    : Ref<Image>());
        }
    totalEasyMarkers = int(easyMarkers.size());
}

void SquirrelGuide::LookUpPuzzle(int c) {
    GameObject* level = easyLevel[std::size_t(c)].get();
    // With fewer than five children the part entries stay as they were, rather than being half
    // filled.
    if (!level || level->transform()->childCount() < 5) return;
    Transform* t = level->transform();
    const std::size_t i = std::size_t(c);
    easyBlindImage[i] = Ref<GameObject>(t->GetChild(1)->gameObject());
    easyPeanut[i] = Ref<GameObject>(t->GetChild(2)->gameObject());
    easySquirrel[i] = Ref<GameObject>(t->GetChild(3)->gameObject());
    easyBranch[i] = Ref<GameObject>(t->GetChild(4)->gameObject());
}

void SquirrelGuide::OpenPuzzle(int c) {
    for (auto& image : easyImages)
        if (Image* i = image.get()) i->sprite = normalImage;
    SetShown(easyLevelsGrandParent, true);
    SetShown(blockImage, true);
    // Must come before the next two calls, which use the parts it finds.
    LookUpPuzzle(c);
    SetShown(easyBlindImage[std::size_t(c)], false);
    SetShown(easyBranch[std::size_t(c)], true);
    // Puzzle c is hidden too, so its branches can be prepared unseen; the caller has to show
    // easyLevel[c] afterwards.
    for (auto& l : easyLevel) SetShown(l, false);
}

void SquirrelGuide::ShowBranches(int c) {
    GameObject* group = easyBranch[std::size_t(c)].get();
    if (!group) return;
    for (int b = 0; b < group->transform()->childCount(); ++b) {
        Transform* branch = group->transform()->GetChild(b);
        for (int k = 0; k <= 6 && k < branch->childCount(); ++k) {
            ObstacleAppearSound();
            branch->GetChild(k)->gameObject()->SetActive(true);
        }
    }
}

// Only the first child of each branch goes; the branch object and its other children stay active.
// The sound is asked for once per branch, so four branches request it four times.
void SquirrelGuide::HideBranchPictures(int c, bool sound) {
    GameObject* group = easyBranch[std::size_t(c)].get();
    if (!group) return;
    for (int b = 0; b < group->transform()->childCount(); ++b) {
        Transform* branch = group->transform()->GetChild(b);
        if (sound) ObstacleDisappearSound();
        if (branch->childCount() > 0) branch->GetChild(0)->gameObject()->SetActive(false);
    }
}

void SquirrelGuide::ClearPuzzle(int c) {
    // Switches off the Image component and leaves the print's object active.
    if (Transform* m = marks[std::size_t(c)].get())
        for (int k = 0; k < m->childCount(); ++k)
            if (Image* print = m->GetChild(k)->gameObject()->GetComponent<Image>())
                print->set_enabled(false);
    // Position, direction, collision flag and shadow list are reset together, so that nothing of
    // the last flight carries into the next one. Without a start transform the peanut keeps its
    // position but the rest is still reset.
    if (GameObject* peanut = easyPeanut[std::size_t(c)].get()) {
        if (Transform* start = peanutIniPos[std::size_t(c)].get())
            peanut->transform()->set_position(start->position());
        if (auto* p = peanut->GetComponent<PeanutMovements>()) {
            p->peanutDir = p->iniDir;
            p->firstBranchCollision = false;
            p->peanutShadow.clear();
        }
    }
}

// Compares object identity, so the marker itself must be passed and not its child that carries the
// picture.
int SquirrelGuide::MarkerIndex(const GameObject* exit) const {
    for (std::size_t i = 0; i < easyMarkers.size(); ++i)
        if (easyMarkers[i].get() == exit) return int(i);
    return -1;
}

void SquirrelGuide::Play(const AudioClipPtr& clip, const char* purpose) {
    Media::PlaySound(gameObject(), clip, 0.3f, purpose);
}

void SquirrelGuide::ObstacleAppearSound() {
    Play(obstacleShowSound[0], "branches shown");
}

void SquirrelGuide::ObstacleDisappearSound() {
    Play(obstacleShowSound[1], "branches hidden");
}

void SquirrelGuide::ObstacleHitSound() {
    Play(obstacleHitSound, "branch hit");
}

}  // namespace kq
