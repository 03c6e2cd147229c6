/*
 * Builds one large preview image from a set of finished pictures. contactSheet first assembles
 * sample cards and a fight board, whose helpers look pictures up by path and leave out those they
 * do not find. It then collects pointers to the canvases, the given pictures first and the samples
 * after them, and gives each a place row by row. The sheet is created only after that, because its
 * height follows from the last row.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "Palette.h"

namespace {
constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;

// Compares whole paths and returns the first match. The pointer refers into the vector, so it
// lasts only while the vector is left unchanged.
const Picture* find(const std::vector<Picture>& pictures, const std::string& path) {
  for (const Picture& p : pictures)
    if (p.path == path) return &p;
  return nullptr;
}

// A card as the game will lay it out: frame, picture in the window, cost disc in its slot.
Canvas mockCard(const std::vector<Picture>& pictures, const std::string& frame, const std::string& art) {
  Canvas card(256, 384, 256);
  const Picture* f = find(pictures, frame);
  const Picture* a = find(pictures, art);
  const Picture* disc = find(pictures, "ui/disc.png");
  if (f) card.drawImage(f->canvas, 0, 0, 256, 384);
  if (a) card.drawImage(a->canvas, 28, 46, 200, 200);
  if (disc) {
    // drawImage has no tint, so the coloured disc is drawn here, and the picture that was found
    // only decides whether it appears.
    Canvas tinted(64, 64, 64);
    tinted.fill(circle({32, 32}, 31), palette::cyanDark);
    tinted.fill(circle({32, 32}, 26), palette::cyan);
    card.drawImage(tinted, 10, 10, 52, 52);
  }
  return card;
}
// The fight board as the game may show it: two enemies with their intents over the backdrop.
Canvas mockFight(const std::vector<Picture>& pictures) {
  Canvas board(512, 288, 512);
  auto put = [&](const std::string& path, float x, float y, float w, float h) {
    if (const Picture* p = find(pictures, path)) board.drawImage(p->canvas, x, y, w, h);
  };
  // The order is the layering: backdrop, enemies, intents, and the vignette over everything. Each
  // intent is centred above its enemy, for the slime at 110 + 70 = 160 + 20 = 180.
  put("bg/fight_bg.png", 0, 0, 512, 288);
  put("enemies/slime.png", 110, 90, 140, 140);
  put("enemies/dragon.png", 270, 80, 150, 150);
  put("intents/attack.png", 160, 56, 40, 40);
  put("intents/buff.png", 324, 46, 40, 40);
  put("ui/vignette.png", 0, 0, 512, 288);
  return board;
}
}  // namespace

Canvas contactSheet(const std::vector<Picture>& pictures) {
  std::vector<Canvas> mocks;
  mocks.push_back(mockCard(pictures, "ui/card_frame_attack.png", "cards/strike.png"));
  mocks.push_back(mockCard(pictures, "ui/card_frame_attack.png", "cards/fireball.png"));
  mocks.push_back(mockCard(pictures, "ui/card_frame_heal.png", "cards/potion.png"));
  mocks.push_back(mockCard(pictures, "ui/card_frame_heal.png", "cards/prayer.png"));
  mocks.push_back(mockCard(pictures, "ui/card_frame_trap.png", "cards/cursedcoin.png"));
  mocks.push_back(mockCard(pictures, "ui/card_frame_trap.png", "cards/thorns.png"));

  mocks.push_back(mockFight(pictures));

  // Taken only after `mocks` is complete, since a later push_back could move its canvases and
  // leave these pointers dangling.
  std::vector<const Canvas*> all;
  for (const Picture& p : pictures) all.push_back(&p.canvas);
  for (const Canvas& c : mocks) all.push_back(&c);

  // Shelf packing in order: pictures of one set stay together.
  struct Place { const Canvas* canvas; int x, y; };
  std::vector<Place> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Canvas* c : all) {
    // Wraps when the picture and its right gap no longer fit. Six pictures 256 wide fill a row:
    // the sixth starts at 8 + 5 * 264 = 1328 and needs 1592 of the 1600.
    if (x + c->width() + kGap > kSheetWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({c, x, y});
    x += c->width() + kGap;
    rowHeight = std::max(rowHeight, c->height());
  }
  // Adds the last row, which has not been counted in `y` yet. With no pictures given, the six
  // cards fill the first row, the fight board starts at y 400, and the height is 400 + 288 + 8 =
  // 696.
  int height = y + rowHeight + kGap;

  Canvas sheet(kSheetWidth, height, kSheetWidth);
  // The solid ground goes first because the checkerboard over it is translucent and tints only
  // every other 16-unit square.
  sheet.fill(everywhere(), palette::night1);
  // A checkerboard shows where pictures are transparent.
  sheet.fill([](Vec2 p) { return ((static_cast<int>(p.x) / 16 + static_cast<int>(p.y) / 16) % 2) ? -1.0f : 1.0f; },
             withAlpha(palette::night2, 0.6f));
  for (const Place& p : places)
    sheet.drawImage(*p.canvas, static_cast<float>(p.x), static_cast<float>(p.y),
                    static_cast<float>(p.canvas->width()), static_cast<float>(p.canvas->height()));
  return sheet;
}
