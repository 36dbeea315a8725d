// The legal pages: terms, the EULA (a page that fetches it and a page that only shows it) and the
// privacy policy; each a title over one scrolled message. The pages that any screen opens
// register themselves here.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace kq {

class LegalPage : public Behaviour {
  public:
    Ref<Text> title;
    Ref<Text> msgText;
    void OpenScreen();
    void CloseScreen();
    void OnEnable() override;

  protected:
    // Re-lays the message out once it has its new text, so the scrolled area takes its size.
    Routine Relayout();
    virtual void OnShown() {}
};

class TermsAndCondition : public LegalPage {
  public:
    // Rebuilds the message from GlobalScript::termsCondition (the answer text itself is unused).
    void SetData(const std::string& response);
    void Awake() override;
    void OnDestroy() override;

  protected:
    void OnShown() override;
};

// The EULA page that asks for the EULA itself when it is created.
class EulaTermsConditionsPresenter : public LegalPage {
  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetAllText();
};

// The EULA page that only shows what is loaded.
class EulaHandler : public LegalPage {
  public:
    void Start() override;
    void SetAllText();
};

class PrivacyPolicyHandler : public LegalPage {
  public:
    void Start() override;
    void SetData();
};

// Builds a hidden legal page `name` under `parent` (`height` reference pixels tall): its title,
// its scrolled message and, when `closable`, a close button ("X").
GameObject* LegalPageRoot(const std::string& name, Transform* parent);
void BuildLegalPageParts(LegalPage* page, const std::string& name, float height, bool closable);
template <class Page>
Page* BuildLegalPage(const std::string& name, Transform* parent, float height = 1920,
                     bool closable = true) {
    auto* page = LegalPageRoot(name, parent)->AddComponent<Page>();
    BuildLegalPageParts(page, name, height, closable);
    return page;
}

// The terms and EULA pages any screen can open (the overlay's when it carries them).
struct LegalPages {
    static inline Ref<TermsAndCondition> terms;
    static inline Ref<EulaTermsConditionsPresenter> eula;
    static void OpenTerms();
    static void OpenEula();
};

}  // namespace kq
