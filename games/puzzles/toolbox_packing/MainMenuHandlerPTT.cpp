// The toolbox demo of the start panel.
#include "games/puzzles/toolbox_packing/MainMenuHandlerPTT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnswerMark.h"
#include "framework/Media.h"
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"

namespace kq {

namespace {

// Plays the start panel's demo as an endless chain in which each step starts the next when its
// wait or tween ends. ResetBox slides a box in, MoveHelmet takes the helmet to its target,
// RotatePack calls itself for each pack in turn, and WaitForNewBox moves on to the next box. The
// whole chain shares curruntInd, the box being shown, and count, the pack to fold next, so count
// must be back at 0 before a new box starts.
Image* ImageOf(Transform* t) {
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}

void SetAlpha(Image* image, float alpha) {
    if (!image) return;
    Tweens::Kill(image);
    image->color.a = alpha;
}

// The highlight of a cell (its first child's picture).
Image* Highlight(Transform* cell) {
    return cell && cell->childCount() > 0 ? ImageOf(cell->GetChild(0)) : nullptr;
}

}  // namespace

void MainMenuHandlerPTT::Start() {
    // With no boxes the chain must not start, as its later steps index boxDatas and take a
    // remainder by its size.
    if (!boxDatas.empty()) ResetBox();
}

void MainMenuHandlerPTT::ResetBox() {
    if (curruntInd < 0 || curruntInd >= int(boxDatas.size())) curruntInd = 0;
    BoxData& d = boxDatas[std::size_t(curruntInd)];
    Transform* helmet = d.helmet.get();
    Transform* start = helmet ? helmet->parent() : nullptr;
    if (helmet) {
        Tweens::Kill(helmet);
        // The helmet stays a child of its start cell even after its glide, so a local position of
        // zero brings it home.
        helmet->set_localPosition({0, 0, 0});
    }
    // Stops at the shorter list: the last transform only carries the mark and has no original turn
    // to go back to.
    for (std::size_t i = 0; i < d.packOriginalRotateVal.size() && i < d.packTransform.size(); ++i)
        if (Transform* p = d.packTransform[i].get()) {
            Tweens::Kill(p);
            p->set_localEulerAngles(d.packOriginalRotateVal[i]);
        }
    Transform* box = d.box.get();
    if (!box) return;
    box->gameObject()->SetActive(true);
    SetAlpha(Highlight(start), 1);
    SetAlpha(Highlight(d.helmetTargetPos.get()), 0);
    auto* rt = dynamic_cast<RectTransform*>(box);
    if (!rt) return;
    ++boxesShown;
    Tweens::Kill(rt);
    // Only x is moved off to the right; the box keeps its own height on the panel.
    rt->set_anchoredPosition({1000, rt->anchoredPosition().y});
    Ref<MainMenuHandlerPTT> self(this);
    UITweens::AnchorPosX(rt, 0, 0.3f)->SetEase(Ease::Linear)->OnComplete([self] {
        if (MainMenuHandlerPTT* m = self.get()) m->StartCoroutine(m->WaitForMoveHelmet());
    });
}

Routine MainMenuHandlerPTT::WaitForMoveHelmet() {
    co_await WaitForSeconds{1.0f};
    MoveHelmet();
}

void MainMenuHandlerPTT::MoveHelmet() {
    BoxData& d = boxDatas[std::size_t(curruntInd)];
    Transform* helmet = d.helmet.get();
    Transform* target = d.helmetTargetPos.get();
    if (!helmet || !target) return;
    // The helmet's parent is still the start cell, so this puts out the highlight it is leaving.
    if (Image* from = Highlight(helmet->parent()))
        UITweens::Fade(from, 0, 0.2f)->SetEase(Ease::Linear);
    Ref<MainMenuHandlerPTT> self(this);
    Ref<Transform> to(target);
    Tweens::Move(helmet, target->position(), 0.4f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true)
        ->OnComplete([self, to] {
            MainMenuHandlerPTT* m = self.get();
            if (!m) return;
            if (Image* glow = Highlight(to.get()))
                UITweens::Fade(glow, 1, 0.2f)->SetEase(Ease::Linear);
            m->StartCoroutine(m->RotatePack(0.5f));
        });
}

Routine MainMenuHandlerPTT::RotatePack(float time) {
    co_await WaitForSecondsRealtime{time};
    BoxData& d = boxDatas[std::size_t(curruntInd)];
    // The last transform is not folded. With three entries, counts 0 and 1 fold a pack and count 2
    // gives the praise; an empty list comes here at once and shows the mark under the box itself.
    if (count >= int(d.packTransform.size()) - 1) {
        AudioClipPtr clip;
        if (!correctAudioClip.empty())
            clip = correctAudioClip[std::size_t(Random::Range(0, int(correctAudioClip.size())))];
        Media::PlaySound(gameObject(), clip, 1.0f, "praise");
        const LevelHandlerPTT* m = LevelHandlerPTT::Instance();
        Transform* under = d.packTransform.empty() ? d.box.get() : d.packTransform.back().get();
        if (m && m->rightWrongTemplate && under) {
            GameObject* mark = AnswerMark::Show(
                m->rightWrongTemplate, under, {0, 0, 0}, m->right,
                {.space = AnswerMark::Space::Local, .shrinkAt = -1, .destroyAt = 1.5f});
            if (mark) {
                const Vector3 e = transform()->localEulerAngles();
                // Turns the mark against the demo's own tilt: a demo turned by {0, 0, 30} gives it
                // {0, 0, -30}.
                mark->transform()->set_localEulerAngles({-e.x, -e.y, -e.z});
                ++marksShown;
            }
        }
        StartCoroutine(WaitForNewBox());
        co_return;
    }
    Transform* pack = d.packTransform[std::size_t(count)].get();
    // A pack without a listed turn gets a half turn about y.
    const Vector3 to = count < int(d.packRotateVal.size()) ? d.packRotateVal[std::size_t(count)]
                                                           : Vector3{0, 180, 0};
    if (!pack) co_return;
    Ref<MainMenuHandlerPTT> self(this);
    Tweens::LocalRotate(pack, to, 0.2f)->SetEase(Ease::Linear)->OnComplete([self] {
        if (MainMenuHandlerPTT* m = self.get()) {
            // Raised only when the fold has finished, so the next call, which waits no time, picks
            // the following pack.
            ++m->count;
            m->StartCoroutine(m->RotatePack(0));
        }
    });
}

Routine MainMenuHandlerPTT::WaitForNewBox() {
    co_await WaitForSecondsRealtime{0.8f};
    count = 0;
    if (Transform* box = boxDatas[std::size_t(curruntInd)].box.get())
        if (auto* rt = dynamic_cast<RectTransform*>(box))
            UITweens::AnchorPosX(rt, -1000, 0.3f)->SetEase(Ease::Linear)->SetUpdate(true);
    // Wraps from the last box to the first. With a single box the index stays the same, and
    // ResetBox kills the slide-out just begun and brings that box in again from the right.
    curruntInd = (curruntInd + 1) % int(boxDatas.size());
    ResetBox();
}

}  // namespace kq
