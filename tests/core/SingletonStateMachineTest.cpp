/*
 * Checks two base classes that game behaviours build on. Singleton keeps one instance per type:
 * creating a component or looking it up registers it, a later copy has its node destroyed, and
 * replacing the scene clears it. StateMachine holds a current and a previous state and calls exit,
 * start and update on them, which LoggedState writes into a list shared by all states of a test,
 * so that the order across states can be compared.
 */
#include "EngineFixture.h"
#include "core/Singleton.h"
#include "core/StateMachine.h"
#include "platform/assets/DataAsset.h"

namespace dm::test {
namespace {

// Not the fight's HUD: a registered name of its own keeps the game's types untouched.
class Hud : public Singleton<Hud> {
public:
    int created = 0;
    void OnCreate() override {
        // The base step decides whether this copy stays. Counting after it shows that a rejected
        // copy still finishes its own creation work.
        Singleton<Hud>::OnCreate();
        ++created;
    }
};

// Declared ahead because LoggedState names Machine as a template argument before Machine can be
// defined.
class Machine;
class LoggedState : public DataAsset, public IState<Machine> {
public:
    explicit LoggedState(std::vector<std::string>* calls, std::string n) : calls_(calls) { SetName(std::move(n)); }
    void StateStart(Machine*) override { calls_->push_back(Name() + ".StateStart"); }
    void StateUpdate(Machine*) override { calls_->push_back(Name() + ".StateUpdate"); }
    void StateExit(Machine*) override { calls_->push_back(Name() + ".StateExit"); }

private:
    // Borrowed from the test and not owned, so the vector must outlive the states.
    std::vector<std::string>* calls_;
};
// Passes itself to the base template, so that the states receive a Machine* and not a pointer to
// the base.
class Machine : public StateMachine<Machine> {};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registered name, not the C++ class name, is what appears in the message in kMissing.
        TypeRegistry::Register<Hud, NodeBehaviour>("TestHud");
    }
    const std::string kMissing = "Singleton<TestHud> instance has been not found.";
};

TEST_F(SingletonTest, FirstCreatedStaysAndLaterCopiesDestroyTheirNode) {
    auto* first = World::Get().CreateNode("a")->AddComponent<Hud>();
    auto* second = World::Get().CreateNode("b")->AddComponent<Hud>();
    EXPECT_EQ(Hud::Instance(), first);
    EXPECT_EQ(second->created, 1);  // its own creation work still ran
    // The copy's node is removed during this frame, not at once, so `second` could still be read
    // above but must not be used from here on.
    Tick();
    EXPECT_EQ(World::Get().FindNode("b"), nullptr);
    EXPECT_EQ(Hud::Instance(), first);
    EXPECT_EQ(log_.Count(kMissing), 0);
}

TEST_F(SingletonTest, LookupBeforeCreationRegistersAndCreationKeepsIt) {
    // An earlier behaviour of the same build asks for the instance in its own creation step.
    struct Reader : NodeBehaviour {
        Hud* seen = nullptr;
        void OnCreate() override { seen = Hud::Instance(); }
    };
    // Runs Reader's creation step before Hud's although Hud is added first, so the lookup meets a
    // Hud that has not been created yet.
    TypeRegistry::Register<Reader, NodeBehaviour>("Reader").executionOrder = -1;
    // Between BeginBuild and EndBuild components are added without being created; EndBuild then
    // runs the creation steps by execution order. Without this bracket Hud would be created before
    // Reader exists.
    World::Get().BeginBuild();
    auto* hud = World::Get().CreateNode("a")->AddComponent<Hud>();
    auto* reader = World::Get().CreateNode("r")->AddComponent<Reader>();
    World::Get().EndBuild();
    EXPECT_EQ(reader->seen, hud);
    EXPECT_EQ(hud->created, 1);
    Tick();
    EXPECT_NE(World::Get().FindNode("a"), nullptr);  // its creation step kept it
    EXPECT_EQ(Hud::Instance(), hud);
    EXPECT_EQ(log_.Count(kMissing), 0);
}

TEST_F(SingletonTest, ReplacedSceneLeavesNoInstance) {
    World::Get().CreateNode("a")->AddComponent<Hud>();
    // HasInstance asks without logging, unlike Instance; the single error counted at the end comes
    // from the Instance call.
    EXPECT_TRUE(Hud::HasInstance());
    World::Get().ReplaceScenes(std::make_unique<Scene>("Next"));
    EXPECT_FALSE(Hud::HasInstance());
    EXPECT_EQ(Hud::Instance(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Error, kMissing), 1);
}

TEST_F(EngineTest, StateMachineChangesInTheDocumentedOrder) {
    std::vector<std::string> calls;
    // The states live on the test's stack and the machine refers to them by address.
    LoggedState a(&calls, "A"), b(&calls, "B");
    auto* m = World::Get().CreateNode("m")->AddComponent<Machine>();
    Tick();
    EXPECT_TRUE(calls.empty());  // no state: the per-frame step does nothing

    m->ChangeState(&a);
    EXPECT_EQ(m->PreviousState(), nullptr);  // first change: no exit
    m->ChangeState(&a);                      // same state: nothing at all
    m->ChangeState(&b);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.StateStart", "A.StateExit", "B.StateStart"}));
    EXPECT_EQ(m->CurrentState(), &b);
    EXPECT_EQ(m->PreviousState(), &a);
    Tick();
    EXPECT_EQ(calls.back(), "B.StateUpdate");

    m->DebugLogCurrentState();
    EXPECT_TRUE(log_.Has("B (LoggedState)"));

    calls.clear();
    // Null is a real change: the current state exits and becomes the previous one, and the frames
    // that follow call nothing.
    m->ChangeState(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"B.StateExit"}));
    EXPECT_EQ(m->PreviousState(), &b);
    EXPECT_EQ(m->CurrentState(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "new state is null"), 1);
    Tick(2);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace dm::test
