#include "src/shell/GameEntry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Color.h"
#include "engine/platform/Inspector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tw {
namespace {

GameOptions& Options()
{
    static GameOptions options;
    return options;
}

// Stands in for the main scene until the real one is built: a camera and the title.
void BuildMainScene()
{
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->backgroundColor = ParseHtmlColor("#1B4F6B").value_or(Color::Black());

    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* title = CreateUIObject("Title", &canvas->transform());
    auto* rect = RectTransform::Of(*title);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 160});
    rect->SetAnchoredPosition({0, -240});
    auto* text = title->AddComponent<Text>();
    text->SetText("Twistwork");
    text->fontSize = 96;
    text->bold = true;
    text->alignment = HorizontalAlign::Center;
    text->verticalAlignment = VerticalAlign::Middle;
}

} // namespace

void RegisterGameScenes(const GameOptions& options)
{
    Options() = options;
    Engine::Get().RegisterScene(1, BuildMainScene);
    Inspector::AddCommand("ads", [](const std::vector<std::string>& args) {
        Options().adsMode = args.at(0);
        Log::Info("ads: mode " + Options().adsMode);
        return InspectorReply{};
    });
}

void StartGame() { Engine::Get().LoadScene(1); }

} // namespace tw
