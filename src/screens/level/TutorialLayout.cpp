#include "src/screens/level/TutorialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/SpotlightMask.h"
#include "src/screens/level/TutorialBase.h"
#include "src/screens/level/TutorialsGame.h"

namespace tw {
namespace {

constexpr float HandSide = 220;
// The icon's fingertip sits at (0.42, 0.92) of its square; it stops a little short of the
// target's centre so the screw stays in sight.
constexpr Vec2 FingertipOffset{(0.5f - 0.42f) * HandSide, (0.5f - 0.92f) * HandSide - 70};
constexpr Vec2 TipSize{820, 190};

} // namespace

TutorialsGame* BuildTutorial(Transform* parent)
{
    GameObject* root = CreateUIObject("TutorialsGame", parent);
    kit::Fill(root);
    auto* game = root->AddComponent<TutorialsGame>();
    GameObject* point = CreateUIObject("point", &root->transform());
    kit::Place(point, {0.5f, 0.5f}, {0, 0}, {8, 8});
    game->point = &point->transform();

    // Built hidden, so that the overlay's own set-up runs once its parts are in place.
    GameObject* overlay = CreateUIObject("TutorialBase", &root->transform());
    overlay->SetActive(false);
    kit::Fill(overlay);
    // Clear, but it takes every tap: nothing under the overlay reacts while it is up.
    overlay->AddComponent<Image>()->SetColor(Color::Clear());

    GameObject* mask = CreateUIObject("mask", &overlay->transform());
    kit::Place(mask, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* veil = mask->AddComponent<SpotlightMask>();
    veil->SetColor({0.02f, 0.05f, 0.1f, 0.72f});
    veil->raycastTarget = false;

    GameObject* pointer = CreateUIObject("pointer", &overlay->transform());
    kit::Place(pointer, {0.5f, 0.5f}, {0, 0}, {HandSide, HandSide});
    Image* hand = kit::IconImage("hand", &pointer->transform(), Icon::Hand, HandSide);
    kit::Place(&hand->gameObject(), {0.5f, 0.5f}, FingertipOffset, {HandSide, HandSide});

    Image* panel = kit::Panel("tip", &overlay->transform(), kit::palette::Card, 40);
    kit::Place(&panel->gameObject(), {0.5f, 0.5f}, {0, 0}, TipSize);
    panel->raycastTarget = false;
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Text* text = kit::Label("tipText", &panel->transform(), "", kit::size::Body + 4, true, kit::palette::Ink);
    kit::Fill(&text->gameObject(), 28);

    auto* base = overlay->AddComponent<TutorialBase>();
    base->mask = &mask->transform();
    base->pointer = &pointer->transform();
    base->tip = &panel->transform();
    base->tipText = text;
    base->tipGroup = group;
    game->tbase = base;
    return game;
}

} // namespace tw
