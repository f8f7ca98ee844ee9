/*
 * Turns rig data in TOML into tables of characters, poses, faces and extras, and draws figures
 * from them as SVG text. Load merges all texts into one Rig and returns it complete or not at all.
 * Figure looks its words up in those tables, then builds strings from the inside out: limbs, body
 * and head in local coordinates, wrapped in groups that place them. SVG paints in text order, so
 * the order in which the strings are joined decides what covers what. Figure changes nothing in
 * the Rig, so one loaded rig can draw many figures.
 */
#include "art/rig.h"

#include <toml++/toml.h>
#include <algorithm>
#include <cstdio>
#include <sstream>

namespace slip::art {

namespace {

// The teeth in Mouth write this colour out as a literal, so a change here has to be made there
// too.
constexpr const char* kInk = "#2b2233";

// Rounds to one decimal and drops a trailing .0 to keep the document short: 28.8 stays 28.8 and
// 40.0 becomes 40. Opacities pass through here too, so 0.12 is written as 0.1.
std::string F(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string Path(const std::string& d, const std::string& fill, float w, const std::string& stroke = kInk) {
  return "<path d=\"" + d + "\" fill=\"" + fill + "\" stroke=\"" + stroke + "\" stroke-width=\"" + F(w) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}
// A see-through shape without a stroke fades its fill alone: the same picture as a faded
// element, without the offscreen layer that element opacity costs the rasteriser.
std::string Faded(float opacity, bool stroked) {
  if (opacity >= 1) return "";
  return std::string(stroked ? " opacity=\"" : " fill-opacity=\"") + F(opacity) + "\"";
}
std::string Flat(const std::string& d, const std::string& fill, float opacity = 1) {
  return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + Faded(opacity, false) + "/>";
}
// A stroke width of 0 means no outline, and it also makes Faded fade the fill rather than the
// whole element.
std::string Ellipse(float x, float y, float a, float b, const std::string& fill, float w = 5, float opacity = 1) {
  return "<ellipse cx=\"" + F(x) + "\" cy=\"" + F(y) + "\" rx=\"" + F(a) + "\" ry=\"" + F(b) + "\" fill=\"" + fill +
         "\" stroke=\"" + (w > 0 ? kInk : "none") + "\" stroke-width=\"" + F(w) + "\"" + Faded(opacity, w > 0) + "/>";
}
std::string Group(const std::string& transform, const std::string& body) {
  return "<g transform=\"" + transform + "\">" + body + "</g>";
}

// A bent limb through three points: an ink outline under the colour.
std::string Limb(Point a, Point b, Point c, const std::string& colour, float w) {
  // A quadratic curve passes its middle at a quarter of each end plus half the control point.
  // Solving that for b makes the limb go through the elbow or knee itself. With a (0,0), b (10,20)
  // and c (0,40) the control point is (20,20), and the curve's middle is (10,20) again.
  float cx = 2 * b.x - (a.x + c.x) / 2, cy = 2 * b.y - (a.y + c.y) / 2;
  std::string d = "M" + F(a.x) + " " + F(a.y) + "Q" + F(cx) + " " + F(cy) + " " + F(c.x) + " " + F(c.y);
  // The ink stroke is 10 wider than the coloured one painted over it, which leaves a 5 unit
  // outline on each side.
  return Path(d, "none", w + 10) + Path(d, "none", w, colour);
}

// The eyes are centred on 7, not 0, in line with the mouths, so the face looks slightly to the
// right. A kind that matches no branch draws no eyes and reports nothing.
std::string Eyes(const std::string& kind) {
  std::string o;
  const float xs[] = {-13, 27};
  for (int i = 0; i < 2; ++i) {
    // s is -1 for the left eye and 1 for the right, and mirrors the brows. For "mad" the left brow
    // runs from x -26 down to -1 and the right one from 40 down to 15, so both fall towards the
    // nose; "worried" has its inner ends high instead.
    float x = xs[i], s = i ? 1.0f : -1.0f;
    if (kind == "dot")
      o += Ellipse(x, 2, 5.5, 8, kInk, 0) + Ellipse(x + 1.5f, -1, 1.8f, 2.2f, "#fff", 0) +
           Path("M" + F(x - 8) + " -17q8 -5 16 0", "none", 4);
    else if (kind == "side")
      o += Ellipse(x, 2, 12, 12, "#fff", 3.5) + Ellipse(x - 5, 3, 5, 6, kInk, 0) +
           Path("M" + F(x - 13) + " -3h26", "none", 4.5) +
           Path("M" + F(x - 9) + " " + F(-17 - 3 * s) + "l18 " + F(4 * s), "none", 4);
    else if (kind == "wide")
      o += Ellipse(x, -1, 14, 17, "#fff", 3.5) + Ellipse(x, 0, 3, 3, kInk, 0);
    else if (kind == "happy")
      o += Path("M" + F(x - 9) + " 5q9 -15 18 0", "none", 5);
    else if (kind == "shut")
      o += Path("M" + F(x - 9) + " 1q9 8 18 0", "none", 4.5) + Path("M" + F(x - 8) + " -16q8 -5 16 0", "none", 4);
    else if (kind == "mad")
      o += Ellipse(x, 3, 11, 9, "#fff", 3.5) + Ellipse(x + 2, 4, 3.5, 4, kInk, 0) +
           Path("M" + F(x + 13 * s) + " -15L" + F(x - 12 * s) + " -3", "none", 8);
    else if (kind == "stern")
      o += Ellipse(x + 1, 4, 4.5, 6, kInk, 0) + Path("M" + F(x + 12 * s) + " -13L" + F(x - 10 * s) + " -7", "none", 8);
    else if (kind == "worried")
      o += Ellipse(x, 3, 5, 7, kInk, 0) + Ellipse(x + 1.5f, 0, 1.6f, 2, "#fff", 0) +
           Path("M" + F(x - 10 * s) + " -20L" + F(x + 9 * s) + " -13", "none", 4.5);
    else if (kind == "dizzy")
      o += Path("M" + F(x - 8) + " -6l16 16M" + F(x + 8) + " -6l-16 16", "none", 4.5);
    else if (kind == "half")
      o += Ellipse(x, 4, 9, 7, "#fff", 3.5) + Ellipse(x + 2, 6, 3.5, 3.5, kInk, 0) +
           Path("M" + F(x - 11) + " 0h22", "none", 5);
  }
  return o;
}

// Draws in the head's coordinates, like Eyes. An unknown kind gives an empty string, so the figure
// has no mouth and Figure still succeeds.
std::string Mouth(const std::string& kind) {
  if (kind == "smile") return Path("M-4 28q11 10 22 0", "none", 4);
  if (kind == "flat") return Path("M-1 32h17", "none", 4);
  if (kind == "smirk") return Path("M-4 31q14 5 25 -7", "none", 4);
  if (kind == "grin")
    return Path("M-12 22h40q-2 24 -20 24t-20 -24z", "#8c2f39", 4) + Flat("M-2 40q10 -9 20 0q-10 7 -20 0z", "#f08a8a");
  if (kind == "gasp") return Ellipse(8, 36, 11, 14, "#8c2f39", 4);
  if (kind == "teeth")
    return "<rect x=\"-12\" y=\"26\" width=\"40\" height=\"16\" rx=\"6\" fill=\"#fff\" stroke=\"#2b2233\" "
           "stroke-width=\"4\"/>" +
           Path("M1 27v14M15 27v14", "none", 2.5);
  if (kind == "whistle") return Ellipse(14, 32, 5, 6, "#8c2f39", 3.5);
  if (kind == "wobble") return Path("M-6 34q5 -6 10 0t10 0t10 0", "none", 4);
  if (kind == "frown") return Path("M-3 36q11 -9 22 0", "none", 4);
  return "";
}

Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Accepts a null node, which counts as a missing point. The array must have exactly two elements,
// but an element that is not a number reads as 0 instead of failing.
bool ReadPoint(const toml::node* n, Point& p) {
  const toml::array* a = n ? n->as_array() : nullptr;
  if (!a || a->size() != 2) return false;
  p = {static_cast<float>((*a)[0].value<double>().value_or(0)),
       static_cast<float>((*a)[1].value<double>().value_or(0))};
  return true;
}

// The first point is the elbow or knee and the second the hand or foot. On failure the joint may
// be half written, so the caller must drop the pose.
bool ReadJoint(const toml::table& t, const char* key, Point (&j)[2]) {
  const toml::array* a = t[key].as_array();
  return a && a->size() == 2 && ReadPoint(a->get(0), j[0]) && ReadPoint(a->get(1), j[1]);
}

// Every rig file adds names of its own: a second definition would silently replace the first,
// and a stage drawn with one would show the other.
template <class Map>
bool Fresh(const Map& map, std::string_view name, const char* kind, std::string& error) {
  // The maps compare with std::less<>, which is what lets a string_view be looked up directly;
  // with the default comparison this would not compile.
  if (!map.contains(name)) return true;
  error = std::string("the rig defines ") + kind + " '" + std::string(name) + "' twice";
  return false;
}

}  // namespace

std::optional<Rig> Rig::Load(const std::vector<std::string>& texts, std::string& error) {
  Rig rig;
  try {
    // The maps live outside this loop, so entries from all texts add up and a name repeated in
    // another text is caught as well.
    for (const auto& text : texts) {
      toml::table t = toml::parse(std::string_view(text), std::string_view("assets/art/rig"));
      // Each of the four tables is optional in a text, and an entry that is not itself a table is
      // skipped without an error.
      if (auto* cast = t["character"].as_table())
        for (auto& [name, v] : *cast) {
          const toml::table* c = v.as_table();
          if (!c) continue;
          Character ch;
          ch.skin = (*c)["skin"].value_or(std::string("#ffd7b0"));
          ch.top = (*c)["top"].value_or(std::string("#fffaf0"));
          ch.legs = (*c)["legs"].value_or(std::string("#34507e"));
          // The defaults for width, limb and reach repeat those in the Character struct; keep the
          // two in step.
          ch.width = static_cast<float>((*c)["width"].value_or(40.0));
          ch.limb = static_cast<float>((*c)["limb"].value_or(18.0));
          ch.reach = static_cast<float>((*c)["reach"].value_or(140.0));
          ch.front = (*c)["front"].value_or(std::string());
          ch.under = (*c)["under"].value_or(std::string());
          ch.over = (*c)["over"].value_or(std::string());
          ch.chest = (*c)["chest"].value_or(std::string());
          if (!Fresh(rig.cast_, name.str(), "a character", error)) return std::nullopt;
          rig.cast_[std::string(name.str())] = ch;
        }
      if (auto* poses = t["pose"].as_table())
        for (auto& [name, v] : *poses) {
          const toml::table* p = v.as_table();
          if (!p) continue;
          Pose pose;
          pose.lean = static_cast<float>((*p)["lean"].value_or(0.0));
          pose.tilt = static_cast<float>((*p)["tilt"].value_or(0.0));
          pose.drop = static_cast<float>((*p)["drop"].value_or(0.0));
          pose.finger = (*p)["finger"].value_or(false);
          pose.farHand = (*p)["far_hand"].value_or(std::string());
          pose.nearHand = (*p)["near_hand"].value_or(std::string());
          // The four joints are the only required fields of a pose, since a limb cannot be drawn
          // without its points. The others fall back to upright, untilted and empty-handed.
          if (!ReadJoint(*p, "arm_far", pose.armFar) || !ReadJoint(*p, "arm_near", pose.armNear) ||
              !ReadJoint(*p, "leg_far", pose.legFar) || !ReadJoint(*p, "leg_near", pose.legNear)) {
            error = "pose '" + std::string(name.str()) +
                    "' needs arm_far, arm_near, leg_far and leg_near as [[x, y], [x, y]]";
            return std::nullopt;
          }
          if (!Fresh(rig.poses_, name.str(), "a pose", error)) return std::nullopt;
          rig.poses_[std::string(name.str())] = pose;
        }
      if (auto* faces = t["face"].as_table())
        for (auto& [name, v] : *faces) {
          const toml::table* f = v.as_table();
          if (!f) continue;
          if (!Fresh(rig.faces_, name.str(), "a face", error)) return std::nullopt;
          // The kind names are stored unchecked; Eyes and Mouth interpret them when a figure is
          // drawn.
          rig.faces_[std::string(name.str())] = {(*f)["eyes"].value_or(std::string("dot")),
                                                 (*f)["mouth"].value_or(std::string("smile"))};
        }
      if (auto* extras = t["extra"].as_table())
        for (auto& [name, v] : *extras) {
          const toml::table* e = v.as_table();
          if (!e) continue;
          Extra x;
          // An omitted anchor means the head, while an unknown one is an error, because no drawing
          // step would pick the extra up.
          std::string on = (*e)["on"].value_or(std::string("head"));
          if (on == "head")
            x.on = Extra::On::Head;
          else if (on == "chest")
            x.on = Extra::On::Chest;
          else if (on == "hand-far")
            x.on = Extra::On::HandFar;
          else if (on == "hand-near")
            x.on = Extra::On::HandNear;
          else if (on == "body")
            x.on = Extra::On::Body;
          else {
            error = "extra '" + std::string(name.str()) + "' is on head, chest, hand-far, hand-near or body, not '" +
                    on + "'";
            return std::nullopt;
          }
          x.svg = (*e)["svg"].value_or(std::string());
          x.behind = (*e)["behind"].value_or(false);
          if (!Fresh(rig.extras_, name.str(), "an extra", error)) return std::nullopt;
          rig.extras_[std::string(name.str())] = x;
        }
    }
  } catch (const toml::parse_error& e) {
    std::ostringstream s;
    s << "rig data, line " << e.source().begin.line << ": " << e.description();
    error = s.str();
    return std::nullopt;
  }
  // Checked after all texts are read, so one text may hold only poses and another only faces.
  // Extras may be missing altogether, as a figure does not need one.
  if (rig.cast_.empty() || rig.poses_.empty() || rig.faces_.empty()) {
    error = "the rig needs at least one character, pose and face";
    return std::nullopt;
  }
  return rig;
}

std::optional<std::string> Rig::Figure(std::string_view spec, std::string& error) const {
  std::istringstream in{std::string(spec)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  // Lists a table's names for the error messages; the maps are ordered, so the names come out
  // sorted.
  auto list = [](const auto& m) {
    std::string s;
    for (auto& [k, v] : m) s += (s.empty() ? "" : ", ") + k;
    return s;
  };
  if (words.size() < 3) {
    error = "figure '" + std::string(spec) + "' wants WHO POSE FACE [EXTRAS...]";
    return std::nullopt;
  }
  auto who = cast_.find(words[0]);
  if (who == cast_.end()) {
    error = "no character '" + words[0] + "' (there are " + list(cast_) + ")";
    return std::nullopt;
  }
  auto pose = poses_.find(words[1]);
  if (pose == poses_.end()) {
    error = "no pose '" + words[1] + "' (there are " + list(poses_) + ")";
    return std::nullopt;
  }
  auto face = faces_.find(words[2]);
  if (face == faces_.end()) {
    error = "no face '" + words[2] + "' (there are " + list(faces_) + ")";
    return std::nullopt;
  }
  std::vector<const Extra*> extras;
  bool shadow = true;
  for (size_t i = 3; i < words.size(); ++i) {
    // Tested before the table lookup, so an extra that is itself named noshadow could not be
    // reached.
    if (words[i] == "noshadow") {
      shadow = false;
      continue;
    }
    auto e = extras_.find(words[i]);
    if (e == extras_.end()) {
      error = "no extra '" + words[i] + "' (there are " + list(extras_) + ", noshadow)";
      return std::nullopt;
    }
    // The pointers refer to map nodes, which stay put because this const method does not alter the
    // table. A word given twice is drawn twice.
    extras.push_back(&e->second);
  }

  const Character& c = who->second;
  const Pose& p = pose->second;
  // y grows downwards and the feet are at 0, so the hip sits 84 above the ground and a positive
  // drop lowers it: a drop of 30 gives -54.
  const float w = c.width, L = c.limb, hy = -84 + p.drop;
  auto extrasOn = [&](Extra::On on, bool behind) {
    std::string s;
    for (auto* e : extras)
      if (e->on == on && e->behind == behind) s += e->svg;
    return s;
  };

  // The joint points are offsets from the hip. The hip lies 4 above the body's origin, so the top
  // of the leg is hidden by the body, which is painted later.
  auto leg = [&](const Point(&j)[2], float x) {
    Point hip{x, hy - 4};
    Point foot = Add(hip, j[1]);
    // Tips the shoe according to how far the foot is from under the hip. A foot 20 behind gives 14
    // degrees, toe down; one 40 in front would give -28 and is held at -25.
    float angle = std::clamp(-j[1].x * 0.7f, -25.0f, 70.0f);
    return Limb(hip, Add(hip, j[0]), foot, c.legs, L + 3) +
           Group("translate(" + F(foot.x) + " " + F(foot.y + 6) + ") rotate(" + F(angle) + ")",
                 Path("M-15 8q-3 -17 13 -17q26 2 27 17z", "#3a2f3f", 5));
  };
  auto arm = [&](const Point(&j)[2], float x, bool far, Extra::On hand) {
    Point shoulder{x, -72};
    Point h = Add(shoulder, j[1]);
    // Only the far hand can point. The finger starts at the hand's centre, and its root is covered
    // by the hand painted later.
    std::string finger = p.finger && far ? Limb(h, Add(h, {10, -3}), Add(h, {22, -6}), c.skin, 6) : "";
    if (const std::string& held = far ? p.farHand : p.nearHand; !held.empty()) {
      std::string fingers = held;
      // Each replacement restarts the search from the front, so the loop relies on the skin value
      // not containing SKIN itself.
      for (size_t at; (at = fingers.find("SKIN")) != std::string::npos;) fingers.replace(at, 4, c.skin);
      finger += Group("translate(" + F(h.x) + " " + F(h.y) + ")", fingers);
    }
    // Painting order: sleeve, finger and pose drawing, extras behind, hand, extras in front. With
    // a limb of 18 the hand's radius is 13 against the sleeve's half width of 9, so it closes the
    // end of the sleeve.
    return Limb(shoulder, Add(shoulder, j[0]), h, c.top, L) + finger +
           Group("translate(" + F(h.x) + " " + F(h.y) + ")", extrasOn(hand, true)) +
           Ellipse(h.x, h.y, L * 0.5f + 4, L * 0.5f + 4, c.skin) +
           Group("translate(" + F(h.x) + " " + F(h.y) + ")", extrasOn(hand, false));
  };
  // The outline scales with the character's width. At 40 the shoulders run from -28.8 to 28.8 at y
  // -88 and the hem from -40 to 40. The flat shape after it shades the left side, and the chest
  // drawing comes last to lie on top of both.
  std::string body =
      Path("M" + F(-w * 0.72f) + " -88q" + F(w * 0.72f) + " -10 " + F(w * 1.44f) + " 0Q" + F(w * 1.16f) + " -44 " +
               F(w) + " 2Q0 16 " + F(-w) + " 2Q" + F(-w * 1.16f) + " -44 " + F(-w * 0.72f) + " -88z",
           c.top, 5) +
      Flat("M" + F(-w * 0.7f) + " -84Q" + F(-w * 1.08f) + " -44 " + F(-w + 3) + " 0l14 4Q" + F(-w * 0.8f) + " -44 " +
               F(-w * 0.7f) + " -84z",
           kInk, 0.12f) +
      Group("translate(2 -86)", c.chest + extrasOn(Extra::On::Chest, false));
  // The ear comes first so that the head covers its inner edge. Then come shading, the face
  // underlay, front hair, eyes, mouth, the overlay and head extras, each over the last. The blush
  // is left out when the character has its own underlay.
  std::string head =
      Ellipse(-56, 10, 10, 13, c.skin) + Path("M-58 -4q0 -56 58 -56t58 56q2 60 -56 60t-60 -60z", c.skin, 5) +
      Flat("M-54 4q4 46 48 49q-36 -14 -40 -52z", kInk, 0.09f) + c.under +
      (c.under.empty() ? Ellipse(-28, 22, 9, 5, "#f08a8a", 0, 0.45f) + Ellipse(43, 22, 7, 5, "#f08a8a", 0, 0.45f)
                       : "") +
      c.front + Eyes(face->second.eyes) + Mouth(face->second.mouth) + c.over + extrasOn(Extra::On::Head, false);
  // The origin is the hip, so the lean swings arms, body and head around it while the legs stay
  // planted. The head turns about its own pivot on top of that: a lean of 10 with a tilt of -10
  // keeps it level. The far arm lies behind the body and the near arm in front of everything.
  std::string upper = Group("translate(0 " + F(hy) + ") rotate(" + F(p.lean) + ")",
                            arm(p.armFar, w * 0.66f, true, Extra::On::HandFar) + body +
                                Group("translate(4 -136) rotate(" + F(p.tilt) + ")", head) +
                                arm(p.armNear, -w * 0.72f, false, Extra::On::HandNear));
  // Body extras are outside the upper group, so neither lean nor drop moves them. Their y 0 is the
  // ground.
  std::string figure = (shadow ? Ellipse(0, 0, w + 34, 11, kInk, 0, 0.14f) : "") + extrasOn(Extra::On::Body, true) +
                       leg(p.legFar, w * 0.42f) + leg(p.legNear, -w * 0.42f) + upper + extrasOn(Extra::On::Body, false);
  // The rig draws with the feet at 0; the figure's origin is its middle.
  const float half = 165, side = c.reach;
  // With a reach of 140 the box is 280 by 330 around the origin. The shift by 150 puts the feet 15
  // above its lower edge. When a picture includes the figure, Inner strips this root and the box
  // with it, but the shifted group keeps the origin in the middle.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + F(-side) + " " + F(-half) + " " + F(2 * side) + " " +
         F(2 * half) + "\" width=\"" + F(2 * side) + "\" height=\"" + F(2 * half) +
         "\"><g transform=\"translate(0 150)\">" + figure + "</g></svg>";
}

// This and the three methods after it return names in map order, which is sorted and does not
// depend on the order of the texts.
std::vector<std::string> Rig::CharacterNames() const {
  std::vector<std::string> v;
  for (auto& [k, x] : cast_) v.push_back(k);
  return v;
}
std::vector<std::string> Rig::PoseNames() const {
  std::vector<std::string> v;
  for (auto& [k, x] : poses_) v.push_back(k);
  return v;
}
std::vector<std::string> Rig::FaceNames() const {
  std::vector<std::string> v;
  for (auto& [k, x] : faces_) v.push_back(k);
  return v;
}
// The word noshadow is not among these, because Figure handles it without the table.
std::vector<std::string> Rig::ExtraNames() const {
  std::vector<std::string> v;
  for (auto& [k, x] : extras_) v.push_back(k);
  return v;
}

}  // namespace slip::art
