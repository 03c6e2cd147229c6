// What tells the fight's kinds and sides apart without their colours: each kind's shape on the
// cards and the enemy's move while the colour-blind cues are on, the skull by the enemy's life,
// the ends of the clash gauge, and the enemy's move flying with its number.
#include <set>

#include "FightFixture.h"
#include "fight/FightKinds.h"
#include "menu/PlayerSettings.h"

namespace dm::test {
namespace {

TEST_F(FightSceneTest, ColourBlindCuesShowEachKindsShapeWhileTheyAreOn) {
    std::set<Sprite*> shapes;
    for (const KindMeaning& kind : FightKinds::Cards()) shapes.insert(kind.Icon());
    EXPECT_EQ(shapes.size(), FightKinds::Cards().size()) << "every kind of card has a shape of its own";
    EXPECT_EQ(shapes.count(nullptr), 0u);

    DrawWholeHand();
    std::vector<Image*> cues{At<Image>("HUD/EnemyPanel/LifeBar/Skull"), At<Image>("Board/Intent/KindIcon")};
    for (SceneNode* card : Live(State().hand)) cues.push_back(card->Find("KindIcon")->GetComponent<Image>());
    for (bool on : {false, true, false}) {
        PlayerSettings::Set(Setting::colourBlindCues, on ? 1 : 0);
        Tick();
        for (Image* cue : cues) EXPECT_EQ(cue->Enabled(), on) << cue->Node()->Name();
    }
    for (SceneNode* card : Live(State().hand))
        EXPECT_EQ(card->Find("KindIcon")->GetComponent<Image>()->sprite,
                  FightKinds::Of(card->GetComponent<SetCard>()->card->type).Icon());
    EXPECT_EQ(At<Image>("Board/Intent/KindIcon")->sprite, FightKinds::Of(AiPattern::AiPatternType::Attack).Icon());
}

TEST_F(FightSceneTest, TheClashGaugesEndsShowWhoseSideEachIs) {
    EXPECT_EQ(At<Image>("HUD/Anchors/LaserBottom/PlayerEnd")->sprite, Assets::Load<Texture>("art/ui/heart.png"));
    EXPECT_EQ(At<Image>("HUD/Anchors/LaserTop/EnemyEnd")->sprite, Assets::Load<Texture>("art/ui/skull.png"));
}

TEST_F(FightSceneTest, TheEnemysNumberFliesWithItsMove) {
    DrawWholeHand();
    EndTurnButton()->Click();
    SceneNode* text = World::Get().FindNode("text fx");
    ASSERT_NE(text, nullptr);
    SceneNode* move = text->Find("move/picture");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetComponent<Image>()->sprite, Assets::Load<Texture>("art/intents/attack.png")) << "the goblin's Stab";
    EXPECT_LT(move->Position().x, text->Position().x) << "beside the number, before it";
}

}  // namespace
}  // namespace dm::test
