// The engine rules that stages lean on: waits, tweens, the finger, drop targets, scene files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/scene.h"
#include "engine/scene_file.h"

namespace slip {
namespace {

constexpr double kFrame = 1.0 / 60;

// Steps whole frames until the time is covered, so the last one may overrun: 8 s at 0.11 s a frame
// is 73 steps, or 8.03 s. The 1e-9 keeps rounding in the running sum from adding one more step.
void RunFor(Scene& s, double seconds, double frame = kFrame) {
  for (double t = 0; t < seconds - 1e-9; t += frame) s.Step(frame);
}

struct Loaded {
  Scene scene{"Test"};
  std::string error;
  bool ok = false;
};

// A scene read from text, each picture a 100 x 100 box.
std::unique_ptr<Loaded> Load(const std::string& toml, const std::string& frame = "objects = []") {
  auto l = std::make_unique<Loaded>();
  SceneEnv env;
  // Only these two paths exist for the loader: the scene under test and the frame put around it,
  // which is empty unless a test passes its own.
  env.read = [&](std::string_view p) -> std::optional<std::string> {
    if (p == "scenes/Test.toml") return toml;
    if (p == "scenes/frame.toml") return frame;
    return std::nullopt;
  };
  // The name "missing" is reserved for the failure case; every other picture name gets the same
  // box.
  env.bounds = [](std::string_view pic, std::string& err) -> std::optional<Box> {
    if (pic == "missing") {
      err = "no such file";
      return std::nullopt;
    }
    return Box{{0, 0}, {100, 100}};
  };
  env.text = [](std::string_view k) -> std::optional<std::string> { return std::string(k); };
  l->ok = LoadSceneFile(l->scene, "Test", env, l->error).has_value();
  l->scene.SetScreen({720, 1280, {}});
  return l;
}

// The coroutine keeps both references across its waits, so the vector and the scene must outlive
// every resume.
Sequence Ticks(std::vector<double>& at, Scene& s, int n, double wait) {
  for (int i = 0; i < n; ++i) {
    co_await Wait(Seconds(wait));
    at.push_back(s.Time());
  }
}

TEST(Sequences, RunToTheFirstWaitAtOnceAndCarryRemaindersOver) {
  // The last two frame lengths do not divide 0.3 s. At 0.11 s a wait ends on the third frame, 0.03
  // s late; if that excess were dropped each time, twenty waits would take 6.6 s and miss the 6.11
  // s limit.
  for (double frame : {1.0 / 60, 1.0 / 24, 0.11}) {
    Scene s("Test");
    std::vector<double> at;
    bool started = false;
    // A coroutine lambda reaches its captures through the lambda object, so it is kept in a named
    // variable that lives through the run. Calling a temporary would leave the captures dangling
    // after the first wait.
    auto seq = [&]() -> Sequence {
      started = true;
      co_await Wait(Seconds(0.3));
      at.push_back(s.Time());
      for (int i = 0; i < 19; ++i) co_await Wait(Seconds(0.3));
      at.push_back(s.Time());
    };
    s.Start(seq());
    // Checked before any Step, so Start itself must have run the body up to its first wait.
    EXPECT_TRUE(started);
    RunFor(s, 8, frame);
    ASSERT_EQ(at.size(), 2u);
    // Twenty waits of 0.3 s take 6 s, to within one frame, at any frame rate.
    EXPECT_NEAR(at[1], 6.0, frame + 1e-6) << frame;
  }
}

TEST(Sequences, MayStartOthersWhileResumed) {
  Scene s("Test");
  std::vector<double> at;
  auto inner = [&]() -> Sequence {
    co_await Wait(Seconds(0.5));
    at.push_back(s.Time());
  };
  auto outer = [&]() -> Sequence {
    co_await Wait(Seconds(0.1));
    for (int i = 0; i < 40; ++i) s.Start(inner());  // more than the list had room for
    co_await Wait(Seconds(0.1));
  };
  s.Start(outer());
  // The inner sequences start at about 0.1 s and end at about 0.6 s, so one second is enough for
  // all forty to report.
  RunFor(s, 1);
  EXPECT_EQ(at.size(), 40u);
}

TEST(Sequences, DieWithTheirScene) {
  std::vector<double> at;
  {
    auto s = std::make_unique<Scene>("Test");
    // Ten waits of 0.5 s need 5 s, but the scene is gone after 1.2 s. Only the ticks near 0.5 s
    // and 1.0 s may be recorded. The vector is declared outside the block so it can be read after
    // the scene has died.
    s->Start(Ticks(at, *s, 10, 0.5));
    RunFor(*s, 1.2);
  }
  EXPECT_EQ(at.size(), 2u);
}

TEST(Tweens, EaseToTheirEndAndRunOnHiddenObjects) {
  Scene s("Test");
  Object o = s.Create("o", s.Root());
  o.Hide().MoveTo({100, 50}, Seconds(1), Ease::OutQuint);
  RunFor(s, 0.5);
  // OutQuint at half time gives 1 - 0.5^5 = 0.969, so x is about 97.
  EXPECT_GT(o.Pos().x, 90);  // ease-out: most of the way at half time
  RunFor(s, 0.6);
  EXPECT_FLOAT_EQ(o.Pos().x, 100);
  EXPECT_FLOAT_EQ(o.Pos().y, 50);
  // A second tween of the same property replaces the first.
  o.MoveXTo(0, Seconds(1));
  o.MoveXTo(-200, Seconds(0.5));
  // 0.6 s is past the end of the second tween but inside the first one's full second. Were the
  // first still running, it would pull x away from -200.
  RunFor(s, 0.6);
  EXPECT_FLOAT_EQ(o.Pos().x, -200);
}

// An idle screen is not drawn again: only what a player could see change asks for a frame.
TEST(Drawing, IsAskedForOnlyWhenSomethingVisibleChanged) {
  Scene s("Test");
  Object a = s.Create("a", s.Root());
  Object b = s.Create("b", s.Root());
  // Draw clears the changed mark, giving the checks below a clean start. A second of steps with
  // nothing in motion must not set it again.
  s.Draw();
  RunFor(s, 1);
  EXPECT_FALSE(s.Changed());
  a.SetPos({0, 0}).SetOpacity(1).SetRotation(0).Show();  // as it was
  EXPECT_FALSE(s.Changed());
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"moved", [&] { a.SetX(5); }},
      {"hidden", [&] { a.Hide(); }},
      {"faded", [&] { a.SetOpacity(0.5f); }},
      {"new picture", [&] { a.SetPicture("p"); }},
      {"drawn over the other", [&] { b.Reparent(s.Root(), 0); }},
      {"a tween running", [&] { RunFor(s, 0.1); }},
  };
  // Started before the loop but not stepped until the last case, so each earlier case sees only
  // its own change. Draw at the top of every round clears whatever the round before left.
  b.MoveTo({100, 0}, Seconds(1));
  for (auto& c : cases) {
    s.Draw();
    c.change();
    EXPECT_TRUE(s.Changed()) << c.what;
  }
}

TEST(Handles, ToRemovedObjectsOrEndedScenesAreHarmless) {
  Object kept;
  {
    Scene s("Test");
    kept = s.Create("o", s.Root());
    Object child = s.Create("c", kept);
    kept.Remove();
    EXPECT_FALSE(child.Valid());
    // Removing a parent takes its children with it. Calls on a dead handle do nothing but still
    // return a handle, so a chain written for a live object keeps working.
    child.Show().MoveTo({1, 1}, Seconds(1));
  }
  EXPECT_FALSE(kept.Valid());
  kept.Show().SetPos({3, 4}).MoveTo({1, 1}, Seconds(1));
  EXPECT_EQ(kept.Name(), "");
}

// Drives the scene as a player would. Points are given in scene units and converted with ToPixels,
// and each event gets a frame of its own, so two moves in a row are never folded into one frame.
struct Finger {
  Scene& s;
  void At(PointerKind k, Vec2 u) {
    Vec2 p = s.ToPixels(u);
    s.Pointer({k, p.x, p.y, 0});
    s.Step(kFrame);
  }
  void Tap(Vec2 u) {
    At(PointerKind::Press, u);
    At(PointerKind::Release, u);
  }
};

TEST(Taps, GoToTheTopmostTakerAndPassThroughDrawings) {
  auto l = Load(R"(objects = [
    { name = "under", art = "a", at = [0, 0], tap = "Under" },
    { name = "drawing", art = "a", at = [0, 0] },
    { name = "over", art = "a", at = [40, 0], tap = "Over", arg = "R" },
    { name = "panel", rect = [100, 100], at = [-300, 0], swallow = true },
    { name = "hidden", art = "a", at = [-300, 0], tap = "Hidden", hidden = true },
  ])");
  ASSERT_TRUE(l->ok) << l->error;
  Scene& s = l->scene;
  // Stage objects are children of Background. With it at x 0, their `at` values and the finger's
  // units agree.
  s.Find("Background").SetX(0);
  std::vector<std::string> taps;
  // h is captured by copy because the handlers run after this loop has ended. The object's arg is
  // appended to the name, so "over" reports OverR and "under", which has none, just Under.
  for (const char* h : {"Under", "Over", "Hidden"})
    s.Bind(h, [&, h](const Arg& a) { taps.push_back(std::string(h) + a.Show()); });
  Finger f{s};
  // The 100-wide boxes are centred on `at`: "under" spans x -50 to 50 and "over" -10 to 90. So -30
  // meets only "under" and the drawing, while 30 meets all three.
  f.Tap({-30, 0});   // the drawing lets it through
  f.Tap({30, 0});    // the later object is on top
  f.Tap({-300, 0});  // a panel swallows it; a hidden object takes none
  // A press that slides off before the release is no tap.
  f.At(PointerKind::Press, {-30, 0});
  f.At(PointerKind::Move, {-30, 300});
  f.At(PointerKind::Release, {-30, 300});
  EXPECT_EQ(taps, (std::vector<std::string>{"Under", "OverR"}));
}

TEST(Drags, PassTheTargetEnteredLastAndForgetHiddenOnes) {
  auto l = Load(R"(objects = [
    { name = "a", art = "a", at = [-200, 200], drop = "drop1" },
    { name = "b", art = "a", at = [200, 200], drop = "drop2" },
    { name = "slot", art = "a", at = [0, -400] },
  ])");
  ASSERT_TRUE(l->ok) << l->error;
  Scene& s = l->scene;
  s.Find("Background").SetX(0);
  std::vector<std::string> log;
  DragHandler h;
  h.enter = [&](const std::string& t) { log.push_back("+" + t); };
  h.leave = [&](const std::string& t) { log.push_back("-" + t); };
  h.release = [&] { log.push_back("release"); };
  h.cancel = [&] { log.push_back("cancel"); };
  s.SetDragHandler(s.Find("slot"), h);
  Finger f{s};
  f.At(PointerKind::Press, {0, -400});
  f.At(PointerKind::Move, {-200, 200});
  f.At(PointerKind::Move, {200, 200});
  f.At(PointerKind::Move, {-200, 200});
  s.Find("a").Hide();  // hidden under the finger: counts as left
  // No pointer event arrives here, so the step alone has to notice that the target under the
  // resting finger is gone. The release that follows then finds no target.
  s.Step(kFrame);
  f.At(PointerKind::Release, {-200, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"+drop1", "-drop1", "+drop2", "-drop2", "+drop1", "-drop1", "release"}));
}

// Overlapping targets: out of the one entered last, the finger is over the first again.
TEST(Drags, FallBackToATargetTheFingerIsStillOver) {
  auto l = Load(R"(objects = [
    { name = "bed", art = "a", at = [0, 200], drop = "drop1", area = [400, 100] },
    { name = "bean", art = "a", at = [150, 200], drop = "drop2", area = [60, 60] },
    { name = "slot", art = "a", at = [0, -400] },
  ])");
  ASSERT_TRUE(l->ok) << l->error;
  Scene& s = l->scene;
  s.Find("Background").SetX(0);
  std::vector<std::string> log;
  DragHandler h;
  h.enter = [&](const std::string& t) { log.push_back("+" + t); };
  h.leave = [&](const std::string& t) { log.push_back("-" + t); };
  s.SetDragHandler(s.Find("slot"), h);
  Finger f{s};
  // "bed" spans x -200 to 200 and "bean" 120 to 180, so -150 is over the bed only and 150 is over
  // both. Entering the bean does not log a leave for the bed, because the finger never left it;
  // coming back from the bean enters the bed a second time.
  f.At(PointerKind::Press, {0, -400});
  f.At(PointerKind::Move, {-150, 200});
  f.At(PointerKind::Move, {150, 200});
  f.At(PointerKind::Move, {-150, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"+drop1", "+drop2", "-drop2", "+drop1"}));
}

TEST(Drags, AreCancelledWhenAPanelRisesOverThem) {
  auto l = Load(R"(objects = [
    { name = "slot", art = "a", at = [0, -400] },
    { name = "panel", rect = "screen", swallow = true, hidden = true },
  ])");
  ASSERT_TRUE(l->ok) << l->error;
  Scene& s = l->scene;
  s.Find("Background").SetX(0);
  int cancels = 0, releases = 0;
  DragHandler h;
  h.cancel = [&] { ++cancels; };
  h.release = [&] { ++releases; };
  s.SetDragHandler(s.Find("slot"), h);
  Finger f{s};
  f.At(PointerKind::Press, {0, -400});
  f.At(PointerKind::Move, {0, 0});
  s.Find("panel").Show();
  // The finger is still when the panel appears, so the cancel has to come from the step. The later
  // release belongs to a drag that is already over and must not be reported.
  s.Step(kFrame);
  f.At(PointerKind::Release, {0, 0});
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(releases, 0);
}

TEST(SceneFiles, NameTheFileAndLineOfWhatIsWrong) {
  struct Case {
    const char* toml;
    const char* says;
  } cases[] = {
      {"objects = [\n  { name = \"a\", tapp = \"X\" },\n]", "Test.toml:2: unknown key 'tapp'"},
      {"objects = [\n  { name = \"a\", art = \"missing\" },\n]", "Test.toml:2: picture 'missing': no such file"},
      {"objects = [\n { name = \"a\" },\n { name = \"a\" },\n]", "Test.toml:3: a second object named 'a'"},
      {"objects = [\n { name = \"a\", shows = [\"nobody\"] },\n]", "no object 'nobody'"},
      {"objects = [\n { name = \"a\", in = \"later\" },\n]", "no object 'later'"},
      {"objects = [\n { name = \"a\" },\n { name = \"b\", in = \"a\", top = true },\n]",
       "Test.toml:3: an object on top"},
      {"scrip = 1", "Test.toml:1: unknown key 'scrip'"},
      {"objects = [ { name = ", "Test.toml:1:"},
  };
  for (const auto& c : cases) {
    auto l = Load(c.toml);
    EXPECT_FALSE(l->ok) << c.toml;
    // `says` need only be a part of the message. The unfinished text pins just the file and the
    // line.
    EXPECT_NE(l->error.find(c.says), std::string::npos) << l->error;
  }
}

TEST(SceneFiles, PutAnObjectOnTopOutsideTheStageAndItsFrame) {
  auto l = Load(R"(objects = [
    { name = "closing", top = true },
    { name = "exit", in = "closing", art = "a", tap = "TapExit" },
    { name = "prop", art = "a" },
  ])");
  ASSERT_TRUE(l->ok) << l->error;
  Scene& s = l->scene;
  EXPECT_EQ(s.Find("closing").Parent(), s.Root());
  EXPECT_EQ(s.Find("prop").Parent(), s.Find("Background"));
  s.Find("Canvas").Hide();
  s.Find("Background").Hide();
  // With both Canvas and Background hidden, "exit" can be shown only if its parent hangs directly
  // from the root.
  EXPECT_TRUE(s.Find("exit").ShownInTree());
  // drawn over the frame, which the loader puts in before the stage's objects
  auto root = s.Root().Children();
  // Gives the place among the root's children, where a higher index is drawn later and so lies on
  // top.
  auto at = [&](const char* n) { return std::find(root.begin(), root.end(), s.Find(n)) - root.begin(); };
  EXPECT_LT(at("Canvas"), at("closing"));
}

TEST(SceneFiles, LeavePicturesMarkedLaterUntilTheScriptAsks) {
  auto l = Load(R"(objects = [
    { name = "prop", art = "a" },
    { name = "closing", top = true, later = true },
    { name = "room", in = "closing", art = "b" },
    { name = "sign", in = "closing", art = "c", scale = 0, hidden = true },
  ])");
  ASSERT_TRUE(l->ok) << l->error;
  Scene& s = l->scene;
  // Cuts the scale to three characters, so 1.000000 reads 1.0 and can be compared as text.
  auto seen = [](const std::vector<PictureUse>& uses) {
    std::vector<std::string> out;
    for (auto& u : uses) out.push_back(u.picture + "@" + std::to_string(u.scale).substr(0, 3));
    return out;
  };
  // `later` on "closing" holds for the objects inside it: "b" and "c" wait, and only "a" is in
  // use.
  EXPECT_EQ(seen(s.PicturesInUse()), std::vector<std::string>{"a@1.0"});
  // the sign that grows from nothing is made ready at the size it grows to
  EXPECT_EQ(seen(s.LaterPictures()), (std::vector<std::string>{"b@1.0", "c@1.0"}));
  EXPECT_FALSE(s.TakeLaterWanted());
  s.ReadyLaterPictures();
  // The request is handed over once: taking it also clears it, so the second call finds nothing.
  EXPECT_TRUE(s.TakeLaterWanted());
  EXPECT_FALSE(s.TakeLaterWanted());
}

TEST(SceneFiles, ReportAHandlerThatNothingBinds) {
  auto l = Load("objects = [\n  { name = \"bench\", art = \"a\", tap = \"TapBench\" },\n]");
  ASSERT_TRUE(l->ok);
  // An unbound handler does not fail the load, because handlers are bound only after it. This
  // separate check is meant to run once binding is done.
  auto e = UnboundHandler(l->scene);
  ASSERT_TRUE(e);
  EXPECT_NE(e->find("TapBench"), std::string::npos);
  l->scene.Bind("TapBench", [](const Arg&) {});
  EXPECT_FALSE(UnboundHandler(l->scene));
}

}  // namespace
}  // namespace slip
