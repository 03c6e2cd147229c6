/*
 * These tests check every way options and input reach the program: command-line arguments, a
 * page's address turned into such arguments, and scripts with one JSON input a line. The last two
 * tests run the asset validator over written folders and over the shipped assets. A refused
 * command line gives an empty result plus an exit code, while the other parsers return false and
 * fill in error text. Because that text is meant for users, many checks compare exact wording, so
 * rewording a message means changing it here too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "app/CommandLine.h"
#include "app/PageAddress.h"
#include "app/Validate.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm::test {
namespace {

// Puts the program name in front, since the parser expects a full argument list, and swallows
// whatever is printed. Both captures must be ended before returning, because GoogleTest allows
// only one capture of each stream at a time.
std::optional<Options> Parse(std::vector<std::string> args, int& code) {
    args.insert(args.begin(), "deckmarch");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto o = ParseCommandLine(std::move(args), code);
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    return o;
}

TEST(CommandLineTest, GoodAndBadValues) {
    int code = -1;
    auto o = Parse({"--headless", "--seed", "7", "--dt", "0.02", "--frames", "30", "--scene", "FightScene"}, code);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->seed, 7u);
    EXPECT_DOUBLE_EQ(o->dt, 0.02);
    EXPECT_EQ(*o->frames, 30);
    EXPECT_EQ(o->scene, "FightScene");
    o = Parse({"--balance", "--fights", "50", "--enemy", "Wolf", "--json"}, code);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->balance && o->json);
    EXPECT_EQ(o->fights, 50);
    EXPECT_EQ(o->enemy, "Wolf");
    EXPECT_FALSE(o->balanceScene) << "the report plays on the rules alone";
    // With --balance, --scene is a bare switch: the following --fights must still be read as an
    // option and not swallowed as a scene name.
    o = Parse({"--balance", "--scene", "--fights", "5"}, code);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->balanceScene);
    EXPECT_EQ(o->fights, 5);
    // Some of these fail only in context: --fights and --json need --balance, and --scene without
    // --balance needs a value. The width 4294967360 is 2^32 + 64, which would pass as 64 if it
    // were cut to 32 bits before the range check.
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--dt", "0"}, {"--dt", "nan"}, {"--dt", "inf"}, {"--frames", "-3"}, {"--seed", "x"},
             {"--size", "4294967360x720"}, {"--size", "640x-480"}, {"--script", "/no/such/file"}, {"--bogus"},
             {"--fights", "10"}, {"--balance", "--fights", "0"}, {"--json"}, {"--scene"}}) {
        // Set back on each round, so that the 2 left by the previous case cannot satisfy the check
        // below.
        code = -1;
        EXPECT_FALSE(Parse(bad, code)) << bad[0];
        EXPECT_EQ(code, 2) << bad[0];
    }
    // Help also yields no options, so a caller has to tell it from an error by the exit code: 0
    // here, 2 for a bad argument.
    code = -1;
    EXPECT_FALSE(Parse({"--help"}, code));
    EXPECT_EQ(code, 0);
}

TEST(CommandLineTest, InputScriptErrorsNameTheLine) {
    std::vector<ScriptedInput> out;
    std::vector<std::string> errors;
    std::string text =
        "{\"frame\": 3, \"x\": 10, \"y\": 20, \"button\": 0, \"action\": \"down\"}\n"
        "\n"
        "{\"frame\": 4, \"key\": \"space\"}\n"
        "{\"frame\": 5, \"x\": 1, \"y\": 2, \"action\": \"jump\"}\n"
        "not json\n"
        "{\"frame\": 6, \"x\": 1, \"y\": 2, \"action\": 3}\n"
        "{\"frame\": 6, \"x\": 1, \"y\": 2, \"action\": null}\n"
        "{\"frame\": 1e400, \"key\": \"space\"}\n"
        "{\"frame\": 7, \"x\": 1e300, \"y\": 2}\n"
        "{\"frame\": 18446744073709551615, \"key\": \"space\"}\n"
        "{\"frame\": 8, \"key\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}\n";
    EXPECT_FALSE(ParseInputScript(text, "s.jsonl", out, errors));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "s.jsonl: line 4: \"action\" must be move, down or up",
                          "s.jsonl: line 5: column 2: not valid JSON ('no')",
                          "s.jsonl: line 6: \"action\" must be move, down or up",
                          "s.jsonl: line 7: \"action\" must be move, down or up",
                          "s.jsonl: line 8: not valid JSON (number overflow parsing '1e400')",
                          "s.jsonl: line 9: \"x\" and \"y\" must be numbers from -1000000 to 1000000",
                          "s.jsonl: line 10: \"frame\" must be a whole number from 0 to 100000000",
                          "s.jsonl: line 11: column 148: nested deeper than 128 levels",
                      }));
}

class ValidateTest : public EngineTest {};

// The least a game needs: the scenes loaded by name, a fight scene's parts, a card and a sound.
void WriteSmallestGame(const TempAssets& assets) {
    // A scene with no nodes is enough for these four; only the fight scene is checked for
    // particular parts.
    for (const char* s : {"LoadingScene", "MenuScene", "MapScene", "WinScene"})
        assets.Write(std::string("scenes/") + s + ".json", R"({"nodes": []})");
    assets.Write("scenes/FightScene.json", R"({"nodes": [{"name": "FightManager", "components": [{"type": "FightManager"}]},
        {"name": "Deck", "components": [{"type": "Deck"}]}, {"name": "PlayLine", "tag": "HSpliter"}]})");
    // One asset in each of these two folders is enough; an empty folder is an error of its own, as
    // the end of the validation test shows.
    assets.Write("resources/CardPlayerPrefabs/Card.json", R"({"type": "NodeTemplate", "node": {"name": "Card"}})");
    assets.Write("resources/AudioEvents/select.json", R"({"type": "Audio2D", "m_eventKey": "select"})");
}

TEST(CommandLineTest, ABadNumberSaysWhatItMustBe) {
    // 4294967296 is 2^32, one more than the largest seed. 1e3 is refused although it equals 1000,
    // because only plain digits count as a whole number.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--seed", "abc"}, "--seed: must be a whole number from 0 to 4294967295, not \"abc\""},
        {{"--seed", "4294967296"}, "--seed: must be a whole number from 0 to 4294967295"},
        {{"--frames", "-1"}, "--frames: must be a whole number from 0 to 100000000"},
        {{"--balance", "--fights", "1e3"}, "--fights: must be a whole number from 1 to 10000000"},
    };
    for (const auto& [args, message] : cases) {
        std::vector<std::string> argv{"deckmarch"};
        argv.insert(argv.end(), args.begin(), args.end());
        int code = -1;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParseCommandLine(argv, code));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(message), std::string::npos) << said;
        // The limit keeps the reason from being buried under longer output.
        EXPECT_LT(said.size(), 200u) << said;
    }
}

TEST(CommandLineTest, ScriptErrorsStopAtTwentyAndCountTheRest) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "{\"frame\": 1, \"x\": 1, \"y\": 2, \"action\": \"jump\"}\n";
    std::vector<ScriptedInput> out;
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseInputScript(text, "s.jsonl", out, errors));
    // Twenty errors in full and one closing line that counts the rest: 1000 bad lines less 20
    // leaves 980.
    ASSERT_EQ(errors.size(), 21u);
    EXPECT_EQ(errors[19], "s.jsonl: line 20: \"action\" must be move, down or up");
    EXPECT_EQ(errors[20], "s.jsonl: and 980 more errors");
}

TEST(CommandLineTest, AScriptIsCappedByTheLineNotByTheFile) {
    // More than 16 MB of script reads to its end; a single endless line is refused at once.
    std::string text;
    // Exactly the longest line allowed, so this also checks that the limit itself is still
    // accepted.
    const std::string blank(kMaxScriptLineBytes, ' ');
    for (int i = 0; i < 4400; ++i) text += blank + "\n";
    text += "{\"frame\": 9, \"key\": \"e\"}\n";
    // With the limit of 4096 bytes named in the message below, 4400 lines of 4097 bytes make
    // 18026800, just above the 17825792 asked for here. Should the limit shrink, this stops the
    // test before it proves nothing.
    ASSERT_GT(text.size(), std::size_t(17) << 20);
    std::vector<ScriptedInput> out;
    std::vector<std::string> errors;
    EXPECT_TRUE(ParseInputScript(text, "long.jsonl", out, errors));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].frame, 9);

    // This stream has neither a newline nor an end, so the reader must give up by counting bytes
    // as it goes. A reader that first collected the whole line would never return.
    std::ifstream zero("/dev/zero", std::ios::binary);
    out.clear();
    EXPECT_FALSE(ParseInputScript(zero, "/dev/zero", out, errors));
    EXPECT_EQ(errors.back(), "/dev/zero: line 1: longer than 4096 bytes; a line holds one input, so the script is not "
                             "read further");
}

TEST(CommandLineTest, ThePagesAddressGivesTheOptionsOrSaysWhatIsWrong) {
    struct Case {
        std::string query;
        std::vector<std::string> args;  // after "deckmarch"
        std::string error;              // a part of it; empty when the address is good
    };
    // The leading question mark is optional, and the empty part between two ampersands is skipped.
    // In the third case %34%32 decodes to 42 and the plus sign to a space.
    const Case cases[] = {
        {"", {}, ""},
        {"?scene=FightScene&seed=4&autoplay", {"--scene=FightScene", "--seed=4", "--autoplay"}, ""},
        {"seed=%34%32&&scene=Fight+Scene", {"--seed=42", "--scene=Fight Scene"}, ""},
        {"?colour=red", {}, "unknown option \"colour\"; it takes scene, seed and autoplay"},
        {"?seed", {}, "option \"seed\" needs a value"},
        {"?autoplay=yes", {}, "option \"autoplay\" takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<std::string> args;
        std::string error;
        // The result must agree with the case: true exactly when no error is expected.
        EXPECT_EQ(PageAddressArguments(c.query, args, error), c.error.empty());
        if (c.error.empty()) EXPECT_EQ(args, c.args);
        else EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A bad value is the command line's to refuse, in words the page then shows.
    std::vector<std::string> args{"deckmarch"};
    std::string error;
    // The arguments are added behind the program name already in the list, so the list can go
    // straight to the command line parser. A value like abc passes this step, which checks only
    // option names and whether a value is present.
    ASSERT_TRUE(PageAddressArguments("?seed=abc", args, error));
    std::ostringstream said;
    int code = -1;
    EXPECT_FALSE(ParseCommandLine(args, code, said));
    // Only the first line is compared, so more text may follow it.
    EXPECT_EQ(said.str().substr(0, said.str().find('\n')),
              "deckmarch: --seed: must be a whole number from 0 to 4294967295, not \"abc\"");
}

TEST_F(ValidateTest, ReportsEveryErrorOnceAndPassesWhenClean) {
    TempAssets assets;
    WriteSmallestGame(assets);
    assets.Write("scenes/A.json", R"({"nodes": [{"name": "x", "components": [{"type": "Camera", "fov": 3}]}]})");
    assets.Write("scenes/B.json", R"({"nodes": [{"name": "y"}]})");
    assets.Write("data/broken.json", "{");
    assets.Write("resources/T/t.json", R"({"type": "NodeTemplate", "node": {"components": [{"type": "Nope"}]}})");
    auto errors = ValidateAssets();
    // Scene B is valid and adds nothing. The errors come in the order scenes, data, resources,
    // which the indexes below rely on.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].ToString(), "scenes/A.json: /nodes/0/components/0/fov: type Camera has no field \"fov\"");
    // Only the file is compared, which leaves the wording of the JSON syntax error free.
    EXPECT_EQ(errors[1].file, "data/broken.json");
    EXPECT_EQ(errors[2].ToString(), "resources/T/t.json: /node/components/0/type: unknown type \"Nope\"");

    // The validator takes no folder as argument; it reads the current asset root, which each new
    // TempAssets points at its own folder.
    TempAssets clean;
    WriteSmallestGame(clean);
    clean.Write("scenes/A.json", R"({"nodes": [{"name": "x"}]})");
    auto left = ValidateAssets();
    for (auto& e : left) ADD_FAILURE() << e.ToString();

    TempAssets empty;
    std::vector<std::string> texts;
    for (auto& e : ValidateAssets()) texts.push_back(e.ToString());
    // The whole list is compared, so a new required scene or folder has to be added here, in the
    // order it is checked, and to WriteSmallestGame as well.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "scenes/LoadingScene.json: not found; the game loads this scene by name",
                         "scenes/MenuScene.json: not found; the game loads this scene by name",
                         "scenes/MapScene.json: not found; the game loads this scene by name",
                         "scenes/FightScene.json: not found; the game loads this scene by name",
                         "scenes/WinScene.json: not found; the game loads this scene by name",
                         "resources/CardPlayerPrefabs: no assets: every fight would be played without cards",
                         "resources/AudioEvents: no assets: the game would be silent",
                     }));
}

// No TempAssets here, so the root set up by the fixture is read. Each error becomes a failure of
// its own, which shows them all in one run.
TEST_F(ValidateTest, ShippedAssetsAreValid) {
    auto errors = ValidateAssets();
    for (auto& e : errors) ADD_FAILURE() << e.ToString();
}

}  // namespace
}  // namespace dm::test
