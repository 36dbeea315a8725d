// The FAQ page.
#include "screens/menu/FaqPageHandler.h"

#include "engine/core/GameObject.h"
#include "engine/text/Case.h"
#include "engine/ui/Layout.h"
#include "screens/menu/FaqPartHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

// Rows are only appended and earlier ones stay, so a second call would list the questions twice.
// Without a content node or a row prefab it leaves the page untouched.
void FaqPageHandler::SetData() {
    Transform* rows = content.get();
    if (!rows || !faqPartPrefab) return;
    gameObject()->SetActive(true);
    for (const FaqData& faq : GlobalScript::userGeneral.faqs.data) {
        GameObject* row = Instantiate(faqPartPrefab, rows);
        if (auto* part = row->GetComponent<FaqPartHandler>()) part->SetData(faq);
    }
    gameObject()->SetActive(false);
}

// Also runs when SetData activates a hidden page. The texts are read again on each opening; while
// no translation is set they keep what they show.
void FaqPageHandler::OnEnable() {
    if (content.get())
        if (auto* group = content->gameObject()->GetComponent<VerticalLayoutGroup>())
            CommanResources::Adjust(group);
    if (!GlobalScript::app_Translation) return;
    const Settings& s = GlobalScript::app_Translation->mainMenuPanels.Settings;
    kit::Show(title.get(), text::ToUpper(s.faq));
    kit::Show(aboutKivoquestText.get(), s.aboutKivoquestText);
}

}  // namespace kq
