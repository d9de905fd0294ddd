/*
 * Sends pointer presses and releases through the input queue and checks which UI element reacts.
 * Events are fed in screen pixels and handled when the engine steps, so a test has to step before
 * it looks at a click counter, a button's appearance or the event log. Most tests place buttons
 * around the canvas centre (540, 960) and vary what lies over them, what is switched off or where
 * the release happens.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace tw;
using namespace tw::test;

namespace {

class EventSystemTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }

    // A button with an image, counting its clicks.
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 center, Vec2 size, int& clicks)
    {
        GameObject* o = MakeRect(name, parent, center, size);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        // The listener holds a reference to the caller's counter, so the counter must live as long
        // as the button can still be clicked.
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }

    GameObject* canvas = nullptr;
};

// Counts the events that reach it.
class Journal : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { log += "down "; }
    void OnPointerUp(const PointerEventData&) override { log += "up "; }
    void OnPointerClick(const PointerEventData&) override { log += "click "; }
    std::string log;
};

} // namespace

TEST_F(EventSystemTest, AButtonTappedRunsItsActionOnce)
{
    int clicks = 0;
    MakeButton("play", canvas, {540, 960}, {300, 150}, clicks);
    Tap(ToScreen({540, 960}));
    // Extra frames with no new input would reveal a click that is delivered again.
    engine().StepFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressAndReleaseOnDifferentElementsIsNoClick)
{
    int a = 0, b = 0;
    MakeButton("a", canvas, {300, 960}, {200, 200}, a);
    MakeButton("b", canvas, {800, 960}, {200, 200}, b);
    // Button a covers x 200 to 400 and b covers 700 to 900, so press and release land on separate
    // buttons. Each has its own frame here, unlike in Tap, which queues both at once.
    Press(ToScreen({300, 960}));
    Engine::Get().Step();
    Release(ToScreen({800, 960}));
    Engine::Get().Step();
    EXPECT_EQ(a + b, 0);
}

TEST_F(EventSystemTest, WhileHeldAButtonShrinksAndDarkensThenComesBack)
{
    int clicks = 0;
    Button* button = MakeButton("play", canvas, {540, 960}, {300, 150}, clicks);
    auto* image = button->gameObject().GetComponent<Image>();
    Press(ToScreen({540, 960}));
    Engine::Get().Step();
    EXPECT_NEAR(button->transform().localScale().x, 0.95f, 1e-6);
    // The darkening goes into the tint, which is kept apart from the image's own colour.
    EXPECT_LT(image->tint().r, 1.0f);
    EXPECT_EQ(image->color(), Color::White()); // fades through color() are left alone
    Release(ToScreen({540, 960}));
    Engine::Get().Step();
    EXPECT_EQ(button->transform().localScale(), Vec3::One());
    EXPECT_EQ(image->tint(), Color::White());
}

TEST_F(EventSystemTest, TheTopmostElementTakesTheClick)
{
    int below = 0, above = 0, laterCanvas = 0;
    MakeButton("below", canvas, {540, 960}, {400, 400}, below);
    MakeButton("above", canvas, {540, 960}, {200, 200}, above);
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    // The larger button spans x 340 to 740 and the smaller 440 to 640, so x 400 misses the smaller
    // one.
    Tap(ToScreen({400, 960})); // only the larger one is there
    EXPECT_EQ(below, 1);

    // Between canvases the sort order decides, not the order they were made in.
    GameObject* dialog = MakeCanvas("Dialog", 5);
    MakeButton("ok", dialog, {540, 960}, {100, 100}, laterCanvas);
    // The dialog was made later, but 10 beats its 5, so the tap still goes to the first canvas.
    // Putting the order back to 0 lets the dialog win.
    canvas->GetComponent<Canvas>()->SetSortOrder(10);
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(above, 2);
    EXPECT_EQ(laterCanvas, 0);
    canvas->GetComponent<Canvas>()->SetSortOrder(0);
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(laterCanvas, 1);
    EXPECT_EQ(above, 2);
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockRaycastsLetsClicksThrough)
{
    int below = 0, above = 0;
    MakeButton("below", canvas, {540, 960}, {400, 400}, below);
    // The overlay fills the canvas, so positions inside it equal canvas positions, as MakeRect
    // needs. Being a later sibling, it lies over the first button.
    GameObject* overlay = MakeRect("overlay", canvas, {540, 960}, {1080, 1920});
    auto* group = overlay->AddComponent<CanvasGroup>();
    MakeButton("above", overlay, {540, 960}, {400, 400}, above);

    group->blocksRaycasts = false;
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);

    // Not interactable: it still catches the pointer, but nothing in it reacts.
    group->blocksRaycasts = true;
    group->interactable = false;
    Tap(ToScreen({540, 960}));
    // Both counts stay as they were: the upper button is inert, yet it still keeps the tap from
    // the one below.
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);
}

TEST_F(EventSystemTest, HiddenDisabledAndNonTargetGraphicsAreNotHit)
{
    int clicks = 0;
    Button* button = MakeButton("b", canvas, {540, 960}, {200, 200}, clicks);
    auto* image = button->gameObject().GetComponent<Image>();
    GameObject* holder = &button->gameObject();

    image->raycastTarget = false;
    Tap(ToScreen({540, 960}));
    // Each switch is put back before the next is tried, so every tap meets a single obstacle.
    image->raycastTarget = true;
    holder->SetActive(false);
    Tap(ToScreen({540, 960}));
    holder->SetActive(true);
    canvas->SetActive(false);
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI());

    canvas->SetActive(true);
    button->interactable = false;
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    // The same tap now works, which shows that the earlier zeros came from the switches and not
    // from a tap that missed.
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorWithAHandler)
{
    GameObject* card = MakeRect("card", canvas, {540, 960}, {400, 400});
    auto* journal = card->AddComponent<Journal>();
    // The card has a handler but no graphic, and the label has a graphic but no handler. The
    // label's centre is the card's centre, (540, 960) on the canvas, so the label is hit and its
    // parent gets the events.
    GameObject* label = MakeRect("label", card, {200, 200}, {100, 50});
    label->AddComponent<Image>();

    Press(ToScreen({540, 960}));
    Engine::Get().Step();
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI());
    Release(ToScreen({540, 960}));
    Engine::Get().Step();
    EXPECT_EQ(journal->log, "down up click ");
}

TEST_F(EventSystemTest, AnElementDestroyedByItsOwnClickDoesNotCrash)
{
    int clicks = 0;
    Button* button = MakeButton("close", canvas, {540, 960}, {200, 200}, clicks);
    GameObject* object = &button->gameObject();
    // This runs after the counting listener and destroys the button while its own click is still
    // being delivered. From here on the button and object pointers dangle; the second tap only
    // checks that nothing is left to hit.
    button->onClick.AddListener([object] { GameObject::DestroyImmediate(object); });
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(clicks, 1);
    Tap(ToScreen({540, 960}));
    EXPECT_EQ(clicks, 1);
}
