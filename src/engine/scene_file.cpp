/*
 * Turns a scene's TOML text into objects of a Scene, and afterwards checks that the handlers they
 * name exist. LoadSceneFile parses the text, reads the scene-wide keys, creates the fixed objects
 * and hands the object list to a Reader, which creates each object and attaches its settings. One
 * Reader serves both the scene and the frame, so the two share one set of names. Errors travel as
 * a thrown Failure and become the caller's error text in LoadSceneFile. UnboundHandler walks the
 * finished tree and needs the scene's handlers to be registered first.
 */
#include "engine/scene_file.h"

#include <toml++/toml.h>
#include <set>
#include <sstream>

namespace slip {

// Accepts three, six or eight hex digits after the '#', in either case; any other length or
// character gives nullopt. "#2b2233" gives 43, 34, 51 with alpha 255, and only the eight-digit
// form sets alpha itself.
std::optional<Color> ParseColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<int> v;
  for (char c : hex) {
    int n = nib(c);
    if (n < 0) return std::nullopt;
    v.push_back(n);
  }
  auto byte = [&](int i) { return static_cast<std::uint8_t>(v[i] * 16 + v[i + 1]); };
  // A single digit is doubled, as n * 16 + n = n * 17: "#fa0" gives 255, 170, 0.
  auto dbl = [&](int i) { return static_cast<std::uint8_t>(v[i] * 17); };
  if (v.size() == 3) return Color{dbl(0), dbl(1), dbl(2), 255};
  if (v.size() == 6) return Color{byte(0), byte(2), byte(4), 255};
  if (v.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
  return std::nullopt;
}

namespace {

// Carries a finished message up to LoadSceneFile, the one place that catches it. It doesn't derive
// from std::exception, so a handler for that type would miss it.
struct Failure {
  std::string what;
};

// Holds references to the scene and the environment, so both must outlive it.
class Reader {
 public:
  Reader(Scene& scene, const SceneEnv& env, std::string file) : scene_(scene), env_(env), file_(std::move(file)) {}

  [[noreturn]] void Fail(const toml::node* n, const std::string& what) const {
    std::ostringstream s;
    s << file_;
    if (n && n->source().begin.line) s << ":" << n->source().begin.line;
    s << ": " << what;
    throw Failure{s.str()};
  }

  // Integers and floats both count as numbers and may be mixed, so [10, 20.5] is accepted.
  static Vec2 Pair(const Reader& r, const toml::node& n, std::string_view key) {
    const toml::array* a = n.as_array();
    if (!a || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number())
      r.Fail(&n, std::string(key) + " wants two numbers, like [10, 20]");
    return {static_cast<float>((*a)[0].value<double>().value()), static_cast<float>((*a)[1].value<double>().value())};
  }

  std::string Str(const toml::node& n, std::string_view key) const {
    if (!n.is_string()) Fail(&n, std::string(key) + " wants a text in quotes");
    return std::string(*n.value<std::string_view>());
  }
  double Num(const toml::node& n, std::string_view key) const {
    if (!n.is_number()) Fail(&n, std::string(key) + " wants a number");
    return *n.value<double>();
  }
  bool Bool(const toml::node& n, std::string_view key) const {
    if (!n.is_boolean()) Fail(&n, std::string(key) + " wants true or false");
    return *n.value<bool>();
  }
  // An empty list is valid and gives no names; one entry that isn't a string fails the whole list.
  std::vector<std::string> Names(const toml::node& n, std::string_view key) const {
    std::vector<std::string> out;
    const toml::array* a = n.as_array();
    if (!a) Fail(&n, std::string(key) + " wants a list of names");
    for (auto& e : *a) out.push_back(Str(e, key));
    return out;
  }
  // Fails in two steps: Str rejects a value that isn't a string, then ParseColor rejects a string
  // that isn't a colour.
  Color Col(const toml::node& n, std::string_view key) const {
    auto c = ParseColor(Str(n, key));
    if (!c) Fail(&n, std::string(key) + " wants a colour like \"#2b2233\"");
    return *c;
  }

  // A file without a list is fine and adds nothing. Entries are added in file order, which is what
  // lets a later one name an earlier one as its parent.
  void Objects(const toml::node* list, const Object& defaultParent) {
    if (!list) return;
    const toml::array* a = list->as_array();
    if (!a) Fail(list, "objects wants a list of { ... } tables");
    for (auto& e : *a) Add(e, defaultParent);
  }

  // Validates one table, creates its object, collects the settings in an Authoring record and
  // attaches that at the end. Position, scale, rotation, opacity and visibility go directly to the
  // object instead.
  void Add(const toml::node& e, const Object& defaultParent) {
    // A new key has to be listed here as well as read below, or files using it are rejected.
    // std::less<> allows lookup by string view without building a string.
    static const std::set<std::string, std::less<>> known = {
        "name",    "art",           "figure", "text",       "say",  "rect",  "fill",    "font",     "size",    "color",
        "outline", "outline_width", "box",    "align",      "at",   "scale", "flip",    "rotation", "opacity", "hidden",
        "tap",     "arg",           "hit",    "hit_at",     "drop", "area",  "area_at", "shows",    "hides",   "in",
        "swallow", "button",        "anchor", "untappable", "top",  "later"};
    const toml::table* t = e.as_table();
    if (!t) Fail(&e, "each object is a { ... } table");
    for (auto& [k, v] : *t)
      if (!known.count(k.str())) Fail(&v, "unknown key '" + std::string(k.str()) + "'");
    const toml::node* nameNode = t->get("name");
    if (!nameNode) Fail(&e, "an object needs a name");
    std::string name = Str(*nameNode, "name");
    // Names are unique across the scene and its frame, because names_ is kept when the Reader
    // moves on to the second file.
    if (names_.count(name)) Fail(nameNode, "a second object named '" + name + "'");
    names_.insert(name);

    Object parent = defaultParent;
    if (auto* in = t->get("in")) {
      // The lookup runs before this object is created, so a parent that appears further down the
      // file isn't found yet.
      parent = scene_.Find(Str(*in, "in"));
      if (!parent) Fail(in, "no object '" + Str(*in, "in") + "' to put '" + name + "' in (it must come first)");
    }
    // A layer of its own over the stage and its frame, which stays whatever they hide.
    if (auto* top = t->get("top"); top && Bool(*top, "top")) {
      if (t->get("in")) Fail(top, "an object on top lies in nothing");
      parent = scene_.Root();
    }
    Object o = scene_.Create(name, parent);
    Scene::Authoring a;
    a.line = static_cast<int>(e.source().begin.line);

    // Counts the content keys. Zero is allowed and leaves an object without content of its own,
    // for instance a parent for others or a bare tap area.
    int kinds = 0;
    auto picture = [&](const toml::node& n, std::string id) {
      std::string err;
      // Without a bounds callback every picture passes and gets a 100 by 100 box, so a scene can
      // load with no picture data at hand.
      auto box = env_.bounds ? env_.bounds(id, err) : std::optional<Box>(Box{{0, 0}, {100, 100}});
      if (!box) Fail(&n, "picture '" + id + "': " + err);
      a.picture = id;
      a.bounds = box;
      ++kinds;
    };
    if (auto* n = t->get("art")) picture(*n, Str(*n, "art"));
    // The prefix keeps figures apart from plain art: "hero sit calm" is looked up as "figure:hero
    // sit calm".
    if (auto* n = t->get("figure")) picture(*n, "figure:" + Str(*n, "figure"));
    if (auto* n = t->get("text")) {
      std::string key = Str(*n, "text");
      // "text" is a key to look up, while "say" below is the literal text. With no text callback
      // the key itself is shown.
      auto s = env_.text ? env_.text(key) : std::optional<std::string>(key);
      if (!s) Fail(n, "no text '" + key + "'");
      a.isText = true;
      a.text = *s;
      ++kinds;
    }
    if (auto* n = t->get("say")) {
      a.isText = true;
      a.text = Str(*n, "say");
      ++kinds;
    }
    if (auto* n = t->get("rect")) {
      a.isRect = true;
      // The one string accepted is "screen"; any other value goes to Pair, which fails unless it
      // is two numbers.
      if (n->is_string() && *n->value<std::string_view>() == "screen")
        a.fullscreen = true;
      else
        a.rectSize = Pair(*this, *n, "rect");
      // The default has to be set before "fill" is read below, which overwrites it.
      a.fill = Color{0x2b, 0x22, 0x33, 255};
      ++kinds;
    }
    if (kinds > 1) Fail(&e, "'" + name + "' has more than one of art, figure, text, say and rect");
    if (auto* n = t->get("fill")) a.fill = Col(*n, "fill");
    if (auto* n = t->get("font")) a.style.font = Str(*n, "font");
    if (auto* n = t->get("size")) a.style.size = static_cast<float>(Num(*n, "size"));
    if (auto* n = t->get("color")) a.style.fill = Col(*n, "color");
    if (auto* n = t->get("outline")) a.style.outline = Col(*n, "outline");
    if (auto* n = t->get("outline_width")) a.style.outlineWidth = static_cast<float>(Num(*n, "outline_width"));
    if (auto* n = t->get("box")) a.style.box = Pair(*this, *n, "box");
    if (auto* n = t->get("align")) {
      std::string al = Str(*n, "align");
      if (al == "left")
        a.style.align = TextStyle::Align::Left;
      else if (al != "centre" && al != "center")
        Fail(n, "align is left or centre");
    }
    if (auto* n = t->get("tap")) a.tap = Str(*n, "tap");
    if (auto* n = t->get("arg")) {
      // A number is kept as a number and a string as a word; anything else, such as true, fails in
      // Str.
      if (n->is_number()) {
        a.arg.kind = Arg::Kind::Number;
        a.arg.number = *n->value<double>();
      } else {
        a.arg.kind = Arg::Kind::Word;
        a.arg.word = Str(*n, "arg");
      }
    }
    if (auto* n = t->get("hit")) a.hit = Box{{0, 0}, Pair(*this, *n, "hit")};
    if (auto* n = t->get("hit_at")) {
      // hit_at without hit borrows the picture's box, or 100 by 100 where there is no picture,
      // then moves its centre. So hit = [40, 20] with hit_at = [5, 0] is a 40 by 20 box centred on
      // 5, 0. "area" and "area_at" below work alike.
      if (!a.hit) a.hit = a.bounds ? *a.bounds : Box{{0, 0}, {100, 100}};
      a.hit->centre = Pair(*this, *n, "hit_at");
    }
    if (auto* n = t->get("drop")) a.tag = Str(*n, "drop");
    if (auto* n = t->get("area")) a.area = Box{{0, 0}, Pair(*this, *n, "area")};
    if (auto* n = t->get("area_at")) {
      if (!a.area) a.area = a.bounds ? *a.bounds : Box{{0, 0}, {100, 100}};
      a.area->centre = Pair(*this, *n, "area_at");
    }
    if (auto* n = t->get("shows")) a.shows = Names(*n, "shows");
    if (auto* n = t->get("hides")) a.hides = Names(*n, "hides");
    if (auto* n = t->get("swallow")) a.swallow = Bool(*n, "swallow");
    if (auto* n = t->get("later")) a.later = Bool(*n, "later");
    if (auto* n = t->get("button")) a.button = Bool(*n, "button");
    if (auto* n = t->get("anchor")) {
      a.anchor = Str(*n, "anchor");
      if (a.anchor != "top" && a.anchor != "bottom") Fail(n, "anchor is top or bottom");
    }
    // Only noted here, since the named object may come later or in the frame; CheckNames settles
    // it. This must precede the move of the record at the end.
    for (auto& s : a.shows) pendingNames_.push_back({s, a.line});
    for (auto& s : a.hides) pendingNames_.push_back({s, a.line});

    if (auto* n = t->get("at")) o.SetPos(Pair(*this, *n, "at"));
    if (auto* n = t->get("scale")) {
      if (n->is_number())
        o.SetScale(static_cast<float>(Num(*n, "scale")));
      else
        o.SetScale(Pair(*this, *n, "scale"));
    }
    // Mirrors by negating the x scale, so it has to follow "scale": [2, 3] with flip becomes -2,
    // 3.
    if (auto* n = t->get("flip"); n && Bool(*n, "flip")) o.SetScale({-o.Scale().x, o.Scale().y});
    if (auto* n = t->get("rotation")) o.SetRotation(static_cast<float>(Num(*n, "rotation")));
    if (auto* n = t->get("opacity")) o.SetOpacity(static_cast<float>(Num(*n, "opacity")));
    if (auto* n = t->get("hidden"); n && Bool(*n, "hidden")) o.Hide();
    if (auto* n = t->get("untappable"); n && Bool(*n, "untappable")) o.SetTappable(false);
    scene_.Author(o, std::move(a));
  }

  // Call once all objects are added. Only names from the files count, so the fixed objects such as
  // "Background" can't be shown or hidden by name.
  void CheckNames() const {
    for (auto& [n, line] : pendingNames_)
      if (!names_.count(n))
        throw Failure{file_ + ":" + std::to_string(line) + ": no object '" + n + "' to show or hide"};
  }

  void SetFile(std::string f) { file_ = std::move(f); }

 private:
  Scene& scene_;
  const SceneEnv& env_;
  std::string file_;
  std::set<std::string, std::less<>> names_;
  std::vector<std::pair<std::string, int>> pendingNames_;
};

// Rethrows the parser's error as a Failure, so syntax errors reach the caller in the same form as
// the others.
toml::table Parse(const std::string& text, const std::string& file) {
  try {
    return toml::parse(text, file);
  } catch (const toml::parse_error& e) {
    std::ostringstream s;
    s << file << ":" << e.source().begin.line << ": " << e.description();
    throw Failure{s.str()};
  }
}

}  // namespace

// Objects created before a failure remain in the scene, as nothing here removes them.
std::optional<SceneInfo> LoadSceneFile(Scene& scene, std::string_view name, const SceneEnv& env, std::string& error) {
  std::string file = "assets/scenes/" + std::string(name) + ".toml";
  // Unlike the other two callbacks, read has no fallback and must be set.
  auto text = env.read("scenes/" + std::string(name) + ".toml");
  if (!text) {
    error = "unknown scene '" + std::string(name) + "' (no " + file + ")";
    return std::nullopt;
  }
  try {
    toml::table t = Parse(*text, file);
    static const std::set<std::string, std::less<>> known = {"script",  "backdrop", "items",
                                                             "objects", "frame",    "music"};
    Reader r(scene, env, file);
    for (auto& [k, v] : t)
      if (!known.count(k.str())) r.Fail(&v, "unknown key '" + std::string(k.str()) + "'");
    SceneInfo info;
    if (auto* n = t.get("script")) info.script = r.Str(*n, "script");
    if (auto* n = t.get("music")) info.music = r.Str(*n, "music");
    if (auto* n = t.get("items")) info.items = r.Names(*n, "items");
    // A scene with a script gets the frame by default; an explicit "frame" key overrides that
    // either way, so it is read after this.
    info.frame = !info.script.empty();
    if (auto* n = t.get("frame")) info.frame = r.Bool(*n, "frame");

    // Creation order matters, since objects are drawn in order: the background with the scene's
    // own objects comes before the canvas that holds the frame.
    Object background = scene.Create("Background", scene.Root());
    if (auto* n = t.get("backdrop")) {
      std::string id = r.Str(*n, "backdrop");
      std::string err;
      auto box = env.bounds ? env.bounds(id, err) : std::optional<Box>(Box{{0, 0}, {1440, 1600}});
      if (!box) r.Fail(n, "picture '" + id + "': " + err);
      Scene::Authoring a;
      a.picture = id;
      a.bounds = box;
      scene.Author(background, a);
    }
    background.SetX(360);  // the left view first
    Object canvas = scene.Create("Canvas", scene.Root());
    Object safe = scene.Create("SafeArea", canvas);
    r.Objects(t.get("objects"), background);
    if (info.frame) {
      std::string frameFile = "assets/scenes/frame.toml";
      auto ft = env.read("scenes/frame.toml");
      if (!ft) throw Failure{"the stage frame " + frameFile + " is missing"};
      toml::table f = Parse(*ft, frameFile);
      // Must come before the frame's nodes are read, so that their errors name the frame's file.
      r.SetFile(frameFile);
      for (auto& [k, v] : f)
        if (k.str() != "objects") r.Fail(&v, "unknown key '" + std::string(k.str()) + "'");
      r.Objects(f.get("objects"), safe);
    }
    // Waits until both files are in, so scene objects may show or hide frame objects and the
    // reverse.
    r.CheckNames();
    scene.Create("StageManager", scene.Root());
    return info;
  } catch (const Failure& f) {
    error = f.what;
    return std::nullopt;
  }
}

std::optional<std::string> UnboundHandler(const Scene& scene) {
  // An explicit stack replaces recursion. The last child is popped first, so with several unbound
  // handlers the one reported need not be the earliest in the file.
  std::vector<Object> stack{scene.Root()};
  while (!stack.empty()) {
    Object o = stack.back();
    stack.pop_back();
    if (const auto* a = scene.AuthoringOf(o); a && !a->tap.empty() && !scene.HasHandler(a->tap))
      return "scene " + scene.Name() + ": object '" + o.Name() + "' (line " + std::to_string(a->line) +
             ") is bound to '" + a->tap + "', which nothing handles";
    for (auto& c : o.Children()) stack.push_back(c);
  }
  return std::nullopt;
}

}  // namespace slip
