// A FAQ row.
#include "screens/menu/FaqPartHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "screens/menu/SettingsRules.h"
#include "services/ui/UiKit.h"

namespace kq {

// Fills the texts, measures the open answer and then closes it, in that order, because the open
// size can only be read while the fitter is still on and the box is not yet flattened.
void FaqPartHandler::SetData(const FaqData& data) {
    if (Text* question = questionText.get()) {
        kit::Show(question, data.question);
        question->Layout();
    }
    if (Text* answer = answerText.get()) kit::Show(answer, menu::NormaliseParagraph(data.answer));
    RectTransform* box = answerData.get();
    if (!box) return;
    // The text is laid out before the box around it, since the box takes its height from the text.
    if (answerText.get())
        LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<RectTransform*>(answerText->transform()));
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // ClickToExpand opens to this height: an answer measured at 180 is remembered as 180 before
    // the box is set to 0.
    originalHeight = box->sizeDelta().y;
    originalWidth = box->sizeDelta().x;
    // Closed until tapped: the fitter would otherwise grow it back.
    if (auto* fitter = box->gameObject()->GetComponent<ContentSizeFitter>())
        fitter->set_enabled(false);
    box->set_sizeDelta({originalWidth, 0});
}

// Starts on each activation, so the header is sized again whenever the row comes back into view.
void FaqPartHandler::OnEnable() {
    StartCoroutine(SizeQuestion());
}

Routine FaqPartHandler::SizeQuestion() {
    // One frame later the question is laid out at its final width.
    co_await nullptr;
    Text* question = questionText.get();
    RectTransform* header = questionData.get();
    if (!question || !header) co_return;
    const int lines = int(question->Layout().lines.size());
    Debug::Log("FaqPartHandler =>" + std::to_string(lines));
    const Vector2 size = header->sizeDelta();
    Debug::Log("questionData.sizeDelta=>(" + std::to_string(size.x) + ", " +
               std::to_string(size.y) + ")");
    // Only the height follows the line count; the width stays as laid out.
    header->set_sizeDelta({size.x, menu::FaqHeaderHeight(lines)});
}

void FaqPartHandler::ClickToExpand() {
    RectTransform* box = answerData.get();
    if (!box) return;
    // Two animations must not drive the same height, so a running one ends before the next starts.
    Tweens::Kill(box);
    expanded = !expanded;
    const float target = expanded ? originalHeight : 0.0f;
    Ref<RectTransform> ref(box);
    const float width = originalWidth;
    // The animation starts from the height the box has now: a row of 200 tapped again at 120 while
    // opening runs from 120 back to 0. The reference is checked on each step because the row may
    // be gone by then.
    Tweens::To<float>([ref] { return ref.get() ? ref->sizeDelta().y : 0.0f; },
                      [ref, width](float h) {
                          if (ref.get()) ref->set_sizeDelta({width, h});
                      },
                      target, menu::kFaqRowSeconds, box)
        ->SetEase(Ease::Linear);
    if (RectTransform* arrow = expandBtn.get()) {
        Vector3 scale = arrow->localScale();
        // Each tap flips the sign, 1 to -1 and back, which keeps the arrow in step with the
        // expanded flag.
        scale.y = -scale.y;
        arrow->set_localScale(scale);
    }
}

}  // namespace kq
