/*
 * Registers a scene that assembles the tool, and a dump section that reports its state as JSON.
 * The two meet only through TTT::instance, so the dump can be asked for before the scene exists
 * and then gives an empty object.
 */
#include "src/screens/level/TTTScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Inspector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/LocalInit.h"

namespace tw {
namespace {

json::Value Squares(const std::map<std::string, Image*>& squares)
{
    json::Value out = json::Value::object();
    for (const auto& [key, image] : squares) {
        const Color c = image->color();
        json::Value square = json::Value::object();
        square["name"] = image->gameObject().name();
        // Squares without a cell keep the template's see-through grey.
        square["color"] = c.a < 1 ? json::Value(nullptr) : json::Value(ToHtml(c));
        out[key] = std::move(square);
    }
    return out;
}

json::Value TttJson()
{
    json::Value out = json::Value::object();
    const TTT* tool = TTT::instance;
    if (!tool) {
        return out;
    }
    out["fileName"] = tool->fileName;
    out["grid"] = Squares(tool->minimaps);
    out["grid2"] = Squares(tool->minimaps2);
    out["path"] = tool->writtenPath().string();
    out["check"] = tool->checkLines();
    return out;
}

} // namespace

void RegisterTttScene(TttOptions options)
{
    // The options are captured by value, since the scene is built from them after this call's
    // argument may be gone.
    Engine::Get().RegisterScene(0, [options] {
        GameObject::Create("LocalInit")->AddComponent<LocalInit>();
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        TTT* tool = TTT::Build(&canvas->transform(), options.level);
        // Setting these after Build is early enough: Awake does not read them, only the button
        // handlers do.
        tool->dataFolder = options.dataFolder;
        tool->levelChecker = options.checker;
    });
    Inspector::AddSection("ttt", TttJson);
}

} // namespace tw
