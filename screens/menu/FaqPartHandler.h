// One question of the FAQ page: its header sized to the question's lines and its answer, which
// opens to its measured height and closes again with a short animation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/records/UserGeneralRecords.h"

namespace kq {

class FaqPartHandler : public Behaviour {
  public:
    Ref<Text> questionText, answerText;
    Ref<RectTransform> answerData, expandBtn, questionData;
    float originalHeight = 0, originalWidth = 0;
    bool expanded = false;

    // Fills the row and closes it (its answer measured first).
    void SetData(const FaqData& data);
    // Opens or closes the answer; a running animation is stopped first.
    void ClickToExpand();
    void OnEnable() override;

  private:
    Routine SizeQuestion();
};

}  // namespace kq
