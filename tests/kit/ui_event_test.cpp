/*
 * Calls a UIEvent's five pointer handlers directly, with no input behind them, and checks which
 * callbacks run and what they are handed. The fixture builds a new element for each test, and both
 * tests send it the same sequence through RaiseAll.
 */
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/UIEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

class UIEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        element = CreateUIObject("element", nullptr);
        events = element->AddComponent<UIEvent>();
    }
    void TearDown() override { Engine::Get().Reset(); }

    void RaiseAll()
    {
        PointerEventData data;
        events->OnPointerClick(data);
        events->OnPointerDown(data);
        events->OnPointerUp(data);
        events->OnPointerEnter(data);
        events->OnPointerExit(data);
    }

    GameObject* element = nullptr;
    UIEvent* events = nullptr;
};

TEST_F(UIEventTest, WithNoCallbacksEveryEventIsIgnored) { EXPECT_NO_FATAL_FAILURE(RaiseAll()); }

TEST_F(UIEventTest, EachEventReachesItsOwnCallbackWithTheElement)
{
    std::vector<std::string> seen;
    auto record = [&](const char* what) {
        // The label is captured by value because the returned lambda outlives the call to record;
        // seen lasts for the whole test.
        return [&, what](Transform& node) {
            EXPECT_EQ(&node, &element->transform());
            seen.emplace_back(what);
        };
    };
    // Down and enter stay unset, so the expected list is RaiseAll's order with those two passed
    // over.
    events->onClick = record("click");
    events->onUp = record("up");
    events->onExit = record("exit");
    RaiseAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "up", "exit"}));
}

} // namespace
} // namespace tw
