/*
 * Runs what the stages have in common: looking up the frame, matching dropped items against rules,
 * combining items, ending a stage once, and playing timed scenes. A stage registers its rules and
 * recipes, and taps or drops then start sequences that finish in a clear or an out. The sequences
 * wait on timers while their moves run alongside, and pass control on through callbacks. Chain
 * stages add fades and walk-ins, and a table of factories by name makes the stages available.
 */
#include "stages/skeleton.h"

#include <algorithm>

namespace slip {

StageScript::StageScript(Scene& s, GameContext& c, int stageNo) : thisStageNo(stageNo), scene(s), ctx(c) {
  prefabs = scene.Find("Prefabs");
  uiManager = scene.FindBehaviour<UIManager>();
  if (!uiManager) ctx.rt.Error("scene " + scene.Name() + " has no stage frame");
  blockPanel = prefabs.Child("BlockPanel");
  buka0 = Find("buka0");
  boss1 = scene.Find("boss1");  // some stages have no walking boss
}

// For scenes that are no stage of their own: the number is 0 and no start event is sent. Without a
// frame, `prefabs`, `uiManager` and `blockPanel` are not looked up, so the methods that use them
// need a framed scene.
StageScript::StageScript(Scene& s, GameContext& c, Unnumbered kind)
    : thisStageNo(0), scene(s), ctx(c), numbered_(false) {
  if (!kind.framed) return;
  prefabs = scene.Find("Prefabs");
  uiManager = scene.FindBehaviour<UIManager>();
  if (!uiManager) ctx.rt.Error("scene " + scene.Name() + " has no stage frame");
  blockPanel = prefabs.Child("BlockPanel");
}

Object StageScript::Find(const std::string& name) {
  Object o = scene.Find(name);
  if (!o) ctx.rt.Error("scene " + scene.Name() + " has no object '" + name + "'");
  return o;
}

std::vector<Object> StageScript::FindAll(const std::vector<std::string>& names) {
  std::vector<Object> out;
  for (auto& n : names) out.push_back(Find(n));
  return out;
}

void StageScript::Start() {
  // Runs first so that a stage can call `AnnounceNow` from it; `announced_` then stops the event
  // from being sent a second time.
  OnStart();
  if (numbered_ && !announced_) ctx.hub.analytics.StartEvent("Stage" + std::to_string(thisStageNo));
}

void StageScript::AnnounceNow() {
  if (!numbered_ || announced_) return;
  announced_ = true;
  ctx.hub.analytics.StartEvent("Stage" + std::to_string(thisStageNo));
}

bool StageScript::DialogShown() {
  // Looked up on first use and kept for the later calls.
  if (!dialogPanel_) dialogPanel_ = Find("DialogPanel");
  return dialogPanel_.Shown();
}

void StageScript::Update() {
  if (!afterDialog_ || DialogShown()) return;
  // Taken out and emptied before the call, so that `f` can store a follow-up without it being
  // wiped afterwards, and so that it runs once.
  auto f = std::move(afterDialog_);
  afterDialog_ = nullptr;
  f();
}

void StageScript::OnTap(const std::string& handler, std::function<void()> f) {
  scene.Bind(handler, [f = std::move(f)](const Arg&) { f(); });
}

void StageScript::OnTap(const std::string& handler, std::function<void(const Arg&)> f) {
  scene.Bind(handler, std::move(f));
}

void StageScript::OnDrop(const std::string& item, const std::string& tag, std::function<void()> f,
                         std::function<bool()> when) {
  drops_.push_back({item, tag, std::move(f), std::move(when)});
}

void StageScript::OnDropAny(const std::string& tag, std::function<void()> f) {
  Drop d{"", tag, std::move(f), nullptr};
  d.anyItem = true;
  drops_.push_back(std::move(d));
}

void StageScript::OnDropKeep(const std::string& item, const std::string& tag, std::function<void()> f) {
  drops_.push_back({item, tag, std::move(f), nullptr, true});
}

// Runs the first rule, in order of registration, that fits both item and target. The result is
// true when a rule ran and is not marked `keep`; no item, no match and a refused condition all
// give false.
bool StageScript::Swipe(const std::optional<std::string>& dragObj, const std::string& dropObj) {
  if (!dragObj) return false;
  Log(*dragObj);
  // A stage may let one item pass for another; the log above still gets the real name.
  const std::string item = seeDropAs_ ? seeDropAs_(*dragObj) : *dragObj;
  for (auto& d : drops_) {
    if ((!d.anyItem && d.item != item) || d.tag != dropObj) continue;
    // A refusal ends the search: a later rule for the same item and target is not tried.
    if (d.when && !d.when()) return false;
    d.f();
    return !d.keep;
  }
  return false;
}

void StageScript::Block() {
  blockPanel.Show();
  uiManager->BtnsFalse();
}

void StageScript::Block(Object pose) {
  Block();
  Swap(buka0, pose);
}

void StageScript::OverFrame(Object panel) { panel.Reparent(panel.Parent()); }

void StageScript::SetLabel(Object label, std::string_view key) {
  const ResourcesManager& res = ctx.resources();
  label.SetText(res.Text(key));
  // Other languages leave the label with the font it already has.
  if (res.languageNo >= 2 && res.languageNo <= 4) label.SetFont(ResourcesManager::FontOf(res.languageNo));
}

void StageScript::PickUp(Object item, const std::string& itemName) {
  item.Remove();
  Give(itemName);
}

void StageScript::Gather(Recipe& r) {
  // Counts calls, not different parts: with three parts the first two calls return here and the
  // third goes on.
  if (++r.gathered < static_cast<int>(r.parts.size())) return;
  // `r` is captured by reference and used when the dialog has closed, so the recipe must live on
  // as a member or longer.
  AfterDialog([this, &r] {
    r.gathered = 0;
    ItemlistReset(r.parts, r.result);
  });
}

void StageScript::Gather(Recipe& r, const std::string& part) {
  // A set, so finding the same part twice does not complete the recipe early.
  r.have.insert(part);
  for (auto& p : r.parts)
    if (!r.have.count(p)) return;
  AfterDialog([this, &r] {
    r.have.clear();
    // `items` names what to take from the list where that differs from `parts`; left empty,
    // `parts` serves for both.
    ItemlistReset(r.items.empty() ? r.parts : r.items, r.result);
  });
}

void StageScript::ItemlistReset(const std::vector<std::string>& parts, const std::string& result) {
  for (int i = 1; i <= 5; ++i) {
    Object slot = uiManager->itemList.Child("Item" + std::to_string(i));
    DragItemCont* d = uiManager->Slot(i);
    // A hidden slot is passed over whatever name it holds, as is one with no name.
    if (!slot || !slot.Shown() || !d || !d->myName) continue;
    if (std::find(parts.begin(), parts.end(), *d->myName) != parts.end()) slot.Hide();
  }
  Give(result);
}

void StageScript::ClearWith(int picture, Jingle jingle, bool hideArrows, const std::function<void()>& onFirst,
                            std::optional<Se> instead) {
  // The first ending stands: a timer that fires after the stage has finished changes nothing.
  if (!uiManager || uiManager->Finished()) return;
  // The first-time callback and the event depend on `RaiseClear` returning true; the picture and
  // the sound come either way.
  if (RaiseClear(ctx.rt, thisStageNo)) {
    if (onFirst) onFirst();
    ctx.hub.analytics.CompleteEvent("Stage" + std::to_string(thisStageNo));
  }
  if (hideArrows) uiManager->BtnsFalse();
  uiManager->StageClear(picture);
  if (instead)
    Sound(*instead);
  else
    ctx.audio().SoundSE("RESULT", static_cast<int>(jingle));
}

void StageScript::OutWith(int picture, int jingle, bool sendEvent) {
  if (!uiManager || uiManager->Finished()) return;
  uiManager->StageOut(picture);
  ctx.audio().SoundSE("RESULT", jingle);
  if (sendEvent) ctx.hub.analytics.FailedEvent("Stage" + std::to_string(thisStageNo));
}

// The parameters are taken by value because a coroutine outlives the call that starts it;
// references could dangle after the first wait. `clear` runs exactly once, here or at the end of
// `RunOff`.
Sequence StageScript::BossAway(Passing p, std::function<void()> clear) {
  boss1.Show().MoveTo(p.to, p.walk);
  if (p.during) p.during();
  co_await Wait(p.wait);
  if (!p.runTo) {
    clear();
    co_return;
  }
  if (p.passed) p.passed();
  Play(RunOff(p.pose, *p.runTo, std::move(clear)));
}

Sequence StageScript::RunOff(Object pose, Vec2 to, std::function<void()> then) {
  Object buka2 = scene.Find("buka2");
  Swap(pose, buka2);
  Sound(Se::Hop);
  // `then` follows 2.5 seconds after the swap: 1.5 for the hop and 1 for the dash.
  co_await Wait(Seconds(1.5));
  Sound(Se::Dash);
  buka2.MoveTo(to, Seconds(1));
  co_await Wait(Seconds(1));
  then();
}

// Each beat plays its sound, swaps the pictures and holds; with no beats `then` runs at once.
Sequence StageScript::Strip(std::vector<Beat> beats, std::function<void()> then) {
  for (const Beat& b : beats) {
    if (b.sound) Sound(*b.sound);
    Swap(b.from, b.to);
    co_await Wait(b.hold);
  }
  then();
}

Sequence StageScript::BossStop(Catch c, std::function<void()> out) {
  boss1.MoveTo(c.to, c.walk);
  co_await Wait(c.wait);
  Swap(boss1, c.catcher);
  Sound(Se::Caught);
  co_await Wait(c.hold);
  out();
}

void FormBStage::Out(int picture, int jingle, bool block) {
  if (block) {
    blockPanel.Show();
    uiManager->BtnsFalse();
  }
  OutWith(picture, jingle);
}

Seconds FormBStage::WalkUp(Lane lane, float yPos) {
  uiManager->BtnsFalse();
  blockPanel.Show();
  boss1.Show().SetPos({lane.from, yPos});
  // Puts the catching figure at the end of the lane beforehand, so the later swap happens in
  // place.
  boss2go.SetPos({lane.to, yPos - 11});
  boss1.MoveTo({lane.to, yPos}, Seconds(1.4));
  // The walk takes 1.4 seconds; the caller has to wait the returned 1.9, which leaves half a
  // second of standing.
  return Seconds(1.9);
}

Sequence FormBStage::BossStopGO(Lane lane, float yPos, int picture, std::optional<Se> withCatch) {
  co_await Wait(WalkUp(lane, yPos));
  Swap(boss1, boss2go);
  Sound(Se::Caught);
  if (withCatch) Sound(*withCatch);
  co_await Wait(Seconds(1.9));
  Out(picture, 2);
}

Sequence FormBStage::BossAwayCL(int i, float yPos, int picture, Seconds wait) {
  Lane lane = AwayLane(i);
  uiManager->BtnsFalse();
  blockPanel.Show();
  boss1.Show().SetPos({lane.from, yPos});
  boss1.MoveTo({lane.to, yPos}, Seconds(3));
  // `wait` is separate from the 3 seconds of walking: a shorter one clears the stage while the
  // boss is still on his way.
  co_await Wait(wait);
  Clear(picture);
}

ChainStage::ChainStage(Scene& s, GameContext& c, bool framed) : StageScript(s, c, Unnumbered{framed}) {
  fadePanel = Find("fadePanel");
  fadeRect = Find("fadeRect");
  if (framed) OverFrame(fadePanel);
}

Sequence ChainStage::FadeIn(std::function<void()> then) {
  co_await Wait(Seconds(1));
  fadeRect.FadeTo(0, Seconds(2));
  co_await Wait(Seconds(2));
  // Hidden only when the fade is over, 3 seconds after the start.
  fadePanel.Hide();
  then();
}

Sequence ChainStage::FadeOut(Seconds before, Seconds hold, std::string next, std::function<void()> as) {
  co_await Wait(before);
  if (as) as();
  fadePanel.Show();
  fadeRect.FadeTo(1, Seconds(2));
  // `hold` counts from the start of the fade, so anything under 2 seconds loads the next scene
  // before the fade is complete.
  co_await Wait(hold);
  Load(next);
}

void ChainStage::OpenBehindLoading(Object panel, Object label, Object walker, Object standing) {
  Music("st24");
  SetLabel(label, "chain_loading");
  panel.Show();
  After(Seconds(2.5), [this, panel, walker, standing]() mutable {
    panel.Hide();
    Play(LateWalkIn(walker, standing));
  });
  ctx.audio().SoundSE("SYSTEM", 2);
}

Sequence ChainStage::LateWalkIn(Object walker, Object standing) {
  // Up during the extra second as well; `WalkIn` shows it again and takes it down at the end.
  blockPanel.Show();
  co_await Wait(Seconds(1));
  Play(WalkIn(walker, standing));
}

void ChainStage::OpenFromBlack(Object walker, Object standing) {
  fadePanel.Show();
  Play(FadeIn([this, walker, standing] { Play(WalkIn(walker, standing)); }));
}

Sequence ChainStage::WalkIn(Object walker, Object standing) {
  blockPanel.Show();
  ctx.audio().SoundSE("SYSTEM", 2);
  walker.MoveXTo(-500, Seconds(1));
  co_await Wait(Seconds(1.5));
  Swap(walker, standing);
  // Comes last, so the panel stays until the standing figure has replaced the walker.
  blockPanel.Hide();
}

Sequence ChainStage::Dash(Object runner, float x, Seconds run, Seconds wait, std::function<void()> then) {
  co_await Wait(Seconds(1));
  ctx.audio().SoundSE("SYSTEM", 2);
  runner.MoveXTo(x, run);
  // Counted from the start of the run, so it must be at least `run` for the runner to arrive
  // before `then`.
  co_await Wait(wait);
  then();
}

// A round takes 0.8 seconds, so five take 4. The scale is set outright to -1 or 1 in x, which
// drops any other size the dancer had.
Sequence ChainStage::Sway(Object dancer, Vec2 right, Vec2 left, int rounds, bool hops, std::function<void()> then) {
  for (int i = 0; i < rounds; ++i) {
    dancer.MoveTo(right, Seconds(0.3));
    co_await Wait(Seconds(0.3));
    dancer.SetScale({-1, 1});
    co_await Wait(Seconds(0.1));
    if (hops) Sound(Se::Hop);
    dancer.MoveTo(left, Seconds(0.3));
    co_await Wait(Seconds(0.3));
    dancer.SetScale({1, 1});
    co_await Wait(Seconds(0.1));
    if (hops) Sound(Se::Hop);
  }
  if (then) then();
}

Sequence ChainStage::GorillaCatch(Object gorilla, Vec2 to, Object catcher) {
  Block();
  gorilla.Show().MoveTo(to, Seconds(2));
  co_await Wait(Seconds(2.5));
  Swap(gorilla, catcher);
  Sound(Se::Shock);
  co_await Wait(Seconds(0.5));
  Out(12, Jingle::Dread);
}

void ChainStage::Out(int picture, Jingle jingle) {
  // Like `OutWith`, ignored after the end, but it sends no event and changes the music before the
  // jingle.
  if (!uiManager || uiManager->Finished()) return;
  uiManager->StageOut(picture);
  Music("no");
  Sound(jingle);
}

namespace {
std::map<std::string, StageFactory>& Registry() {
  // Created on first use, so a registration made during static initialisation finds it ready.
  static std::map<std::string, StageFactory> r;
  return r;
}
}  // namespace

// Registering a name again replaces its factory, and `UnregisterStage` ignores an unknown name.
void RegisterStage(const std::string& name, StageFactory f) { Registry()[name] = std::move(f); }
void UnregisterStage(const std::string& name) { Registry().erase(name); }
const std::map<std::string, StageFactory>& StageFactories() { return Registry(); }

}  // namespace slip
