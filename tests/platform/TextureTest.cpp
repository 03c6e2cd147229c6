/*
 * Checks what loading a picture gives: a Texture with its size, pixels and borders when the file
 * is sound, and a placeholder plus an error naming the file when it is not. SetUp points Assets at
 * a temporary folder, the tests write small files into it, and Load passes them to Assets::Load
 * and gathers the problems in errors_. The root and the decode setting belong to Assets and
 * outlast a test, so TearDown puts them back before the engine fixture is taken down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/render/Texture.h"

namespace dm::test {
namespace {
namespace fs = std::filesystem;

// An assets folder of its own for each test, with a few files in it.
class TextureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Assets::Root();
        // The process id keeps test processes that run side by side out of one another's folder.
        // Tests in one process share the name, so leftovers are removed before the folder is
        // filled.
        root_ = fs::temp_directory_path() / ("deckmarch-texture-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "art");
        fs::copy_file(saved_ / "art/ui/panel.png", root_ / "art/panel.png");
        Write("art/broken.png", "not a picture");
        Assets::SetRoot(root_);
        Assets::Clear();
    }
    void TearDown() override {
        // One test turns decoding off. Undoing it here works even when an ASSERT ends that test
        // early.
        Assets::SetDecodeOnLoad(true);
        Assets::Clear();
        Assets::SetRoot(saved_);
        fs::remove_all(root_);
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
    Texture* Load(const std::string& rel) {
        // Problems are appended to errors_, so a second load in the same test adds to the first
        // one's unless the list is cleared. The cast gives null for an asset that is not a
        // Texture.
        LoadContext ctx(rel, &errors_);
        return dynamic_cast<Texture*>(Assets::Load(rel, nullptr, ctx));
    }

    fs::path saved_, root_;
    std::vector<LoadError> errors_;
};

TEST_F(TextureTest, AuthoredTextureReadsItsPictureAndKeepsItsBorders) {
    Write("art/panel.json", R"({"type": "Texture", "file": "art/panel.png", "border": [16, 16, 16, 16]})");
    Texture* t = Load("art/panel.json");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(t->width, 64);
    EXPECT_EQ(t->pixels.size(), 64u * 64u * 4u);
    EXPECT_EQ(t->border, Vec4(16, 16, 16, 16));
    EXPECT_FALSE(t->IsPlaceholder());
}

// A run that draws nothing reads a picture's header only: its size, and the checks made there.
TEST_F(TextureTest, WithoutDecodingOnLoadAPictureHasItsSizeButNoPixels) {
    Assets::SetDecodeOnLoad(false);
    Texture* t = Load("art/panel.png");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(t->width, 64);
    EXPECT_EQ(t->height, 64);
    EXPECT_TRUE(t->pixels.empty());
    EXPECT_FALSE(t->IsPlaceholder());

    EXPECT_TRUE(Load("art/broken.png")->IsPlaceholder());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].file, "art/broken.png");
    EXPECT_NE(errors_[0].reason.find("not a readable PNG picture"), std::string::npos) << errors_[0].ToString();
}

// A PNG of 4 x 4 pixels whose image data unpacks to `zeros` bytes from about a 160th of that:
// one literal, then copies of the 258 bytes before it, 13 bits each in deflate's fixed codes.
std::string PngUnpackingTo(std::size_t zeros) {
    std::string deflate;
    unsigned pending = 0;
    int used = 0;
    // Fills each byte from its lowest bit up, as deflate does. The three header bits 1, 1, 0 and
    // the first five bits of the literal, 0, 0, 1, 1, 0, make the byte 0x63.
    const auto bit = [&](unsigned b) {
        pending |= b << used;
        if (++used == 8) deflate += char(pending), pending = 0, used = 0;
    };
    const auto code = [&](unsigned c, int length) {  // codes go most significant bit first
        for (int i = length - 1; i >= 0; --i) bit((c >> i) & 1);
    };
    bit(1), bit(1), bit(0);  // the last block, in fixed codes
    code(0x30, 8);           // the literal 0
    // A copy from distance 1 repeats the last byte 258 times. For 256 MB (268435456) the loop runs
    // 1040447 times and makes 268435327 bytes, at most 257 short of the request, from about 1.7 MB
    // of deflate data.
    for (std::size_t made = 1; made + 258 <= zeros; made += 258) code(0xC5, 8), code(0, 5);  // 258 back 1
    code(0, 7);              // end of block
    while (used) bit(0);
    // Length in big-endian order, type, data, then four zero bytes where the checksum goes. The
    // length counts the data alone.
    const auto chunk = [](const std::string& type, const std::string& data) {
        const auto n = std::uint32_t(data.size());
        return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + type + data + std::string(4, '\0');
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", std::string("\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 13)) +
           chunk("IDAT", "\x78\x01" + deflate + std::string(4, '\0')) + chunk("IEND", "");
}

TEST_F(TextureTest, MissingOrBrokenPicturesNameTheFileAndStandInAsAPlaceholder) {
    struct Case {
        const char* what;
        std::string asset;  // what a field references
        std::string named;  // the file the error must name
        std::string says = "";
    } cases[] = {
        {"missing PNG", "art/gone.png", "art/gone.png"},
        {"broken PNG", "art/broken.png", "art/broken.png"},
        {"authored texture of a missing PNG", "art/ghost.json", "art/nothing.png"},
        {"PNG declaring 16000 x 16000", "art/huge.png", "art/huge.png",
         "16000 x 16000 pixels; pictures may be at most 4096 pixels wide and high"},
        {"PNG of 4 x 4 pixels unpacking to 256 MB", "art/bomb.png", "art/bomb.png",
         "its image data declares or unpacks to more than a picture of 4 x 4 pixels holds"},
    };
    Write("art/bomb.png", PngUnpackingTo(std::size_t(256) << 20));
    // The JSON file itself exists, so the error has to name the picture it refers to.
    Write("art/ghost.json", R"({"type": "Texture", "file": "art/nothing.png"})");
    // Only the header: the size is refused before any pixel is decoded.
    const std::string be16000("\0\0\x3e\x80", 4);
    // Signature, chunk length 13 and IHDR make 16 bytes; 16000 is 0x3e80. The explicit lengths
    // keep the zero bytes, at which a plain C string would end.
    Write("art/huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be16000 + be16000 +
                              std::string("\x08\x06\0\0\0\0\0\0\0", 9));
    for (auto& c : cases) {
        errors_.clear();
        Texture* t = Load(c.asset);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_TRUE(t->IsPlaceholder()) << c.what;
        EXPECT_GT(t->width, 0) << c.what;
        ASSERT_FALSE(errors_.empty()) << c.what;
        bool named = false;
        // One load may report several errors; a single one must hold both the file name and the
        // expected reason.
        for (auto& e : errors_)
            named = named || (e.ToString().find(c.named) != std::string::npos && e.reason.find(c.says) != std::string::npos);
        EXPECT_TRUE(named) << c.what << ": " << errors_[0].ToString();
    }
}

TEST_F(TextureTest, SceneWithAMissingSpriteLoadsWithThePlaceholder) {
    fs::create_directories(root_ / "scenes");
    Write("scenes/Pictures.json", R"({"nodes": [{"name": "Icon", "components": [
        {"type": "Image", "sprite": "art/icon.png"}]}]})");
    std::vector<LoadError> errors;
    // A missing sprite does not fail the scene. The error is filed under the scene that refers to
    // the picture, with the picture's path in the reason.
    ASSERT_TRUE(SceneManager::LoadNow("Pictures", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "scenes/Pictures.json");
    EXPECT_NE(errors[0].reason.find("art/icon.png"), std::string::npos);
    Image* image = World::Get().FindObjectOfType<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_TRUE(image->sprite->IsPlaceholder());
}

}  // namespace
}  // namespace dm::test
