// Every text in every language: present, drawable with its language's font, and inside its box.
#include <gtest/gtest.h>

#include <toml++/toml.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/resources.h"
#include "engine/host_defaults.h"
#include "engine/scene_file.h"
#include "frame/hint_manager.h"
#include "game/game.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/common/files.h"
#include "test_device.h"

namespace slip {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Texts(const std::string& lang, const std::string& file) {
  std::map<std::string, std::string> out;
  auto text = ReadFile(fs::path(SLIP_ASSETS) / "text" / lang / (file + ".toml"));
  if (!text) return out;
  for (auto& [k, v] : toml::parse(*text)) out[std::string(k.str())] = v.value<std::string>().value_or("");
  return out;
}

class NoPictures final : public PictureSource {
 public:
  std::optional<std::string> Svg(std::string_view, std::string& e) override {
    e = "none";
    return std::nullopt;
  }
};

// The frame as a stage shows it in language `l`, laid out with the real fonts; `text` gives its
// texts by key.
bool LoadFrame(Scene& scene, CairoRenderer& r, int l, std::function<std::optional<std::string>(std::string_view)> text,
               std::string& error) {
  scene.SetScreen({720, 1280, {}});
  scene.SetLineBreakRules(ResourcesManager::FolderOf(l));
  std::string font = ResourcesManager::FontOf(l);
  scene.SetFontFor([font](std::string_view f) { return f == "ui" ? font : std::string(f); });
  scene.SetMeasure([&r](std::string_view f, float s, std::string_view t) { return r.MeasureText(f, s, t); });
  SceneEnv env;
  env.read = [](std::string_view p) -> std::optional<std::string> {
    if (p == "scenes/Stage1.toml") return std::string("script = \"Stage1Manager\"");
    return ReadFile(fs::path(SLIP_ASSETS) / p);
  };
  env.bounds = [](std::string_view, std::string&) { return std::optional<Box>(Box{{0, 0}, {100, 100}}); };
  env.text = std::move(text);
  return LoadSceneFile(scene, "Stage1", env, error).has_value();
}

TEST(Texts, EveryLanguageHasEveryKeyOfEveryOther) {
  std::set<std::string> all;
  for (int l = 0; l < ResourcesManager::kLanguages; ++l)
    for (auto& [k, v] : Texts(ResourcesManager::FolderOf(l), "frame")) all.insert(k);
  ASSERT_GT(all.size(), 20u);
  for (int l = 0; l < ResourcesManager::kLanguages; ++l) {
    auto t = Texts(ResourcesManager::FolderOf(l), "frame");
    for (auto& k : all) EXPECT_TRUE(t.count(k) && !t[k].empty()) << ResourcesManager::FolderOf(l) << ": " << k;
  }
}

TEST(Texts, EveryCharacterHasAGlyphInItsLanguagesFont) {
  NoPictures none;
  CairoRenderer r(none, SLIP_ASSETS);
  for (int l = 0; l < ResourcesManager::kLanguages; ++l)
    for (auto& [k, v] : Texts(ResourcesManager::FolderOf(l), "frame"))
      EXPECT_TRUE(r.HasGlyphs(ResourcesManager::FontOf(l), v))
          << ResourcesManager::FolderOf(l) << " " << k << ": " << v;
  EXPECT_FALSE(r.HasGlyphs(ResourcesManager::FontOf(1), "\xF0\x9F\x98\x80"));  // an emoji is in no font
}

// The hints are shown in the hint panel's font too: a line written after the font subsets were
// last cut shows empty boxes until they are cut again.
TEST(Texts, EveryHintHasAGlyphInItsLanguagesFont) {
  NoPictures none;
  CairoRenderer r(none, SLIP_ASSETS);
  const std::string separator = "\xEF\xBC\x9B";  // the full-width semicolon between hint and answer
  for (int l = 0; l < ResourcesManager::kLanguages; ++l) {
    auto text = ReadFile(fs::path(SLIP_ASSETS) / "text" / ResourcesManager::FolderOf(l) / "hints.txt");
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
      for (size_t at; (at = line.find(separator)) != std::string::npos;) line.replace(at, separator.size(), " ");
      EXPECT_TRUE(r.HasGlyphs(ResourcesManager::FontOf(l), line))
          << ResourcesManager::FolderOf(l) << " hints line " << n << ": " << line;
    }
  }
}

// Lays out the frame in each language with the real fonts and checks every text against its box.
TEST(Texts, FitTheirBoxesInTheFrame) {
  NoPictures none;
  CairoRenderer r(none, SLIP_ASSETS);
  for (int l = 0; l < ResourcesManager::kLanguages; ++l) {
    auto texts = Texts(ResourcesManager::FolderOf(l), "frame");
    // The longest texts that a box may show at run time.
    std::string longest;
    for (int k = 1; k <= 5; ++k) {
      std::string t = texts["tutorial" + std::to_string(k)];
      if (t.size() > longest.size()) longest = t;
    }
    Scene scene("Stage1");
    auto text = [&](std::string_view k) -> std::optional<std::string> {
      auto it = texts.find(std::string(k));
      return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    std::string error;
    ASSERT_TRUE(LoadFrame(scene, r, l, text, error)) << error;
    scene.Find("naviText").SetText(longest);
    scene.Find("inStageNo").SetText(texts["stage_prefix"] + "100");
    scene.Find("loadStageNo").SetText(texts["chain_loading"]);
    std::vector<Object> stack{scene.Root()};
    while (!stack.empty()) {
      Object o = stack.back();
      stack.pop_back();
      for (auto& c : o.Children()) stack.push_back(c);
      const auto* a = scene.AuthoringOf(o);
      if (!a || !a->isText || a->style.box.x <= 0 || o.Text().empty()) continue;
      auto lines = scene.LinesOf(o);
      std::string font = ResourcesManager::FontOf(l);
      if (a->style.font != "ui") font = a->style.font;
      for (auto& line : lines)
        EXPECT_LE(r.MeasureText(font, a->style.size, line), a->style.box.x + 0.5f)
            << ResourcesManager::FolderOf(l) << " " << o.Name() << ": " << line;
      EXPECT_LE(lines.size() * a->style.size * 1.28f, a->style.box.y + 0.5f)
          << ResourcesManager::FolderOf(l) << " " << o.Name() << " needs " << lines.size() << " lines: " << o.Text();
    }
  }
}

// The last stage sets its three promotion texts by language: the Chinese and Korean fonts with
// their own size of the panel's text, two smaller sizes in English, the scene's own in Japanese.
// Whatever it sets must still fit its box.
TEST(Texts, OfTheLastStageFollowTheLanguageAndFitTheirBoxes) {
  NoPictures none;
  CairoRenderer r(none, SLIP_ASSETS);
  struct Want {
    const char* lang;
    bool ownFont;
    float serif, review, apps;
  } wants[] = {
      {"ja", false, 56, 44, 44},     {"en", false, 50, 45, 44}, {"zh-Hans", true, 56, 44, 45},
      {"zh-Hant", true, 56, 44, 45}, {"ko", true, 56, 44, 40},
  };
  for (const Want& w : wants) {
    OverlayDevice device;
    MemorySettingsStore settings;
    HostServices hs;
    hs.device = &device;
    hs.settings = &settings;
    GameOptions o;
    o.language = w.lang;
    o.firstScene = "Stage100";
    Game game(std::move(hs), std::move(o));
    game.Resize({720, 1280, {}});
    game.Step(1.0 / 60);
    Scene* s = ActiveScene(game);
    ASSERT_TRUE(s) << w.lang;
    const int l = ResourcesManager::LanguageNoOf(w.lang);
    auto texts = Texts(w.lang, "shell");
    s->SetMeasure([&](std::string_view f, float size, std::string_view t) { return r.MeasureText(f, size, t); });
    struct Seen {
      const char* name;
      const char* key;
      float size;
    } seen[] = {{"serifText", "apps_suggest", w.serif},
                {"reviewText", "review_suggest", w.review},
                {"appsText", "apps_suggest", w.apps}};
    for (const Seen& e : seen) {
      Object t = s->Find(e.name);
      EXPECT_EQ(t.Text(), texts[e.key]) << w.lang << " " << e.name;
      EXPECT_EQ(t.Style().font, w.ownFont ? ResourcesManager::FontOf(l) : std::string("ui")) << w.lang << " " << e.name;
      EXPECT_EQ(t.Style().size, e.size) << w.lang << " " << e.name;
      const std::string font = ResourcesManager::FontOf(l);
      auto lines = s->LinesOf(t);
      for (auto& line : lines)
        EXPECT_LE(r.MeasureText(font, e.size, line), t.Style().box.x + 0.5f) << w.lang << " " << e.name << ": " << line;
      EXPECT_LE(lines.size() * e.size * 1.28f, t.Style().box.y + 0.5f) << w.lang << " " << e.name;
    }
  }
}

// Every hint and answer of every language in the hint panel, fitted as the panel fits them: each
// line inside the box's width, all of them inside its height, at no less than the floor size.
TEST(Texts, EveryHintAndAnswerFitsThePanel) {
  NoPictures none;
  CairoRenderer r(none, SLIP_ASSETS);
  for (int l = 0; l < ResourcesManager::kLanguages; ++l) {
    const char* lang = ResourcesManager::FolderOf(l);
    auto file = ReadFile(fs::path(SLIP_ASSETS) / "text" / lang / "hints.txt");
    ASSERT_TRUE(file) << lang;
    auto db = ParseHints(*file);
    Scene scene("Stage1");
    const std::string font = ResourcesManager::FontOf(l);
    std::string error;
    ASSERT_TRUE(LoadFrame(
        scene, r, l, [](std::string_view) { return std::optional<std::string>("x"); }, error))
        << error;
    Object boxes[] = {scene.Find("hintText"), scene.Find("answerText")};
    const float sizes[] = {boxes[0].Style().size, boxes[1].Style().size};
    for (size_t line = 1; line < db.size(); ++line)
      for (size_t f = 0; f < db[line].size(); ++f) {
        const std::string& text = db[line][f];
        if (text.empty()) continue;
        int which = f == 0 ? 0 : 1;
        Object o = boxes[which];
        float size = FitTextToBox(scene, o, text, sizes[which]);
        for (auto& row : scene.LinesOf(o))
          EXPECT_LE(r.MeasureText(font, size, row), o.Style().box.x + 0.5f) << lang << " line " << line << ": " << row;
        EXPECT_LE(scene.LinesOf(o).size() * size * 1.28f, o.Style().box.y + 0.5f)
            << lang << " line " << line << " field " << f << " needs " << scene.LinesOf(o).size() << " lines at "
            << size << ": " << text;
      }
  }
}

}  // namespace
}  // namespace slip
