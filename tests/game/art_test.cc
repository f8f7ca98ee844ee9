// The figure rig and picture includes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "art/include.h"
#include "art/rig.h"
#include "engine/pictures.h"
#include "hosts/common/files.h"

namespace slip::art {
namespace {

// When ReadFile yields nothing, empty text goes on to Rig::Load, so the trouble shows there or in
// a later lookup rather than here.
std::string Read(const std::string& name) {
  return ReadFile(std::string(SLIP_ASSETS) + "/art/rig/" + name + ".toml").value_or("");
}

Rig TheRig() {
  std::string error;
  auto rig = Rig::Load({Read("cast"), Read("poses"), Read("faces"), Read("extras")}, error);
  EXPECT_TRUE(rig) << error;
  return *rig;
}

TEST(Rig, DrawsEveryCharacterInEveryPoseAndFaceAsWellFormedSvg) {
  Rig rig = TheRig();
  std::vector<std::string> extras = rig.ExtraNames();
  int n = 0;
  for (auto& who : rig.CharacterNames())
    for (auto& pose : rig.PoseNames())
      for (auto& face : rig.FaceNames()) {
        // The extras take turns across the figures instead of multiplying them: with three extras,
        // the fourth figure wears the first again. The modulo needs at least one extra name.
        std::string spec = who + " " + pose + " " + face + " " + extras[n++ % extras.size()];
        std::string error;
        auto svg = rig.Figure(spec, error);
        ASSERT_TRUE(svg) << spec << ": " << error;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(svg->c_str())) << spec;
        auto box = ViewBoxOf(*svg);
        ASSERT_TRUE(box) << spec;
        EXPECT_GT(box->size.y, 250) << spec;
      }
}

TEST(Rig, NamesTheWordItDoesNotKnow) {
  Rig rig = TheRig();
  // A spec reads character, pose, face, then extras, which may be left out. Each one here has a
  // single bad word, and the error must give both its kind and the word. The first entry spells
  // out std::pair to fix the element type for the bare braces after it.
  for (auto [spec, word] : {std::pair{"hero dance calm", "pose 'dance'"},
                            {"gorila stand calm", "character 'gorila'"},
                            {"hero stand glum", "face 'glum'"},
                            {"hero stand calm hat", "extra 'hat'"}}) {
    std::string error;
    EXPECT_FALSE(rig.Figure(spec, error));
    EXPECT_NE(error.find(word), std::string::npos) << error;
  }
}

// Each rig file brings names of its own; a name given twice would silently draw one stage's
// figure with another's pose. The game's files load together, and a repeat is an error.
TEST(Rig, RefusesANameGivenTwice) {
  std::vector<std::string> texts;
  for (auto& e : std::filesystem::directory_iterator(std::string(SLIP_ASSETS) + "/art/rig"))
    if (e.path().extension() == ".toml") texts.push_back(ReadFile(e.path()).value_or(""));
  std::string error;
  // The shipped files have to load together first; otherwise the refusal below could come from a
  // clash among them and not from the added text.
  EXPECT_TRUE(Rig::Load(texts, error)) << error;
  // This relies on one of the shipped files already defining lightstick24. If that extra is
  // renamed there, the added text repeats nothing and the test fails.
  texts.push_back("[extra.lightstick24]\non = \"hand-near\"\nsvg = \"<g/>\"\n");
  EXPECT_FALSE(Rig::Load(texts, error));
  EXPECT_NE(error.find("extra 'lightstick24' twice"), std::string::npos) << error;
}

// Element opacity costs the rasteriser a full-size layer per element; on a shape that only
// fills, fill-opacity draws the same picture without one. A scene of such shapes loads slowly.
TEST(Pictures, FadeAFillOnlyShapeByItsFill) {
  std::vector<std::string> offenders;
  for (auto& e : std::filesystem::recursive_directory_iterator(std::string(SLIP_ASSETS) + "/art")) {
    if (e.path().extension() != ".svg") continue;
    pugi::xml_document doc;
    if (!doc.load_file(e.path().c_str())) continue;  // the pictures' own test reads them whole
    // Walks the tree with the stroke setting inherited from above. It is passed by value, so a
    // stroke set on one element reaches its children but not its siblings: a path under a stroked
    // g is let off, unless it says stroke="none" itself.
    struct Walk {
      std::vector<std::string>& out;
      std::string file;
      void operator()(pugi::xml_node n, bool stroked) {
        if (auto st = n.attribute("stroke")) stroked = std::string(st.value()) != "none";
        std::string name = n.name();
        // Groups and includes are let off because their opacity fades several overlapping shapes
        // as one layer, which fading each fill would not reproduce.
        if (n.attribute("opacity") && !stroked && name != "g" && name != "svg" && name != "use")
          out.push_back(file + ": <" + name + " opacity=" + n.attribute("opacity").value() + ">");
        for (pugi::xml_node c : n.children()) (*this)(c, stroked);
      }
    } walk{offenders, e.path().filename().string()};
    walk(doc.document_element(), false);
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(offenders.empty()) << offenders.size() << " shapes, the first " << offenders.front();
}

TEST(Includes, ExpandNestedPicturesAndFiguresAndReportCyclesAndGaps) {
  Rig rig = TheRig();
  std::map<std::string, std::string> files = {
      {"props/a.svg", R"(<svg viewBox="0 0 10 10"><use href="props/b.svg" x="5"/><rect id="a"/></svg>)"},
      {"props/b.svg", R"(<svg viewBox="0 0 10 10"><circle id="b"/><use href="figure:hero stand calm"></use></svg>)"},
      {"props/loop.svg", R"(<svg><use xlink:href="props/loop2.svg"/></svg>)"},
      {"props/loop2.svg", R"(<svg><use href="props/loop.svg"/></svg>)"},
  };
  // Stands in for the asset folder: a path that is not in the map counts as a missing picture.
  auto read = [&](std::string_view p) -> std::optional<std::string> {
    auto it = files.find(std::string(p));
    return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  std::string error;
  // a.svg includes b.svg, which includes a figure, so one call has to expand two levels. The x="5"
  // on the include must come out as a translate.
  auto out = Expand(files["props/a.svg"], "props/a.svg", read, &rig, error);
  ASSERT_TRUE(out) << error;
  EXPECT_EQ(out->find("<use"), std::string::npos);
  EXPECT_NE(out->find("id=\"b\""), std::string::npos);
  EXPECT_NE(out->find("translate(5 0)"), std::string::npos);
  EXPECT_NE(out->find("#e5484d"), std::string::npos);  // the hero's tie
  EXPECT_FALSE(Expand(files["props/loop.svg"], "props/loop.svg", read, &rig, error));
  EXPECT_NE(error.find("again"), std::string::npos) << error;
  EXPECT_FALSE(Expand(R"(<svg><use href="props/none.svg"/></svg>)", "x", read, &rig, error));
  EXPECT_NE(error.find("props/none.svg"), std::string::npos) << error;
}

}  // namespace
}  // namespace slip::art
