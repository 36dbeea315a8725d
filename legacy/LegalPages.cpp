// The older shell's terms and privacy pages and the sign-up form's agreement tick.
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Canvas.h"
#include "legacy/APIsManager.h"
#include "legacy/LegacyRequest.h"
#include "legacy/LegalLayout.h"
#include "legacy/Panels.h"
#include "services/records/OlderClientRecords.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

using legacy::Show;
using legacy::Shown;

namespace {

// Takes the Text on the child itself first and searches below it only when there is none. A
// missing parent or an index past the last child gives null, so callers can ask for more children
// than the page has.
Text* ChildLabel(GameObject* parent, int index) {
    if (!parent || index >= parent->transform()->childCount()) return nullptr;
    GameObject* child = parent->transform()->GetChild(index)->gameObject();
    Text* label = child->GetComponent<Text>();
    return label ? label : child->GetComponentInChildren<Text>(true);
}

}  // namespace

// Waits for the reply before touching any label; a failed connection or a body that does not parse
// ends the routine with the page as it was.
Routine APIsManager::TermsConditions(Ref<Text> headingText, std::vector<Ref<Text>> paragraph) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(
        BuildLegacyRequest(LegacyAddress(basicURL, legacy_rows::kTerms, LanguageId()),
                           legacy_rows::kTerms, sessionToken),
        legacy_rows::kTerms, reply);
    TermsCondition terms;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), terms)) co_return;
    const std::vector<TermsRow> rows = TermsLayout(terms);
    if (PlayerPrefs::GetString("languageDir") == "rtl") {
        if (Text* h = headingText.get()) {
            h->set_text(terms.tc_heading_app);
            h->alignment = TextAnchor::MiddleRight;
        }
        for (const Ref<Text>& p : paragraph)
            if (Text* t = p.get()) t->alignment = TextAnchor::UpperRight;
        // textFixed is one static flag for all labels, so it can speak for only one paragraph at a
        // time; hence the wait before the next is handed over. Each handle is resolved again in
        // its own round, because a label may go away while the routine is suspended. The shorter
        // of the two lists ends the loop.
        for (size_t i = 0; i < rows.size() && i < paragraph.size(); ++i) {
            Text* label = paragraph[i].get();
            if (!label) continue;
            ArabicLineFixer::instance()->SetArabicText(label, rows[i].text, rows[i].wordsPerLine);
            co_await WaitUntil{[] { return ArabicLineFixer::textFixed; }};
            co_await WaitForSeconds{0.1f};
        }
        co_return;
    }
    // Only left-to-right gets here. Both heading handles are aligned, but the text goes to the one
    // passed in.
    if (Text* own = termsHeadingText.get()) own->alignment = TextAnchor::MiddleLeft;
    if (Text* h = headingText.get()) h->alignment = TextAnchor::UpperLeft;
    for (const Ref<Text>& p : paragraph)
        if (Text* t = p.get()) t->alignment = TextAnchor::UpperLeft;
    if (Text* h = headingText.get()) h->set_text(terms.tc_heading_app);
    for (size_t i = 0; i < rows.size() && i < paragraph.size(); ++i)
        if (Text* t = paragraph[i].get()) t->set_text(rows[i].text);
}

Routine APIsManager::PrivacyPolicy(Ref<GameObject> privacyPolicyContent) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(
        BuildLegacyRequest(LegacyAddress(basicURL, legacy_rows::kPrivacy, LanguageId()),
                           legacy_rows::kPrivacy, sessionToken),
        legacy_rows::kPrivacy, reply);
    // The kq:: is needed: inside this class the bare name PrivacyPolicy finds the method, not the
    // record.
    kq::PrivacyPolicy policy;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), policy)) co_return;
    // Resolved only after the reply has come, since the page may have been destroyed during the
    // wait.
    GameObject* page = privacyPolicyContent.get();
    if (!page) co_return;
    const std::vector<std::string> texts = PrivacyParagraphs(policy);
    const bool rtl = PlayerPrefs::GetString("languageDir") == "rtl";
    // Child n takes paragraph n + 1. A child without a label is skipped and its paragraph dropped;
    // the later ones keep their places.
    for (int n = 0; n < int(texts.size()); ++n) {
        Text* label = ChildLabel(page, n);
        if (!label) continue;
        if (!rtl) {
            label->set_text(texts[size_t(n)]);
            label->alignment = TextAnchor::UpperLeft;
            continue;
        }
        const int words = PrivacyWordsPerLine(n + 1);
        if (words > 0)
            ArabicLineFixer::instance()->SetArabicText(label, texts[size_t(n)], words);
        else
            label->set_text(texts[size_t(n)]);
        label->alignment = TextAnchor::UpperRight;
    }
    if (rtl) Canvas::ForceUpdateCanvases();
}

void APIsManager::TermsConditionButton() {
    Show(termsNConditionPanel, true);
    // Comes after Show so that the layout pass takes in the panel that was just activated.
    Canvas::ForceUpdateCanvases();
}

void APIsManager::PrivacyPolicyButton() {
    Show(privacyPolicyPanel, true);
    Canvas::ForceUpdateCanvases();
}

// The sprite itself is the state; no separate flag is kept. Unticking swaps the real sign-up
// button for the dummy, while ticking leaves the buttons to StartTrainingFormFill. A sprite that
// is neither of the two changes nothing, but the click still sounds.
void APIsManager::PolicyAgreement() {
    Image* tick = agreementImage.get();
    if (tick) {
        if (tick->sprite == agreementFilled) {
            tick->sprite = agreementUnfilled;
            Show(signUpDummyButton, true);
            Show(signUpButton, false);
        } else if (tick->sprite == agreementUnfilled) {
            tick->sprite = agreementFilled;
            StartTrainingFormFill();
        }
    }
    ButtonSoundPlay();
}

}  // namespace kq
