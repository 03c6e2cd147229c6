/*
 * Checks how AudioClip turns WAV and Ogg Vorbis files into samples, and what it says when it
 * cannot. Some tests call AudioClip::Decode, which returns a clip or fills in a reason; others go
 * through Assets::Load, which returns an asset and collects errors in a LoadContext. Most write
 * their bytes into a TempAssets folder first and then load them by a path inside it.
 * Assets::SetDecodeOnLoad outlasts a single test, so whoever turns it off turns it on again before
 * the first assertion that could leave the test.
 */
#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <filesystem>
#include <string>

#include "DeliveryScope.h"
#include "TempAssets.h"
#include "platform/assets/Assets.h"
#include "platform/base/JsonFile.h"
#include "platform/base/Log.h"
#include "platform/audio/AudioClip.h"

namespace dm {
namespace {

namespace fs = std::filesystem;

fs::path TestData() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "audio"; }

// The largest distance from zero, so a negative swing counts as much as a positive one: samples
// -300 and 200 give 300. In int, -32768 becomes 32768, which 16 bits could not hold. A clip
// without samples gives 0.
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
    // Vorbis is lossy, so the peak is held to a range, 15184 to 17584, and not to one value.
    EXPECT_NEAR(Peak(*clip), 16384, 1200);  // the tone was made at half scale
}

TEST(AudioClip, EveryShippedSoundLoadsAsAnAssetAndNeitherIsSilentNorClips) {
    int count = 0;
    const fs::path sounds = Assets::Root() / "sounds";
    for (const auto& entry : fs::recursive_directory_iterator(sounds)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        // Load takes paths relative to the asset root, and the clip must give back the same text
        // as its AssetPath.
        const std::string relative = fs::relative(entry.path(), Assets::Root()).string();
        auto* clip = Assets::Load<AudioClip>(relative);
        ASSERT_TRUE(clip) << relative;
        EXPECT_EQ(clip->AssetPath(), relative);
        EXPECT_GT(Peak(*clip), 16000) << relative;
        // 32767 is the highest 16-bit sample. A sound that touches it, or reaches -32768 on the
        // other side, fails here.
        EXPECT_LT(Peak(*clip), 32767) << relative << " clips";
        EXPECT_GT(clip->Length(), 0.1f) << relative;
    }
    // Without this, an empty sounds folder would pass, since the loop would check nothing.
    EXPECT_GT(count, 0);
}

struct LoadFailure {
    std::string file;
    std::string content;
    std::string reason;
};

// gtest finds this by the type's namespace and prints the file's name for a parameter, where it
// would otherwise dump the struct's bytes.
void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.file; }

class AudioClipRefuses : public testing::TestWithParam<LoadFailure> {};

TEST_P(AudioClipRefuses, NamingTheFileAndTheReason) {
    test::TempAssets assets;
    assets.Write(GetParam().file, GetParam().content);
    std::vector<LoadError> errors;
    // The context names the document that asks for the sound. The error below must name the broken
    // sound itself, not this scene.
    LoadContext ctx("scenes/Test.json", &errors);
    EXPECT_EQ(Assets::Load(GetParam().file, TypeRegistry::Find<AudioClip>(), ctx), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].file, GetParam().file);
    EXPECT_EQ(errors[0].reason, GetParam().reason);
}

// The two strings with a RIFF or OggS start reach further into the reader than plain text does.
// The RIFF one passes its length, 12, because a string made from the literal alone would end at
// the first zero byte and hold just "RIFF".
INSTANTIATE_TEST_SUITE_P(Broken, AudioClipRefuses,
                         testing::Values(LoadFailure{"sounds/text.wav", "hello", "neither a WAV nor an Ogg Vorbis file"},
                                         LoadFailure{"sounds/empty.ogg", "", "neither a WAV nor an Ogg Vorbis file"},
                                         LoadFailure{"sounds/bad.ogg", std::string("OggS") + std::string(60, 'x'),
                                                     "not a valid Ogg Vorbis stream"},
                                         LoadFailure{"sounds/bad.wav", std::string("RIFF\0\0\0\0WAVE", 12),
                                                     "no valid fmt chunk"}),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so "text.wav" becomes "text_wav". A new case needs a file name with
                             // exactly one dot, and one that no other case uses.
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
    // Each of these copies has one changed byte, at 30, 127, 224 and so on. XOR with a value other
    // than zero changes whatever byte it meets, so no copy equals the good file.
    for (std::size_t at = 30; at < whole.size(); at += 97) {
        std::string flipped = whole;
        flipped[at] = char(flipped[at] ^ 0xA5);
        variants.push_back(flipped);
    }
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // The index leads back to the damage: 0 to 4 are the cuts in their order, and from 5 on
        // the changed byte is 30 + 97 * (i - 5), so trace 7 means byte 224.
        SCOPED_TRACE(i);
        assets.Write("sounds/v.ogg", variants[i]);
        std::string reason;
        auto clip = AudioClip::Decode(assets.Root() / "sounds/v.ogg", reason);
        // Twice the length of the undamaged tone, which is about 0.25 s.
        if (clip) EXPECT_LE(clip->Length(), 0.5f);
        else EXPECT_FALSE(reason.empty());
    }
}

// An Ogg file of three small headers whose setup declares `books` codebooks of `entries` codes
// each, all of one length: a few hundred bytes that would make libvorbis allocate for every code.
std::string OggDeclaringCodebooks(int books, long entries) {
    // The packet only points into the buffer's memory. It has to go into the stream, which copies
    // it, before oggpack_writeclear frees the buffer.
    const auto packet = [](oggpack_buffer& b, long number) {
        ogg_packet p{};
        p.packet = oggpack_get_buffer(&b);
        p.bytes = oggpack_bytes(&b);
        p.b_o_s = number == 0;
        p.packetno = number;
        return p;
    };
    // Starts a fresh buffer with the type byte and the six letters that open each Vorbis header.
    // The buffer it allocates must be released with oggpack_writeclear before the next call.
    const auto header = [](oggpack_buffer& b, int type) {
        oggpack_writeinit(&b);
        oggpack_write(&b, unsigned(type), 8);
        for (const char c : std::string_view("vorbis")) oggpack_write(&b, unsigned(c), 8);
    };
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    oggpack_buffer b;
    header(b, 1);
    // Pairs of a value and its width in bits, written in the order of the Vorbis identification
    // header: among them one channel, 22050 Hz and block sizes given as powers of two. It has to
    // be valid, or the file would be refused before its codebooks count.
    for (const auto& [value, bits] : std::initializer_list<std::pair<unsigned long, int>>{
             {0, 32}, {1, 8}, {22050, 32}, {0, 32}, {0, 32}, {0, 32}, {8, 4}, {11, 4}, {1, 1}})
        oggpack_write(&b, value, bits);
    ogg_packet id = packet(b, 0);
    ogg_stream_packetin(&stream, &id);
    oggpack_writeclear(&b);
    header(b, 3);
    // An empty vendor name, no comments and the closing bit: the smallest valid comment header.
    oggpack_write(&b, 0, 32);
    oggpack_write(&b, 0, 32);
    oggpack_write(&b, 1, 1);
    ogg_packet comment = packet(b, 1);
    ogg_stream_packetin(&stream, &comment);
    oggpack_writeclear(&b);
    header(b, 5);
    // The count is stored less one, so 64 books are written as 63. Eight bits leave room for 1 to
    // 256 books.
    oggpack_write(&b, unsigned(books - 1), 8);
    // Finds the shortest code length that gives every entry its own code: 22 for 1 << 22 entries,
    // 8 for 256. Entries must be at least 2, since the length is stored less one.
    int length = 0;
    while ((1L << length) < entries) ++length;
    for (int i = 0; i < books; ++i) {
        oggpack_write(&b, 0x564342, 24);
        oggpack_write(&b, 1, 16);                 // one dimension
        oggpack_write(&b, unsigned(entries), 24);
        oggpack_write(&b, 1, 1);                  // lengths in order:
        oggpack_write(&b, unsigned(length - 1), 5);
        // A reader takes this count in as many bits as the number of entries itself needs. For a
        // power of two that is one more than the code length, 23 bits for 1 << 22, so entries must
        // be a power of two or the fields after it shift.
        oggpack_write(&b, unsigned(entries), length + 1);  // every code of the first length
        oggpack_write(&b, 0, 4);                  // no values
    }
    ogg_packet setup = packet(b, 2);
    setup.e_o_s = 1;
    ogg_stream_packetin(&stream, &setup);
    oggpack_writeclear(&b);
    std::string file;
    ogg_page page;
    // Flush hands out a page even when there is too little data to fill one, and returns 0 when
    // nothing is left. A page points into the stream's memory, so its bytes are copied before the
    // next call and before the stream is cleared.
    while (ogg_stream_flush(&stream, &page)) {
        file.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
        file.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    }
    ogg_stream_clear(&stream);
    return file;
}

TEST(AudioClip, OggCodebooksDeclaringMillionsOfCodesAreRefusedBeforeDecoding) {
    test::TempAssets assets;
    // 64 books of 4194304 codes declare 268435456 codes in all. Each book takes 97 bits, so the
    // books together fill only 776 bytes.
    const std::string hostile = OggDeclaringCodebooks(64, 1L << 22);
    EXPECT_LT(hostile.size(), 1000u);
    assets.Write("sounds/huge.ogg", hostile);
    std::string reason;
    EXPECT_EQ(AudioClip::Decode(assets.Root() / "sounds/huge.ogg", reason), nullptr);
    EXPECT_EQ(reason, "the Ogg Vorbis codebooks declare more entries than a sound uses (over 4194304)");

    // Under the budget the headers pass the check and the decoder gives its own reason (there is
    // no floor, residue or mode after the books).
    assets.Write("sounds/small.ogg", OggDeclaringCodebooks(4, 256));
    EXPECT_EQ(AudioClip::Decode(assets.Root() / "sounds/small.ogg", reason), nullptr);
    EXPECT_EQ(reason, "not a valid Ogg Vorbis stream");
}

TEST(AudioClip, AMissingFileIsNamed) {
    test::TempAssets assets;
    std::vector<LoadError> errors;
    LoadContext ctx("data/audio/Select.json", &errors);
    EXPECT_EQ(Assets::Load("sounds/missing.wav", TypeRegistry::Find<AudioClip>(), ctx), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // A file that is not there is reported against the document that asked for it, while a broken
    // one is reported under its own name.
    EXPECT_EQ(errors[0].ToString(), "data/audio/Select.json: /: asset \"sounds/missing.wav\" not found");
}

// A run that draws nothing decodes a sound when it is first asked for: a broken file loads
// quietly, then says what is wrong with it and plays as a moment of silence.
TEST(AudioClip, WithoutDecodingOnLoadASoundDecodesWhenFirstAskedFor) {
    test::TempAssets assets;
    assets.WriteWav("sounds/beep.wav", 0.25);
    assets.Write("sounds/broken.wav", std::string("RIFF\0\0\0\0WAVE", 12));
    Assets::SetDecodeOnLoad(false);
    std::vector<LoadError> errors;
    LoadContext ctx("data/audio/Select.json", &errors);
    auto* beep = dynamic_cast<AudioClip*>(Assets::Load("sounds/beep.wav", TypeRegistry::Find<AudioClip>(), ctx));
    auto* broken = dynamic_cast<AudioClip*>(Assets::Load("sounds/broken.wav", TypeRegistry::Find<AudioClip>(), ctx));
    // Comes before the assertions because a failed ASSERT leaves the test at once, and later tests
    // would then run with decoding on load turned off.
    Assets::SetDecodeOnLoad(true);
    ASSERT_TRUE(beep && broken);
    EXPECT_TRUE(errors.empty());

    // Starts after both loads, so it holds only what the questions below cause to be logged.
    LogCapture log;
    EXPECT_EQ(beep->Length(), 0.25f);
    EXPECT_EQ(beep->Frames(), 250u);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GT(broken->Length(), 0.0f);
    EXPECT_EQ(broken->Channels(), 1);
    // Length was the first question and Channels the second, yet the error is there once.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"sounds/broken.wav: no valid fmt chunk"});
}

// A run that plays nothing aloud reads a WAV file's channels, rate and length from its headers
// and decodes nothing: they must be what decoding would give, and a file decoding refuses must
// say the same and play as the same moment of silence.
TEST(AudioClip, AWavsHeadersGiveWhatDecodingItWould) {
    std::string select, error;
    ASSERT_TRUE(ReadWholeFile(Assets::Root() / "sounds/select.wav", select, error)) << error;
    // RIFF numbers have their lowest byte first: 50 becomes the bytes 50, 0, 0, 0.
    const auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // Relies on select.wav having the plain layout: 12 bytes of RIFF header, a fmt chunk of 8 + 16
    // bytes, then the data chunk from byte 36.
    const std::string fmt = select.substr(12, 24), data = select.substr(36);
    const std::string samples = data.substr(8);
    // The size says 3 but four bytes follow, because RIFF pads chunks to an even size. A reader
    // that skips only 3 would look for the next chunk one byte too early.
    const std::string oddList = "LIST" + u32(3) + std::string("abc\0", 4);
    // The 16 bytes of real fields and 34 zeros make up the 50 bytes declared.
    const std::string longFmt = "fmt " + u32(50) + select.substr(20, 16) + std::string(34, '\0');
    // The RIFF size counts "WAVE" and the chunks, but not the eight bytes in front of it.
    const auto riff = [&](const std::string& chunks) { return "RIFF" + u32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks; };
    std::string adpcm = select;
    // Byte 20 is the first of the fmt chunk's content, after 12 bytes of header and 8 of chunk
    // name and size: the low byte of the format code.
    adpcm[20] = 2;
    // The table does not say which files are refused. Decode settles that in the loop, and the
    // clip read from headers must agree with it either way.
    const std::vector<std::pair<std::string, std::string>> files{
        {"shipped", select},
        {"a chunk of odd size before the data", riff(fmt + oddList + data)},
        {"a fmt chunk longer than its fields", riff(longFmt + data)},
        {"the data before the fmt chunk", riff(data + fmt)},
        {"a second data chunk", riff(fmt + data + "data" + u32(4) + "abcd")},
        {"cut short", select.substr(0, select.size() - 3)},
        {"cut in the headers", select.substr(0, 30)},
        {"no data", riff(fmt)},
        {"ADPCM", adpcm},
        {"not a sound", "hello"},
        {"empty", ""},
    };
    test::TempAssets assets;
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        assets.Write("sounds/s.wav", bytes);
        std::string reason;
        const auto decoded = AudioClip::Decode(assets.Root() / "sounds/s.wav", reason);
        // Every round writes to the same path, so the clips loaded before are dropped and Load has
        // to make one from the new bytes.
        Assets::Clear();
        Assets::SetDecodeOnLoad(false);
        auto* clip = Assets::Load<AudioClip>("sounds/s.wav");
        Assets::SetDecodeOnLoad(true);
        ASSERT_TRUE(clip);
        LogCapture log;
        const float length = clip->Length();
        // Taken right after the first question, so it holds any error which that question caused.
        const std::vector<std::string> said = log.Texts(LogLevel::Error);
        EXPECT_EQ(clip->Channels(), decoded ? decoded->Channels() : 1);
        EXPECT_EQ(clip->SampleRate(), decoded ? decoded->SampleRate() : kMinSampleRate);
        EXPECT_EQ(clip->Frames(), decoded ? decoded->Frames() : 1u);
        EXPECT_EQ(length, decoded ? decoded->Length() : 0.001f);
        EXPECT_EQ(said, decoded ? std::vector<std::string>{} : std::vector<std::string>{"sounds/s.wav: " + reason});
        // Samples are not in the headers, so this makes the clip fetch the sound itself, after it
        // has already answered from them.
        if (decoded) EXPECT_EQ(clip->Samples(), decoded->Samples());
        EXPECT_EQ(log.Texts(LogLevel::Error), said) << "said once";
    }
}

// A sound whose file is still on its way (the browser's packages) loads without an error, plays
// as a second of silence while it waits, and is the file's sound once the file has arrived.
TEST(AudioClip, ASoundOnItsWayIsSilenceUntilItsFileArrives) {
    test::TempAssets assets;
    bool arrived = false;
    // The callback says whether a path is still on its way. It holds arrived by reference, so
    // setting the flag later changes its answer.
    test::DeliveryScope delivery({{}, [&](const std::string& path) { return path == "sounds/late.wav" && !arrived; }});
    std::vector<LoadError> errors;
    LoadContext ctx("data/audio/Select.json", &errors);
    auto* late = dynamic_cast<AudioClip*>(Assets::Load("sounds/late.wav", TypeRegistry::Find<AudioClip>(), ctx));
    ASSERT_TRUE(late);
    EXPECT_TRUE(errors.empty());
    LogCapture log;
    EXPECT_TRUE(late->Waiting());
    EXPECT_EQ(late->Length(), 1.0f);
    EXPECT_EQ(Peak(*late), 0);

    assets.WriteWav("sounds/late.wav", 0.25);
    // Set only after the file is written, so the clip never hears that a file has arrived before
    // it is there. The same pointer then gives the real sound without a second Load.
    arrived = true;
    EXPECT_FALSE(late->Waiting());
    EXPECT_EQ(late->Length(), 0.25f);
    EXPECT_EQ(late->Frames(), 250u);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace dm
