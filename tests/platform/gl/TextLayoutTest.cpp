#include <gtest/gtest.h>

#include "platform/gl/Font.h"
#include "platform/gl/TextLayout.h"
#include "platform/gl/TextLayoutCache.h"

namespace dm::test {
namespace {

// Holds the two fonts for the whole suite, since loading them for each test would repeat the same
// work; tests only read them.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // release() hands ownership to the static pointer, and TearDownTestSuite deletes it after
        // the last test.
        regular_ = Font::Load(Font::kRegular, error).release();
        bold_ = Font::Load(Font::kBold, error).release();
    }
    static void TearDownTestSuite() {
        delete regular_;
        delete bold_;
    }
    TextLayout Lay(const std::string& text, TextStyle style, Vec2 boxMin = {0, 0}, Vec2 boxSize = {400, 100}) {
        return TextLayout::Build(text, style, boxMin, boxSize, *regular_, *bold_);
    }
    static inline Font* regular_ = nullptr;
    static inline Font* bold_ = nullptr;
};

TEST_F(TextLayoutTest, LinesBreakAtSpacesToFitTheWidth) {
    TextStyle style;
    style.size = 20;
    style.alignment = TextAlignment::UpperLeft;
    float word = regular_->Advance('m', 20) * 4;
    // Room for two words and the space between them but not for three. The four short words fill
    // two lines and the twelve-letter word takes a third, which gives the three baselines expected
    // below.
    style.wrapWidth = word * 2.5f;
    TextLayout t = Lay("mmmm mmmm mmmm mmmm mmmmmmmmmmmm", style, {0, 0}, {style.wrapWidth, 100});
    std::vector<float> baselines;
    for (auto& g : t.glyphs) {
        // Glyphs come in reading order, so a pen height different from the last one means a new
        // line has begun.
        if (baselines.empty() || g.pen.y != baselines.back()) baselines.push_back(g.pen.y);
        if (baselines.size() < 3)  // the last word is longer than the width: it overflows alone
            EXPECT_LE(g.pen.x + regular_->Advance(g.codepoint, 20), style.wrapWidth + 1e-3f);
    }
    ASSERT_EQ(baselines.size(), 3u);
    // Heights grow upwards: an earlier line has the larger y.
    EXPECT_NEAR(baselines[0] - baselines[1], regular_->LineHeight(20), 1e-3f);
    // Four words of 4 letters and one of 12 make 28.
    EXPECT_EQ(t.glyphs.size(), 28u);  // spaces are not drawn
    EXPECT_NEAR(t.extent.y, 3 * regular_->LineHeight(20), 1e-3f);
    // An explicit line break, and an empty line.
    TextLayout two = Lay("a\n\nb", style);
    ASSERT_EQ(two.glyphs.size(), 2u);
    // The empty line has no glyph but still takes its height, so 'a' and 'b' stand two lines
    // apart.
    EXPECT_NEAR(two.glyphs[0].pen.y - two.glyphs[1].pen.y, 2 * regular_->LineHeight(20), 1e-3f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInItsBox) {
    TextStyle style;
    style.size = 30;
    const Vec2 boxMin(10, 20), boxSize(300, 120);
    const std::string word = "Mana";
    float width = 0;
    // Kerning belongs to a pair of letters, so the first letter adds only its advance.
    for (std::size_t i = 0; i < word.size(); ++i)
        width += regular_->Advance(word[i], 30) + (i > 0 ? regular_->Kerning(word[i - 1], word[i], 30) : 0);
    float line = regular_->LineHeight(30), ascent = regular_->Ascent(30);
    // The box spans x 10 to 310 and y 20 to 140, with y upwards. A baseline is the top of the text
    // less the ascent: the top is 140 for upper, 20 + line for lower, and for middle the box's
    // centre at 80 plus half a line.
    struct Case {
        TextAlignment alignment;
        float left, baseline;
    } cases[] = {
        {TextAlignment::UpperLeft, 10, 140 - ascent},
        {TextAlignment::MiddleCenter, 10 + (300 - width) / 2, 20 + (120 + line) / 2 - ascent},
        {TextAlignment::LowerRight, 310 - width, 20 + line - ascent},
    };
    for (auto& c : cases) {
        style.alignment = c.alignment;
        TextLayout t = Lay(word, style, boxMin, boxSize);
        ASSERT_EQ(t.glyphs.size(), 4u);
        EXPECT_NEAR(t.glyphs[0].pen.x, c.left, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(t.glyphs[0].pen.y, c.baseline, 1e-3f) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextLayoutTest, RichTextTagsStyleTheirGlyphsAndUnknownTagsStayText) {
    TextStyle style;
    style.size = 20;
    style.sizeTagScale = 2;  // e.g. a canvas drawn at twice its reference size
    TextLayout t = Lay("<b>Hit</b> <color=#ff000080>6</color><size=15>x</size> <wave>", style);
    std::u32string drawn;
    for (auto& g : t.glyphs) drawn += static_cast<char32_t>(g.codepoint);
    // The spaces between the parts are not drawn, which fixes the indices used below: 0 to 2 are
    // "Hit", 3 is the 6, 4 is the x and 5 is the '<' of the unknown tag.
    EXPECT_EQ(drawn, U"Hit6x<wave>");
    EXPECT_TRUE(t.glyphs[0].bold && t.glyphs[2].bold);
    EXPECT_FALSE(t.glyphs[3].bold);
    // The last two hex digits are the opacity: 80 is 128 of 255.
    EXPECT_EQ(t.glyphs[3].color, (Rgba{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(t.glyphs[4].color, style.color);
    // The tag's 15 times the scale of 2. The style's own size is not scaled, so the glyph after
    // the closing tag is back at 20.
    EXPECT_FLOAT_EQ(t.glyphs[4].size, 30);
    EXPECT_FLOAT_EQ(t.glyphs[5].size, 20);
    // A broken colour is text too.
    EXPECT_EQ(Lay("<color=#zzz>a", style).glyphs.size(), 13u);
}

// Whether two layouts place the same glyphs at the same places, to the bit.
bool SameLayout(const TextLayout& a, const TextLayout& b) {
    // The counts are compared first, so the loop can index both lists by one counter. Floats are
    // compared with no tolerance, because equal inputs have to give equal results.
    if (a.extent != b.extent || a.glyphs.size() != b.glyphs.size()) return false;
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        const LaidGlyph &x = a.glyphs[i], &y = b.glyphs[i];
        if (x.codepoint != y.codepoint || x.bold != y.bold || x.size != y.size || x.pen != y.pen || x.color != y.color)
            return false;
    }
    return true;
}

TEST_F(TextLayoutTest, TheCacheLaysATextOutOnceAndAgainWhenAnyInputChanges) {
    struct Inputs {
        std::string text = "Deal <b>6</b> damage to <size=30>all</size>";
        TextStyle style;
        Vec2 boxMin{5, 7}, boxSize{120, 60};
    };
    Inputs base;
    base.style.size = 20;
    base.style.wrapWidth = 120;
    base.style.alignment = TextAlignment::UpperLeft;
    // Each entry changes one input and leaves the rest as in base, so a cache key that forgets
    // that input returns the old layout and fails under the entry's name.
    const std::pair<const char*, void (*)(Inputs&)> changes[] = {
        {"words", [](Inputs& in) { in.text += "!"; }},
        {"size", [](Inputs& in) { in.style.size = 22; }},
        {"bold", [](Inputs& in) { in.style.bold = true; }},
        {"colour", [](Inputs& in) { in.style.color.a = 0.5f; }},
        {"alignment", [](Inputs& in) { in.style.alignment = TextAlignment::MiddleCenter; }},
        {"wrap width", [](Inputs& in) { in.style.wrapWidth = 60; }},
        {"size tags' scale", [](Inputs& in) { in.style.sizeTagScale = 2; }},
        {"box corner", [](Inputs& in) { in.boxMin.y = 8; }},
        {"box size", [](Inputs& in) { in.boxSize.y = 80; }},
    };
    TextLayoutCache cache(*regular_, *bold_);
    auto get = [&](const Inputs& in) -> const TextLayout& { return cache.Get(in.text, in.style, in.boxMin, in.boxSize); };
    // The counter is static and keeps what earlier tests built, so only its growth from here on is
    // meaningful. Lay does not add to it.
    long built = TextLayoutCache::Built();
    const TextLayout& first = get(base);
    EXPECT_TRUE(SameLayout(first, Lay(base.text, base.style, base.boxMin, base.boxSize)));
    // The same address means the stored layout itself came back, not an equal copy.
    EXPECT_EQ(&get(base), &first);
    EXPECT_EQ(TextLayoutCache::Built(), ++built) << "asked again as it was, it is not laid out again";
    for (auto [what, change] : changes) {
        SCOPED_TRACE(what);
        Inputs in = base;
        change(in);
        EXPECT_TRUE(SameLayout(get(in), Lay(in.text, in.style, in.boxMin, in.boxSize)));
        EXPECT_EQ(TextLayoutCache::Built(), ++built);
    }
    // A sweep keeps what was asked for since the last one and drops the rest.
    cache.Sweep();
    get(base);
    // The first sweep drops nothing, as all entries had been asked for. Since then only base was,
    // so this one drops the changed texts: base still costs no build, while the "words" variant
    // has to be built again.
    cache.Sweep();
    get(base);
    EXPECT_EQ(TextLayoutCache::Built(), built);
    Inputs other = base;
    changes[0].second(other);
    get(other);
    EXPECT_EQ(TextLayoutCache::Built(), built + 1);
}

TEST(Utf8Test, DecodesAndReplacesBrokenSequences) {
    // The literal is split because a hex escape takes all the hex digits that follow: "\x926"
    // would be one escape. The same goes for the 'b' after \xFF below.
    EXPECT_EQ(DecodeUtf8("é\xE2\x88\x92" "6"), (std::vector<std::uint32_t>{0xE9, 0x2212, '6'}));
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::vector<std::uint32_t>{'a', 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xFF" "b"), (std::vector<std::uint32_t>{0xFFFD, 'b'}));
    // E2 expects continuation bytes and 28 is not one, so E2 alone is replaced and '(' is read
    // afresh. A1 is then a continuation with nothing before it.
    EXPECT_EQ(DecodeUtf8("\xE2\x28\xA1"), (std::vector<std::uint32_t>{0xFFFD, '(', 0xFFFD}));
}

TEST(FontTest, AMissingFontNamesItsFileAndDrawsBoxes) {
    std::string error;
    auto font = Font::Load("/no/such/font.ttf", error);
    // A failed load still returns a usable font, so callers learn of the failure from the error
    // text or IsPlaceholder.
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsPlaceholder());
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
    EXPECT_GT(font->Advance('A', 20), 0);
    GlyphBitmap box = font->Rasterize('A', 20);
    ASSERT_GT(box.width, 0);
    EXPECT_EQ(box.coverage[0], 255);  // the outline
    // Coverage is stored row by row: the middle row times the width, plus half a width, is the
    // centre of the box.
    EXPECT_EQ(box.coverage[static_cast<std::size_t>(box.height / 2) * box.width + box.width / 2], 0);  // hollow
    error.clear();
    EXPECT_FALSE(Font::Load(Font::kRegular, error)->IsPlaceholder()) << error;
}

}  // namespace
}  // namespace dm::test
