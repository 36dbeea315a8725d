// The shared asset holder and its scene values.
#include "services/ui/CommanResources.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UIFactory.h"
#include "services/SoundPause.h"
#include "services/ui/GameCatalog.h"

namespace kq {
namespace {

// The group is looked up on both sides of the wait, because its screen may go while the routine is
// suspended. It ends enabled even if it was disabled when Adjust was called.
Routine AdjustRoutine(Ref<LayoutGroup> group) {
    if (LayoutGroup* g = group.get()) g->set_enabled(false);
    co_await WaitForEndOfFrame{};
    if (LayoutGroup* g = group.get()) g->set_enabled(true);
}

SpritePtr Generated(SpriteShape shape, Color color, const std::string& glyph, int w, int h,
                    float outline = 0) {
    SpriteRecipe recipe;
    recipe.shape = shape;
    recipe.color = color;
    recipe.glyph = glyph;
    recipe.width = w;
    recipe.height = h;
    recipe.outline = outline;
    return Sprites::Generate(recipe);
}

// One colour and symbol per skill domain, in DomainType order.
struct DomainLook {
    Color color;
    const char* glyph;
};
// The position of a row is its key: CreateCommanResources copies this order into domainSprites,
// which DomainSprite indexes by the enum value. If kDomainCount grew without a new row here, it
// would still compile and leave a null glyph, which cannot become the std::string that Generated
// takes.
constexpr DomainLook kDomainLooks[kDomainCount] = {
    {{0.95f, 0.55f, 0.15f, 1}, "\u25CE"},  // attention: a target
    {{0.55f, 0.35f, 0.85f, 1}, "\u2605"},  // memory
    {{0.20f, 0.60f, 0.90f, 1}, "\u2692"},  // problem solving
    {{0.20f, 0.70f, 0.40f, 1}, "\u2211"},  // math
    {{0.90f, 0.25f, 0.30f, 1}, "\u279C"},  // speed
    {{0.10f, 0.65f, 0.65f, 1}, "\u21C4"},  // multitasking
    {{0.85f, 0.40f, 0.70f, 1}, "\u2618"},  // flexibility
};

GameObject* BuildDomainChip(Transform* parent) {
    RectTransform* root = ui::CreateRect("DomainElement", parent, {260, 90});
    auto* bg = root->gameObject()->AddComponent<Image>();
    bg->sprite = Generated(SpriteShape::RoundedRect, Color::white(), "", 260, 90);
    bg->color = {1, 1, 1, 0.9f};
    Image* icon = ui::CreateImage(root, "Icon", Color::white(), {70, 70});
    ui::SetAnchors(icon->rectTransform(), {0, 0.5f}, {0, 0.5f});
    icon->rectTransform()->set_anchoredPosition({45, 0});
    Text* name = ui::CreateText(root, "Name", "", 30, {170, 80}, {}, {0.15f, 0.15f, 0.25f, 1});
    ui::SetAnchors(name->rectTransform(), {0, 0.5f}, {0, 0.5f});
    // With the pivot on the left edge, x = 85 is where the name starts, and its width of 170 ends
    // it at 255, inside the 260 wide chip.
    name->rectTransform()->set_pivot({0, 0.5f});
    name->rectTransform()->set_anchoredPosition({85, 0});
    name->alignment = TextAnchor::MiddleLeft;
    name->raycastTarget = false;
    return root->gameObject();
}

}  // namespace

void CommanResources::Awake() {
    // A duplicate leaves before it can replace the live holder, persist across scenes or touch the
    // sound state.
    if (Instance.get() && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
    // An absent key reads as 0: sound starts paused until the settings say otherwise.
    if (PlayerPrefs::GetInt("app_sound", 0) == 0) SoundPause::Set(true);
}

void CommanResources::OnDestroy() {
    // A duplicate's destruction also comes through here and must not clear the pointer to the live
    // holder.
    if (Instance.get() == this) Instance = nullptr;
}

void CommanResources::Adjust(LayoutGroup* layoutGroup) {
    CommanResources* holder = Instance.get();
    if (!holder || !layoutGroup) {
        // A missing holder is logged, while a null group with a live holder is ignored silently.
        if (!holder) Debug::LogWarning("CommanResources.Adjust: no resources holder");
        return;
    }
    holder->StartCoroutine(AdjustRoutine(Ref<LayoutGroup>(layoutGroup)));
}

// The result points into gameDatas, so it must not be kept across a change to that vector.
const GameData* CommanResources::FindGame(int gameId) const {
    for (const GameData& game : gameDatas)
        if (game.GameId(-1) == gameId) return &game;
    return nullptr;
}

SpritePtr CommanResources::DomainSprite(DomainType domain) const {
    // The cast turns a negative value into a huge index, so one comparison rejects both ends, as
    // well as every domain while domainSprites is still empty.
    const size_t i = size_t(domain);
    return i < domainSprites.size() ? domainSprites[i] : nullptr;
}

CommanResources* CreateCommanResources() {
    Engine::BeginBuild();
    GameObject* go = GameObject::Create("CommanResources");
    auto* res = go->AddComponent<CommanResources>();
    // AllGameDatas would draw four pictures for each game here, and gameDatas would then keep them
    // alive, since PicturesOf holds only weak references.
    res->gameDatas = AllGameRecords();
    for (const DomainLook& look : kDomainLooks)
        res->domainSprites.push_back(
            Generated(SpriteShape::Circle, look.color, look.glyph, 128, 128, 4));
    // Each call builds a fresh chip with no parent and an empty name, so the caller has to place
    // it and fill it in.
    res->domainElement = [] { return BuildDomainChip(nullptr); };
    res->Dosis_Bold_SDF = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    res->Dosis_SemiBold_SDF = Font::Default();
    // Plain bars: their texts sit in the middle, a mark ("right_icon") beside them.
    res->completedBarSprite =
        Generated(SpriteShape::RoundedRect, {0.18f, 0.70f, 0.35f, 1}, "", 600, 90);
    res->incompletedBarSprite =
        Generated(SpriteShape::RoundedRect, {0.85f, 0.22f, 0.25f, 1}, "", 600, 90);
    res->hidePasswordIcon = Sprites::Load("ui/eye_closed");
    res->showPasswordIcon = Sprites::Load("ui/eye_open");
    res->currentScoreClr = {1.0f, 0.78f, 0.15f, 1};
    res->otherScoreClr = {1, 1, 1, 1};
    res->streckCalendarDayDefaultColor = {0.35f, 0.35f, 0.45f, 1};
    res->lowStreakColor = {1.0f, 0.85f, 0.45f, 1};
    res->fairStreakColor = {1.0f, 0.6f, 0.2f, 1};
    res->hotStreakColor = {0.92f, 0.25f, 0.15f, 1};
    res->lowStreakSprite = Sprites::Load("menu/streak_low");
    res->fairStreakSprite = Sprites::Load("menu/streak_fair");
    res->hotStreakSprite = Sprites::Load("menu/streak_hot");
    res->calenderDateSelecteClr = {1, 1, 1, 1};
    res->calenderDateUnSelecteClr = {0.13f, 0.12f, 0.2f, 1};
    const Color prizeColors[] = {
        {1.0f, 0.8f, 0.2f, 1}, {0.75f, 0.77f, 0.8f, 1}, {0.8f, 0.5f, 0.25f, 1}};
    const char* prizeGlyphs[] = {"1", "2", "3"};
    // Colours and glyphs are paired by index, so prize n is at prizesImages[n - 1]: index 0 is the
    // star marked "1". The bound must change together with both arrays.
    for (int i = 0; i < 3; ++i)
        res->prizesImages.push_back(
            Generated(SpriteShape::Star, prizeColors[i], prizeGlyphs[i], 256, 256, 6));
    Engine::EndBuild();
    // Returns Instance rather than res, because on a second call res is the copy that destroys
    // itself.
    return CommanResources::Instance.get();
}

}  // namespace kq
