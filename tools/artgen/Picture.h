#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

// A drawn picture and where it goes, relative to the art folder.
struct Picture {
  std::string path;
  Canvas canvas;
};

// Each set appends its pictures in a fixed order, so every run writes the same files.
void addCardArt(std::vector<Picture>& out);
void addIntentArt(std::vector<Picture>& out);
void addEnemyArt(std::vector<Picture>& out);
void addUiArt(std::vector<Picture>& out);
void addBackdropArt(std::vector<Picture>& out);
// The browser page's app icons, which go beside the page rather than in the art folder.
void addAppIcons(std::vector<Picture>& out);
