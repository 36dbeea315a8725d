// The reasons for leaving and the deletion request: the chosen reason goes to the service, and
// only a deletion the service confirms signs the user out.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace kq {

class FeedbackRadioButtons : public Behaviour {
  public:
    Ref<GameObject> accountDelSuccessPanel;
    // Five reasons; the label of each is its second child's text; "Option E" takes the free text.
    Ref<ToggleGroup> _toggleGroup;
    Ref<InputField> _otherFeedbackText;
    std::string _feedbackText;

    // The confirmation's yes button: nothing goes out without a chosen reason.
    void DeleteAccountAndSubmitUserFeedback();
    void DeletionAnswer(bool ok, const std::string& body);

  private:
    Routine LoadingWhileLeaving();
};

}  // namespace kq
