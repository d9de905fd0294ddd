#pragma once

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

// Every test starts from an empty world and leaves one behind.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { tw::Engine::Get().Reset(); }
    void TearDown() override { tw::Engine::Get().Reset(); }
    tw::Engine& engine() { return tw::Engine::Get(); }
};
