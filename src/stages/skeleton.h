// What every stage script shares, written once: finding the frame, binding taps and drops,
// the blocking start, pick-ups, the boss's walks, the run-off, clear and out. A stage's own
// file holds only its situation and its sequences, in play order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/context.h"
#include "frame/ui_manager.h"

namespace slip {

// The "STAGE" sounds, by what they are.
enum class Se : int {
  Caught = 0,  // "found you"
  Hop = 1,     // a light hop, the run-off's start
  Dash = 2,    // dashing off
  Shock = 3,
  Place = 4,  // a thing put in place, a plain action
  Clunk = 5,  // a lid or box
  Disguise = 6,
  Dig = 7,
  Crash = 8,
  Swish = 9,  // cloth or paper
  Thud = 10,
  Clack = 11,  // locker or tools
  Slide = 12,  // door or window
  Spray = 13,
  Splash = 14,
  Jet = 15,
  Zap = 16,
  Zip = 17,
  Squirt = 18,
  Swing = 19,  // a rope or a leg
  Creak = 20,
  Knock = 21,
  Smoke = 22,
  Bell = 23,  // a desk bell
  Pop = 24,
  Cheers = 25,
  Snap = 26,
  Coin = 27,
  Piano = 28,
  Pour = 29,
  Pistol = 30,
  Knocked = 31,  // a bin or bucket knocked over
  Thought = 32,
  Smack = 33,
  Whoosh = 34,  // flying or rushing away
  VideoGame = 35,
  GameOver = 36,
  Yelp = 37,
  Shutter = 38,
  Puff = 39,
  Gust = 40,
  Switch = 41,
  ShopBell = 42,
  HeavyPanel = 43,
  Tear = 44,
  Landing = 45,
  Ladder = 46,
  Tumble = 47,
  RightAnswer = 48,
  WrongAnswer = 49,
  Basketball = 50,
  Robot = 51,
  Rocket = 52,
  Whack = 53,
  Splat = 54,
  Vacuum = 57,
  Key = 58,
  Scissors = 59,
  Violin = 60,
  BalloonPop = 61,
  DrumSolo = 62,
  Lighter = 63,
  Flare = 64,
  Snow = 65,
  Leaves = 66,
  Razor = 67,
  IceBreaks = 68,
  Dryer = 69,
  Throw = 70,
  Saw = 72,
  Fanfare = 73,
};

// The "RESULT" sounds.
enum class Jingle : int {
  ClearA = 0,
  ClearB = 1,
  Sting = 2,  // most outs, some clears: wry, not sad
  PunchLine = 3,
  KnockedOut = 4,
  Eerie = 5,
  Scandal = 6,
  Dread = 7,
  Soaring = 8,
  Stardom = 9,
  Flying = 10,
  MartialDrums = 11,
};

class StageScript : public Behaviour, public IStageManager {
 public:
  StageScript(Scene& scene, GameContext& ctx, int stageNo);
  // A scene without a stage number (the chains): it sends no progression event of its own and
  // has no idle hero; `framed` says whether the stage frame lies over it.
  struct Unnumbered {
    bool framed = true;
  };
  StageScript(Scene& scene, GameContext& ctx, Unnumbered kind);
  void Start() final;
  // Runs what waits for the item dialog to close; a stage that overrides it calls it first.
  void Update() override;
  bool Swipe(const std::optional<std::string>& dragObj, const std::string& dropObj) final;

  int thisStageNo;

 protected:
  // Work of the stage's own at the start, before the progression-start event.
  virtual void OnStart() {}
  // Sends the progression-start event now, as the script is made, rather than at the start.
  void AnnounceNow();

  Object Find(const std::string& name);
  // Several objects at once, for a stage that keeps them in a list ("balloon1", "balloon2", ...).
  std::vector<Object> FindAll(const std::vector<std::string>& names);
  // The object that a handler's argument names.
  Object Find(const Arg& arg) { return Find(arg.word); }
  void OnTap(const std::string& handler, std::function<void()> f);
  void OnTap(const std::string& handler, std::function<void(const Arg&)> f);
  template <class T>
  void OnTap(const std::string& handler, void (T::*f)()) {
    OnTap(handler, std::function<void()>([this, f] { (static_cast<T*>(this)->*f)(); }));
  }
  // A drop the stage accepts: the item is used up. `when` guards it; unmet, the item stays.
  void OnDrop(const std::string& item, const std::string& tag, std::function<void()> f,
              std::function<bool()> when = nullptr);
  // A drop on `tag` whatever the item, for a stage that looks only at the target.
  void OnDropAny(const std::string& tag, std::function<void()> f);
  template <class T>
  void OnDrop(const std::string& item, const std::string& tag, void (T::*f)(), std::function<bool()> when = nullptr) {
    OnDrop(item, tag, std::function<void()>([this, f] { (static_cast<T*>(this)->*f)(); }), std::move(when));
  }
  // A drop that acts and still answers false: the item stays in the bar for another go.
  void OnDropKeep(const std::string& item, const std::string& tag, std::function<void()> f);

  // How the stage names a dropped item before matching it against its drops: a stage whose
  // only item can't be anything else takes whatever is dropped for it.
  void SeeDropAs(std::function<std::string(const std::string&)> f) { seeDropAs_ = std::move(f); }

  // A text of the scene's own in the player's language (a chain's loading label, a stage's
  // notice); the Chinese and Korean texts bring their fonts, the others keep the scene's.
  void SetLabel(Object label, std::string_view key);
  // Puts a panel of the scene's own (made in "SafeArea") over the frame, which the scene file
  // lays over it: a notice that must stay up over the block panel, a chain's black.
  void OverFrame(Object panel);
  // Show the block panel, hide the arrows, and trade the idle pose for `pose`.
  void Block(Object pose);
  void Block();
  // The item leaves the scene and its dialog opens.
  void PickUp(Object item, const std::string& itemName);
  void Give(const std::string& itemName) { uiManager->OpenDialog(itemName); }
  // `f` runs on the first frame the item dialog is closed, so nothing happens while the player
  // still reads it and the item already lies in the bar. One waits at a time.
  void AfterDialog(std::function<void()> f) { afterDialog_ = std::move(f); }
  bool DialogShown();
  // Items that merge into one. Each part's pick-up gathers it (every part is picked up once);
  // once all are gathered and the item dialog has closed, the parts leave the bar, wherever
  // they lie, and the merged item's dialog opens, once.
  struct Recipe {
    std::vector<std::string> parts;
    std::string result;
    int gathered = 0;
    std::set<std::string> have;  // the parts handed out so far, by name
    // What leaves the bar, when parts share an item name ("bolt" from three places).
    std::vector<std::string> items;
  };
  void Gather(Recipe& r);
  // For parts handed out on every tap: the merge waits until each part was handed out at least
  // once, however often another was taken, then starts over.
  void Gather(Recipe& r, const std::string& part);
  // Hides every slot of the bar that holds one of `parts` and hands out `result`.
  void ItemlistReset(const std::vector<std::string>& parts, const std::string& result);
  static void Swap(Object from, Object to) {
    from.Hide();
    to.Show();
  }
  // Tweens `o` by `by` from wherever it stands now, so the scene sets the start.
  static void MoveBy(Object o, Vec2 by, Seconds time) {
    Vec2 at = o.Pos();
    o.MoveTo({at.x + by.x, at.y + by.y}, time);
  }
  static void ShowAndMoveBy(Object o, Vec2 by, Seconds time) { MoveBy(o.Show(), by, time); }
  void Sound(Se se) { Sound(static_cast<int>(se)); }
  void Sound(int stageSound) { ctx.audio().SoundSE("STAGE", stageSound); }
  // A jingle in the middle of a sequence, not as its ending.
  void Sound(Jingle j) { ctx.audio().SoundSE("RESULT", static_cast<int>(j)); }
  void Play(Sequence s) { scene.Start(std::move(s)); }
  // One panel of a sequence told as a strip: a sound, one picture traded for the next, a pause.
  struct Beat {
    std::optional<Se> sound;
    Object from, to;  // either may be left out
    Seconds hold;
  };
  // The beats in turn, then `then`.
  Sequence Strip(std::vector<Beat> beats, std::function<void()> then);
  void After(Seconds delay, std::function<void()> f) { scene.After(delay, std::move(f)); }
  void Log(const std::string& line) { ctx.rt.Log(line); }
  int StoredClear() const { return slip::StoredClear(ctx.rt); }

  // Raises "CLEAR" on a first clear (then `onFirst`, then the complete event), opens the clear
  // panel with picture `picture` and plays the jingle. A stage has one outcome: after a clear or
  // an out, further ones are ignored.
  // `instead`: a "STAGE" sound that a stage's clear plays in place of the jingle.
  void ClearWith(int picture, Jingle jingle, bool hideArrows, const std::function<void()>& onFirst = nullptr,
                 std::optional<Se> instead = std::nullopt);
  void OutWith(int picture, int jingle, bool sendEvent = true);

  // The boss's walk past, the hero's run-off, and the clear.
  struct Passing {
    Vec2 to;  // where the boss leaves
    Seconds walk = Seconds(3);
    Seconds wait = Seconds(3);
    Object pose;                   // the hero's pose during the walk, traded for buka2
    std::optional<Vec2> runTo;     // where buka2 runs off to, if he runs
    std::function<void()> during;  // what else happens as the boss walks
    std::function<void()> passed;  // what changes once he has gone, as the hero comes out
  };
  Sequence BossAway(Passing p, std::function<void()> clear);
  // The run-off alone: `pose` gives way to buka2, who hops, waits, and dashes to `to`; then `then`.
  Sequence RunOff(Object pose, Vec2 to, std::function<void()> then);
  // The boss's walk up to the hero and the catch.
  struct Catch {
    Vec2 to;
    Seconds walk = Seconds(2);
    Seconds wait = Seconds(2.5);
    Object catcher;  // boss2
    int picture = 1;
    Seconds hold = Seconds(1);  // from the catch to the out
  };
  Sequence BossStop(Catch c, std::function<void()> out);

  Scene& scene;
  GameContext& ctx;
  Object prefabs, blockPanel;
  UIManager* uiManager = nullptr;
  Object buka0, boss1;

 private:
  struct Drop {
    std::string item, tag;
    std::function<void()> f;
    std::function<bool()> when;
    bool keep = false;     // the item stays in the bar
    bool anyItem = false;  // whatever the item
  };
  bool numbered_ = true;
  bool announced_ = false;
  std::vector<Drop> drops_;
  std::function<std::string(const std::string&)> seeDropAs_;
  std::function<void()> afterDialog_;
  Object dialogPanel_;
};

// Stages 1 to 53: a fixed clear picture and the clear jingle "RESULT" 0.
class FormAStage : public StageScript {
 public:
  using StageScript::StageScript;

 protected:
  void Clear(int picture, Jingle jingle = Jingle::ClearA, const std::function<void()>& onFirst = nullptr) {
    ClearWith(picture, jingle, false, onFirst);
  }
  void Out(int picture, int jingle = 2) { OutWith(picture, jingle); }
  void Out(int picture, Jingle jingle) { OutWith(picture, static_cast<int>(jingle)); }
};

// Stages 55 to 99: the clear hides the arrows and plays "RESULT" 1; the boss's walks come
// from two fixed lanes.
class FormBStage : public StageScript {
 public:
  FormBStage(Scene& scene, GameContext& ctx, int stageNo) : StageScript(scene, ctx, stageNo) {
    boss2go = scene.Find("boss2go");  // a stage without the boss has none
  }

 protected:
  // A few stages clear to another jingle (`jingle`).
  void Clear(int picture) { Clear(picture, clearJingle); }
  void Clear(int picture, Jingle jingle) { ClearWith(picture, jingle, true, nullptr, clearSound); }
  // Stages 59 to 97 raise the block panel first (`block`).
  void Out(int picture, int jingle = 2, bool block = false);
  void Out(int picture, Jingle jingle, bool block = false) { Out(picture, static_cast<int>(jingle), block); }
  // Where the boss's walk starts and where it stops (or leaves), by the lane number the stages
  // pass: the catch 1 from -1220 to -370, 2 from -500 to 350; the walk past 1 from -1110 to 390,
  // 2 from -300 to 1200; any other number stays at 0.
  struct Lane {
    float from, to;
  };
  static Lane StopLane(int i) { return i == 1 ? Lane{-1220, -370} : i == 2 ? Lane{-500, 350} : Lane{0, 0}; }
  static Lane AwayLane(int i) { return i == 1 ? Lane{-1110, 390} : i == 2 ? Lane{-300, 1200} : Lane{0, 0}; }
  // `withCatch` sounds right after the catch's own sound, in the stages that add one.
  Sequence BossStopGO(int i, float yPos, int picture = 1, std::optional<Se> withCatch = std::nullopt) {
    return BossStopGO(StopLane(i), yPos, picture, withCatch);
  }
  // The catch on a lane of the stage's own.
  Sequence BossStopGO(Lane lane, float yPos, int picture = 1, std::optional<Se> withCatch = std::nullopt);
  // The first step of BossStopGO alone, for a stage whose boss does something else once he
  // stops: he walks in along lane i to where his stop pose stands. Returns the wait until he
  // is there: `co_await Wait(WalkUp(1, -200));`.
  Seconds WalkUp(int i, float yPos) { return WalkUp(StopLane(i), yPos); }
  Seconds WalkUp(Lane lane, float yPos);
  // `wait`: from the start of the walk to the clear; a stage with a longer gag after it waits more.
  Sequence BossAwayCL(int i, float yPos, int picture, Seconds wait = Seconds(3.5));
  Object boss2go;
  // A stage whose clear sounds a "STAGE" sound rather than the jingle.
  std::optional<Se> clearSound;
  // The jingle of the clears that name none, BossAwayCL's among them.
  Jingle clearJingle = Jingle::ClearB;
};

// The scenes of the two chains, stage 24's (the intro "Stage0", the cut-scene "Stage24", then
// "Stage24a" to "Stage24c") and stage 54's ("Stage54a", "Stage54b"): no stage number and no
// progression event, success loads the next scene, and an out sends no fail event. They come
// and go through their own black panel (`fadePanel`, whose `fadeRect` fades), which lies over
// the frame and swallows taps while shown. The first played scene of each chain opens behind a
// loading panel of its own, the others from black; in every one the one played walks in first.
class ChainStage : public StageScript {
 public:
  ChainStage(Scene& scene, GameContext& ctx, bool framed = true);

 protected:
  // Music changes only while the game is not muted.
  void Music(std::string_view name) {
    if (!ctx.audio().pause) ctx.audio().ChangeBGM(name);
  }
  void Load(std::string scene) { ctx.rt.LoadScene(std::move(scene)); }
  // The chain's music, then 2.5 s behind `panel` (labelled `label`), then 1 s more before
  // `walker` walks in and becomes `standing`.
  void OpenBehindLoading(Object panel, Object label, Object walker, Object standing);
  // From black (`FadeIn`) to `walker` walking in and becoming `standing`.
  void OpenFromBlack(Object walker, Object standing);
  // 1 s of black, 2 s of fading to clear, then the panel goes and `then` runs.
  Sequence FadeIn(std::function<void()> then);
  // After `before`, the panel rises and fades to black over 2 s; `hold` after it rose, `next`
  // loads. `as` runs as the panel rises.
  Sequence FadeOut(Seconds before, Seconds hold, std::string next, std::function<void()> as = nullptr);
  // `walker` runs in along his own height to x -500 and stands (`standing`); play begins.
  Sequence WalkIn(Object walker, Object standing);
  // Away once the danger has passed: a second after he came out, `runner` dashes along his own
  // height to `x` over `run`; `then` runs `wait` after the dash began.
  Sequence Dash(Object runner, float x, Seconds run, Seconds wait, std::function<void()> then);
  // Side to side, a dance of two fans: out to `right` facing right, back to `left` facing left,
  // `rounds` times, with a hop at each turn if `hops`; then `then`.
  Sequence Sway(Object dancer, Vec2 right, Vec2 left, int rounds, bool hops, std::function<void()> then);
  // The gorilla walks `to` and takes the second boss (`catcher`): out 12.
  Sequence GorillaCatch(Object gorilla, Vec2 to, Object catcher);
  // The out panel and, unmuted, the music "no" and `jingle`.
  void Out(int picture, Jingle jingle);

  Object fadePanel, fadeRect;

 private:
  // The block panel holds a second longer after the loading panel has gone; then the walk-in.
  Sequence LateWalkIn(Object walker, Object standing);
};

// Stage scripts announce themselves by class name, for the scene files that name them.
using StageFactory = std::function<std::unique_ptr<StageScript>(Scene&, GameContext&)>;
void RegisterStage(const std::string& name, StageFactory f);
void UnregisterStage(const std::string& name);
const std::map<std::string, StageFactory>& StageFactories();

#define SLIP_STAGE(Class)                                                                                             \
  namespace {                                                                                                         \
  const bool registered##Class =                                                                                      \
      (::slip::RegisterStage(#Class,                                                                                  \
                             [](::slip::Scene& s, ::slip::GameContext& c) { return std::make_unique<Class>(s, c); }), \
       true);                                                                                                         \
  }

}  // namespace slip
