/*
 * Turns one line of text into an action on the game and answers "ok" or "fail" with a reason. Run
 * splits the line, Command picks the action, and a ReplayFailure thrown at some depth ends it and
 * becomes the answer. Taps and drags ask reach where a finger could go, then send pointer events
 * with stepped frames between them, since game time moves only through Frames. Trace lines and
 * answers gather in printed_, which the expectations read and use up. Need guards the commands
 * that require a running scene.
 */
#include "hosts/headless/replayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "frame/ui_manager.h"
#include "hosts/headless/reach.h"
#include "services/hub.h"

namespace slip {
namespace {

// A command that a finger could not carry out, or an expectation that failed.
struct ReplayFailure {
  std::string why;
};

}  // namespace

bool Replayer::Run(const std::string& line) {
  // The raw line is kept because splitting loses its spacing, and expectations match the text as
  // it was written.
  line_ = line;
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  // A blank line succeeds silently, without an "ok".
  if (w.empty()) return true;
  try {
    Command(w);
    out_ << "ok" << std::endl;
    return true;
  } catch (const ReplayFailure& f) {
    out_ << "fail " << f.why << std::endl;
    return false;
  }
}

Scene* Replayer::Active() { return game_ ? ActiveScene(*game_) : nullptr; }

bool Replayer::CanTap(const std::string& handler) {
  // Checked first because Spots and OverlaySpots go through Need, which throws; a caller outside
  // Run has nothing that turns the throw into an answer.
  if (!Active()) return false;
  for (bool other : {false, true})
    for (auto& s : Spots(other))
      if (s.handler == handler) return true;
  for (auto& s : OverlaySpots())
    if (s.handler == handler) return true;
  return false;
}

void Replayer::Command(const std::vector<std::string>& w) {
  const std::string& c = w[0];
  auto arg = [&](size_t i) -> const std::string& {
    if (i >= w.size()) throw ReplayFailure{c + " wants more words"};
    return w[i];
  };
  // A missing word also lands in the catch, where arg(i) throws again, so the reason given is
  // still "wants more words".
  auto number = [&](size_t i) {
    try {
      return std::stod(arg(i));
    } catch (...) {
      throw ReplayFailure{"'" + arg(i) + "' is not a number"};
    }
  };
  // What the inner command did before it failed stays done: a drag that finds no target, for
  // example, has already panned to the other view.
  if (c == "cannot") {
    // The rest of the line must fail: a finger could not do it.
    std::vector<std::string> rest(w.begin() + 1, w.end());
    if (rest.empty()) throw ReplayFailure{"cannot what?"};
    try {
      Command(rest);
    } catch (const ReplayFailure&) {
      return;
    }
    throw ReplayFailure{"it could: " + line_.substr(line_.find(rest[0]))};
  } else if (c == "store") {
    settings_.SetInt(arg(1), static_cast<std::int64_t>(number(2)));
  } else if (c == "boot" || c == "scene") {
    Start(c == "boot" ? "" : arg(1));
  } else if (c == "wait") {
    // Rounds to whole frames: "wait 0.5" steps 30, and "wait 0.01" is 0.6 of a frame and steps
    // one.
    Frames(static_cast<int>(std::lround(number(1) / kReplayFrame)));
  } else if (c == "settle") {
    Settle();
  } else if (c == "tap") {
    Tap(arg(1), w.size() > 2 ? std::optional<std::string>(w[2]) : std::nullopt);
  } else if (c == "drag") {
    Drag(arg(1), arg(2));
  } else if (c == "pan") {
    Pan(arg(1));
  } else if (c == "actions") {
    Actions();
  } else if (c == "look") {
    auto said = reach::Look(Need(), arg(1));
    if (!said) throw ReplayFailure{"no object " + arg(1)};
    out_ << *said << "\n";
    printed_.push_back(*said);
  } else if (c == "volume") {
    // "volume V": the music's volume as the host was last told it.
    std::string said = "volume " + reach::Num(audio_.volume);
    out_ << said << "\n";
    printed_.push_back(said);
  } else if (c == "press" || c == "move" || c == "release") {
    PointerKind k = c == "press" ? PointerKind::Press : c == "move" ? PointerKind::Move : PointerKind::Release;
    // Called for its throw alone, so that game_ is not null on the next line.
    Need();
    game_->Pointer({k, static_cast<float>(number(1)), static_cast<float>(number(2)), 0});
    Frames(1);
  } else if (c == "network") {
    device_.online = arg(1) == "on";
  } else if (c == "pause" || c == "resume") {
    Need();
    game_->Pause(c == "pause");
    paused_ = c == "pause";
  } else if (c == "expect" || c == "expect-not") {
    // Expectations read the lines in order: each one starts after the line that the last
    // expectation matched.
    std::string want = line_.substr(line_.find(c) + c.size() + 1);
    auto hit = std::find_if(printed_.begin(), printed_.end(),
                            [&](const std::string& l) { return l.find(want) != std::string::npos; });
    if (c == "expect") {
      if (hit == printed_.end()) throw ReplayFailure{"no line says '" + want + "'"};
      // Drops the match and all before it: with a, b, c printed, expecting b leaves only c. An
      // expect-not removes nothing, so it looks at whatever was printed since the last match.
      printed_.erase(printed_.begin(), hit + 1);
    } else if (hit != printed_.end()) {
      throw ReplayFailure{"a line says '" + want + "': " + *hit};
    }
  } else if (c == "shot") {
    Shot(arg(1));
  } else {
    throw ReplayFailure{"unknown command " + c};
  }
}

void Replayer::Start(const std::string& scene) {
  // The old game goes before the new one is built, since both use the same renderer, settings,
  // audio and device. The settings, printed_ and the clock carry over, so a "store" given before
  // "boot" reaches the new game.
  game_.reset();
  audio_.volume = 1;  // a new game's music starts whole
  HostServices hs;
  hs.renderer = renderer_;
  hs.pictures = &pictures_;
  hs.settings = &settings_;
  hs.audio = &audio_;
  hs.device = &device_;
  // A "log" line goes to onTrace only. Others are printed with the clock but kept without it, so
  // "3.25 scene Stage4" is remembered as "scene Stage4".
  hs.trace = [this](std::string_view kind, std::string_view text) {
    if (onTrace) onTrace(std::string(kind) + " " + std::string(text));
    if (kind == "log") return;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.2f", clock_);
    out_ << clock << " " << kind << " " << text << "\n";
    printed_.push_back(std::string(kind) + " " + std::string(text));
  };
  GameOptions opt;
  opt.language = language_;
  opt.firstScene = scene;
  opt.development = development;
  opt.dataFolder = dataDir;
  game_ = std::make_unique<Game>(std::move(hs), std::move(opt));
  game_->Resize(screen_);
}

// The reference is good only while that scene is current, so code that steps frames calls this
// again afterwards.
Scene& Replayer::Need() {
  if (!game_) throw ReplayFailure{"the game has not started: boot or scene first"};
  Scene* s = ActiveScene(*game_);
  if (!s) throw ReplayFailure{"no scene is on screen"};
  return *s;
}

// While paused the clock still advances, but the game is stepped by zero seconds.
void Replayer::Frames(int n) {
  if (!game_) throw ReplayFailure{"the game has not started: boot or scene first"};
  for (int i = 0; i < n; ++i) {
    clock_ += kReplayFrame;
    game_->Step(paused_ ? 0 : kReplayFrame);
  }
  out_.flush();
}

void Replayer::Settle() {
  // After frames have run, this pointer is only compared, not followed, as the scene may be gone.
  // The name is compared too, because a new scene could sit at the same address.
  Scene* start = &Need();
  std::string name = start->Name();
  // One frame runs before the first check, so that what the last input set off can begin.
  Frames(1);
  // 60 * 60 frames are 60 simulated seconds.
  for (int i = 0; i < 60 * 60; ++i) {
    Scene& s = Need();
    if (s.Name() != name || &s != start) return;
    if (reach::Settled(*game_, s)) return;
    Frames(1);
  }
  throw ReplayFailure{"still busy after 60 s"};
}

// Sends the event without stepping; callers run a frame after it. The conversion to pixels is made
// afresh each time, from the scene as it then is.
void Replayer::Finger(PointerKind k, Vec2 units) {
  Vec2 p = Need().ToPixels(units);
  game_->Pointer({k, p.x, p.y, 0});
}

std::vector<TapSpot> Replayer::OverlaySpots() {
  Need();
  return reach::OverlaySpots(*game_);
}
std::vector<TapSpot> Replayer::Spots(bool other) { return reach::Spots(*game_, Need(), other); }
void Replayer::TapAt(Vec2 p) {
  Finger(PointerKind::Press, p);
  Frames(1);
  Finger(PointerKind::Release, p);
  Frames(1);
}

// The overlay is tried first, then the view on screen, and the other view last, since reaching it
// costs a pan.
void Replayer::Tap(const std::string& h, const std::optional<std::string>& a) {
  for (auto& s : OverlaySpots())
    if (reach::Matches(s, h, a)) return TapAt(s.screen);
  for (auto& s : Spots(false))
    if (reach::Matches(s, h, a)) return TapAt(s.screen);
  for (auto& s : Spots(true))
    if (reach::Matches(s, h, a)) {
      PanOther();
      // The spots are asked for again because s.screen was worked out before the pan.
      for (auto& t : Spots(false))
        if (reach::Matches(t, h, a)) return TapAt(t.screen);
    }
  throw ReplayFailure{"nothing bound to " + h + (a ? " " + *a : "") + " can be tapped"};
}

void Replayer::PanOther() {
  Scene& s = Need();
  auto arrow = reach::OtherViewArrow(s);
  if (!arrow) throw ReplayFailure{std::string("the arrow (") + reach::OtherViewHandler(s) + ") cannot be tapped"};
  // The arrow is an ordinary tap, and settling lets the pan finish before positions are read.
  TapAt(*arrow);
  Settle();
}

void Replayer::Pan(const std::string& side) {
  if (side != "left" && side != "right") throw ReplayFailure{"pan left or pan right"};
  // If the wanted side already shows, this pans away first, so the command ends with a pan to that
  // side: "pan left" on the left view pans twice, on the right view once.
  if ((side == "left") == reach::ShowingLeft(Need())) PanOther();
  PanOther();
}

void Replayer::Drag(const std::string& item, const std::string& tag) {
  // Tested before looking for the target, so a missing item fails without panning.
  if (!reach::SlotOf(Need(), item))
    throw ReplayFailure{"no slot of the item bar holds " + item + " where a finger reaches it"};
  auto to = reach::TargetOf(Need(), tag);
  if (!to) {
    PanOther();
    to = reach::TargetOf(Need(), tag);
    if (!to) throw ReplayFailure{"no target tagged " + tag + " is on screen in either view"};
  }
  // Read after the possible pan, so that the press goes where the slot is now.
  auto from = reach::SlotOf(Need(), item);
  if (!from) throw ReplayFailure{"the slot of " + item + " cannot be reached"};
  Finger(PointerKind::Press, *from);
  Frames(1);
  // The path is cut into equal moves with a frame after each: going from x 0 to 40, the third has
  // t = 0.25 and x = 10. The last has t = 1, so the release is on the target. With press and
  // release the drag takes 14 frames.
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    Finger(PointerKind::Move, {from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
    Frames(1);
  }
  Finger(PointerKind::Release, *to);
  Frames(1);
}

void Replayer::Actions() {
  Scene& s = Need();
  std::vector<std::string> lines;
  auto add = [&](std::string l) {
    // Keeps the first of equal lines, so a spot found in both views is listed once.
    if (std::find(lines.begin(), lines.end(), l) == lines.end()) lines.push_back(std::move(l));
  };
  for (auto& sp : OverlaySpots())
    add("can tap " + sp.handler + (sp.arg.kind == Arg::Kind::None ? "" : " " + sp.arg.Show()));
  for (bool other : {false, true})
    for (auto& sp : Spots(other))
      add("can tap " + sp.handler + (sp.arg.kind == Arg::Kind::None ? "" : " " + sp.arg.Show()));
  // An item counts as draggable when its slot is filled and the matching "Item" object is shown.
  if (auto* ui = s.FindBehaviour<UIManager>())
    for (int i = 1; i <= 5; ++i)
      if (auto* d = ui->Slot(i); d && d->myName && s.Find("Item" + std::to_string(i)).ShownInTree())
        add("can drag " + *d->myName);
  for (Object t : s.DropTargets()) add("can drop " + t.Tag());
  for (auto& l : lines) {
    out_ << l << "\n";
    printed_.push_back(l);
  }
}

void Replayer::Shot(const std::string& file) {
  Need();
  if (!renderer_) throw ReplayFailure{"no renderer"};
  // Draws the present state without stepping, so a shot does not move the clock.
  renderer_->Draw(DrawNow(*game_));
  if (!renderer_->WritePng(file)) throw ReplayFailure{"cannot write " + file};
}

}  // namespace slip
