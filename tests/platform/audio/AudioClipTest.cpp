#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioClip.h"

namespace dm {
namespace {

namespace fs = std::filesystem;

fs::path TestData() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "audio"; }

fs::path SoundsFolder() {
    const char* assets = std::getenv("DECKMARCH_ASSETS");
    return fs::path(assets ? assets : DECKMARCH_SOURCE_ASSETS) / "sounds";
}

fs::path WriteTemp(const std::string& name, const std::string& content) {
    const fs::path p = fs::temp_directory_path() / name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
}

TEST(AudioClip, DecodesOggVorbis) {
    std::string error;
    auto clip = AudioClip::Load(TestData() / "tone.ogg", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    int peak = 0;
    for (auto s : clip->Samples()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_NEAR(peak, 16384, 1200);  // the tone was made at half scale
}

TEST(AudioClip, EveryShippedSoundLoadsAndIsNotSilent) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SoundsFolder())) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        std::string error;
        auto clip = AudioClip::Load(entry.path(), error);
        ASSERT_TRUE(clip) << error;
        int peak = 0;
        for (auto s : clip->Samples()) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 16000) << entry.path();
        EXPECT_LT(peak, 32767) << entry.path() << " clips";
        EXPECT_GT(clip->Length(), 0.1f) << entry.path();
    }
    EXPECT_GT(count, 0);
}

struct LoadFailure {
    std::string name;
    std::string content;
    std::string reason;
};

class AudioClipRefuses : public testing::TestWithParam<LoadFailure> {};

TEST_P(AudioClipRefuses, NamingTheFile) {
    const fs::path p = WriteTemp("deckmarch_" + GetParam().name, GetParam().content);
    std::string error;
    EXPECT_FALSE(AudioClip::Load(p, error));
    EXPECT_EQ(error.rfind(p.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    fs::remove(p);
}

INSTANTIATE_TEST_SUITE_P(Broken, AudioClipRefuses,
                         testing::Values(LoadFailure{"text.wav", "hello", "neither a WAV nor an Ogg Vorbis file"},
                                         LoadFailure{"empty.ogg", "", "neither a WAV nor an Ogg Vorbis file"},
                                         LoadFailure{"bad.ogg", std::string("OggS") + std::string(60, 'x'),
                                                     "not a valid Ogg Vorbis stream"},
                                         LoadFailure{"bad.wav", std::string("RIFF\0\0\0\0WAVE", 12), "no valid fmt chunk"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             name[name.find('.')] = '_';
                             return name;
                         });

TEST(AudioClip, MissingFileNamesIt) {
    std::string error;
    EXPECT_FALSE(AudioClip::Load("/nonexistent/missing.wav", error));
    EXPECT_EQ(error, "/nonexistent/missing.wav: cannot open the sound file");
}

}  // namespace
}  // namespace dm
