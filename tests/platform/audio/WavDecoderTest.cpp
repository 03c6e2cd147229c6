/*
 * Tests the WAV decoder on files assembled in memory, byte by byte, so that each header field can
 * be chosen or spoiled. Wav builds a whole file from a format and a payload; the good cases
 * compare the decoded 16-bit samples, and the broken ones look for a reason. The helpers write the
 * low byte first, as WAV requires, whatever the byte order of the machine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/detail/WavDecoder.h"

namespace dm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies exactly four characters and no terminator, so the tag must have at least four.
void Put(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// The cases fill this by position, so the order of the fields must not change.
struct Fmt {
    int format = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    bool extensible = false;
};

// The fmt body is built first because its size goes in front of it. The extra chunk is inserted as
// it is, between fmt and data, and must bring its own header and padding.
Bytes Wav(const Fmt& f, const Bytes& payload, const Bytes& extraChunk = {}) {
    Bytes fmt;
    Put16(fmt, f.extensible ? 0xFFFE : f.format);
    Put16(fmt, f.channels);
    Put32(fmt, f.rate);
    // Bytes per second, then bytes per frame: 8000 Hz mono with 16 bits gives 16000 and 2.
    Put32(fmt, f.rate * f.channels * f.bits / 8);
    Put16(fmt, f.channels * f.bits / 8);
    Put16(fmt, f.bits);
    if (f.extensible) {
        // The number of bytes that follow: 2 + 4 + 2 + 14 = 22.
        Put16(fmt, 22);
        Put16(fmt, f.bits);
        Put32(fmt, 0);
        Put16(fmt, f.format);  // first two bytes of the sub-format GUID
        for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    Bytes out;
    Put(out, "RIFF");
    // The overall size stays 0, so the cases that must decode also show that the decoder does not
    // depend on it.
    Put32(out, 0);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put32(out, std::uint32_t(fmt.size()));
    out.insert(out.end(), fmt.begin(), fmt.end());
    out.insert(out.end(), extraChunk.begin(), extraChunk.end());
    Put(out, "data");
    Put32(out, std::uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes Floats(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        // Copying the bits keeps the float's exact pattern: 0.5 is 0x3F000000 and is written as 00
        // 00 00 3F.
        std::uint32_t raw;
        std::memcpy(&raw, &v, 4);
        Put32(b, raw);
    }
    return b;
}

Bytes Doubles(std::initializer_list<double> values) {
    Bytes b;
    for (double v : values) {
        std::uint64_t raw;
        std::memcpy(&raw, &v, 8);
        // The low half goes first, which continues the low-byte-first order across all eight
        // bytes.
        Put32(b, std::uint32_t(raw));
        Put32(b, std::uint32_t(raw >> 32));
    }
    return b;
}

struct DecodeCase {
    std::string name;
    Fmt fmt;
    Bytes payload;
    std::vector<std::int16_t> expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class WavDecodes : public testing::TestWithParam<DecodeCase> {};

TEST_P(WavDecodes, ToSixteenBitSamples) {
    const DecodeCase& c = GetParam();
    std::string reason;
    auto pcm = DecodeWav(Wav(c.fmt, c.payload), reason);
    ASSERT_TRUE(pcm) << reason;
    EXPECT_EQ(pcm->channels, c.fmt.channels);
    EXPECT_EQ(pcm->sampleRate, c.fmt.rate);
    EXPECT_EQ(pcm->samples, c.expected);
}

// Eight-bit samples are centred on 0x80, so 0xFF gives 127 * 256 = 32512. Wider integers keep
// their top 16 bits: 0x123456 becomes 0x1234. The float results fit a scale of 32767 rounded to
// nearest: 0.5 gives 16383.5 and so 16384, -1 gives -32767, and 2 is held at 32767. In the last
// case a stereo frame takes 4 bytes, so the 2 left over are dropped.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodes,
    testing::Values(
        DecodeCase{"Unsigned8", {1, 1, 8000, 8}, {0x80, 0xFF, 0x00}, {0, 32512, -32768}},
        DecodeCase{"Signed16", {1, 1, 8000, 16}, {0x34, 0x12, 0xFE, 0xFF}, {0x1234, -2}},
        DecodeCase{"Signed24KeepsTopBits", {1, 1, 8000, 24}, {0x56, 0x34, 0x12, 0x00, 0x00, 0x80}, {0x1234, -32768}},
        DecodeCase{"Signed32KeepsTopBits", {1, 1, 8000, 32}, {0x78, 0x56, 0x34, 0x12}, {0x1234}},
        DecodeCase{"Float32ClampsToFullScale", {3, 1, 8000, 32}, Floats({0.5f, -1.0f, 2.0f}), {16384, -32767, 32767}},
        DecodeCase{"Float64", {3, 1, 8000, 64}, Doubles({0.25, -0.25}), {8192, -8192}},
        DecodeCase{"ExtensiblePcm", {1, 1, 8000, 16, true}, {0x01, 0x00}, {1}},
        DecodeCase{"ExtensibleFloat", {3, 1, 8000, 32, true}, Floats({-0.5f}), {-16384}},
        DecodeCase{"StereoInterleaved", {1, 2, 44100, 16}, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00}, {1, 2, 3, 4}},
        DecodeCase{"DropsTrailingPartialFrame", {1, 2, 8000, 16}, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00}, {1, 2}}),
    [](const auto& info) { return info.param.name; });

TEST(WavDecoder, SkipsUnknownChunksAndTheirPadding) {
    Bytes list;
    Put(list, "LIST");
    Put32(list, 3);  // odd size: one pad byte follows
    // The fourth byte is the padding and is not counted in the size. A decoder that ignored it
    // would look for the data tag one byte early.
    list.insert(list.end(), {'a', 'b', 'c', 0});
    std::string reason;
    auto pcm = DecodeWav(Wav({1, 1, 8000, 16}, {0x05, 0x00}, list), reason);
    ASSERT_TRUE(pcm) << reason;
    EXPECT_EQ(pcm->samples, std::vector<std::int16_t>{5});
}

struct BrokenCase {
    std::string name;
    Bytes bytes;
    std::string reason;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class WavRefuses : public testing::TestWithParam<BrokenCase> {};

TEST_P(WavRefuses, WithAReason) {
    std::string reason;
    EXPECT_FALSE(DecodeWav(GetParam().bytes, reason));
    // Looks for a part of the text only, so a case can name just the words that matter.
    EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
}

Bytes CutShort() {
    Bytes b = Wav({1, 1, 8000, 16}, {1, 0, 2, 0, 3, 0});
    // The header still promises 6 bytes of samples while 3 are left.
    b.resize(b.size() - 3);
    return b;
}

Bytes WithoutData() {
    Bytes b = Wav({1, 1, 8000, 16}, {});
    // With an empty payload the last 8 bytes are the data chunk's tag and size, so the file now
    // ends after fmt.
    b.resize(b.size() - 8);
    return b;
}

Bytes BadBlockAlign() {
    Bytes b = Wav({1, 1, 8000, 16}, {1, 0});
    // 12 bytes of RIFF header, 8 of chunk header and 12 into the chunk make 32. A value of 3
    // contradicts the 2 bytes that one 16-bit channel takes.
    b[32] = 3;  // block size field of the fmt chunk
    return b;
}

// The names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Broken, WavRefuses,
    testing::Values(BrokenCase{"Empty", {}, "not a RIFF/WAVE file"},
                    BrokenCase{"NotWave", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE file"},
                    BrokenCase{"NoFmt", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no valid fmt chunk"},
                    BrokenCase{"NoData", WithoutData(), "no data chunk"},
                    BrokenCase{"CutShort", CutShort(), "cut short"},
                    BrokenCase{"Adpcm", Wav({2, 1, 8000, 4}, {0, 0}), "unsupported sample format (format 2, 4 bits)"},
                    BrokenCase{"TwelveBits", Wav({1, 1, 8000, 12}, {0, 0}), "unsupported sample format"},
                    BrokenCase{"ThreeChannels", Wav({1, 3, 8000, 16}, {0, 0, 0, 0, 0, 0}), "3 channels"},
                    BrokenCase{"NoSamples", Wav({1, 1, 8000, 16}, {}), "no samples"},
                    BrokenCase{"BadBlockAlign", BadBlockAlign(), "inconsistent fmt chunk"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dm
