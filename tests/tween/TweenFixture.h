#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Color.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

// Every test starts from an empty world, with no tweens, and leaves one behind.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { tw::Engine::Get().Reset(); }
    void TearDown() override { tw::Engine::Get().Reset(); }
    tw::Engine& engine() { return tw::Engine::Get(); }
    static tw::Transform& MakeObject(const char* name = "target") { return tw::GameObject::Create(name)->transform(); }
};

// Stand-ins for the renderers and groups that fades drive.
class TintedThing : public tw::Component {
public:
    tw::Color color() const { return color_; }
    void SetColor(tw::Color c) { color_ = c; }

private:
    tw::Color color_ = tw::Color::White();
};

class OpacityGroup : public tw::Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1.0f;
};
