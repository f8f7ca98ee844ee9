// slipaway-bake: what the web build makes from the assets ahead of time. `pack` writes every
// file the game reads at run time into one asset pack; `svg` writes a picture with everything
// it includes expanded; `png` draws a picture, fitted, into a square image (the app's icons).
// A picture is named as the game names it, or is an SVG file that includes the game's art.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/pictures.h"
#include "game/art_link.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/common/files.h"
#include "hosts/web/pack.h"

namespace fs = std::filesystem;

namespace slip {
namespace {

bool WriteFile(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// The game reads every other file through the device; fonts and sound the page fetches
// itself, and the notes beside the assets (README.md) are for people.
bool GameReads(const fs::path& relative) {
  std::string top = relative.begin()->string();
  return top != "fonts" && top != "audio" && relative.extension() != ".md";
}

int Pack(const fs::path& assets, const fs::path& out) {
  std::vector<std::pair<std::string, std::string>> files;
  for (auto& e : fs::recursive_directory_iterator(assets)) {
    if (!e.is_regular_file()) continue;
    fs::path relative = fs::relative(e.path(), assets);
    if (!GameReads(relative)) continue;
    auto bytes = ReadFile(e.path());
    if (!bytes) {
      std::cerr << "cannot read " << e.path() << "\n";
      return 1;
    }
    files.emplace_back(relative.generic_string(), std::move(*bytes));
  }
  std::sort(files.begin(), files.end());
  std::string error;
  auto pack = AssetPack::Write(files, error);
  if (!pack) {
    std::cerr << error << "\n";
    return 1;
  }
  if (!WriteFile(out, *pack)) {
    std::cerr << "cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

int Main(int argc, char** argv) {
  CLI::App app{"Makes the web build's asset pack, expanded pictures and icons."};
  app.require_subcommand(1);
  std::string assets = "assets";
  app.add_option("--assets", assets, "the game's assets folder")->check(CLI::ExistingDirectory);
  std::string out, picture;
  int size = 512;
  auto* pack = app.add_subcommand("pack", "every file the game reads, in one asset pack");
  pack->add_option("OUT", out, "the pack to write")->required();
  auto* svg = app.add_subcommand("svg", "a picture with its includes and figures expanded");
  svg->add_option("PICTURE", picture, "ui/logo, figure:hero run joy, ..., or an SVG file")->required();
  svg->add_option("OUT", out, "the SVG to write")->required();
  auto* png = app.add_subcommand("png", "a picture fitted into a square PNG");
  png->add_option("PICTURE", picture, "ui/logo, ..., or an SVG file that includes the game's art")->required();
  png->add_option("SIZE", size, "pixels a side")->required()->check(CLI::Range(16, 4096));
  png->add_option("OUT", out, "the PNG to write")->required();
  CLI11_PARSE(app, argc, argv);

  fs::path root(assets);
  if (pack->parsed()) return Pack(root, out);

  auto read = [&](std::string_view p) { return ReadFile(root / p); };
  std::string error;
  std::vector<std::string> rigFiles;
  for (auto& e : fs::directory_iterator(root / "art" / "rig")) rigFiles.push_back(e.path().filename().string());
  std::sort(rigFiles.begin(), rigFiles.end());
  ArtFunctions art = MakeArt(read, rigFiles, error);
  if (!error.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  // A file of its own (the app's icon) may include the game's art as a picture does.
  PictureLibrary game(read, art.expand, art.figure);
  struct FileOrPicture final : PictureSource {
    PictureLibrary& game;
    ArtFunctions& art;
    FileOrPicture(PictureLibrary& g, ArtFunctions& a) : game(g), art(a) {}
    std::optional<std::string> Svg(std::string_view name, std::string& error) override {
      if (!name.ends_with(".svg")) return game.Svg(name, error);
      auto text = ReadFile(fs::path(name));
      if (!text) {
        error = "cannot read " + std::string(name);
        return std::nullopt;
      }
      return art.expand(*text, error);
    }
  } library(game, art);
  auto text = library.Svg(picture, error);
  auto box = text ? ViewBoxOf(*text) : std::nullopt;
  if (!text || !box) {
    std::cerr << picture << ": " << (text ? "no viewBox" : error) << "\n";
    return 1;
  }
  if (svg->parsed()) return WriteFile(out, *text) ? 0 : 1;

  CairoRenderer renderer(library, root);
  float scale = size / std::max(box->size.x, box->size.y);
  DrawList list;
  list.widthPx = list.heightPx = size;
  list.clear = {0, 0, 0, 0};
  DrawItem item;
  item.picture.picture = picture;
  // The viewBox's centre (y up in `box`) goes to the image's.
  item.picture.m = {scale, 0, 0, scale, size / 2.0f - scale * box->centre.x, size / 2.0f + scale * box->centre.y};
  list.items.push_back(item);
  renderer.Draw(list);
  for (auto& e : renderer.TakeErrors()) std::cerr << e << "\n";
  return renderer.WritePng(out) ? 0 : 1;
}

}  // namespace
}  // namespace slip

int main(int argc, char** argv) { return slip::Main(argc, argv); }
