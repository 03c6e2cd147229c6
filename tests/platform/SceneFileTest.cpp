#include <unistd.h>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "TestBehaviours.h"
#include "platform/ui/Button.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SceneFile.h"
#include "platform/scene/NodeCopy.h"

namespace dm::test {
namespace {

// A data asset and a behaviour with one field of every kind that the game authors.
enum class Mood { Calm = 0, Angry = 1 };
struct Step {
    int amount = 0;
    std::string label;
    // Ties each JSON name to a member. A field that is not named here cannot be authored.
    static void Describe(RecordBuilder<Step>& r) { r.Field("amount", &Step::amount).Field("label", &Step::label); }
};
class Profile : public DataAsset {
public:
    int life = 50;
    int lifeMax = 100;
    Mood mood = Mood::Calm;
    std::vector<Step> steps;
    static void Describe(TypeBuilder<Profile>& t) {
        t.Field("life", &Profile::life).Field("lifeMax", &Profile::lifeMax).Field("mood", &Profile::mood).Field(
            "steps", &Profile::steps);
    }
};
class Holder : public NodeBehaviour {
public:
    bool flag = false;
    Vec3 offset{1, 1, 1};
    Quat turn{1, 0, 0, 0};
    Rgba tint{1, 1, 1, 1};
    std::optional<Vec3> target;
    Profile* profile = nullptr;
    Handle<SceneNode> other;
    std::vector<Handle<SceneNode>> others;
    Handle<Recorder> recorder;
    Step step;
    CallbackList<> onDone;
    static void Describe(TypeBuilder<Holder>& t) {
        t.Field("flag", &Holder::flag)
            .Field("offset", &Holder::offset)
            .Field("turn", &Holder::turn)
            .Field("tint", &Holder::tint)
            .Field("target", &Holder::target)
            .Field("profile", &Holder::profile)
            .Field("other", &Holder::other)
            .Field("others", &Holder::others)
            .Field("recorder", &Holder::recorder)
            .Field("step", &Holder::step)
            .Field("onDone", &Holder::onDone);
    }
};

// Instantiates a template under its node as it is created (as the fight's HUD makes its bars).
class Spawner : public NodeBehaviour {
public:
    NodeTemplate* part = nullptr;
    static void Describe(TypeBuilder<Spawner>& t) { t.Field("part", &Spawner::part); }
    void OnCreate() override {
        if (part) World::Get().Instantiate(*part, Node());
    }
};

class SceneFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
        TypeRegistry::RegisterEnum<Mood>({{"Calm", 0}, {"Angry", 1}});
        TypeRegistry::RegisterRecord<Step>();
        TypeRegistry::Register<Profile, DataAsset>("Profile");
        TypeRegistry::Register<Holder, NodeBehaviour>("Holder");
        TypeRegistry::Register<Spawner, NodeBehaviour>("Spawner");
    }
    std::vector<LoadError> Load(const std::string& scene) {
        std::vector<LoadError> errors;
        SceneManager::LoadNow(scene, &errors);
        return errors;
    }
    TempAssets assets;
};

// The second load of a file copies what the first built: both must read as the file says, each
// referring to its own nodes.
TEST_F(SceneFileTest, AuthoredValuesGoOverDefaultsAndReferencesResolve) {
    assets.Write("data/boss.json", R"({"type": "Profile", "life": 80, "mood": "Angry",
        "steps": [{"amount": 3, "label": "hit"}, {"amount": -2}]})");
    assets.Write("scenes/S.json", R"({"nodes": [
      {"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2, "children": [
         {"name": "B", "id": "b", "tag": "HSpliter", "components": [{"type": "Recorder", "id": "rec", "count": 4}]},
         {"name": "Off", "active": false, "components": [{"type": "Recorder", "label": "off"}]},
         {"name": "Idle", "components": [{"type": "Recorder", "label": "idle", "enabled": false}]}]},
      {"name": "H", "components": [{"type": "Holder", "flag": true, "offset": [0, 5, 0], "tint": "#ff000080",
         "target": [1, 1, 1], "profile": "data/boss.json", "other": "A/B", "others": ["A", "A/B"], "recorder": "#b",
         "step": {"amount": 2, "label": "x"},
         "onDone": [{"target": "#b", "call": "Add", "arg": 7}, {"target": "A/B", "call": "SetActive", "arg": false}]}]}
    ]})");
    for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE("load " + std::to_string(load));
    Journal().clear();
    EXPECT_TRUE(Load("S").empty());
    auto* h = World::Get().FindObjectOfType<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->offset, Vec3(0, 5, 0));
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    ASSERT_TRUE(h->target.has_value());
    ASSERT_NE(h->profile, nullptr);
    EXPECT_EQ(h->profile->life, 80);
    EXPECT_EQ(h->profile->lifeMax, 100);  // not authored: keeps its default
    EXPECT_EQ(h->profile->mood, Mood::Angry);
    ASSERT_EQ(h->profile->steps.size(), 2u);
    EXPECT_EQ(h->profile->steps[1].amount, -2);
    SceneNode* b = World::Get().FindNode("B");
    EXPECT_EQ(h->other.Get(), b);
    EXPECT_EQ(h->recorder->count, 4);
    EXPECT_EQ(b->Tag(), "HSpliter");
    EXPECT_NEAR(b->Position().x, 1, 1e-5);
    ASSERT_EQ(h->others.size(), 2u);
    EXPECT_EQ(h->others[0].Get(), World::Get().FindNode("A"));
    EXPECT_EQ(h->others[1].Get(), b);
    EXPECT_EQ(h->step.amount, 2);
    EXPECT_EQ(h->step.label, "x");
    // The inactive node's behaviour waits; the disabled one is created, not enabled. (The
    // second load first destroys the first's.)
    std::vector<std::string> made = Journal();
    std::erase_if(made, [](const std::string& step) { return step.ends_with(":destroy"); });
    EXPECT_EQ(made, (std::vector<std::string>{"r:create", "r:enable", "idle:create"}));
    h->onDone.Invoke();
    EXPECT_EQ(h->recorder->count, 11);
    EXPECT_FALSE(b->ActiveSelf());
    }
}

// A scene loaded again is its first copy set back in place, whatever play did to it: the same
// objects as the file made them, through every step again; the templates its behaviours
// instantiate come back the same way.
TEST_F(SceneFileTest, ASceneLoadedAgainIsItsFirstCopySetBack) {
    assets.Write("resources/T/Bar.json", R"({"type": "NodeTemplate", "node": {
        "name": "Bar", "components": [{"type": "Recorder", "label": "bar"}]}})");
    assets.Write("scenes/S.json", R"({"nodes": [
      {"name": "A", "components": [{"type": "Recorder", "label": "a", "count": 2},
                                   {"type": "Spawner", "part": "resources/T/Bar.json"}],
       "children": [{"name": "B", "active": false, "components": [{"type": "Recorder", "label": "b"}]}]},
      {"name": "H", "components": [{"type": "Holder", "other": "A/B", "recorder": "A",
                                    "onDone": [{"target": "A", "call": "Bump"}]}]}]})");
    Journal().clear();
    ASSERT_TRUE(Load("S").empty());
    const std::vector<std::string> firstSteps = Journal();
    SceneNode* a = World::Get().FindNode("A");
    ASSERT_NE(a, nullptr);
    const ObjectId aId = a->GetInstanceID();
    SceneNode* bar = a->Find("Bar");
    ASSERT_NE(bar, nullptr);
    const ObjectId barId = bar->GetInstanceID();
    // What a fight does to its scene: state, places, switches, nodes and behaviours added.
    a->GetComponent<Recorder>()->count = 99;
    a->GetComponent<Recorder>()->label = "played";
    a->SetLocalPosition({5, 5, 5});
    a->Find("B")->SetActive(true);
    a->SetName("Renamed");
    World::Get().CreateNode("Extra", a);
    a->AddComponent<Holder>();
    bar->SetActive(false);
    bool playedListenerCalled = false;
    auto* played = World::Get().FindNode("H")->GetComponent<Holder>();
    played->onDone.Clear();
    played->onDone.Add(Callback<>::Lambda([&playedListenerCalled] { playedListenerCalled = true; }));
    const long before = CopiesSetBack();
    Journal().clear();
    ASSERT_TRUE(Load("S").empty());
    EXPECT_EQ(CopiesSetBack() - before, 2);  // the scene and the bar
    a = World::Get().FindNode("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetInstanceID(), aId);
    auto* r = a->GetComponent<Recorder>();
    EXPECT_EQ(r->count, 2);
    EXPECT_EQ(r->label, "a");
    EXPECT_EQ(a->LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(a->Components().size(), 2u);
    ASSERT_EQ(a->ChildCount(), 2u);  // B, then the bar made again as A was created
    EXPECT_FALSE(a->Child(0)->ActiveSelf());
    EXPECT_EQ(a->Child(1)->GetInstanceID(), barId);
    EXPECT_TRUE(a->Child(1)->ActiveSelf());
    auto* h = World::Get().FindObjectOfType<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->other.Get(), a->Child(0));
    EXPECT_EQ(h->recorder.Get(), r);
    // The played copy went as a destroyed scene goes, then the steps of a first load ran again.
    std::vector<std::string> steps = Journal();
    const std::vector<std::string> went(steps.begin(), steps.begin() + 4);
    EXPECT_EQ(went, (std::vector<std::string>{"played:disable", "b:disable", "played:destroy", "b:destroy"}));
    steps.erase(steps.begin(), steps.begin() + 4);
    std::erase(steps, "bar:disable");
    std::erase(steps, "bar:destroy");
    EXPECT_EQ(steps, firstSteps);
    h->onDone.Invoke();  // the authored listener, not the one play put in its place
    EXPECT_EQ(r->count, 3);
    EXPECT_FALSE(playedListenerCalled);
}

// A copy that lost or moved an object of its own is made anew, whatever way play did it; one
// that only gained some is set back. Without the world's checks, as a run plays: the set-back
// then trusts that each such change was noted.
TEST_F(SceneFileTest, ACopyThatLostAnObjectIsMadeAnew) {
    struct Checks {
        Checks() { World::Get().SetValidating(false); }
        ~Checks() { World::Get().SetValidating(true); }
    } off;
    assets.Write("scenes/S.json", R"({"nodes": [
      {"name": "A", "components": [{"type": "Recorder", "label": "a", "count": 2}],
       "children": [{"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]},
      {"name": "H", "components": [{"type": "Holder", "other": "A/B", "recorder": "A"}]}]})");
    const struct {
        const char* play;
        void (*change)(SceneNode& a);
        bool madeAnew;
    } cases[] = {
        {"a node destroyed", [](SceneNode& a) { World::Destroy(a.Find("B")); }, true},
        {"a behaviour destroyed", [](SceneNode& a) { World::Destroy(a.GetComponent<Recorder>()); }, true},
        {"a node moved to the root", [](SceneNode& a) { a.Find("B")->SetParent(nullptr); }, true},
        {"a node moved within the copy", [](SceneNode& a) { a.Find("B")->SetParent(World::Get().FindNode("H")); }, true},
        {"nodes and behaviours added", [](SceneNode& a) {
             World::Get().CreateNode("Extra", &a);
             a.Find("B")->AddComponent<Holder>();
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        Engine::Get().ResetKeepingAssets();
        ASSERT_TRUE(Load("S").empty());
        ASSERT_TRUE(Load("S").empty());  // the first copy, set back once
        SceneNode* a = World::Get().FindNode("A");
        ASSERT_NE(a, nullptr);
        const ObjectId aId = a->GetInstanceID();
        c.change(*a);
        Tick();
        ASSERT_TRUE(Load("S").empty());
        a = World::Get().FindNode("A");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetInstanceID() != aId, c.madeAnew);
        ASSERT_EQ(a->ChildCount(), 1u);
        EXPECT_EQ(a->Child(0)->Name(), "B");
        EXPECT_EQ(a->Child(0)->Components().size(), 1u);
        ASSERT_NE(a->GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(a->GetComponent<Recorder>()->count, 2);
        auto* h = World::Get().FindObjectOfType<Holder>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->other.Get(), a->Child(0));
        EXPECT_EQ(World::Get().FindNode("H")->ChildCount(), 0u);
    }
}

// More copies of a scene of several roots go at once than are kept: those past the limit go
// whole, all their roots freed, and the kept ones are set back as a later load copies again.
TEST_F(SceneFileTest, CopiesPastTheKeptLimitAreFreedWhole) {
    World& w = World::Get();
    std::unique_ptr<Scene> pair = w.BuildDormant("Pair", [&w](Scene& scene) {
        w.CreateNode("A", nullptr, &scene);
        w.CreateNode("B", nullptr, &scene);
    });
    const std::size_t copies = kMaxKeptCopies + 2;
    auto copyAll = [&] {
        KeepCopiesMade keep;
        w.BeginBuild();
        for (std::size_t i = 0; i < copies; ++i) {
            const std::vector<SceneNode*> roots = CopyNodes(*pair, nullptr, &w.ActiveScene());
            ASSERT_EQ(roots.size(), 2u);
            EXPECT_EQ(roots[0]->Name(), "A");
            EXPECT_EQ(roots[1]->Name(), "B");
        }
        w.EndBuild();
    };
    copyAll();
    w.Reset();
    const long before = CopiesSetBack();
    copyAll();
    EXPECT_EQ(CopiesSetBack() - before, static_cast<long>(kMaxKeptCopies));
    std::size_t nodes = 0;
    w.VisitNodes([&nodes](const SceneNode&) { ++nodes; });
    EXPECT_EQ(nodes, 2 * copies);
    w.Reset();
}

TEST_F(SceneFileTest, TemplatesInstantiateWithTheirOwnReferences) {
    assets.Write("resources/Cards/Card.json", R"({"type": "NodeTemplate", "node": {
        "name": "Card", "components": [{"type": "Holder", "other": "Face"}],
        "children": [{"name": "Face", "components": [{"type": "Recorder", "label": "face"}]}]}})");
    assets.Write("resources/Cards/Other.json", R"({"type": "NodeTemplate", "node": {"name": "Other"}})");
    auto templates = Resources::LoadAll<NodeTemplate>("Cards");
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->Name(), "Card");  // sorted by file name
    SceneNode* a = World::Get().Instantiate(*templates[0]);
    SceneNode* b = World::Get().Instantiate(*templates[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<Holder>()->other.Get(), a->Find("Face"));
    EXPECT_EQ(b->GetComponent<Holder>()->other.Get(), b->Find("Face"));
    EXPECT_TRUE(a->Find("Face")->GetComponent<Recorder>()->HasCreated());
    EXPECT_EQ(b->Find("Face")->GetComponent<Recorder>()->label, "face");
}

// A folder's read is made again only once the folder changes: a file added is in the next read,
// and a file that cannot be loaded is reported by every read, as by the first.
TEST_F(SceneFileTest, AFolderReadAgainGivesWhatItHoldsNow) {
    const auto folder = assets.Root() / "resources/T";
    // Each change of the folder a second later: its time stamp must show it, however fast.
    const auto changed = [&] {
        std::filesystem::last_write_time(folder, std::filesystem::last_write_time(folder) + std::chrono::seconds(1));
    };
    const auto read = [](std::vector<LoadError>* errors = nullptr) {
        return Resources::LoadAll("T", TypeRegistry::Find<NodeTemplate>(), errors).size();
    };
    assets.Write("resources/T/A.json", R"({"type": "NodeTemplate", "node": {"name": "A"}})");
    EXPECT_EQ(read(), 1u);
    EXPECT_EQ(read(), 1u);
    assets.Write("resources/T/B.json", R"({"type": "NodeTemplate", "node": {"name": "B"}})");
    changed();
    EXPECT_EQ(read(), 2u);
    assets.Write("resources/T/C.json", "{ broken");
    changed();
    for (int again = 0; again < 2; ++again) {
        std::vector<LoadError> errors;
        EXPECT_EQ(read(&errors), 2u);
        EXPECT_FALSE(errors.empty()) << "read " << again + 1;
    }
}

// A template keeps its file's node entry as the asset store parsed it, not a second copy: a
// card costs what its nodes hold.
TEST_F(SceneFileTest, ATemplateSharesItsParsedFile) {
    assets.Write("resources/T/T.json", R"({"type": "NodeTemplate", "node": {"name": "T"}})");
    auto templates = Resources::LoadAll<NodeTemplate>("T");
    ASSERT_EQ(templates.size(), 1u);
    LoadContext ctx("resources/T/T.json", nullptr);
    auto parsed = Assets::ReadJson("resources/T/T.json", ctx);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(templates[0]->Source(), &parsed->at("node"));
}

// Each use of a file says what is wrong with it, as reading it each time did; a changed file is
// read again.
TEST_F(SceneFileTest, EachLoadOfABrokenFileReportsItsErrorsAndAChangedFileIsReadAgain) {
    assets.Write("scenes/S.json", R"({"nodes": [{"name": "A", "components": [{"type": "Recorder", "count": 1, "pace": 2}]}]})");
    assets.Write("resources/T/T.json", R"({"type": "NodeTemplate", "node": {"name": "T", "colour": 1}})");
    auto templates = Resources::LoadAll<NodeTemplate>("T");
    ASSERT_EQ(templates.size(), 1u);
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE("use " + std::to_string(use));
        std::vector<std::string> got;
        for (const LoadError& e : Load("S")) got.push_back(e.ToString());
        EXPECT_EQ(got, (std::vector<std::string>{"scenes/S.json: /nodes/0/components/0/pace: type Recorder has no field \"pace\""}));
        std::vector<LoadError> errors;
        EXPECT_NE(BuildTemplate(*templates[0], nullptr, &errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].place, "/node/colour") << "the place in the template's own file";
    }
    EXPECT_EQ(World::Get().FindObjectOfType<Recorder>()->count, 1);
    // A file's time stamp has a fine grain, but not all file systems: make sure it moves.
    std::filesystem::last_write_time(assets.Root() / "scenes/S.json",
                                     std::filesystem::last_write_time(assets.Root() / "scenes/S.json") - std::chrono::seconds(5));
    assets.Write("scenes/S.json", R"({"nodes": [{"name": "A", "components": [{"type": "Recorder", "count": 2}]}]})");
    EXPECT_TRUE(Load("S").empty());
    EXPECT_EQ(World::Get().FindObjectOfType<Recorder>()->count, 2);
}

TEST_F(SceneFileTest, EveryBrokenFileIsReportedWithFilePlaceAndReason) {
    struct Case {
        const char* what;
        std::string scene;
        const char* place;
        const char* reason;
    };
    assets.Write("data/bad.json", "{\"type\": \"Profile\", \"life\": ");
    assets.Write("t/self.json", R"({"type": "NodeTemplate", "node": {"template": "t/self.json"}})");
    assets.Write("t/ping.json", R"({"type": "NodeTemplate", "node": {"children": [{"template": "t/pong.json"}]}})");
    assets.Write("t/pong.json", R"({"type": "NodeTemplate", "node": {"template": "t/ping.json"}})");
    // A chain of distinct templates nested deeper than the builder goes.
    for (int i = 0; i < 80; ++i)
        assets.Write("t/chain" + std::to_string(i) + ".json",
                     R"({"type": "NodeTemplate", "node": {"template": "t/chain)" + std::to_string(i + 1) + R"(.json"}})");
    assets.Write("t/chain80.json", R"({"type": "NodeTemplate", "node": {}})");
    const std::string deepArray = std::string(50000, '[') + std::string(50000, ']');
    const std::string deepText = R"({"nodes": [{"components": [{"type": "Recorder", "label": )" + deepArray + "}]}]}";
    std::string deepChildren = "{}";
    for (int i = 0; i < 20000; ++i) deepChildren = "{\"children\": [" + deepChildren + "]}";
    deepChildren = "{\"nodes\": [" + deepChildren + "]}";
    const Case cases[] = {
        {"number beyond a double", R"({"nodes": [{"components": [{"type": "Recorder", "count": 1e400}]}]})", "scenes/Bad.json",
         "not valid JSON (number overflow parsing '1e400')"},
        {"whole number beyond an int", R"({"nodes": [{"components": [{"type": "Recorder", "count": 10000000000}]}]})",
         "/nodes/0/components/0/count", "expected a whole number from -2147483648 to 2147483647, got number 10000000000"},
        {"number beyond a float", R"({"nodes": [{"position": [0, 1e300, 0]}]})", "/nodes/0/position",
         "expected [x, y, z], got array [0,1e+300,0]"},
        {"array nested 50000 deep", deepText.c_str(), "line 1, column 181", "nested deeper than 128 levels"},
        {"children nested 20000 deep", deepChildren.c_str(), "line 1, column", "nested deeper than 128 levels"},
        {"template holding itself", R"({"nodes": [{"template": "t/self.json"}]})", "t/self.json: /node/template",
         "template \"t/self.json\" includes itself (t/self.json -> t/self.json)"},
        {"templates holding each other", R"({"nodes": [{"template": "t/ping.json"}]})", "t/pong.json: /node/template",
         "template \"t/ping.json\" includes itself (t/ping.json -> t/pong.json -> t/ping.json)"},
        {"templates nested too deep", R"({"nodes": [{"template": "t/chain0.json"}]})", "t/chain63.json: /node:",
         "nodes nest deeper than 64 levels; this one is not built"},
        {"inline asset name not a text", R"({"nodes": [{"components": [{"type": "Holder", "profile": {"type": "Profile", "name": 3}}]}]})",
         "/nodes/0/components/0/profile/name", "expected a text, got number 3"},
        {"not JSON", "{\"nodes\": [ {\"name\": \"A\" ", "line 1", "not valid JSON"},
        {"unknown field", R"({"nodes": [{"components": [{"type": "Recorder", "colour": 1}]}]})",
         "/nodes/0/components/0/colour", "type Recorder has no field \"colour\""},
        {"wrong type", R"({"nodes": [{"components": [{"type": "Recorder", "count": "three"}]}]})",
         "/nodes/0/components/0/count", "expected a whole number, got string \"three\""},
        {"unknown enum", R"({"nodes": [{"components": [{"type": "Holder", "profile": {"type": "Profile", "mood": "Sad"}}]}]})",
         "/nodes/0/components/0/profile/mood", "unknown value \"Sad\" (one of: Calm, Angry)"},
        {"missing node", R"({"nodes": [{"components": [{"type": "Holder", "other": "Nowhere"}]}]})",
         "/nodes/0/components/0/other", "no node \"Nowhere\" in this file"},
        {"missing asset", R"({"nodes": [{"components": [{"type": "Holder", "profile": "data/none.json"}]}]})",
         "/nodes/0/components/0/profile", "asset \"data/none.json\" not found"},
        {"broken asset", R"({"nodes": [{"components": [{"type": "Holder", "profile": "data/bad.json"}]}]})",
         "line 1", "not valid JSON"},
        {"leaves assets", R"({"nodes": [{"components": [{"type": "Holder", "profile": "../../etc/passwd"}]}]})",
         "/nodes/0/components/0/profile", "asset path \"../../etc/passwd\" leaves the assets folder"},
        {"unknown type", R"({"nodes": [{"components": [{"type": "Nope"}]}]})", "/nodes/0/components/0/type",
         "unknown type \"Nope\""},
        {"asset as a behaviour", R"({"nodes": [{"components": [{"type": "Profile"}]}]})", "/nodes/0/components/0/type",
         "type Profile cannot be put on a node"},
        {"bad call", R"({"nodes": [{"id": "x", "components": [{"type": "Holder", "onDone": [{"target": "#x", "call": "Fly"}]}]}]})",
         "/nodes/0/components/0/onDone/0/call", "nothing on node \"Node\" has an operation \"Fly\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        assets.Write("scenes/Bad.json", c.scene);
        auto errors = Load("Bad");
        bool found = false;
        for (auto& e : errors) {
            std::string text = e.ToString();
            found = found || (text.find(c.place) != std::string::npos && text.find(c.reason) != std::string::npos &&
                              text.find(".json") != std::string::npos);
        }
        EXPECT_TRUE(found) << (errors.empty() ? "no error" : errors.front().ToString());
    }
    // The good parts of a broken file are still built.
    assets.Write("scenes/Half.json", R"({"nodes": [{"name": "Good"}, {"name": "Bad", "colour": 1}]})");
    EXPECT_EQ(Load("Half").size(), 1u);
    EXPECT_NE(World::Get().FindNode("Good"), nullptr);
    EXPECT_NE(World::Get().FindNode("Bad"), nullptr);
}

}  // namespace
}  // namespace dm::test
