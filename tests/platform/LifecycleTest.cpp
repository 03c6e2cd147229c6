#include <algorithm>
#include <functional>
#include <utility>

#include "EngineFixture.h"
#include "TestBehaviours.h"

namespace dm::test {
namespace {

class LifecycleTest : public EngineTest {
protected:
    // The journal outlives a fixture object, so it is emptied here; otherwise the lines of an
    // earlier test would show up in the next one's comparison.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
        Journal().clear();
    }
    template <class T = Recorder>
    T* Make(const std::string& label, SceneNode* parent = nullptr) {
        // Outside a build, and on an active node, AddComponent makes the create and enable calls
        // before it returns, so those two lines carry Recorder's default label "r" and not the one
        // set below. Under BeginBuild or an inactive parent the calls come later and carry the
        // given label.
        SceneNode* n = World::Get().CreateNode(label, parent);
        auto* r = n->AddComponent<T>();
        r->label = label;
        return r;
    }
};

TEST_F(LifecycleTest, CreationAndEnableComeAtOnceThenFirstFrameThenUpdates) {
    // The build holds back the calls, which lets both labels be set before anything is written.
    // Without it the create and enable lines would not say which behaviour they came from.
    World::Get().BeginBuild();
    auto* a = Make("a");
    auto* b = Make<EarlyRecorder>("b");
    // A freshly attached behaviour in a build gets no call until the build ends.
    a->label = "a";
    b->label = "b";
    EXPECT_TRUE(Journal().empty());
    World::Get().EndBuild();
    // Execution order first (b is early), then creation order; each created then enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b:create", "b:enable", "a:create", "a:enable"}));
    Journal().clear();
    // Starting is a step of its own: every waiting behaviour is started before the first update,
    // so the journal reads b, a for start and then b, a for update, not b twice and then a twice.
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b:start", "a:start", "b:update", "a:update"}));
}

TEST_F(LifecycleTest, BehaviourCreatedDuringAFrameStartsOnTheNextFrame) {
    // The override writes no line itself, so the journal of the second frame holds nothing but
    // what the spawned recorder did. The flag limits it to one spawn; a second would add its own
    // create and enable lines.
    struct Spawner : Recorder {
        void OnUpdate() override {
            if (spawned) return;
            spawned = true;
            auto* r = World::Get().CreateNode("late")->AddComponent<Recorder>();
            r->label = "late";
        }
        bool spawned = false;
    };
    World::Get().CreateNode("s")->AddComponent<Spawner>()->label = "s";
    Tick();
    // Drops the lines of the spawning frame, among them the create and enable of the new recorder,
    // which were written before it got its label.
    Journal().clear();
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"late:start", "late:update"}));
}

// A frame's step reaches the behaviours it would have reached had it listed them all when it
// began: switched on by an earlier one, a behaviour runs if its turn has not passed; switched
// off, it does not; made during the step, it waits for the next frame.
TEST_F(LifecycleTest, SwitchesDuringAStepFollowTheOrderOfTheStep) {
    // Writes its own update line before acting, so whatever the action causes stands after
    // "s:update" in the journal. The exchange empties `act` before the call, which makes it run
    // once.
    struct Switcher : Recorder {
        std::function<void()> act;
        void OnUpdate() override {
            Write("update");
            if (act) std::exchange(act, nullptr)();
        }
    };
    using Pair = std::function<void(Recorder& before, Recorder& after)>;
    // `setUp` runs between frames, once all three behaviours have started; `act` runs inside the
    // switcher's update; `frame` is the whole journal of that one frame, in order.
    struct Case {
        const char* what;
        Pair setUp, act;
        std::vector<std::string> frame;
    };
    // In "earlier one on", `before` is off when the frame begins, so the switcher comes first. Its
    // action enables `before` at once, giving "before:enable", but that turn has passed, so
    // "after:update" follows and no "before:update" appears. In "one made" the new recorder keeps
    // the default label, hence "r:create" and "r:enable", with neither a start nor an update in
    // that frame.
    const std::vector<Case> cases = {
        {"later one on", [](Recorder&, Recorder& after) { after.SetEnabled(false); },
         [](Recorder&, Recorder& after) { after.SetEnabled(true); },
         {"before:update", "s:update", "after:enable", "after:update"}},
        {"earlier one on", [](Recorder& before, Recorder&) { before.SetEnabled(false); },
         [](Recorder& before, Recorder&) { before.SetEnabled(true); }, {"s:update", "before:enable", "after:update"}},
        {"later one off", [](Recorder&, Recorder&) {}, [](Recorder&, Recorder& after) { after.SetEnabled(false); },
         {"before:update", "s:update", "after:disable"}},
        {"later node on", [](Recorder&, Recorder& after) { after.Node()->SetActive(false); },
         [](Recorder&, Recorder& after) { after.Node()->SetActive(true); },
         {"before:update", "s:update", "after:enable", "after:update"}},
        {"one made", [](Recorder& before, Recorder&) { before.SetEnabled(false); },
         [](Recorder&, Recorder&) { World::Get().CreateNode("new")->AddComponent<Recorder>(); },
         {"s:update", "r:create", "r:enable", "after:update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty world: recorders left from the case before would write into the
        // compared frame.
        Engine::Get().Reset();
        auto* before = Make("before");
        auto* s = Make<Switcher>("s");
        auto* after = Make("after");
        Tick();  // all started
        c.setUp(*before, *after);
        // Removes the disable line that switching something off in `setUp` has just written.
        Journal().clear();
        // The captures are references to this pass's locals, which is fine because the action runs
        // within the Tick below.
        s->act = [&] { c.act(*before, *after); };
        Tick();
        EXPECT_EQ(Journal(), c.frame);
    }
}

// A behaviour that turns processing off gets no per-frame step, whether it is switched off
// before it is attached, while live or while disabled, and gets them again once it turns it
// back on; frames in which nothing processes are skipped when skipping is on.
TEST_F(LifecycleTest, ProcessingSwitchesThePerFrameStepsOffAndOn) {
    using P = NodeBehaviour::Processing;
    auto updates = [](const std::string& label) { return CountAndClearJournal(label + ":update"); };
    struct Resting : Recorder {
        Resting() { SetProcessing(NodeBehaviour::Processing::kOff); }
    };
    auto* resting = Make<Resting>("early");
    Journal().clear();
    Tick(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"early:start"}));
    Journal().clear();

    auto* r = Make("r");
    Tick();
    EXPECT_EQ(updates("r"), 1);
    r->SetProcessing(P::kOff);
    Tick(3);
    EXPECT_EQ(updates("r"), 0);
    r->SetEnabled(false);
    r->SetProcessing(P::kEveryFrame);
    r->SetProcessing(P::kOff);
    r->SetEnabled(true);
    Tick();
    EXPECT_EQ(updates("r"), 0) << "still off after a disable and an enable";
    r->SetProcessing(P::kEveryFrame);
    resting->SetProcessing(P::kEveryFrame);
    Tick(2);
    EXPECT_EQ(updates("r"), 2);

    Engine::Get().SetSkipSettledFrames(true);
    r->SetProcessing(P::kOff);
    resting->SetProcessing(P::kOff);
    Tick(4);
    EXPECT_EQ(Engine::Get().SkippedFrames(), 4);
    r->SetProcessing(P::kEveryFrame);
    Tick(2);
    EXPECT_EQ(updates("r"), 2) << "a behaviour that processes stops the skip";
}

TEST_F(LifecycleTest, InactiveNodeDefersCreationUntilActivated) {
    SceneNode* parent = World::Get().CreateNode("parent");
    parent->SetActive(false);
    // The node itself is switched on, but its parent is not, and that is enough to hold back
    // creation. The label is therefore set before the first call, and the lines read
    // "child:create" and not "r:create".
    auto* r = Make("child", parent);
    EXPECT_FALSE(r->HasCreated());
    Tick();
    EXPECT_TRUE(Journal().empty());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child:create", "child:enable"}));
    Journal().clear();
    // No frame ran since the activation, so the behaviour was never started; it still gets its
    // disable call, and at once rather than at the end of a frame.
    parent->SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child:disable"}));
    // A frame with the parent off adds neither a start nor an update, so the journal still holds
    // the single disable line.
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child:disable"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    // Holds its victim by handle, not by pointer: once the node is gone Get returns null, and
    // later updates leave it alone. The destroy call is made in the middle of the update step to
    // show that the node outlasts it.
    struct Killer : Recorder {
        Handle<SceneNode> victim;
        void OnUpdate() override {
            if (auto* v = victim.Get()) {
                World::Destroy(v);
                // Still there for the rest of this frame.
                stillThere = victim.Get() != nullptr;
            }
        }
        bool stillThere = false;
    };
    auto* killer = World::Get().CreateNode("k")->AddComponent<Killer>();
    killer->label = "k";
    auto* victim = Make("v");
    // Nothing destroys this node directly; its handle going null shows that a node takes its
    // children with it.
    SceneNode* child = World::Get().CreateNode("vc", victim->Node());
    Handle<SceneNode> childHandle(child);
    Handle<Recorder> victimHandle(victim);
    killer->victim = Handle<SceneNode>(victim->Node());
    Tick();  // first frame: starts; the killer updates before the victim
    EXPECT_TRUE(killer->stillThere);
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(childHandle);
    // Waiting for destruction, the victim got no update; then disable and destroy.
    auto& j = Journal();
    // Keeps the lines that begin with "v:". The victim's create and enable are not among them,
    // because they were written under the default label before Make named it, so the list begins
    // with the start.
    std::vector<std::string> victimCalls;
    for (auto& s : j)
        if (s.rfind("v:", 0) == 0) victimCalls.push_back(s);
    EXPECT_EQ(victimCalls, (std::vector<std::string>{"v:start", "v:disable", "v:destroy"}));
    EXPECT_EQ(World::Get().FindNode("v"), nullptr);
}

// A destroyed object's registry slot goes to a later object under a new identifier: old handles
// stay null, identifiers stay unique, and objects made and destroyed by the thousand do not make
// the registry grow.
TEST_F(LifecycleTest, AGoneObjectsSlotServesALaterOneUnderANewIdentifier) {
    SceneNode* first = World::Get().CreateNode("first");
    Handle<SceneNode> old(first);
    const ObjectId oldId = first->GetInstanceID();
    // The node goes at the end of the next frame, so the Tick is needed before the handle reads as
    // null.
    World::Destroy(first);
    Tick();
    ASSERT_FALSE(old);
    std::vector<ObjectId> seen{oldId};
    std::int64_t lastMade = 0;
    // Measured after the first node has gone, so a free slot is at hand. Each pass below makes one
    // node and destroys it before the next, hence 5000 nodes should need no further slot.
    const std::size_t slots = Object::RegistrySlots();
    for (int i = 0; i < 5000; ++i) {
        SceneNode* n = World::Get().CreateNode("n");
        // Each new identifier is compared with the first 50 seen, `first` included, which keeps
        // the search short over 5000 passes. The creation order covers the whole run instead: it
        // has to rise strictly, and to begin above 0.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), n->GetInstanceID()), 0);
        if (seen.size() < 50) seen.push_back(n->GetInstanceID());
        EXPECT_GT(n->CreationOrder(), lastMade);
        lastMade = n->CreationOrder();
        // The old handle must stay null even while a newer node may occupy the slot it once
        // pointed to, which is why this is asked while `n` is alive.
        EXPECT_FALSE(old);
        EXPECT_EQ(Object::FindLive(n->GetInstanceID()), n);
        World::Destroy(n);
        Tick();
    }
    EXPECT_EQ(Object::RegistrySlots(), slots);
}

TEST_F(LifecycleTest, ManyDestroyedInOneFrameLeaveTheRestInOrder) {
    // Destruction steps see those destroyed before them as gone, and may destroy more.
    struct Chain : Recorder {
        Handle<SceneNode> next;
        Handle<SceneNode> earlier;
        // `earlier` tests false once its node is gone, so the extra line appears only if an
        // already destroyed node can still be reached. Destroying `next` from here adds to the
        // destruction that is under way.
        void OnDestroy() override {
            if (earlier) Write("sees a destroyed node");
            if (next) World::Destroy(next.Get());
            Recorder::OnDestroy();
        }
    };
    SceneNode* parent = World::Get().CreateNode("parent");
    std::vector<SceneNode*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(Make("k" + std::to_string(i), parent)->Node());
    auto* first = Make<Chain>("first", parent);
    auto* last = Make<Chain>("last");
    // k5 is not destroyed by the test itself but by `first` as it goes. It joins the end of the
    // same round, after `last`, which was already waiting.
    first->next = Handle<SceneNode>(kids[5]);
    last->earlier = Handle<SceneNode>(kids[1]);
    Tick();
    World::Destroy(kids[1]);
    World::Destroy(kids[3]);
    World::Destroy(first->Node());
    World::Destroy(last->Node());
    World::Destroy(first);  // already going with its node
    Journal().clear();
    Tick();
    std::vector<std::string> destroyed;
    // Leaves out the disable lines and the updates of that frame, so the list shows the order of
    // destruction alone: the order of the Destroy calls, with k5 last. "first:destroy" stands once
    // although both the node and its component were destroyed.
    for (auto& s : Journal())
        if (!s.ends_with(":disable") && !s.ends_with(":update")) destroyed.push_back(s);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"k1:destroy", "k3:destroy", "first:destroy", "last:destroy",
                                                   "k5:destroy"}));
    std::vector<std::string> left;
    for (SceneNode* n : parent->Children()) left.push_back(n->Name());
    EXPECT_EQ(left, (std::vector<std::string>{"k0", "k2", "k4"}));
    EXPECT_EQ(World::Get().FindNode("last"), nullptr);
    Journal().clear();
    Tick();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"k0:update", "k2:update", "k4:update"}));
}

TEST_F(LifecycleTest, LookupByNameTagAndType) {
    SceneNode* root = World::Get().CreateNode("Root");
    SceneNode* a = World::Get().CreateNode("A", root);
    SceneNode* b = World::Get().CreateNode("B", a);
    b->SetTag("HSpliter");
    // B gets its recorder before A does, so finding A's first further down shows that the search
    // follows the tree and not the order of attachment.
    auto* rb = b->AddComponent<Recorder>();
    auto* ra = a->AddComponent<Recorder>();
    EXPECT_EQ(World::Get().FindNode("B"), b);
    EXPECT_EQ(World::Get().FindWithTag("HSpliter"), b);
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra);  // a node before its children
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    // B's own switch stays on, yet it drops out of the plain searches because its parent is off.
    // Passing true brings inactive ones back in.
    a->SetActive(false);
    EXPECT_EQ(World::Get().FindNode("B"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra);
    EXPECT_EQ(World::Get().FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_TRUE(World::Get().FindObjectsOfType<Recorder>().empty());
    // A behaviour destroyed on its own leaves the type searches at once, before the frame ends.
    a->SetActive(true);
    // Both recorders are active again and A's is found first, so getting B's after the destroy
    // call proves that A's was passed over.
    ASSERT_EQ(World::Get().FindObjectOfType<Recorder>(), ra);
    World::Destroy(ra);
    EXPECT_EQ(World::Get().FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(World::Get().FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    SceneNode* p = World::Get().CreateNode("p");
    SceneNode* c = World::Get().CreateNode("c", p);
    // The child's world position is the parent's scale, then rotation, then position applied to
    // its own: (0, 0, 1) doubled is (0, 0, 2), turned it is (2, 0, 0), and moved by (1, 2, 3) it
    // is (3, 2, 3).
    p->SetLocalPosition({1, 2, 3});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({0, 0, 1});
    Vec3 w = c->Position();
    EXPECT_NEAR(w.x, 3, 1e-5);  // forward (+Z) turned 90 degrees about Y points to +X
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_NEAR(w.z, 3, 1e-5);
    // Takes a world position, so the local one has to be worked back through the parent's move,
    // turn and scale.
    c->SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(c->Position()), 0, 1e-5);
    Vec3 e = p->EulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
    // Leaving the parent keeps the place in the world, so the parent's scale of 2 passes into the
    // child's own local scale, which was 1.
    c->SetParent(nullptr);
    EXPECT_NEAR(glm::length(c->Position()), 0, 1e-5);
    EXPECT_NEAR(c->LocalScale().x, 2, 1e-5);  // keeps its world size
}

TEST_F(LifecycleTest, SurvivingNodesOutliveSceneReplacement) {
    auto* keep = Make("keep");
    Make("gone");
    // Marks the node before the scenes are swapped. No frame runs between the swap and the checks,
    // so "gone" has to be out of reach as soon as ReplaceScenes returns.
    World::Get().DontDestroyOnLoad(keep->Node());
    World::Get().ReplaceScenes(std::make_unique<Scene>("Next"));
    EXPECT_NE(World::Get().FindNode("keep"), nullptr);
    EXPECT_EQ(World::Get().FindNode("gone"), nullptr);
    EXPECT_TRUE(World::Get().SurvivesLoads(keep->Node()));
}

}  // namespace
}  // namespace dm::test
