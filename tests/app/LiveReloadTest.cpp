// --watch on a running headless game: an edited card shows in the fight, which starts again
// with it; a broken edit changes nothing and says why over the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "app/LiveReload.h"
#include "fight/Card.h"
#include "fight/SetCard.h"
#include "platform/assets/SceneManager.h"
#include "platform/ui/Text.h"

namespace dm::test {
namespace {
namespace fs = std::filesystem;

class LiveReloadTest : public EngineTest {
protected:
    // Frames as the game runs them with --watch: what changed is taken up between two frames.
    void Run(LiveReload& watch, int frames) {
        for (int i = 0; i < frames; ++i) {
            watch.Poll();
            Tick();
        }
    }
    // The Strike card of the deck, as its face shows it.
    static std::string StrikeValueShown() {
        for (SetCard* face : World::Get().FindObjectsOfType<SetCard>(true))
            if (face->card && face->card->cardName == "Strike" && face->effectValue) return face->effectValue->text;
        return "no Strike in the deck";
    }
};

TEST_F(LiveReloadTest, AnEditedCardIsInTheFightAtOnceAndABrokenEditChangesNothing) {
    TempAssets assets;
    fs::copy(DECKMARCH_SOURCE_ASSETS, assets.Root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Assets::Clear();
    const fs::path strike = assets.Root() / "data/cards/Strike.json";
    auto write = [&](const std::string& text) { std::ofstream(strike, std::ios::binary) << text; };
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    LiveReload watch(assets.Root());
    Run(watch, 3);
    ASSERT_EQ(StrikeValueShown(), "- 6");

    write(R"({"type": "Card", "cardName": "Strike", "cardType": "Attack", "manaCost": 1, "effectValue": 13,
              "cardArtWork": "art/cards/strike.png", "description": "Deal 13 damage."})");
    Run(watch, 3);
    EXPECT_EQ(log_.Count(LogLevel::Info, "Reloaded data/cards/Strike.json; FightScene starts again"), 1);
    EXPECT_EQ(StrikeValueShown(), "- 13") << "the fight started again with the edited card";
    EXPECT_EQ(watch.Shown(), "");

    testing::internal::CaptureStderr();
    write(R"({"type": "Card", "cardName": "Strike", "manaCost": "one"})");
    Run(watch, 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(watch.Shown().find("data/cards/Strike.json has 1 error; the game goes on as it was"), std::string::npos)
        << watch.Shown();
    EXPECT_NE(said.find("data/cards/Strike.json: /manaCost: expected a whole number"), std::string::npos) << said;
    EXPECT_EQ(StrikeValueShown(), "- 13");
    EXPECT_EQ(Assets::Load<Card>("data/cards/Strike.json")->manaCost, 1) << "the loaded card kept its values";

    write(R"({"type": "Card", "cardName": "Strike", "cardType": "Attack", "manaCost": 2, "effectValue": 6})");
    Run(watch, 3);
    EXPECT_EQ(watch.Shown(), "") << "a valid edit takes the errors away";
    EXPECT_EQ(Assets::Load<Card>("data/cards/Strike.json")->manaCost, 2);
    EXPECT_EQ(Assets::Load<Card>("data/cards/Strike.json")->description, "")
        << "a field taken out of the file is back to its default, as a fresh load gives";
}

}  // namespace
}  // namespace dm::test
