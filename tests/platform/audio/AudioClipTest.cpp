#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempAssets.h"
#include "platform/assets/Assets.h"
#include "platform/base/JsonFile.h"
#include "platform/audio/AudioClip.h"

namespace dm {
namespace {

namespace fs = std::filesystem;

fs::path TestData() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "audio"; }

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (auto s : clip.Samples()) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(AudioClip, DecodesOggVorbis) {
    std::string reason;
    auto clip = AudioClip::Decode(TestData() / "tone.ogg", reason);
    ASSERT_TRUE(clip) << reason;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    EXPECT_NEAR(Peak(*clip), 16384, 1200);  // the tone was made at half scale
}

TEST(AudioClip, EveryShippedSoundLoadsAsAnAssetAndNeitherIsSilentNorClips) {
    int count = 0;
    const fs::path sounds = Assets::Root() / "sounds";
    for (const auto& entry : fs::recursive_directory_iterator(sounds)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        const std::string relative = fs::relative(entry.path(), Assets::Root()).string();
        auto* clip = Assets::Load<AudioClip>(relative);
        ASSERT_TRUE(clip) << relative;
        EXPECT_EQ(clip->AssetPath(), relative);
        EXPECT_GT(Peak(*clip), 16000) << relative;
        EXPECT_LT(Peak(*clip), 32767) << relative << " clips";
        EXPECT_GT(clip->Length(), 0.1f) << relative;
    }
    EXPECT_GT(count, 0);
}

struct LoadFailure {
    std::string file;
    std::string content;
    std::string reason;
};

void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.file; }

class AudioClipRefuses : public testing::TestWithParam<LoadFailure> {};

TEST_P(AudioClipRefuses, NamingTheFileAndTheReason) {
    test::TempAssets assets;
    assets.Write(GetParam().file, GetParam().content);
    std::vector<LoadError> errors;
    LoadContext ctx("scenes/Test.json", &errors);
    EXPECT_EQ(Assets::Load(GetParam().file, TypeRegistry::Find<AudioClip>(), ctx), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].file, GetParam().file);
    EXPECT_EQ(errors[0].reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Broken, AudioClipRefuses,
                         testing::Values(LoadFailure{"sounds/text.wav", "hello", "neither a WAV nor an Ogg Vorbis file"},
                                         LoadFailure{"sounds/empty.ogg", "", "neither a WAV nor an Ogg Vorbis file"},
                                         LoadFailure{"sounds/bad.ogg", std::string("OggS") + std::string(60, 'x'),
                                                     "not a valid Ogg Vorbis stream"},
                                         LoadFailure{"sounds/bad.wav", std::string("RIFF\0\0\0\0WAVE", 12),
                                                     "no valid fmt chunk"}),
                         [](const auto& info) {
                             std::string name = fs::path(info.param.file).filename().string();
                             name[name.find('.')] = '_';
                             return name;
                         });

// Cut and damaged copies of a good Ogg file, as a careless copy or a hostile author makes them:
// each decodes to a bounded sound or gives a reason, never a crash or a huge allocation.
TEST(AudioClip, DamagedOggFilesGiveAReasonOrABoundedSound) {
    std::string whole, error;
    ASSERT_TRUE(ReadWholeFile(TestData() / "tone.ogg", whole, error)) << error;
    test::TempAssets assets;
    std::vector<std::string> variants;
    for (std::size_t cut : {std::size_t(28), std::size_t(58), std::size_t(173), std::size_t(510), whole.size() / 2})
        variants.push_back(whole.substr(0, cut));
    for (std::size_t at = 30; at < whole.size(); at += 97) {
        std::string flipped = whole;
        flipped[at] = char(flipped[at] ^ 0xA5);
        variants.push_back(flipped);
    }
    for (std::size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(i);
        assets.Write("sounds/v.ogg", variants[i]);
        std::string reason;
        auto clip = AudioClip::Decode(assets.Root() / "sounds/v.ogg", reason);
        if (clip) EXPECT_LE(clip->Length(), 0.5f);
        else EXPECT_FALSE(reason.empty());
    }
}

TEST(AudioClip, AMissingFileIsNamed) {
    test::TempAssets assets;
    std::vector<LoadError> errors;
    LoadContext ctx("data/audio/Select.json", &errors);
    EXPECT_EQ(Assets::Load("sounds/missing.wav", TypeRegistry::Find<AudioClip>(), ctx), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "data/audio/Select.json: /: asset \"sounds/missing.wav\" not found");
}

}  // namespace
}  // namespace dm
