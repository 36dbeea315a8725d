// The FAQ page: its title and introduction over the question rows, and the row template (a header
// that opens and closes the answer below it).
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "screens/menu/FaqPageHandler.h"
#include "screens/menu/FaqPartHandler.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/SettingsRules.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

// Builds one question row in code: a card with two children in a column, the header button above
// and the answer box below. The texts stay empty here, and the row's FaqPartHandler gets
// references to the parts it later fills, measures, resizes and flips.
GameObject* FaqRow() {
    Image* card = Fill("FaqQuestionRow", nullptr, Palette::card, Spot::Centre({}, {1020, 60}));
    GameObject* root = card->gameObject();
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 10, 10};
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    root->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    root->AddComponent<LayoutElement>()->preferredWidth = 1020;
    auto* h = root->AddComponent<FaqPartHandler>();

    Button* header = Action("Question", root->transform(), "", Color::clear(), Palette::ink,
                            Spot::Centre({}, {1020, menu::kFaqOneLineHeader}));
    // The question has its own bold text with its own margins, so the button's built-in label is
    // hidden rather than filled.
    if (Text* unused = LabelOf(header)) unused->gameObject()->SetActive(false);
    h->questionData = RectOf(header->gameObject());
    Text* question =
        Caption("QuestionText", header->transform(), "", 28, Palette::ink, TextAnchor::MiddleLeft,
                Reading({{0, 0}, {1, 1}, {-40, 0}, {-160, 0}, {0.5f, 0.5f}}));
    question->fontStyle = FontStyle::Bold;
    // With overflow, lines past the one-line header are not cut off, so SizeQuestion can count
    // them and grow the header to fit.
    question->verticalOverflow = VerticalWrapMode::Overflow;
    h->questionText = question;
    Image* arrow = Fill("ExpandButton", header->transform(), Color::white(),
                        Reading(Spot::At({1, 0.5f}, {-60, 0}, {52, 52})));
    // The arrow points down for a closed row; ClickToExpand mirrors it to point up.
    arrow->sprite = Glyph("\u25BC", Palette::brandLight, SpriteShape::Circle, 64, Palette::brand);
    // The arrow lies over the header button and must let the tap through to it.
    arrow->raycastTarget = false;
    h->expandBtn = RectOf(arrow->gameObject());
    Bind(header, h, &FaqPartHandler::ClickToExpand);

    GameObject* answer = Node("Answer", root->transform(), Spot::Centre({}, {1020, 10}));
    // The mask clips the text to the box, so at height 0 the answer is hidden although its text
    // object stays active.
    answer->AddComponent<RectMask2D>();
    auto* lines = answer->AddComponent<VerticalLayoutGroup>();
    // The side paddings and the text's width add up to the row: 30 + 960 + 30 = 1020.
    lines->padding = {30, 30, 6, 16};
    lines->childForceExpandHeight = false;
    lines->childControlHeight = true;
    lines->childControlWidth = true;
    // This fitter gives the box the height that FaqPartHandler::SetData measures and then switches
    // it off.
    answer->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Text* text = Caption("AnswerText", answer->transform(), "", 30, Palette::muted,
                         TextAnchor::UpperLeft, Spot::Centre({}, {960, 40}));
    text->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 960;
    h->answerText = text;
    h->answerData = RectOf(answer);
    return root;
}

}  // namespace

FaqPageHandler* BuildFaqPage(Transform* pages) {
    Image* bg = Fill("FaqPage", pages, Palette::page);
    GameObject* page = bg->gameObject();
    auto* h = page->AddComponent<FaqPageHandler>();
    Transform* content = menu::ScrollPage("FaqScroll", page->transform(), 14);
    h->content = content;
    h->title = menu::Heading("FaqTitle", content, 44, 80);
    h->title->color = Palette::brandDark;
    h->aboutKivoquestText = Caption("FaqIntro", content, "", 32, Palette::muted,
                                    TextAnchor::MiddleLeft, Spot::Centre({}, {1020, 60}));
    Sized(h->aboutKivoquestText->gameObject(), 1020, 60);
    // The builder function itself is the prefab, not a finished row, so SetData of the page can
    // make a row for each question.
    h->faqPartPrefab = FaqRow;
    page->SetActive(false);
    return h;
}

}  // namespace kq
