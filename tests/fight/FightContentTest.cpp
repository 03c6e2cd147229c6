// The shipped cards and enemies, the checks on authored values, and fights missing a part.
#include <filesystem>
#include <limits>
#include <set>

#include "FightFixture.h"
#include "TempAssets.h"
#include "platform/input/BoxCollider.h"
#include "platform/assets/NodeTemplate.h"

namespace dm::test {
namespace {

using FightContentTest = FightTest;

TEST_F(FightContentTest, EveryCardTemplateIsAWholeCard) {
    auto templates = Resources::LoadAll<NodeTemplate>("CardPlayerPrefabs");
    ASSERT_GE(templates.size(), 10u);
    // A set keeps one entry for each kind, so a size of 3 later proves that all three kinds occur
    // among the templates.
    std::set<Card::CardType> types;
    for (NodeTemplate* t : templates) {
        // The template is checked through a live copy, since the components and their references
        // can be looked up on a node.
        SceneNode* node = World::Get().Instantiate(*t);
        ASSERT_NE(node, nullptr) << t->AssetPath();
        auto* view = node->GetComponent<SetCard>();
        ASSERT_NE(view, nullptr) << t->AssetPath();
        EXPECT_NE(node->GetComponent<CardController>(), nullptr) << t->AssetPath();
        EXPECT_NE(node->GetComponent<BoxCollider>(), nullptr) << t->AssetPath();
        ASSERT_NE(view->card, nullptr) << t->AssetPath();
        EXPECT_NE(view->card->cardArtWork, nullptr) << t->AssetPath();
        // Loops over the addresses of the four label references, so one check covers them all
        // without copying them.
        for (auto* part : {&view->manaCost, &view->cardName, &view->effectValue, &view->description})
            EXPECT_TRUE(*part) << t->AssetPath();
        EXPECT_TRUE(view->cardArtwork) << t->AssetPath();
        types.insert(view->card->type);
    }
    EXPECT_EQ(types.size(), 3u) << "attack, heal and trap cards";
    EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

// An attack, a heal and a trap, as their faces read once they are shown.
TEST_F(FightContentTest, CardFaceShowsCostNameSignedValueAndDescription) {
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    Tick();
    struct Face {
        const char* name;
        const char* cost;
        const char* value;
        bool green;
        const char* description;
    } faces[] = {
        {"Fireball", "2", "- 14", false, "Deal 14 damage."},
        {"Potion", "1", "+ 8", true, "Heal 8 life."},
        {"Cursed Coin", "0", "- 5", false, "Trap! You lose 5 life."},
    };
    int shown = 0;
    for (const Face& f : faces) {
        SCOPED_TRACE(f.name);
        // Looks in the draw pile, where the cards are still inactive; activating one fills its
        // face, and the labels are read straight after without a frame in between.
        for (SceneNode* n : Live(State().deck)) {
            auto* view = n->GetComponent<SetCard>();
            if (view->card->cardName != f.name) continue;
            n->SetActive(true);  // as the draw shows it
            EXPECT_EQ(view->manaCost->text, f.cost);
            EXPECT_EQ(view->cardName->text, f.name);
            EXPECT_EQ(view->cardName->color, view->UserColor);
            EXPECT_EQ(view->effectValue->text, f.value);
            EXPECT_EQ(view->effectValue->color, f.green ? view->HealColor : view->AttackColor);
            EXPECT_EQ(view->description->text, f.description);
            EXPECT_NE(view->cardArtwork->sprite, nullptr);
            EXPECT_EQ(view->cardArtwork->sprite, view->card->cardArtWork);
            // The checks above run only for cards that are found. Without this count, a name
            // absent from the deck would pass unnoticed.
            ++shown;
        }
    }
    EXPECT_EQ(shown, 3) << "each card of the table is in the deck before the first draw";
}

TEST_F(FightContentTest, EnemiesHavePlayableVariedPatternsAndOneStartsTheTutorial) {
    std::set<AiPattern::AiPatternType> kinds;
    int tutorials = 0, count = 0;
    // Walks the folder itself and not a list of names, so a new enemy file is checked as soon as
    // it is added.
    for (auto& e : std::filesystem::directory_iterator(Assets::Root() / "data/enemies")) {
        std::string rel = "data/enemies/" + e.path().filename().string();
        std::vector<LoadError> errors;
        LoadContext ctx(rel, &errors);
        // The cast gives null for a file that holds some other type, which the next line turns
        // into a failure.
        auto* model = dynamic_cast<AiPatternsModel*>(Assets::Load(rel, nullptr, ctx));
        ASSERT_NE(model, nullptr) << rel;
        // The message is built only when the check fails, so errors[0] is read only when there is
        // one.
        EXPECT_TRUE(errors.empty()) << rel << ": " << errors[0].ToString();
        EXPECT_NE(model->portrait, nullptr) << rel;
        for (auto& p : model->Patterns()) {
            kinds.insert(p.PatternType());
            EXPECT_NE(p.SpritePattern(), nullptr) << rel;
        }
        // The flag counts as 0 or 1, so the sum is the number of enemies that start the tutorial,
        // which must be exactly one.
        tutorials += model->tuto;
        ++count;
    }
    EXPECT_GE(count, 6);
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(kinds.size(), 4u) << "attack, heal, random and effect patterns";
}

TEST_F(FightContentTest, BrokenAuthoredValuesAreReportedWithTheirField) {
    TempAssets assets;
    // Holds two mistakes at once, a life of 0 and an empty list; both must be reported, not just
    // the first.
    assets.Write("data/enemies/Empty.json", R"({"type": "AiPatternsModel", "_aiLifeMax": 0, "_patterns": []})");
    // The list is not empty but has only a Random, which could never resolve to a move. The life
    // is left out, and an absent field is no error: this file gives a single line.
    assets.Write("data/enemies/Dice.json", R"({"type": "AiPatternsModel", "_patterns": [{"_patternType": "Random"}]})");
    assets.Write("scenes/Broken.json", R"({"nodes": [{"name": "P", "components": [{"type": "MainCharStatsManager", "MaxHp": 0}]}]})");
    // Shared by all three loads, so the final list is in load order: Empty, Dice, then the scene.
    std::vector<LoadError> errors;
    for (const char* f : {"data/enemies/Empty.json", "data/enemies/Dice.json"}) {
        LoadContext ctx(f, &errors);
        EXPECT_NE(Assets::Load(f, nullptr, ctx), nullptr) << "still loads, and the fight copes";
    }
    SceneManager::LoadNow("Broken", &errors);
    std::vector<std::string> texts;
    for (auto& e : errors) texts.push_back(e.ToString());
    // Compares the whole list, so an extra error fails the test as much as a missing one. Each
    // text gives the file, the path to the value inside it, the range and the value found.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "data/enemies/Empty.json: /_aiLifeMax: must be between 1 and 99999, not 0",
                         "data/enemies/Empty.json: /_patterns: an enemy needs at least one pattern",
                         "data/enemies/Dice.json: /_patterns: an enemy needs at least one pattern that is not Random",
                         "scenes/Broken.json: /nodes/0/components/0/MaxHp: must be between 1 and 99999, not 0",
                     }));
}

// Numbers a fight cannot honour: each is refused at load with its range, and the field keeps its
// default.
TEST_F(FightContentTest, NumbersBeyondWhatAFightHonoursAreRefusedWithTheirRange) {
    struct Case {
        const char* type;
        const char* field;
        // Kept as text because it is pasted into the file as raw JSON: it can be a whole number, a
        // float or a list of patterns, and can hold numbers that no int could.
        const char* value;
        // Only the part of the message that matters for the case. Most cases break a range;
        // 10000000000 does not fit an int at all, so it is refused for its type before any range
        // is looked at.
        const char* reason;
    } cases[] = {
        {"MainCharStatsManager", "baseMana", "2147483647", "must be between 0 and 20, not 2147483647"},
        {"MainCharStatsManager", "baseNbCardDraw", "1000000", "must be between 0 and 10, not 1000000"},
        {"MainCharStatsManager", "baseNbCardDraw", "-1", "must be between 0 and 10, not -1"},
        {"MainCharStatsManager", "CurrentHp", "-3", "must be between 1 and 99999, not -3"},
        {"EnnemyCharStatsManager", "startingHp", "-1", "must be between 1 and 99999, not -1"},
        {"FightManager", "delayTimeOnDrawCard", "100000", "must be between 0 and 10, not 100000"},
        {"FightManager", "delayTimeOnDrawCard", "1.2676506002282294e30",  // 2^100: a float, beyond a long long
         "must be between 0 and 10, not 1.2676506002282294e+30"},
        {"Card", "manaCost", "-2", "must be between 0 and 20, not -2"},
        {"Card", "effectValue", "-5", "must be between 0 and 9999, not -5"},
        {"Card", "effectValue", "10000000000",
         "expected a whole number from -2147483648 to 2147483647, got number 10000000000"},
        {"AiPatternsModel", "_patterns", R"([{"_patternType": "Heal", "_effectValue": 2147483647}])",
         "must be between 0 and 9999, not 2147483647"},
    };
    TempAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        std::vector<LoadError> errors;
        // Builds the object's inside, for example "type": "Card", "manaCost": -2, which either
        // branch below wraps in its own braces.
        const std::string fields = "\"type\": \"" + std::string(c.type) + "\", \"" + c.field + "\": " + c.value;
        // A data asset is a file of its own, whereas the managers are components and can only be
        // loaded as part of a scene.
        if (TypeRegistry::Find(c.type)->IsA("DataAsset")) {
            assets.Write("data/x.json", "{" + fields + "}");
            // Each case rewrites the same path, so what was loaded from it for the previous case
            // is dropped first.
            Assets::Clear();
            LoadContext ctx("data/x.json", &errors);
            EXPECT_NE(Assets::Load("data/x.json", nullptr, ctx), nullptr);
        } else {
            assets.Write("scenes/X.json", R"({"nodes": [{"components": [{)" + fields + "}]}]}");
            SceneManager::LoadNow("X", &errors);
        }
        ASSERT_FALSE(errors.empty());
        // Searches for the field, since the place is a whole path, such as
        // /nodes/0/components/0/baseMana.
        EXPECT_NE(errors[0].place.find(c.field), std::string::npos) << errors[0].ToString();
        EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << errors[0].ToString();
    }
}

TEST_F(FightContentTest, MissingPictureIsReportedAndTheCardStillPlays) {
    TempAssets assets;
    // The picture it names is never written to the temporary assets.
    assets.Write("data/cards/Ghost.json",
                 R"({"type": "Card", "cardName": "Ghost", "cardType": "Attack", "manaCost": 1, "effectValue": 4,
                     "cardArtWork": "art/cards/ghost.png"})");
    std::vector<LoadError> errors;
    LoadContext ctx("data/cards/Ghost.json", &errors);
    auto* card = dynamic_cast<Card*>(Assets::Load("data/cards/Ghost.json", nullptr, ctx));
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(errors.empty());
    // The error points at the card's file, where the wrong path has to be corrected; the picture's
    // path is in the text.
    EXPECT_EQ(errors[0].file, "data/cards/Ghost.json");
    EXPECT_NE(errors[0].ToString().find("art/cards/ghost.png"), std::string::npos) << errors[0].ToString();
    EXPECT_EQ(card->effectValue, 4) << "the rest of the card is read";
}

TEST_F(FightContentTest, EmptyCardFolderGivesAFightWithoutCards) {
    TempAssets assets;
    // The file only makes the folder exist; it is no card template, so the folder counts as empty.
    assets.Write("resources/CardPlayerPrefabs/.keep", "");
    // Adding the component is enough to make the deck look for its cards: the log is checked
    // without running a frame.
    World::Get().CreateNode("Deck")->AddComponent<Deck>();
    EXPECT_TRUE(log_.Has("CardPrefabs loading error, no files found"));
    EXPECT_EQ(DeckSize() + DiscardSize() + HandSize(), 0u);
}

// The next fight's cards are the last fight's set back in place (NodeCopy.h): those it drew
// are in the draw pile again, put away where the deck makes them.
TEST_F(FightContentTest, EachFightStartsWithFreshPiles) {
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    // One frame to start the fight, then the draw interval five times over, once for each card of
    // the hand.
    Tick(1 + 5 * kDrawFrames);
    std::vector<ObjectId> drawn;
    for (SceneNode* n : Live(State().hand)) {
        EXPECT_TRUE(n->ActiveSelf());
        EXPECT_NE(n->Position(), Vec3(0, 0, 0));
        // Ids are remembered, not pointers, so the cards can be recognised after the second load
        // without touching nodes that might be gone.
        drawn.push_back(n->GetInstanceID());
    }
    ASSERT_EQ(drawn.size(), 5u);
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    EXPECT_EQ(DeckSize(), 13u);
    EXPECT_EQ(HandSize() + DiscardSize(), 0u);
    std::size_t back = 0;
    for (SceneNode* n : Live(State().deck)) {
        EXPECT_FALSE(n->ActiveSelf());
        // Cards that were not drawn need only be inactive. Those that were drawn must also be back
        // at the origin, having been moved to the hand in the first fight.
        if (std::find(drawn.begin(), drawn.end(), n->GetInstanceID()) == drawn.end()) continue;
        ++back;
        EXPECT_EQ(n->Position(), Vec3(0, 0, 0));
    }
    // All five were found again by id: the second fight reuses the nodes and does not make new
    // ones.
    EXPECT_EQ(back, drawn.size());
}

TEST_F(FightContentTest, ACardNodeDestroyedMidFightLeavesItAndTheFightPlaysOn) {
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    Tick(1 + 5 * kDrawFrames);
    ASSERT_EQ(HandSize(), 5u);
    // One card from the hand and one from the draw pile, so both piles have to cope with a node
    // that has gone. 13 - 2 leaves the 11 counted below.
    World::Destroy(Live(State().hand)[1]);
    World::Destroy(Live(State().deck)[0]);
    Tick();
    Fight()->OnIaTurn();
    // Leaves time for the enemy's turn and then for a new hand of five.
    Tick(90 + 5 * kDrawFrames);
    EXPECT_EQ(Live(State().hand).size(), 5u) << "a whole hand of cards that show";
    EXPECT_EQ(HandSize() + DeckSize() + DiscardSize(), 11u) << "the two are in no pile";
    for (SceneNode* card : Live(State().hand)) EXPECT_TRUE(card->ActiveSelf());
}

TEST_F(FightContentTest, FightWithoutHudOrLabelsPlaysOn) {
    // Both are removed before the first frame, so the whole fight runs without them, from the
    // first draw to the second hand.
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    World::Destroy(Find("HUD"));
    World::Destroy(Find("Board/Intent/Name"));
    Tick(1 + 5 * kDrawFrames);
    ASSERT_TRUE(PlayCard("Strike"));
    Fight()->OnIaTurn();
    Tick(90 + 5 * kDrawFrames);
    EXPECT_EQ(HandSize(), 5u);
    EXPECT_EQ(Ennemy()->CurrentHp(), 64);
}

TEST_F(FightContentTest, CardWithoutFightManagerGlidesBack) {
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    World::Destroy(Find("FightManager"));
    Tick();
    // Without the manager nothing is drawn, so a card is taken from the pile and shown by hand.
    SceneNode* card = Live(State().deck)[0];
    card->SetActive(true);
    Vec3 rest = card->Position();
    Pointer(PointerEvent::Action::Move, ScreenOf(rest));
    Tick();
    Pointer(PointerEvent::Action::Down, ScreenOf(rest));
    Tick();
    // Two units up, a drag meant as a play. With no fight to take the card, letting go must send
    // it back.
    Pointer(PointerEvent::Action::Move, ScreenOf(rest + Vec3{0, 2, 0}));
    Tick();
    Pointer(PointerEvent::Action::Up, ScreenOf(rest + Vec3{0, 2, 0}));
    Tick();
    EXPECT_TRUE(card->GetComponent<CardController>()->IsReturning());
    EXPECT_FALSE(PlayCard("Strike")) << "no combatants: nothing is played";
}

}  // namespace
}  // namespace dm::test
