// A kind of card that only the test knows: one entry in the kinds' table, and loading, the card
// face, the rules, the floating text and the automatic player all follow it.
#include "FightFixture.h"
#include "TempAssets.h"
#include "fight/FightAutoPlayer.h"
#include "fight/FightCore.h"
#include "fight/FightKinds.h"
#include "fight/SetCard.h"
#include "fight/SharedRandom.h"
#include "fight/TextFeedback.h"
#include "platform/object/LoadContext.h"

namespace dm::test {
namespace {

constexpr auto kMend = static_cast<Card::CardType>(7);

// Heals the player, as no kind but Heal did before it; the automatic player wants it above all.
KindMeaning Mend() {
    return {7, "Mend", FightSide::Player, true, false, false, "CardSide",
            [](int value, int, int) { return 5000 + value; }};
}

class FightKindsTest : public FightSceneTest {
protected:
    void TearDown() override {
        FightKinds::Reset();
        FightSceneTest::TearDown();
    }
};

TEST_F(FightKindsTest, AKindLoadsByTheNameOfItsEntryAndNoOtherName) {
    TempAssets assets;
    assets.Write("data/cards/Salve.json", R"({"type": "Card", "cardType": "Mend", "effectValue": 4})");
    auto load = [](std::vector<LoadError>& errors) {
        Assets::Clear();
        LoadContext ctx("data/cards/Salve.json", &errors);
        return dynamic_cast<Card*>(Assets::Load("data/cards/Salve.json", nullptr, ctx));
    };
    std::vector<LoadError> errors;
    load(errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(),
              "data/cards/Salve.json: /cardType: unknown value \"Mend\" (one of: Attack, Heal, Trap)");

    FightKinds::AddCardKind(Mend());
    errors.clear();
    Card* card = load(errors);
    EXPECT_TRUE(errors.empty()) << errors[0].ToString();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type, kMend);
}

TEST_F(FightKindsTest, TheFaceTheRulesTheTextAndTheAutomaticPlayerFollowANewEntry) {
    FightKinds::AddCardKind(Mend());
    DrawWholeHand();
    SceneNode* node = Live(State().hand).at(2);
    auto* view = node->GetComponent<SetCard>();
    Card& leech = *view->card;  // this test's copy of the asset becomes a card of the new kind
    leech.cardName = "Salve";
    leech.type = kMend;
    leech.effectValue = 4;
    leech.manaCost = 1;
    // The fight took its cards' numbers when they were dealt: this one is dealt anew.
    State().cards[*CurrentFight::IdOf(node)] = CurrentFight::CardOf(&leech);
    node->SetActive(false);
    node->SetActive(true);  // the face is filled when the card is shown
    EXPECT_EQ(view->effectValue->text, "+ 4");
    EXPECT_EQ(view->effectValue->color, view->HealColor);

    State().player.hp = 40;
    FightAutoPlayer autoPlayer;
    for (int frame = 0; frame < 60 && !log_.Has("Card played: Salve"); ++frame) {
        for (auto& input : autoPlayer.Inputs(backend_->NextFrame())) backend_->Queue(input);
        Tick();
    }
    ASSERT_TRUE(log_.Has("Card played: Salve")) << "the automatic player plays what its entry rates highest";
    EXPECT_EQ(Player()->CurrentHp(), 44);
    EXPECT_FALSE(log_.Has("Type undefined"));
    EXPECT_EQ(Player()->CurrentMana(), 2);
    // The rules on plain data read the same entry.
    FightState core;
    const CoreCard salve{&FightKinds::Of(kMend), 1, 4};
    FightRules::Start(core, {&salve, 1}, {}, {40, 60, 50}, {70, 80, 50}, 3, 3, 5);
    SharedRandom random;
    FightRules::DrawOne(core, random);
    EXPECT_EQ(FightRules::Choose(core), 0);
    EXPECT_EQ(FightRules::Play(core, 0), PlayVerdict::Played);
    EXPECT_EQ(core.player.hp, 44);

    auto* text = World::Get().FindNode("fx text")->GetComponent<TextFeedback>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "+4");
    EXPECT_EQ(text->color, (Rgba{0, 1, 0, 1}));
    EXPECT_FALSE(Find("Board/Fx/AttackPlayer")->GetComponent<ParticleSystem>()->IsPlaying()) << "not a blow";
    Handle<SceneNode> flying(text->Node());
    Tick(60);  // half a second's pause, half a second's flight
    EXPECT_FALSE(flying);
    EXPECT_TRUE(Find("Board/Fx/HealPlayer")->GetComponent<ParticleSystem>()->IsPlaying()) << "landed on the player";
}

}  // namespace
}  // namespace dm::test
