/*
 * Turns the query of a page address into command-line style options. PageAddressArguments cuts the
 * query at each "&", then at the first "=", decodes both halves and checks the key against
 * kPageOptions. It stops at the first bad option; those before it are already in args, which is
 * appended to and not cleared.
 */
#include "app/PageAddress.h"

#include <string_view>

namespace dm {
namespace {

struct PageOption {
    const char* key;
    bool takesValue;
};
// The error text for an unknown option names these keys by hand, so a new one must be added there
// too.
const PageOption kPageOptions[] = {{"scene", true}, {"seed", true}, {"autoplay", false}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%41" is "A" and "+" a space; a "%" not followed by two hex digits stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the "%", so "%4" at the end is kept as written; "%41" gives 4
        // * 16 + 1 = 65, "A".
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return out;
}

}  // namespace

bool PageAddressArguments(const std::string& query, std::vector<std::string>& args, std::string& error) {
    std::string_view rest(query);
    if (!rest.empty() && rest.front() == '?') rest.remove_prefix(1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // Decoding comes after the cutting, so "%26" in a value becomes "&" without starting a new
        // option.
        const std::string key = Decode(pair.substr(0, equals));
        // "seed=" counts as having no value and is refused, while "autoplay=" passes as plain
        // "autoplay".
        const bool hasValue = equals != std::string_view::npos && equals + 1 < pair.size();
        const std::string value = hasValue ? Decode(pair.substr(equals + 1)) : "";
        const PageOption* option = nullptr;
        for (const PageOption& o : kPageOptions)
            if (key == o.key) option = &o;
        if (!option) {
            error = "the page's address has an unknown option \"" + key.substr(0, 40) +
                    "\"; it takes scene, seed and autoplay (?scene=FightScene&seed=4&autoplay)";
            return false;
        }
        if (option->takesValue != hasValue) {
            error = "the page's address option \"" + key + "\" " +
                    (option->takesValue ? "needs a value (" + key + "=...)" : "takes no value");
            return false;
        }
        args.push_back("--" + key + (hasValue ? "=" + value : ""));
    }
    return true;
}

}  // namespace dm
