// Draws every picture of the game into an art folder: artgen OUTDIR [--contact FILE] [--icons DIR]
// (--icons: the browser page's app icons into DIR)
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ContactSheet.h"
#include "Picture.h"

namespace fs = std::filesystem;

namespace {
// Turns the command line into an output folder and two optional targets, then collects the
// pictures in one list and writes each as a PNG under that folder. Nothing is drawn or written
// until the arguments have been accepted. The contact sheet and the icons come last, so a failed
// picture means neither is attempted. The exit code is 2 for a bad command line, 1 for a failed
// write and 0 on success.
int usage() {
  std::fprintf(stderr, "usage: artgen OUTDIR [--contact FILE] [--icons DIR]\n");
  return 2;
}

bool write(const Canvas& canvas, const fs::path& file) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create folder %s: %s\n", file.parent_path().string().c_str(),
                 ec.message().c_str());
    return false;
  }
  // The writer reports failure as text, so an empty string means the file was written.
  std::string error = canvas.writePng(file);
  if (!error.empty()) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return false;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  fs::path outDir;
  fs::path contact;
  fs::path icons;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--contact") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "artgen: --contact needs a file name\n");
        return usage();
      }
      // Stepping i here consumes the value, so the loop never sees it as a folder or an option,
      // even if it starts with a dash.
      contact = argv[++i];
    } else if (arg == "--icons") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "artgen: --icons needs a folder\n");
        return usage();
      }
      icons = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "artgen: unknown option %s\n", arg.c_str());
      return usage();
    } else if (outDir.empty()) {
      outDir = arg;
    } else {
      std::fprintf(stderr, "artgen: more than one output folder given (%s)\n", arg.c_str());
      return usage();
    }
  }
  // Also catches an empty argument, which leaves outDir empty.
  if (outDir.empty()) return usage();

  std::vector<Picture> pictures;
  addCardArt(pictures);
  addIntentArt(pictures);
  addEnemyArt(pictures);
  addUiArt(pictures);
  addBackdropArt(pictures);

  // The first failure stops the run: every later file would fail the same way.
  for (const Picture& p : pictures)
    if (!write(p.canvas, outDir / p.path)) return 1;
  if (!contact.empty() && !write(contactSheet(pictures), contact)) return 1;
  if (!icons.empty()) {
    // A separate list keeps the icons out of OUTDIR, the contact sheet and the count printed
    // below.
    std::vector<Picture> appIcons;
    addAppIcons(appIcons);
    for (const Picture& p : appIcons)
      if (!write(p.canvas, icons / p.path)) return 1;
  }
  std::printf("artgen: wrote %zu pictures to %s\n", pictures.size(), outDir.string().c_str());
  return 0;
}
