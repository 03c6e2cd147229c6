#pragma once
// The game's own reader of valid JSON text, for the start's sake: the library's parser reads a
// byte at a time through its input adapter and keeps each token's text for its messages, which
// makes reading the shipped files about a sixth of a headless campaign's instructions and a
// noticeable part of a phone's start. This one makes the same value from a valid text several
// times faster. It takes no text the library would refuse: for anything it does not read (an
// error, a byte order mark, an integer beyond 64 bits, ...) it gives nothing, and the library
// reads the text and says what is wrong with it (ParseJsonText).
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dm {

// The value of `text`, as nlohmann::json::parse gives it; nothing when the text is not valid
// JSON or holds what this reader leaves to the library. Nesting must already be bounded (the
// reader recurses once a level).
std::optional<nlohmann::json> ReadPlainJson(std::string_view text);

}  // namespace dm
