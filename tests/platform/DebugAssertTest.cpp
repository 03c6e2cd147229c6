// Faults of the code stop a debug build at once, naming the fault, instead of going on into
// undefined behaviour (release builds compile the checks out).
#include "EngineFixture.h"
#include "TestBehaviours.h"

namespace dm::test {
namespace {

class DebugAssertTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
#ifdef NDEBUG
        GTEST_SKIP() << "the checks are compiled into debug builds only";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        RegisterTestTypes();
    }
};

TEST_F(DebugAssertTest, ADeadHandleIsNotDereferenced) {
    Handle<Recorder> gone(World::Get().CreateNode("n")->AddComponent<Recorder>());
    World::Destroy(gone->Node());
    Tick();
    ASSERT_EQ(gone.Get(), nullptr);
    EXPECT_DEATH(gone->Bump(), "dereference of a Handle whose target is gone");
}

// A node whose last steps are running is freed right after them: what is added to it or moved
// out of it then could not get its own last steps.
class Grower : public Recorder {
public:
    enum class Change { AddBehaviour, AddChild, MoveChildOut };
    Change change = Change::AddBehaviour;
    void OnDestroy() override {
        switch (change) {
            case Change::AddBehaviour: Node()->AddComponent<Recorder>(); break;
            case Change::AddChild: World::Get().CreateNode("late", Node()); break;
            case Change::MoveChildOut: Node()->Find("child")->SetParent(nullptr); break;
        }
    }
};

TEST_F(DebugAssertTest, ANodeBeingTornDownCannotChange) {
    struct Case {
        Grower::Change change;
        const char* message;
    };
    const Case cases[] = {
        {Grower::Change::AddBehaviour, "a behaviour cannot be added to a node whose destruction is under way"},
        {Grower::Change::AddChild, "a node cannot be added under a node whose destruction is under way"},
        {Grower::Change::MoveChildOut, "a node cannot move into or out of a subtree whose destruction is under way"},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(
            {
                SceneNode* n = World::Get().CreateNode("dying");
                World::Get().CreateNode("child", n);
                n->AddComponent<Grower>()->change = c.change;
                World::Destroy(n);
                Tick();
            },
            c.message);
    }
}

}  // namespace
}  // namespace dm::test
