#pragma once

#include "app/Harness.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "tests/support/GameWorldFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tw::test {

// A one-screen game for the harness to drive: a canvas "Canvas" with the screen "HomeView"
// holding a play button (counting its clicks) and a label, and a hidden "SettingView".
// The screen is the reference canvas size, so canvas units are pixels.
class HarnessTest : public GameWorldTest {
protected:
    void SetUp() override
    {
        GameWorldTest::SetUp();
        Inspector::Clear();
        logId = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    void TearDown() override
    {
        Log::RemoveListener(logId);
        Inspector::Clear();
        GameWorldTest::TearDown();
    }

    void BuildGame()
    {
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        GameObject* home = CreateUIObject("HomeView", &canvas->transform());
        RectTransform::Of(*home)->Stretch();
        // The play button's centre is at (540, 1400) from the top-left.
        GameObject* play = Rect("btnPlay", home, {540, 520}, {400, 160});
        play->AddComponent<Image>();
        play->AddComponent<Button>()->onClick.AddListener([this] { ++playClicks; });
        Rect("title", home, {540, 1700}, {800, 120})->AddComponent<Text>()->SetText("Twistwork");
        GameObject* settings = CreateUIObject("SettingView", &canvas->transform());
        RectTransform::Of(*settings)->Stretch();
        Rect("btnClose", settings, {540, 960}, {200, 200})->AddComponent<Image>();
        settings->SetActive(false);
    }

    static GameObject* Rect(const std::string& name, GameObject* parent, Vec2 center, Vec2 size)
    {
        GameObject* o = CreateUIObject(name, &parent->transform());
        auto* r = RectTransform::Of(*o);
        r->SetAnchors({0, 0}, {0, 0});
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(center);
        return o;
    }

    // Frames come from the engine directly, up to `frameLimit` of them.
    HarnessHost Host()
    {
        HarnessHost host;
        host.frame = [this] {
            if (framesPlayed >= frameLimit) {
                return false;
            }
            ++framesPlayed;
            Engine::Get().Step();
            return true;
        };
        host.screenshot = [](const std::filesystem::path&) { return true; };
        host.startGame = [this] {
            ++starts;
            BuildGame();
        };
        return host;
    }

    // Parses and runs `text` as the script "test.qa"; the exit status.
    int RunScript(const std::string& text)
    {
        std::istringstream in(text);
        Script script = ParseScript(in, "test.qa");
        if (!script.error.empty()) {
            errors.push_back(script.error);
            return 2;
        }
        Harness harness(Host(), "test.qa");
        return harness.Run(script.commands);
    }

    std::string Errors() const
    {
        std::string all;
        for (const auto& e : errors) {
            all += e + "\n";
        }
        return all;
    }

    int playClicks = 0;
    int starts = 0;
    int framesPlayed = 0;
    int frameLimit = 100000;
    std::vector<std::string> errors;
    int logId = 0;
};

} // namespace tw::test
