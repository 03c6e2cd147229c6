// The mistakes authors really make, each on a copy of the shipped game: --validate names the
// file and the place, and the game started on it still reaches its next screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "app/Game.h"
#include "app/Validate.h"
#include "platform/base/JsonFile.h"

namespace dm::test {
namespace {
namespace fs = std::filesystem;

using Change = std::function<void(const fs::path& root)>;

// remove_all takes a single file or a whole folder, so one helper serves both the missing scene
// and the empty card folder.
Change Remove(const std::string& relative) {
    return [relative](const fs::path& root) { fs::remove_all(root / relative); };
}
// Creates the file or replaces it entirely, but not its parent folder, which must already be in
// the copy. Binary mode and the string's own length keep zero bytes intact.
Change Write(const std::string& relative, const std::string& text) {
    return [relative, text](const fs::path& root) { std::ofstream(root / relative, std::ios::binary) << text; };
}
Change Cut(const std::string& relative, std::size_t keep) {
    return [relative, keep](const fs::path& root) {
        std::string text, error;
        // The text is read completely before the output stream opens, because opening it empties
        // the same file.
        ReadWholeFile(root / relative, text, error);
        std::ofstream(root / relative, std::ios::binary) << text.substr(0, keep);
    };
}
// Puts `to` in place of the first `from`: for text no JSON library would write.
Change Replace(const std::string& relative, const std::string& from, const std::string& to) {
    return [relative, from, to](const fs::path& root) {
        std::string text, error;
        ReadWholeFile(root / relative, text, error);
        // `from` has to match the file byte for byte, spacing included. If the shipped text
        // changes and it is no longer found, find gives npos and replace throws std::out_of_range,
        // so the test fails instead of running on an unbroken file.
        text.replace(text.find(from), from.size(), to);
        std::ofstream(root / relative, std::ios::binary) << text;
    };
}
// Parses the file, lets `edit` change the value in place and writes it back. The result is still
// well-formed JSON, so these mistakes concern the content; broken syntax needs Cut, Replace or
// Write.
Change Edit(const std::string& relative, std::function<void(Json&)> edit) {
    return [relative, edit](const fs::path& root) {
        std::string text, error;
        ReadWholeFile(root / relative, text, error);
        Json j = Json::parse(text);
        edit(j);
        std::ofstream(root / relative) << j.dump(1);
    };
}
// Sets `key` wherever an object of the file has it.
void SetEverywhere(Json& j, const std::string& key, const Json& value) {
    // Only objects that already have the key are changed. A misspelt key therefore alters nothing,
    // and the mistake would go unreported by validation.
    if (j.is_object() && j.contains(key)) j[key] = value;
    // Objects and arrays are both searched to any depth, and a plain value ends the recursion.
    if (j.is_structured())
        for (auto& child : j) SetEverywhere(child, key, value);
}
// Takes out every component of `type`, and the tag `tag`.
void RemoveEverywhere(Json& j, const std::string& type, const std::string& tag) {
    if (j.is_object()) {
        if (j.value("tag", "") == tag) j.erase("tag");
        if (j.contains("components") && j["components"].is_array()) {
            auto& list = j["components"];
            // Goes from the back so that an erase shifts only entries already looked at. With
            // three components it visits 2, 1, 0; going forward, two neighbours of the same type
            // would leave the second in place. The test comes before the decrement, so the
            // unsigned index also copes with an empty list.
            for (std::size_t i = list.size(); i-- > 0;)
                if (list[i].value("type", "") == type) list.erase(i);
        }
    }
    if (j.is_structured())
        for (auto& child : j) RemoveEverywhere(child, type, tag);
}

// These paths serve twice, as the file to break under the copied root and as the file name an
// error must carry. The second use is an exact comparison, so they stay relative and use forward
// slashes.
const std::string kCard = "data/cards/Strike.json";
const std::string kTemplate = "resources/CardPlayerPrefabs/00_Strike.json";
const std::string kFight = "scenes/FightScene.json";
const std::string kMap = "scenes/MapScene.json";
const std::string kTutorial = "data/tutorial/FightTutorial.json";
// The map's island nodes, in order: Greenhollow (open at the start) to Dragon's Crown (the last).
Json& Island(Json& map, int index) { return map["nodes"][7]["children"][index]; }

// One row of the table: how to break the copy, and the error that has to come of it. The name also
// becomes the last part of the test's name.
struct Mistake {
    std::string name;
    Change change;
    std::string file, place, reason;  // what --validate must say (place and reason: a part of it)
};

// A PNG header declaring 16000 x 16000 pixels, and nothing after it.
std::string HugePngHeader() {
    // The explicit length is needed because the text begins with zero bytes; without it the string
    // would come out empty. The four bytes are used for both width and height.
    const std::string side("\0\0\x3e\x80", 4);
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + side + side + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

// The rows copy the path strings above while the program initialises its globals, which happens in
// order of definition within a source file. Those strings therefore have to stay above this table.
const Mistake kMistakes[] = {
    {"MissingSceneFile", Remove("scenes/WinScene.json"), "scenes/WinScene.json", "", "not found"},
    {"TruncatedJson", Cut(kCard, 40), kCard, "", "not valid JSON"},
    {"WrongType", Edit(kCard, [](Json& j) { j["manaCost"] = "one"; }), kCard, "/manaCost", "expected a whole number"},
    {"UnknownField", Edit(kCard, [](Json& j) { j["manaCots"] = 1; }), kCard, "/manaCots", "has no field"},
    {"MisspeltEnum", Edit(kCard, [](Json& j) { j["cardType"] = "Atack"; }), kCard, "/cardType",
     "unknown value \"Atack\""},
    {"MissingNode", Edit(kTemplate, [](Json& j) { SetEverywhere(j, "manaCost", "Cost/Numbr"); }), kTemplate,
     "/manaCost", "\"Cost/Numbr\" in this file"},
    {"MissingAsset", Edit(kFight, [](Json& j) { SetEverywhere(j, "patternsModel", "data/enemies/Gobelin.json"); }),
     kFight, "/patternsModel", "not found"},
    {"PathLeavingAssets", Edit(kCard, [](Json& j) { j["cardArtWork"] = "../../etc/passwd.png"; }), kCard,
     "/cardArtWork", "leaves the assets folder"},
    {"NumberBeyondAnInt", Edit(kCard, [](Json& j) { j["effectValue"] = 10000000000; }), kCard, "/effectValue",
     "expected a whole number from"},
    {"NumberBeyondADouble", Replace(kCard, "\"effectValue\": 6", "\"effectValue\": 1e400"), kCard, "",
     "number overflow"},
    {"NestedWithoutEnd", Replace(kCard, "\"Deal 6 damage.\"", std::string(50000, '[') + std::string(50000, ']')), kCard,
     "", "nested deeper than"},
    {"NegativeManaCost", Edit(kCard, [](Json& j) { j["manaCost"] = -1; }), kCard, "/manaCost", "must be between 0 and"},
    {"NegativeAttack", Edit("data/enemies/Goblin.json", [](Json& j) { j["_patterns"][0]["_effectValue"] = -9; }),
     "data/enemies/Goblin.json", "/_patterns/0/_effectValue", "must be between 0 and"},
    {"HandBeyondItsRange", Edit(kFight, [](Json& j) { SetEverywhere(j, "baseNbCardDraw", 1000000); }), kFight,
     "/baseNbCardDraw", "must be between 0 and 10"},
    {"EndlessDelay", Edit(kFight, [](Json& j) { SetEverywhere(j, "delayTimeOnDrawCard", 1e9); }), kFight,
     "/delayTimeOnDrawCard", "must be between 0 and 10"},
    {"SoundGroupHoldingItself",
     Edit("resources/AudioEvents/CardSide.json",
          [](Json& j) { j["RandomGroup"].push_back("resources/AudioEvents/CardSide.json"); }),
     "resources/AudioEvents/CardSide.json", "", "holds itself"},
    {"PictureTooLarge", Write("art/cards/strike.png", HugePngHeader()), "art/cards/strike.png", "",
     "16000 x 16000 pixels"},
    {"ManaBeyondItsRange", Edit(kFight, [](Json& j) { SetEverywhere(j, "baseMana", 2147483647); }), kFight,
     "/baseMana", "must be between 0 and 20"},
    {"EmptyCardFolder", Remove("resources/CardPlayerPrefabs"), "resources/CardPlayerPrefabs", "", "no assets"},
    {"EnemyWithoutPatterns", Edit("data/enemies/Goblin.json", [](Json& j) { j["_patterns"] = Json::array(); }),
     "data/enemies/Goblin.json", "/_patterns", "at least one pattern"},
    {"TemplateCycle",
     Edit(kTemplate, [](Json& j) { j["node"]["children"].push_back({{"template", "resources/CardPlayerPrefabs/00_Strike.json"}}); }),
     kTemplate, "/template", "includes itself"},
    {"MissingSound", Edit("data/audio/CardSide1.json", [](Json& j) { j["m_clip"] = "sounds/nope.wav"; }),
     "data/audio/CardSide1.json", "/m_clip", "not found"},
    {"SilentSound", Write("sounds/select.wav", std::string("RIFF\0\0\0\0WAVE", 12)), "sounds/select.wav", "",
     "no valid fmt chunk"},
    {"MissingPicture", Edit(kCard, [](Json& j) { j["cardArtWork"] = "art/cards/nothing.png"; }), kCard,
     "/cardArtWork", "not found"},
    {"FightWithoutDeck", Edit(kFight, [](Json& j) { RemoveEverywhere(j, "Deck", ""); }), kFight, "", "needs a Deck"},
    {"TemplateErrorAtItsOwnPlace",
     Edit(kTutorial, [](Json& j) { j["node"]["components"][0]["_groups"][1]["_objStaged"] = "#Nowhere"; }), kTutorial,
     "/node/components/0/_groups/1/_objStaged", "Nowhere"},
    {"TutorialStepMissing",
     Edit(kTutorial, [](Json& j) { j["node"]["components"][0]["_groups"][2]["_stageEvents"][1] = "data/tutorial/steps/Gone.json"; }),
     kTutorial, "/node/components/0/_groups/2/_stageEvents/1", "not found"},
    {"MapWithoutTerritories", Edit(kMap, [](Json& j) { RemoveEverywhere(j, "TerritoryStateMachine", ""); }), kMap, "",
     "the map has no territory"},
    {"TerritoryWithoutPoints", Edit(kMap, [](Json& j) { RemoveEverywhere(Island(j, 2), "PointStateMachine", ""); }),
     kMap, "", "territory \"Mistwood\" has no point"},
    {"TerritoryNeverOpened", Edit(kMap, [](Json& j) { Island(j, 0)["components"][0]["_nextTerritories"] = {"#t2"}; }),
     kMap, "", "territory \"Mistwood\" is never opened"},
    {"LastTerritoryNeverOpened", Edit(kMap, [](Json& j) {
         // Both islands lose their list of next territories, since one of them left intact could
         // still open the last.
         for (int i : {4, 5}) Island(j, i)["components"][0]["_nextTerritories"] = Json::array();
     }), kMap, "", "territory \"Dragon's Crown\" is never opened"},
    {"TwoTerritoriesOneName", Edit(kMap, [](Json& j) { Island(j, 2)["name"] = "Amber Fields"; }), kMap, "",
     "territory \"Amber Fields\" has the same name"},
    {"StrayFileBesideCards", Write("resources/CardPlayerPrefabs/notes.txt", "to do"),
     "resources/CardPlayerPrefabs/notes.txt", "", "no loader for \".txt\" files"},
    {"CardDataAmongTemplates", Write("resources/CardPlayerPrefabs/99_Frost.json", R"({"type": "Card", "cardName": "Frost"})"),
     "resources/CardPlayerPrefabs/99_Frost.json", "", "is not a NodeTemplate"},
    {"MoreCardsThanADeckTakes", [](const fs::path& root) {
         // 120 copies exceed the limit of 100 by themselves, however many templates the game
         // ships. The number in each name keeps the copies from colliding.
         for (int i = 0; i < 120; ++i)
             fs::copy_file(root / kTemplate, root / ("resources/CardPlayerPrefabs/50_Copy" + std::to_string(i) + ".json"));
     }, "resources/CardPlayerPrefabs", "", "files, more than the 100 it may; only the first 100 in file-name order"},
    {"FightWithoutPlayLine", Edit(kFight, [](Json& j) { RemoveEverywhere(j, "", "HSpliter"); }), kFight, "",
     "tagged \"HSpliter\""},
};

class BadDataMatrix : public EngineTest, public testing::WithParamInterface<Mistake> {
protected:
    // The test switches the world's validation off for its fight, so it is switched on again here,
    // where it also happens after a failed or aborted test.
    void TearDown() override {
        Log::SetConsole(false);
        World::Get().SetValidating(true);
        EngineTest::TearDown();
    }
};

TEST_P(BadDataMatrix, ValidateNamesFileAndPlaceAndTheGameReachesItsNextScreen) {
    const Mistake& m = GetParam();
    TempAssets assets;
    // Each test breaks its own full copy, so the source assets stay untouched and no mistake
    // carries over to the next row. The copy comes first, then the change, then the clearing of
    // Assets, all before anything is validated.
    fs::copy(DECKMARCH_SOURCE_ASSETS, assets.Root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    m.change(assets.Root());
    Assets::Clear();

    auto errors = ValidateAssets();
    bool named = false;
    // One single error has to match in all three parts; file from one and reason from another do
    // not count. Further errors are allowed, as one mistake may cause several.
    for (auto& e : errors)
        named = named || (e.file == m.file && e.place.find(m.place) != std::string::npos &&
                          e.reason.find(m.reason) != std::string::npos);
    EXPECT_TRUE(named) << (errors.empty() ? "no error at all" : "first error: " + errors.front().ToString());

    // A fight started on the broken game is played to its end screen by the automatic player.
    Engine::Get().Reset();
    // Drops what validation logged, so the count at the end covers only the fight.
    log_.Clear();
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.scene = "FightScene";
    o.seed = 4;
    o.frames = 3000;  // a bound: a fight lasts about 1200 frames
    // The world's own checks after every phase are tested elsewhere; here they would cost more
    // than the game.
    World::Get().SetValidating(false);
    // The run gets the broken copy, not the source assets that the other tests play on.
    o.assets = assets.Root().string();
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int code = RunGame(o, "deckmarch");
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    // Broken data must not turn into a failing exit code: the game is expected to carry on without
    // the bad part.
    EXPECT_EQ(code, 0);
    // A win and a loss are equally good, since the mistake may change the balance. A sum of 0
    // means that the fight never ended, for instance because the frame bound cut it off.
    EXPECT_EQ(log_.Count("fin du combat, victoire du joueur") + log_.Count("fin du combat, défaite du joueur"), 1)
        << "the fight reached its end screen";
}

// GoogleTest finds this by the argument's namespace, so it has to stay beside Mistake. Without it
// a failure would print the struct as raw bytes.
void PrintTo(const Mistake& m, std::ostream* out) { *out << m.name; }

// The row's name replaces the default index in the test name, which lets a single mistake be
// picked with a filter. GoogleTest requires such names to be unique and made of letters, digits
// and underscores, so a new row's name may hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(AuthorMistakes, BadDataMatrix, testing::ValuesIn(kMistakes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dm::test
