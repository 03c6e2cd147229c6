#pragma once
// Where each text a player can see is drawn this frame, for `--layout` and the layout tests:
// its node, its text, the rectangle its glyphs cover in window pixels (origin at the bottom
// left, as the pointer's) and the size in pixels its font is drawn at (the em).
#include <string>
#include <vector>

namespace dm {

struct ShownText {
    std::string node;  // path of names from the scene's root
    std::string text;
    float x = 0, y = 0, w = 0, h = 0;
    float px = 0;  // the smallest font size among its glyphs, in window pixels
    bool overlay = false;  // on a canvas over the screen (not on a card or in the world)
    int canvas = -1;       // which canvas of the frame's layout it is on (-1: a label in the world)
};

// Every text with something to show, on a widget laid out this frame or on a label in the
// world, that lies at least partly on the screen.
std::vector<ShownText> ShownTexts();

// One JSON line a text: {"node", "text", "x", "y", "w", "h", "px"}. False with `error` set
// when the file cannot be written.
bool WriteLayoutReport(const std::string& path, std::string& error);

}  // namespace dm
