#pragma once

#include "engine/core/Engine.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tw::test {

// What every test of the game world starts from, and leaves as it found it: an empty world,
// a screen the size of the reference canvas (one pixel per canvas unit), the pointer hooked in,
// an empty preferences store, resources read from a fresh temporary folder (`assets`), and the
// wall clock on the system's.
class GameWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        Screen::width = 1080;
        Screen::height = 1920;
        Screen::pixelsPerPoint = 1;
        Input::Install();
        Prefs::Instance().DeleteAll();
        savedRoot_ = Resources::Instance().Root();
        Resources::Instance().SetRoot(assets.Path());
        Clock::UseSystem();
    }

    void TearDown() override
    {
        Engine::Get().Reset();
        Input::Reset();
        Prefs::Instance().DeleteAll();
        Resources::Instance().SetRoot(savedRoot_);
        Clock::UseSystem();
    }

    Engine& engine() { return Engine::Get(); }

    TempDir assets;

private:
    std::filesystem::path savedRoot_;
};

} // namespace tw::test
