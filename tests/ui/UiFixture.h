#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/RenderDevice.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/TextRasterizer.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

#include "tests/support/GameWorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tw::test {

// Records what the UI draws.
class FakeDevice : public RenderDevice {
public:
    struct Call {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    Vec2 OutputSize() const override { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }
    void BeginFrame(Color) override { calls.clear(); }
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override
    {
        calls.push_back({texture, vertices, indices});
    }
    void SetClip(std::optional<PixelRect>) override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

    // Screen area covered by every triangle drawn, in square pixels.
    double Area() const
    {
        double sum = 0;
        for (const auto& call : calls) {
            for (std::size_t i = 0; i + 2 < call.indices.size(); i += 3) {
                Vec2 a = call.vertices[static_cast<std::size_t>(call.indices[i])].position;
                Vec2 b = call.vertices[static_cast<std::size_t>(call.indices[i + 1])].position;
                Vec2 c = call.vertices[static_cast<std::size_t>(call.indices[i + 2])].position;
                sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
            }
        }
        return sum;
    }

    std::vector<Call> calls;
};

// Boxes instead of glyphs: a Latin character is half the size wide, a CJK one the full size;
// a line is the size tall.
class FakeRasterizer : public TextRasterizer {
public:
    float MeasureWidth(std::string_view utf8, const FontStyle& style) override
    {
        float width = 0;
        for (std::size_t at = 0; at < utf8.size();) {
            width += IsCJK(NextCodePoint(utf8, at)) ? style.size : style.size / 2;
        }
        return width;
    }
    float LineHeight(const FontStyle& style) override { return style.size; }
    std::shared_ptr<Texture> RenderLine(std::string_view utf8, const FontStyle& style) override
    {
        rendered.emplace_back(utf8);
        renderedSizes.push_back(style.size);
        return std::make_shared<Texture>(static_cast<int>(std::ceil(MeasureWidth(utf8, style))),
                                         static_cast<int>(std::ceil(LineHeight(style))));
    }

    std::vector<std::string> rendered;
    std::vector<float> renderedSizes;
};

// The game world's start (a screen the size of the reference canvas, the pointer hooked in)
// with a fake text rasterizer.
class UiTest : public GameWorldTest {
protected:
    void SetUp() override
    {
        GameWorldTest::SetUp();
        TextRasterizer::SetCurrent(&rasterizer);
    }
    void TearDown() override
    {
        GameWorldTest::TearDown();
        TextRasterizer::SetCurrent(nullptr);
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0)
    {
        GameObject* o = CreateUIObject(name, nullptr);
        o->AddComponent<Canvas>()->SetSortOrder(sortOrder);
        return o;
    }

    // A child rectangle of `size` centred at `center` (canvas units, origin bottom-left of
    // the parent, which must fill its own parent or be the canvas).
    static GameObject* MakeRect(const std::string& name, GameObject* parent, Vec2 center, Vec2 size)
    {
        GameObject* o = CreateUIObject(name, &parent->transform());
        auto* r = RectTransform::Of(*o);
        r->SetAnchors({0, 0}, {0, 0});
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(center);
        return o;
    }

    // Screen pixels of a canvas point (origin bottom-left, y up).
    static Vec2 ToScreen(Vec2 canvasPoint) { return Canvas::CanvasToScreen(canvasPoint); }

    static void Press(Vec2 screen) { Input::Feed({PointerEvent::Type::Down, screen, true}); }
    static void Release(Vec2 screen) { Input::Feed({PointerEvent::Type::Up, screen, true}); }
    // A press and a release at one point, played out over the frames they need.
    static void Tap(Vec2 screen)
    {
        Press(screen);
        Release(screen);
        Engine::Get().StepFrames(2);
    }


    FakeRasterizer rasterizer;
};

} // namespace tw::test
