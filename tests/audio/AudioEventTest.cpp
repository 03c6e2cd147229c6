/*
 * Checks how authored audio events become play parameters. JSON is written to a temporary assets
 * folder, loaded through Assets, and GetEventParameters is then compared by value with parameters
 * built by hand. Plain events answer with their own fields, while a group passes on the answer of
 * a member it draws, which may be another group. Draws come from one shared generator, so tests
 * that depend on them run from a fixed seed. Captured log lines and load errors show what happens
 * with empty, circular or out-of-range input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TempAssets.h"
#include "audio/Audio2D.h"
#include "audio/Audio3D.h"
#include "audio/AudioRandomGroup.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace dm {
namespace {

class AudioEventTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the group draws the same on every run, so the counts checked below
        // cannot vary by chance.
        Random::Seed(7);
        assets.WriteWav("sounds/a.wav", 0.5);
        assets.WriteWav("sounds/b.wav", 0.7);
    }
    // The name given here is also how other events refer to this one, as data/NAME.json, and what
    // warnings show, as in "Null AudioEvent in Empty".
    AudioEvent* Load(const std::string& name, const std::string& json) {
        assets.Write("data/" + name + ".json", json);
        return Assets::Load<AudioEvent>("data/" + name + ".json");
    }
    // Tests compare clips by pointer, so they rely on Assets returning the same object each time a
    // path is loaded.
    AudioClip* ClipA() { return Assets::Load<AudioClip>("sounds/a.wav"); }

    test::TempAssets assets;
    LogCapture log;
};

TEST_F(AudioEventTest, ANewEventHasTheDefaultKeyAndEmptyParameters) {
    Audio2D plain;
    Audio3D spatial;
    AudioRandomGroup group;
    for (AudioEvent* e : std::vector<AudioEvent*>{&plain, &spatial, &group}) EXPECT_EQ(e->EventKey(), "defaultKey");
    EXPECT_EQ(*plain.GetEventParameters(), AudioEventParameters());
    EXPECT_EQ(AudioEventParameters().Clip(), nullptr);
}

TEST_F(AudioEventTest, AnAuthoredEventGivesAFreshCopyOfItsFieldsOnEveryCall) {
    // The text ends with the closing brace and each Load below puts the type in front, so both
    // kinds of event get identical fields. All the numbers differ, so a value read into the wrong
    // field shows up in the comparison.
    const std::string fields = R"("m_eventKey": "hit", "m_clip": "sounds/a.wav", "m_loopCount": 2, "m_fadeIn": 1.5,
        "m_fadeOut": 0.5, "m_volumeAdjst": -10, "m_pitchAdjst": 5, "m_aleaVolumeMore": 3, "m_aleaVolumeLess": 4,
        "m_aleaPitchMore": 6, "m_aleaPitchLess": 7})";
    AudioEvent* plain = Load("Plain", R"({"type": "Audio2D", )" + fields);
    AudioEvent* spatial = Load("Spatial", R"({"type": "Audio3D", )" + fields);
    ASSERT_TRUE(plain && spatial);
    EXPECT_EQ(plain->EventKey(), "hit");
    const AudioEventParameters expected(ClipA(), 2, 1.5f, 0.5f, -10, 5, 3, 4, 6, 7);
    auto first = plain->GetEventParameters();
    auto second = plain->GetEventParameters();
    EXPECT_EQ(*first, expected);
    EXPECT_NE(first, second) << "two plays never share their random offsets";
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(*spatial->GetEventParameters(), expected);
    first->SetAlea();
    EXPECT_EQ(*second, expected) << "drawing offsets on one copy leaves the other alone";
}

// The four numbers are distances from zero, not signed limits: a draw lies between -less and
// +more. BothWays, for example, allows a volume offset from -5 to 5 and a pitch offset from -3 to
// 8.
struct AleaCase {
    std::string name;
    float volumeLess, volumeMore, pitchLess, pitchMore;
};

// gtest finds this by argument type and prints the case name in failures; without it the struct
// would appear as raw bytes.
void PrintTo(const AleaCase& c, std::ostream* os) { *os << c.name; }

class AleaDraws : public testing::TestWithParam<AleaCase> {};

TEST_P(AleaDraws, StayWithinTheirRangesAndSpanThem) {
    const AleaCase& c = GetParam();
    Random::Seed(11);
    // The constructor takes each "more" before its "less", the reverse of the order in AleaCase.
    AudioEventParameters p(nullptr, 0, 0, 0, 0, 0, c.volumeMore, c.volumeLess, c.pitchMore, c.pitchLess);
    // The starting values lie far outside any range, so the first draw replaces all four.
    float vMin = 1e9f, vMax = -1e9f, pMin = 1e9f, pMax = -1e9f;
    for (int i = 0; i < 500; ++i) {
        p.SetAlea();
        vMin = std::min(vMin, p.AleaVolume());
        vMax = std::max(vMax, p.AleaVolume());
        pMin = std::min(pMin, p.AleaPitch());
        pMax = std::max(pMax, p.AleaPitch());
    }
    EXPECT_GE(vMin, -c.volumeLess);
    EXPECT_LE(vMax, c.volumeMore);
    EXPECT_GE(pMin, -c.pitchLess);
    EXPECT_LE(pMax, c.pitchMore);
    const float vSpan = c.volumeLess + c.volumeMore, pSpan = c.pitchLess + c.pitchMore;
    // Staying inside the range is not enough, since a constant 0 would pass; the draws must also
    // come within 5% of each end. For BothWays the pitch span is 11, so the lowest draw must be at
    // most -2.45 and the highest at least 7.45. For AllZero the checks together leave 0 as the one
    // accepted value.
    EXPECT_LE(vMin, -c.volumeLess + 0.05f * vSpan);
    EXPECT_GE(vMax, c.volumeMore - 0.05f * vSpan);
    EXPECT_LE(pMin, -c.pitchLess + 0.05f * pSpan);
    EXPECT_GE(pMax, c.pitchMore - 0.05f * pSpan);
}

INSTANTIATE_TEST_SUITE_P(Ranges, AleaDraws,
                         testing::Values(AleaCase{"AllZero", 0, 0, 0, 0}, AleaCase{"OnlyDown", 10, 0, 20, 0},
                                         AleaCase{"OnlyUp", 0, 30, 0, 5}, AleaCase{"BothWays", 5, 5, 3, 8}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AudioEventTest, SetAleaDrawsTheVolumeBeforeThePitchFromTheSharedGenerator) {
    AudioEventParameters p(nullptr, 0, 0, 0, 0, 0, 10, 20, 3, 4);
    // The two draws are made by hand first, then the seed is set again so that SetAlea sees the
    // same sequence. Drawing pitch before volume, or drawing anything extra in between, would give
    // other numbers. Exact comparison of the floats works because the same calculation is
    // repeated.
    Random::Seed(99);
    const float volume = Random::Range(-20.0f, 10.0f);
    const float pitch = Random::Range(-4.0f, 3.0f);
    Random::Seed(99);
    p.SetAlea();
    EXPECT_EQ(p.AleaVolume(), volume);
    EXPECT_EQ(p.AleaPitch(), pitch);
}

TEST_F(AudioEventTest, AGroupOfOneAlwaysGivesThatMembersParameters) {
    Load("Member", R"({"type": "Audio2D", "m_clip": "sounds/a.wav", "m_loopCount": 3})");
    AudioEvent* group = Load("One", R"({"type": "AudioRandomGroup", "RandomGroup": ["data/Member.json"]})");
    ASSERT_TRUE(group);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(*group->GetEventParameters(), AudioEventParameters(ClipA(), 3));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioEventTest, AGroupWithoutAMemberWarnsAndGivesItsOwnEmptyParameters) {
    // Empty has no member list and Hollow has a list whose one entry is null; both must count as
    // having nothing to draw.
    auto* empty = dynamic_cast<AudioRandomGroup*>(Load("Empty", R"({"type": "AudioRandomGroup"})"));
    auto* hollow = dynamic_cast<AudioRandomGroup*>(Load("Hollow", R"({"type": "AudioRandomGroup", "RandomGroup": [null]})"));
    ASSERT_TRUE(empty && hollow);
    EXPECT_EQ(empty->GetRandomInGroup(), nullptr);
    EXPECT_EQ(hollow->GetRandomInGroup(), nullptr);
    for (AudioRandomGroup* g : {empty, hollow}) {
        auto first = g->GetEventParameters();
        // This compares pointers: the group hands out one object again and again, unlike a plain
        // event, which makes a new copy for each call.
        EXPECT_EQ(first, g->GetEventParameters()) << "the group's own parameters, every time";
        EXPECT_EQ(*first, AudioEventParameters());
    }
    // Two warnings per group, one for each GetEventParameters call; the direct GetRandomInGroup
    // calls above add none.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Null AudioEvent in Empty"), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Null AudioEvent in Hollow"), 2);
}

TEST_F(AudioEventTest, AGroupDrawsEachMemberAndAGroupInsideAGroupDrawsAgain) {
    Load("A", R"({"type": "Audio2D", "m_clip": "sounds/a.wav"})");
    Load("B", R"({"type": "Audio2D", "m_clip": "sounds/b.wav"})");
    // Clip b can be reached only through Inner, so seeing it proves that the inner group was asked
    // in turn.
    Load("Inner", R"({"type": "AudioRandomGroup", "RandomGroup": ["data/B.json"]})");
    AudioEvent* outer = Load("Outer", R"({"type": "AudioRandomGroup", "RandomGroup": ["data/A.json", "data/Inner.json"]})");
    ASSERT_TRUE(outer);
    AudioClip* a = ClipA();
    AudioClip* b = Assets::Load<AudioClip>("sounds/b.wav");
    int picks[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        AudioClip* clip = outer->GetEventParameters()->Clip();
        ASSERT_TRUE(clip == a || clip == b);
        ++picks[clip == a ? 0 : 1];
    }
    // With even odds each clip is expected about 100 times in 200 draws. The limit of 60 leaves
    // wide room for chance but still catches a group that favours one member.
    EXPECT_GT(picks[0], 60);
    EXPECT_GT(picks[1], 60);
}

TEST_F(AudioEventTest, AGroupThatHoldsItselfWarnsInsteadOfRecursingForever) {
    // Loading without an error list still yields the group, so the check made at play time is
    // tested here on its own.
    AudioEvent* loop = Load("Loop", R"({"type": "AudioRandomGroup", "RandomGroup": ["data/Loop.json"]})");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->GetEventParameters()->Clip(), nullptr);
    EXPECT_TRUE(log.Has("AudioRandomGroup Loop holds itself; nothing plays"));
    // The validator refuses it when it loads, naming the field.
    std::vector<LoadError> errors;
    // Drops the loaded assets so that the next load reads the file again and can report to the
    // error list; loop is not used after this.
    Assets::Clear();
    LoadContext ctx("data/Loop.json", &errors);
    Assets::Load("data/Loop.json", nullptr, ctx);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "data/Loop.json: /RandomGroup: the group holds itself, directly or through other groups");
}

TEST_F(AudioEventTest, ALongChainOfDistinctGroupsStillPlaysItsLeaf) {
    Load("Leaf", R"({"type": "Audio2D", "m_clip": "sounds/a.wav"})");
    std::string below = "data/Leaf.json";
    AudioEvent* top = nullptr;
    // Builds from the bottom up, so each group names a file that already exists: g40 holds the
    // leaf, g39 holds g40, and g1 ends up in top. The 40 levels show that the check for a group
    // holding itself does not mistake a deep chain for a circle.
    for (int i = 40; i >= 1; --i) {
        top = Load("g" + std::to_string(i), R"({"type": "AudioRandomGroup", "RandomGroup": [")" + below + R"("]})");
        below = "data/g" + std::to_string(i) + ".json";
    }
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetEventParameters()->Clip(), ClipA());
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

// The value is kept as JSON text, so it goes into the file exactly as written, and the reason is
// the tail of the expected error.
struct RangeCase {
    std::string field;
    std::string value;
    std::string reason;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.field; }

class AuthoredRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(AuthoredRanges, RefuseValuesOutsideThem) {
    test::TempAssets assets;
    const RangeCase& c = GetParam();
    assets.Write("data/Bad.json", R"({"type": "Audio2D", ")" + c.field + "\": " + c.value + "}");
    std::vector<LoadError> errors;
    LoadContext ctx("data/Bad.json", &errors);
    auto* event = dynamic_cast<Audio2D*>(Assets::Load("data/Bad.json", nullptr, ctx));
    ASSERT_TRUE(event) << "the rest of the event still loads";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "data/Bad.json: /" + c.field + ": " + c.reason);
    // An out-of-range value is refused, not clamped: a loop count of 11 leaves the default in
    // place and does not become 10.
    EXPECT_EQ(*event->GetEventParameters(), AudioEventParameters()) << "the field keeps its default";
}

// The index is part of each name because m_loopCount appears twice and gtest requires unique
// names.
INSTANTIATE_TEST_SUITE_P(
    Fields, AuthoredRanges,
    testing::Values(RangeCase{"m_loopCount", "11", "must be between -1 and 10, not 11"},
                    RangeCase{"m_loopCount", "-2", "must be between -1 and 10, not -2"},
                    RangeCase{"m_fadeIn", "10.5", "must be between 0 and 10, not 10.5"},
                    RangeCase{"m_fadeOut", "-1", "must be between 0 and 10, not -1"},
                    RangeCase{"m_volumeAdjst", "21", "must be between -100 and 20, not 21"},
                    RangeCase{"m_pitchAdjst", "-25", "must be between -20 and 20, not -25"},
                    RangeCase{"m_aleaVolumeMore", "31", "must be between 0 and 30, not 31"},
                    RangeCase{"m_aleaPitchLess", "20.5", "must be between 0 and 20, not 20.5"}),
    [](const auto& info) { return info.param.field + "_" + std::to_string(info.index); });

}  // namespace
}  // namespace dm
