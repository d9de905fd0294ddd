/*
 * Drives a real engine step by step and checks component callbacks, scene loads, destruction,
 * clamped time, child lookup and transforms. Recorder components append tagged entries to one
 * shared journal, which a test compares with the exact sequence it expects. The fixture empties
 * the journal before each test, and a test with preparatory steps clears it again just before the
 * action it examines. Objects that may vanish during a step are watched through WeakRef, because
 * their raw pointers must not be used afterwards.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <string>
#include <vector>

using namespace tw;

namespace {

// Lives outside the recorders so that the OnDisable and OnDestroy entries can still be read after
// the component that wrote them is gone.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    // Updates are counted and kept out of the journal, so the expected sequences do not depend on
    // how many frames were stepped.
    int updates = 0;

protected:
    void Awake() override { journal.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
    void Start() override { journal.push_back(tag_ + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Cleared after the base set-up, so entries made during that set-up cannot leak into the
        // test.
        journal.clear();
    }
};

} // namespace

TEST_F(LifecycleTest, EveryCreationStepOfASceneRunsBeforeAnyStart)
{
    engine().RegisterScene(1, [] {
        GameObject::Create("a")->AddComponent<Recorder>("a");
        GameObject::Create("b")->AddComponent<Recorder>("b");
    });
    engine().LoadScene(1);
    engine().Step();
    // Awake and OnEnable come as a pair for each component in creation order, while both Starts
    // wait until the whole scene has been built.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                                 "b.Start"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesOnFirstActivation)
{
    auto* o = GameObject::Create("o");
    // The object has to be inactive before the component is added, or this would not test a
    // component that has never been active.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>("r");
    engine().Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(r->updates, 0);
    o->SetActive(true);
    engine().Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
    // Start and the first Update share one step, so a single step after activation already gives
    // one update.
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesActiveChildrenOnly)
{
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    auto* hidden = GameObject::Create("h", &parent->transform());
    auto* c = child->AddComponent<Recorder>("c");
    hidden->AddComponent<Recorder>("h");
    // The recorder on this object was added while it was active, so it has entries of its own by
    // now; the clear below drops them.
    hidden->SetActive(false);
    engine().Step();
    journal.clear();

    parent->SetActive(false);
    // OnDisable arrives inside SetActive, with no step in between. There is no entry for "h",
    // which was already disabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own flag and keeps its value, while activeInHierarchy also
    // depends on the parent.
    EXPECT_TRUE(child->activeSelf());
    engine().Step();
    // The one update comes from the step before the parent was switched off.
    EXPECT_EQ(c->updates, 1);

    parent->SetActive(true);
    // Coming back gives OnEnable alone, without a second Awake. The hidden child stays off because
    // its own flag is still false.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
    EXPECT_FALSE(hidden->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame)
{
    auto* o = GameObject::Create("o");
    o->AddComponent<Recorder>("o");
    GameObject::Create("kid", &o->transform())->AddComponent<Recorder>("kid");
    WeakRef<GameObject> ref(o);
    engine().Step();
    journal.clear();

    GameObject::Destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(journal.empty());
    engine().Step();
    EXPECT_FALSE(ref);
    // The whole subtree is disabled before anything in it is destroyed, with the parent ahead of
    // the child in both passes.
    EXPECT_EQ(journal, (std::vector<std::string>{"o.OnDisable", "kid.OnDisable", "o.OnDestroy", "kid.OnDestroy"}));
    EXPECT_TRUE(engine().sceneRoots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime)
{
    auto* o = GameObject::Create("o");
    WeakRef<GameObject> ref(o);
    GameObject::Destroy(o, 0.5f);
    // 29 frames are about 0.483 s, just short of the delay.
    engine().StepFrames(29);
    EXPECT_TRUE(ref);
    engine().Step();
    EXPECT_FALSE(ref) << "30 frames of 1/60 s is 0.5 s";

    auto* paused = GameObject::Create("paused");
    WeakRef<GameObject> pausedRef(paused);
    GameObject::Destroy(paused, 0.1f);
    // With a scale of 0 game time stands still, so 60 frames, a full second of real time, do not
    // use up the 0.1 s delay.
    Time::timeScale = 0;
    engine().StepFrames(60);
    EXPECT_TRUE(pausedRef);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads)
{
    engine().RegisterScene(0, [] { GameObject::Create("loading"); });
    engine().RegisterScene(1, [] { GameObject::Create("main"); });
    engine().LoadScene(0);
    auto* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    WeakRef<GameObject> loading(engine().sceneRoots().front().get());

    // Outside a frame the load takes effect within the call, so the checks below need no step.
    engine().LoadScene(1);
    EXPECT_FALSE(loading);
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(engine().sceneRoots().size(), 1u);
    EXPECT_EQ(engine().sceneRoots().front()->name(), "main");
    ASSERT_EQ(engine().persistentRoots().size(), 1u);
    EXPECT_EQ(engine().activeSceneIndex(), 1);
}

TEST_F(LifecycleTest, SceneLoadRequestedDuringAFrameWaitsForItsEnd)
{
    // What the loader saw right after asking, kept outside it: the load takes the loader away.
    static bool stillHere = false;
    struct Loader : Component {
        void Update() override
        {
            Engine::Get().LoadScene(1);
            stillHere = Engine::Get().activeSceneIndex() == 0;
        }
    };
    // A static keeps its value when the test is repeated in one process, so it is set back here.
    stillHere = false;
    // Static so that the scene builder, a lambda without captures, can assign it.
    static Loader* loader = nullptr;
    engine().RegisterScene(0, [] { loader = GameObject::Create("l")->AddComponent<Loader>(); });
    engine().RegisterScene(1, [] {});
    engine().LoadScene(0);
    WeakRef<Loader> ref(loader);
    engine().Step(); // Start
    engine().Step();
    EXPECT_TRUE(stillHere) << "the frame that asked still ran in the old scene";
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine().activeSceneIndex(), 1);
}

TEST_F(LifecycleTest, AStalledFrameAdvancesTimeByAQuarterSecondAtMost)
{
    struct Case {
        double delta, advanced;
    };
    // Deltas up to 0.25 pass unchanged, 3.0 is cut to 0.25 and a negative one counts as 0, so time
    // never runs backwards.
    for (const Case& c : {Case{0.1, 0.1}, Case{0.25, 0.25}, Case{3.0, 0.25}, Case{-1.0, 0.0}}) {
        const double before = Time::unscaledTimeExact, beforeGame = Time::timeExact;
        engine().Step(c.delta);
        // Time adds up over the cases, so the difference across one step is what gets compared.
        EXPECT_DOUBLE_EQ(Time::unscaledTimeExact - before, c.advanced) << c.delta;
        EXPECT_DOUBLE_EQ(Time::timeExact - beforeGame, c.advanced) << c.delta;
        EXPECT_FLOAT_EQ(Time::deltaTime, static_cast<float>(c.advanced)) << c.delta;
    }
}

TEST_F(LifecycleTest, FindsChildrenByNameAndPath)
{
    auto* root = GameObject::Create("root");
    auto* panel = GameObject::Create("Panel", &root->transform());
    auto* button = GameObject::Create("btnPlay", &panel->transform());
    button->SetActive(false);
    // An inactive child is found like any other.
    EXPECT_EQ(root->transform().Find("Panel/btnPlay"), &button->transform());
    EXPECT_EQ(root->transform().Find("Panel"), &panel->transform());
    // A bare name matches direct children only; a grandchild needs its path.
    EXPECT_EQ(root->transform().Find("btnPlay"), nullptr);
    EXPECT_EQ(root->transform().Find("Panel/nothing"), nullptr);
}

TEST_F(LifecycleTest, TemplatesCloneUnderTheirParent)
{
    // A template is a function that builds a new object under the given parent, so each
    // Instantiate yields its own object and its own component.
    GameObject::Template piece = [](Transform* parent) {
        auto* o = GameObject::Create("piece", parent);
        o->AddComponent<Recorder>("piece");
        return o;
    };
    auto* board = GameObject::Create("board");
    auto* a = GameObject::Instantiate(piece, &board->transform());
    auto* b = GameObject::Instantiate(piece, &board->transform());
    EXPECT_NE(a, b);
    EXPECT_EQ(board->transform().childCount(), 2);
    EXPECT_NE(a->GetComponent<Recorder>(), b->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, WorldPositionFollowsParentRotationAndScale)
{
    auto* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2) and moved by the
    // parent's (10, 0), which gives (10, 2).
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // The way back: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and divided by the
    // scale it is (2, 0).
    child->transform().SetPosition({10, 4, 0});
    EXPECT_NEAR(child->transform().localPosition().x, 2, 1e-5);
    EXPECT_NEAR(child->transform().localPosition().y, 0, 1e-5);
}
