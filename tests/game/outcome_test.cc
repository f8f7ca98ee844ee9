// A stage has one outcome, and the frame's rules around it.
#include <gtest/gtest.h>

#include <map>

#include "hosts/cairo/cairo_renderer.h"
#include "hosts/headless/replayer.h"
#include "stages/skeleton.h"
#include "test_device.h"

namespace slip {
namespace {

// A stage whose ends the test calls itself.
class Stage998Manager final : public FormAStage {
 public:
  // The constructor hands 98 to the base under whatever scene name a test loads the script.
  Stage998Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 98) {}
  void EndWell() { Clear(1); }
  void EndBadly() { Out(1); }
};

// The test's own stage, known to the game only while a test needs it.
struct TestStage {
  // Scene files pick this class by the registered name in their script entry. Each test declares
  // this guard before its games, so the registration outlives them and is gone again when the test
  // ends.
  TestStage() {
    RegisterStage("Stage998Manager", [](Scene& s, GameContext& c) { return std::make_unique<Stage998Manager>(s, c); });
  }
  ~TestStage() { UnregisterStage("Stage998Manager"); }
};

// The game holds pointers to the device and settings, and the trace callback holds this object's
// address. So the game is the last member, which destroys it first, and a started Played must stay
// where it is.
struct Played {
  OverlayDevice device;
  MemorySettingsStore settings;
  std::vector<std::string> trace;
  std::unique_ptr<Game> game;
  void Start(const std::string& scene) {
    HostServices hs;
    hs.device = &device;
    hs.settings = &settings;
    hs.trace = [this](std::string_view k, std::string_view t) {
      // Kind and text are joined by one space, so kind "clear" with text "1" is stored as "clear
      // 1". Count matches such lines whole, not by prefix.
      trace.push_back(std::string(k) + " " + std::string(t));
    };
    GameOptions o;
    o.firstScene = scene;
    game = std::make_unique<Game>(std::move(hs), std::move(o));
    game->Resize({720, 1280, {}});
  }
  void Run(double seconds) {
    // Time passes only here, in fixed steps of a sixtieth of a second: Run(1.5) makes about 90 of
    // them, without any real waiting.
    for (double t = 0; t < seconds; t += 1.0 / 60) game->Step(1.0 / 60);
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(trace.begin(), trace.end(), line)); }
};

TEST(Outcome, IsFinalOnceTheStageHasClearedOrFailed) {
  TestStage registered;
  for (bool clearFirst : {true, false}) {
    Played p;
    // The scene file exists only in the overlay, so it has to be in place before Start names it as
    // the first scene.
    p.device.extra["scenes/Stage98.toml"] = "script = \"Stage998Manager\"\nbackdrop = \"places/back-yard\"";
    p.Start("Stage98");
    p.Run(1.5);
    auto* stage = ActiveScene(*p.game)->FindBehaviour<Stage998Manager>();
    ASSERT_TRUE(stage);
    if (clearFirst) {
      // Both ends are called with no step between them, so the second arrives before the game has
      // had a frame to act on the first.
      stage->EndWell();
      stage->EndBadly();
    } else {
      stage->EndBadly();
      stage->EndWell();
    }
    p.Run(2);
    // The sum shows that there was one outcome but not which. The next two checks settle that:
    // clearing first must store CLEAR 98 and send no fail event, failing first the reverse.
    EXPECT_EQ(p.Count("clear 1") + p.Count("out 1"), 1);
    EXPECT_EQ(p.Count("store CLEAR 98"), clearFirst ? 1 : 0);
    EXPECT_EQ(p.Count("event fail Stage98"), clearFirst ? 0 : 1);
    EXPECT_EQ(p.Count("sound RESULT 0") + p.Count("sound RESULT 2"), 1);
  }
}

TEST(Frame, OffersNoSkipOnTheLastStage) {
  TestStage registered;
  // Both scenes run the same script with the same stage number, 98, so the differing answers for
  // Stage99 and Stage100 come from the scene name.
  for (auto [scene, skip] : {std::pair{"Stage99", true}, {"Stage100", false}}) {
    Played p;
    p.device.extra[std::string("scenes/") + scene + ".toml"] = "script = \"Stage998Manager\"";
    p.Start(scene);
    p.Run(1.5);
    Scene* s = ActiveScene(*p.game);
    ASSERT_TRUE(s);
    // The panel is opened directly, without going through a tap, and then its live tap spots are
    // searched for the skip handler.
    s->Find("MenuPanel").Show();
    bool offered = false;
    for (auto& spot : s->TapSpots()) offered = offered || spot.handler == "TapMenuSkip";
    EXPECT_EQ(offered, skip) << scene;
  }
}

TEST(Scenes, ThatAreBrokenOrUnknownAreNamedAndNeverCrash) {
  TestStage registered;
  struct Case {
    // A null file adds nothing to the overlay, which makes the scene unknown. The other cases
    // break one thing each: the script name, the art, the tap handler, and last the TOML itself,
    // with an array left open.
    const char* file;
    const char* says;
  } cases[] = {
      {nullptr, "unknown scene 'Stage997'"},
      {"script = \"Stage997Manager\"", "names the script Stage997Manager, which the game does not have"},
      {"script = \"Stage998Manager\"\nobjects = [ { name = \"x\", art = \"props/none\" } ]", "props/none"},
      {"script = \"Stage998Manager\"\nobjects = [ { name = \"x\", art = \"props/crack\", tap = \"TapNothing\" } ]",
       "TapNothing"},
      {"objects = [", "Stage997.toml:"},
  };
  for (auto& c : cases) {
    Played p;
    if (c.file) p.device.extra["scenes/Stage997.toml"] = c.file;
    p.Start("Stage997");
    p.Run(0.1);
    bool named = false;
    // The fragment must stand in a line that begins with "error ", so a mention of the same name
    // in another kind of trace line does not count.
    for (auto& l : p.trace) named = named || (l.rfind("error ", 0) == 0 && l.find(c.says) != std::string::npos);
    EXPECT_TRUE(named) << c.says;
  }
}

}  // namespace
}  // namespace slip
