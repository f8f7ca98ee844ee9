// What a finger can reach on the screen now, for the tools that act as a player does (the
// replay tool, the browser test's questions). Everything is read through the game's own hit
// test; nothing here calls a handler.
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "frame/ui_manager.h"
#include "game/game.h"
#include "services/hub.h"

namespace slip::reach {

// A number as the replay tool writes it: at most two decimals, no trailing zeros.
inline std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// "object NAME shown|hidden X Y [PICTURE]": its own flag and local position, and its picture
// last, so that a walkthrough can follow a picture swap; nullopt if there is none.
inline std::optional<std::string> Look(Scene& s, const std::string& name) {
  Object o = s.Find(name);
  if (!o) return std::nullopt;
  Vec2 p = o.Pos();
  std::string said = "object " + name + (o.Shown() ? " shown " : " hidden ") + Num(p.x) + " " + Num(p.y);
  if (std::string picture = o.Picture(); !picture.empty()) said += " " + picture;
  return said;
}

// Whether something stands in the player's way: a loading panel, a block, a fade, a view move.
inline bool Busy(Scene& s) {
  auto shown = [&](const char* name) { return s.Find(name).ShownInTree(); };
  // The chain scenes bring loading panels of their own.
  for (const char* panel : {"SceneLoadPanel", "sceneLoadPanel", "sceneLoadPanel_24a", "sceneLoadPanel_54a",
                            "BlockPanel", "fadePanel", "FadePanel"})
    if (shown(panel)) return true;
  if (auto* ui = s.FindBehaviour<UIManager>()) {
    if (ui->RightBtnTapped || ui->LeftBtnTapped) return true;
    float x = s.Find("Background").Pos().x;
    if (std::fabs(std::fabs(x) - 360) > 0.01f) return true;
  }
  return false;
}

// Whether the player has something to answer: a full-screen ad, the consent form, the review
// dialog, the item dialog, a result panel or the exit at the end of a closing scene (whatever
// clear panel of a fade stays up beneath it).
inline bool Arrived(Game& game, Scene& s) {
  auto& hub = ServicesOf(game);
  if (hub.houseAds.FullScreenUp() || hub.houseAds.ConsentFormOnScreen()) return true;
  if (Scene* o = OverlayOf(game); o && o->Find("ReviewDialog").ShownInTree()) return true;
  if (s.Find("DialogPanel").ShownInTree()) return true;
  return s.Find("RetryBtn2").ShownInTree() || s.Find("RetryBtn3").ShownInTree() || s.Find("exitBtn").ShownInTree();
}

// Whether a settling player would act now: nothing in the way, or something to answer.
inline bool Settled(Game& game, Scene& s) {
  bool growing = s.Find("DialogPanel").ShownInTree() && s.Find("Dialog").Scale().x < 0.999f;
  return !growing && (Arrived(game, s) || !Busy(s));
}

// What the services' overlay offers a finger; it lies over every scene.
inline std::vector<TapSpot> OverlaySpots(Game& game) {
  Scene* o = OverlayOf(game);
  return o ? o->TapSpots() : std::vector<TapSpot>{};
}

inline bool Covered(Game& game, Vec2 screen) {
  Scene* o = OverlayOf(game);
  return o && o->HitTest(screen).Valid();
}

// The scene's spots a finger can reach now; with `other`, as they would be in the other view.
inline std::vector<TapSpot> Spots(Game& game, Scene& s, bool other) {
  if (!other) {
    std::vector<TapSpot> out;
    for (auto& sp : s.TapSpots())
      if (!Covered(game, sp.screen)) out.push_back(sp);
    return out;
  }
  Object bg = s.Find("Background");
  Vec2 was = bg.Pos();
  bg.SetX(was.x > 0 ? -360 : 360);
  auto spots = s.TapSpots();
  bg.SetPos(was);
  // The arrows and panels don't move with the view: only what lies on the backdrop counts.
  std::vector<TapSpot> out;
  for (auto& sp : spots) {
    if (Covered(game, sp.screen)) continue;
    for (Object p = sp.object.Parent(); p; p = p.Parent())
      if (p == bg) {
        out.push_back(sp);
        break;
      }
  }
  return out;
}

inline bool Matches(const TapSpot& s, const std::string& handler, const std::optional<std::string>& arg) {
  return s.handler == handler && (!arg || s.arg.Show() == *arg || s.arg.word == *arg);
}

// Whether the left view is the one showing.
inline bool ShowingLeft(Scene& s) { return s.Find("Background").Pos().x > 0; }

inline const char* OtherViewHandler(Scene& s) { return ShowingLeft(s) ? "TapRightBtn" : "TapLeftBtn"; }

// The arrow that shows the other view, if a finger can tap it.
inline std::optional<Vec2> OtherViewArrow(Scene& s) {
  for (auto& sp : s.TapSpots())
    if (sp.handler == OtherViewHandler(s)) return sp.screen;
  return std::nullopt;
}

// The centre of the item bar's slot that holds `item`, where it is topmost.
inline std::optional<Vec2> SlotOf(Scene& s, const std::string& item) {
  auto* ui = s.FindBehaviour<UIManager>();
  if (!ui) return std::nullopt;
  for (int i = 1; i <= 5; ++i) {
    auto* d = ui->Slot(i);
    Object slot = s.Find("Item" + std::to_string(i));
    if (d && d->myName == item && slot.ShownInTree()) {
      auto box = s.ScreenBoxOf(slot);
      if (box && s.HitTest(box->centre) == slot) return box->centre;
    }
  }
  return std::nullopt;
}

// The centre of a shown drop target tagged `tag`, if it lies on the screen.
inline std::optional<Vec2> TargetOf(Scene& s, const std::string& tag) {
  for (Object t : s.DropTargets()) {
    if (t.Tag() != tag) continue;
    auto box = s.ScreenAreaOf(t);
    if (box && std::fabs(box->centre.x) < 360 && std::fabs(box->centre.y) < s.ViewHeight() / 2) return box->centre;
  }
  return std::nullopt;
}

}  // namespace slip::reach
