// Reward pools: what --validate says of a broken one, and the offers a victory draws from one.
#include "EngineFixture.h"
#include "TempAssets.h"
#include "app/Validate.h"
#include "fight/RewardPool.h"
#include "platform/base/Random.h"

namespace dm::test {
namespace {

class RewardPoolTest : public EngineTest {};

// The four pools are checked by a single run of the validator, so each case then picks out the
// errors that start with its own file path.
TEST_F(RewardPoolTest, EachPoolFaultIsNamedWithItsFileAndField) {
    TempAssets assets;
    assets.Write("data/cards/Spark.json", R"({"type": "Card", "cardName": "Spark", "effectValue": 2})");
    for (const char* name : {"A", "B", "C"})
        assets.Write(std::string("data/rewards/cards/") + name + ".json",
                     R"({"type": "NodeTemplate", "node": {"name": "Card", "components": [{"type": "SetCard", "card": "data/cards/Spark.json"}]}})");
    assets.Write("data/rewards/cards/NoCard.json", R"({"type": "NodeTemplate", "node": {"name": "Plain"}})");
    // Each path carries its JSON quotes, so the lists of cards can be joined with commas and put
    // straight into the array text.
    const std::string a = "\"data/rewards/cards/A.json\"", b = "\"data/rewards/cards/B.json\"", c = "\"data/rewards/cards/C.json\"";
    // The number in an expected path counts from 0: the missing card is the third entry, so
    // /cards/2. TooFew lists three entries but A twice, which leaves two different cards.
    struct Case {
        const char* file;
        std::string cards;
        const char* expected;  // empty: no error of the pool's own
    } cases[] = {
        {"Good", a + ", " + b + ", " + c, ""},
        {"Missing", a + ", " + b + ", \"data/rewards/cards/Gone.json\", " + c, "data/rewards/Missing.json: /cards/2: "},
        {"NotACard", a + ", \"data/rewards/cards/NoCard.json\", " + b + ", " + c,
         "data/rewards/NotACard.json: /cards/1: \"data/rewards/cards/NoCard.json\" is not a card template"},
        {"TooFew", a + ", " + b + ", " + a, "data/rewards/TooFew.json: /cards: a reward pool needs at least 3 different cards"},
    };
    for (const Case& k : cases)
        assets.Write(std::string("data/rewards/") + k.file + ".json", R"({"type": "RewardPool", "cards": [)" + k.cards + "]}");
    std::vector<std::string> errors;
    for (const LoadError& e : ValidateAssets()) errors.push_back(e.ToString());
    for (const Case& k : cases) {
        const std::string file = std::string("data/rewards/") + k.file + ".json";
        // rfind with position 0 is a prefix test. With an empty expected text any error on the
        // file matches, which is what the good pool must not have; otherwise the error must also
        // start with the expected text.
        const auto found = std::find_if(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.rfind(file, 0) == 0 && (!*k.expected || e.rfind(k.expected, 0) == 0);
        });
        // The message after << is evaluated only when the check fails, so *found is not read when
        // it is the end iterator.
        if (*k.expected) EXPECT_NE(found, errors.end()) << k.expected << "\n" << testing::PrintToString(errors);
        else EXPECT_EQ(found, errors.end()) << *found;
    }
}

TEST_F(RewardPoolTest, OffersAreDifferentCardsOfThePoolAndASeedDrawsTheSameOnes) {
    RewardPool pool;
    std::vector<NodeTemplate> templates(5);
    // The pool holds pointers into the vector, so it is given its full size first and must not
    // grow afterwards.
    for (auto& t : templates) pool.cards.push_back(&t);
    pool.cards.push_back(&templates[0]);  // listed twice, offered once at most
    // Seeding right before each draw makes the result depend on the seed and the count, not on
    // earlier draws.
    auto draw = [&](unsigned seed, int count) {
        Random::Seed(seed);
        return pool.DrawOffers(count);
    };
    for (unsigned seed : {1u, 2u, 3u}) {
        auto offers = draw(seed, RewardPool::kOffers);
        ASSERT_EQ(offers.size(), 3u);
        for (std::size_t i = 0; i < offers.size(); ++i)
            for (std::size_t j = i + 1; j < offers.size(); ++j) EXPECT_NE(offers[i], offers[j]);
        EXPECT_EQ(offers, draw(seed, RewardPool::kOffers));
    }
    // The pool has six entries but five different cards, so asking for nine gives five.
    EXPECT_EQ(draw(1, 9).size(), 5u) << "no more offers than different cards";
}

}  // namespace
}  // namespace dm::test
