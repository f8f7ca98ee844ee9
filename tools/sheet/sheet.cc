// slipaway-sheet: a contact sheet of pictures, each labelled with its name. A target is an art
// folder ("items", "places"), "cast" (every character in every pose), or a scene file.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "art/include.h"
#include "art/rig.h"
#include "engine/pictures.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/common/files.h"

namespace fs = std::filesystem;

namespace slip {
namespace {

// Expands the targets into one ordered list of picture names, gives each name a cell in a single
// draw list, then renders that list once to a PNG. Returns 2 for an unknown target or an empty
// list, 1 if a picture has no bounds or the PNG can't be written, and 0 otherwise; CLI11 supplies
// its own code for bad arguments.
int Main(int argc, char** argv) {
  CLI::App app{"Draws a contact sheet of an art folder, the cast, or a scene's pictures."};
  std::string out = "sheet.png", assets = "assets";
  std::vector<std::string> targets;
  int columns = 6;
  app.add_option("--out", out, "the PNG to write");
  app.add_option("--assets", assets, "the game's assets folder");
  app.add_option("--columns", columns, "pictures a row");
  app.add_option("TARGET", targets, "an art folder, cast, or a scene file")->required();
  CLI11_PARSE(app, argc, argv);

  fs::path root(assets);
  auto read = [&](std::string_view p) { return ReadFile(root / p); };
  std::vector<std::string> texts;
  std::vector<fs::path> rigFiles;
  for (auto& e : fs::directory_iterator(root / "art" / "rig"))
    if (e.path().extension() == ".toml") rigFiles.push_back(e.path());
  // Directory iteration order is unspecified, so sorting gives the rig loader the same order on
  // each run.
  std::sort(rigFiles.begin(), rigFiles.end());
  for (auto& f : rigFiles)
    if (auto t = ReadFile(f)) texts.push_back(*t);
  std::string error;
  auto rig = art::Rig::Load(texts, error);
  // Not fatal: plain art can still be drawn without a rig. "cast" then falls through to the folder
  // and file checks below.
  if (!rig) std::cerr << "the rig: " << error << "\n";

  std::vector<std::string> pictures;
  for (const auto& t : targets) {
    if (t == "cast" && rig) {
      for (auto& who : rig->CharacterNames())
        for (auto& pose : rig->PoseNames()) pictures.push_back("figure:" + who + " " + pose + " calm");
    } else if (fs::is_directory(root / "art" / t)) {
      std::vector<std::string> found;
      for (auto& e : fs::recursive_directory_iterator(root / "art" / t))
        if (e.path().extension() == ".svg")
          found.push_back(fs::relative(e.path(), root / "art").replace_extension().string());
      // Sorted per folder, so the targets keep their command-line order.
      std::sort(found.begin(), found.end());
      pictures.insert(pictures.end(), found.begin(), found.end());
    } else if (auto scene = ReadFile(t)) {
      std::regex key(R"((backdrop|art|figure)\s*=\s*"([^"]+)\")");
      // Group 1 is the key and group 2 the quoted value. Only figure values gain the "figure:"
      // prefix; repeats are kept and drawn again.
      for (std::sregex_iterator it(scene->begin(), scene->end(), key), end; it != end; ++it)
        pictures.push_back(((*it)[1] == "figure" ? "figure:" : "") + (*it)[2].str());
    } else {
      std::cerr << "no art folder, scene file or 'cast' called " << t << "\n";
      return 2;
    }
  }
  if (pictures.empty()) {
    std::cerr << "nothing to draw\n";
    return 2;
  }

  // These callbacks hold references to read, root and rig, which must outlive the library.
  PictureLibrary library(
      read,
      [&](std::string_view svg, std::string& e) {
        return art::Expand(
            svg, "", [&](std::string_view p) { return read("art/" + std::string(p)); }, rig ? &*rig : nullptr, e);
      },
      [&](std::string_view spec, std::string& e) -> std::optional<std::string> {
        if (!rig) return std::nullopt;
        return rig->Figure(spec, e);
      });
  CairoRenderer renderer(library, root);
  const float cell = 240, label = 34;
  // Rounds up so a part-filled last row counts: 13 pictures in 6 columns give 18 / 6 = 3 rows, a
  // sheet of 1440 by 822.
  int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
  DrawList list;
  list.widthPx = static_cast<int>(cell * columns);
  list.heightPx = static_cast<int>((cell + label) * rows);
  list.clear = Color{0xfb, 0xf3, 0xe2, 255};
  int failed = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    std::string why;
    auto box = library.Bounds(pictures[i], why);
    if (!box) {
      std::cerr << pictures[i] << ": " << why << "\n";
      ++failed;
      // The index still advances, so a failed picture leaves its cell blank.
      continue;
    }
    // The tighter side sets the scale, leaving at least 10 pixels around: a 440 by 110 box gets
    // 0.5 and draws at 220 by 55.
    float s = std::min((cell - 20) / box->size.x, (cell - 20) / box->size.y);
    // With 6 columns, picture 7 is in column 1 of row 1, centred at (360, 394).
    float cx = cell * (i % columns) + cell / 2, cy = (cell + label) * (i / columns) + cell / 2;
    DrawItem pic;
    pic.kind = DrawItem::Kind::Picture;
    pic.picture = {pictures[i], {s, 0, 0, s, cx - box->centre.x * s, cy + box->centre.y * s}, 1};
    list.items.push_back(pic);
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    std::string name = pictures[i].rfind("figure:", 0) == 0 ? pictures[i].substr(7) : pictures[i];
    text.text.font = "Slipaway Round";
    text.text.size = 18;
    text.text.text = name;
    float w = renderer.MeasureText(text.text.font, 18, name);
    // Half the measured width centres the name, 20 pixels into the 34-pixel strip below the cell.
    text.text.m = {1, 0, 0, 1, cx - w / 2, cy + cell / 2 + 20};
    list.items.push_back(text);
  }
  renderer.Draw(list);
  if (!renderer.WritePng(out)) {
    std::cerr << "cannot write " << out << "\n";
    return 1;
  }
  std::cout << out << ": " << pictures.size() - failed << " pictures\n";
  // The sheet is still written when some pictures fail; only the exit code tells.
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace slip

int main(int argc, char** argv) { return slip::Main(argc, argv); }
