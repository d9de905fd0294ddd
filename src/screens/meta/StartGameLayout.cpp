/*
 * Builds the loading scene in code: camera, canvas, backdrop, logo, texts and progress bar, then
 * the StartGame component that runs the bar. The language table is set up before the first label
 * asks for a text, and the controller is added last, when the slider it needs exists.
 */
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/PieceArt.h"
#include "src/kit/LocalInit.h"
#include "src/kit/RawUVAnim.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/StartGame.h"

namespace tw {
namespace {

// Three screws in the game's colours above the title: the logo.
void Logo(Transform* parent)
{
    const Color colours[] = {Color::FromBytes(0xE8, 0x4A, 0x4A), Color::FromBytes(0xF5, 0xC2, 0x2B),
                             Color::FromBytes(0x3A, 0x9B, 0xF2)};
    // The screws stand at x = -190, 0 and 190, the middle one 40 units higher. With their 170 unit
    // width they span -275 to 275, inside the 600 unit logo box.
    for (int i = 0; i < 3; ++i) {
        float x = (i - 1) * 190.0f;
        float y = i == 1 ? 40.0f : 0.0f;
        // Created before its screw so that it lies underneath, showing 6 units to the right and 14
        // below.
        Image* shadow = kit::Disc("Shadow", parent, 170, {0, 0, 0, 0.25f});
        kit::Place(&shadow->gameObject(), {0.5f, 0.5f}, {x + 6, y - 14}, {170, 170});
        auto* head = CreateUIObject("Screw", parent)->AddComponent<Image>();
        head->SetSprite(PieceArt::ScrewHead());
        head->SetColor(colours[i]);
        kit::Place(&head->gameObject(), {0.5f, 0.5f}, {x, y}, {170, 170});
    }
}

} // namespace

StartGame* StartGame::Build(float loadingTime)
{
    // The main scene reads the language table only when it is created; the loading screen's
    // labels come earlier.
    LocalInit::Init(SystemInfo::Language(), false);
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->backgroundColor = kit::palette::BackBottom;

    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* root = kit::ScreenRoot("StartGame", &canvas->transform());
    kit::Background(&root->transform());
    MovingPattern(&root->transform());

    GameObject* logo = CreateUIObject("Logo", &root->transform());
    kit::Place(logo, {0.5f, 0.5f}, {0, 360}, {600, 260});
    Logo(&logo->transform());

    // These labels take their text once, here; no key is attached to them as on the wheel screen.
    Text* title = kit::Label("Title", &root->transform(), LocalInit::Get("GameTitle"), 132, true);
    kit::Place(&title->gameObject(), {0.5f, 0.5f}, {0, 110}, {1000, 180});
    title->shadow = true;
    title->shadowOffset = {0, -6};
    title->shadowColor = {0, 0, 0, 0.35f};
    Text* tagline = kit::Label("Tagline", &root->transform(), LocalInit::Get("LoadingTagline"), kit::size::Body, false,
                               {1, 1, 1, 0.8f});
    kit::Place(&tagline->gameObject(), {0.5f, 0.5f}, {0, -10}, {960, 70});

    kit::ProgressParts bar = kit::ProgressBar("slider", &root->transform(), {760, 56}, kit::palette::Gold);
    kit::Place(bar.object, {0.5f, 0}, {0, 380}, {760, 56});
    // A child of the bar object, so it moves, hides and shows together with the bar.
    Text* loading = kit::Label("Loading", &bar.object->transform(), LocalInit::Get("Loading"), kit::size::Body, true);
    kit::Place(&loading->gameObject(), {0.5f, 1}, {0, 80}, {760, 60});

    auto* controller = root->AddComponent<StartGame>();
    // Start reads both fields, setting the slider's maximum from loadingTime, so they must be
    // filled in before it runs. Without a slider the timed wait still runs and opens the main
    // scene.
    controller->slider = bar.slider;
    controller->loadingTime = loadingTime;
    return controller;
}

} // namespace tw
