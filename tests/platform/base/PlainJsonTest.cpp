#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/JsonFile.h"
#include "platform/base/detail/PlainJson.h"
#include "SameJson.h"

namespace dm {
namespace {

namespace fs = std::filesystem;

// Every file the game ships is read by the game's own reader (else the start is slow again,
// silently) into the value the library gives.
TEST(PlainJson, ReadsEveryShippedFileAsTheLibraryDoes) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DECKMARCH_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string text, error;
        ASSERT_TRUE(ReadWholeFile(entry.path(), text, error)) << entry.path() << ": " << error;
        const auto plain = ReadPlainJson(text);
        ASSERT_TRUE(plain) << entry.path() << " is left to the library";
        EXPECT_TRUE(SameJsonValue(*plain, Json::parse(text))) << entry.path();
    }
    EXPECT_GT(files, 50);
}

// Texts at the edges of the grammar: the reader gives the library's value or leaves the text to
// the library, and takes none that the library refuses.
TEST(PlainJson, GivesTheLibrarysValueOrLeavesTheTextToIt) {
    const std::vector<std::string> texts{
        // values of every kind, and the white space between them
        "0", "-0", "17", "-17", "18446744073709551615", "-9223372036854775808", "1.5", "-0.25e+3", "1E2", "1e-7",
        "2.2250738585072014e-308", "true", "false", "null", "\"\"", "[]", "{}", " \t\r\n[ 1 , 2 ]\n", "{\"a\":{\"b\":[{}]}}",
        // escapes and UTF-8
        R"("\"\\\/\b\f\n\r\t")", R"("\u0041\u00e9\u20ac\ud83d\ude00")", "\"caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x98\x80\"",
        // a key given twice: the last value
        R"({"a": 1, "b": 2, "a": [3]})",
        // for the library: an integer beyond 64 bits, a number beyond a double, a byte order mark
        "18446744073709551616", "-9223372036854775809", "1e400", "1e-400", "\xef\xbb\xbf{\"a\": 1}",
        // refused by both
        "", " ", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{1: 2}", "[1 2]", "01", "-", "1.", ".5", "1e", "+1", "tru", "nul",
        "truex", "[1]]", "\"open", "\"tab\there\"", R"("\x")", R"("\u12")", R"("\ud83d")", R"("\ude00")",
        R"("\ud83d\u0041")", "\"\xc3\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xff\"",
        "[1] x", "NaN", "[-]", "{\"a\":}"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto plain = ReadPlainJson(text);
        const auto library = LibraryJsonValue(text);
        if (!library) EXPECT_FALSE(plain) << "taken, though the library refuses it";
        else if (plain) EXPECT_TRUE(SameJsonValue(*plain, *library)) << plain->dump() << " against " << library->dump();
    }
    // What the game's files hold is read by the game's reader, not only left to the library.
    for (const char* text : {"-0.25e+3", R"("\u0041\u00e9\u20ac\ud83d\ude00")", R"({"a": 1, "b": 2, "a": [3]})"})
        EXPECT_TRUE(ReadPlainJson(text)) << text;
}

}  // namespace
}  // namespace dm
