/*
 * Keeps a scene's tree of objects and carries it from input and elapsed time to a list of things
 * to draw. The objects are nodes in one array; a handle holds that array weakly, plus an index, so
 * it can outlive both node and scene. Step moves the clock and runs behaviours, timers, sequences
 * and tweens, then the drag. Pointer turns finger events into taps or drags by testing nodes from
 * the topmost down. Positions are in game units, y up, from the middle of the screen, and pixels
 * are converted on the way in and out.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/text.h"

namespace slip {

namespace {

// Slack for sums of frame times, which can end a hair short of a round value: a timer, sequence or
// fixed step due at that moment still runs in this frame.
constexpr double kEps = 1e-6;
constexpr float kPressSink = 6;    // how far a pressed button sinks, in units
constexpr float kDragStart = 10;   // how far a finger moves before a press becomes a drag
constexpr float kFingerArea = 24;  // the dragged finger's trigger box

// A 2 by 3 matrix: (a, b) is where the x axis goes, (c, d) the y axis, and (e, f) the shift. In a
// product the right-hand matrix is applied first, so a parent stands to the left of its child.
struct M23 {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  M23 operator*(const M23& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }
  // nullopt when the matrix flattens the plane, as a scale of 0 on one axis does. A uniform scale
  // of 0.001 has the determinant 0.000001 and still gets an inverse.
  std::optional<M23> Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-9f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return M23{ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
  }
  Affine ToAffine() const { return {a, b, c, d, e, f}; }
};

M23 Translate(Vec2 p) { return {1, 0, 0, 1, p.x, p.y}; }

}  // namespace

float Eased(Ease ease, float t) {
  // Only the progress is clamped, not the result: OutBack at 0.5 gives about 1.09, past the
  // target, and comes back to 1 at the end.
  t = std::clamp(t, 0.0f, 1.0f);
  // Four parabolas of the same steepness. The first reaches 1 at x = 1/2.75, since 2.75 squared is
  // 7.5625; the next ones dip to 0.75, 0.9375 and 0.984375, so each bounce is smaller than the
  // last.
  auto outBounce = [](float x) {
    const float n = 7.5625f, d = 2.75f;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) return x -= 1.5f / d, n * x * x + 0.75f;
    if (x < 2.5f / d) return x -= 2.25f / d, n * x * x + 0.9375f;
    return x -= 2.625f / d, n * x * x + 0.984375f;
  };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5.0f);
    case Ease::OutExpo:
      // The formula alone ends at 1 - 1/1024, so the end has its own case to land exactly on 1.
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InQuad:
      return t * t;
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
  }
  return t;
}

std::string Arg::Show() const {
  switch (kind) {
    case Kind::None:
      return "";
    case Kind::Word:
      return word;
    case Kind::Number: {
      std::ostringstream s;
      // The stream's default format adds no trailing zeros: 3 shows as "3" and 2.5 as "2.5".
      s << number;
      return s.str();
    }
  }
  return "";
}

enum class Prop { Pos, X, Y, Scale, Rotation, Opacity };

// One property of one node on its way from one value to another. X, Rotation and Opacity use only
// the x of `from` and `to`, and Y only the y. `from` means nothing until `started` is set.
struct Tween {
  int node;
  Prop prop;
  Vec2 from, to;
  double time, t = 0;
  Ease ease;
  bool started = false;
  bool pingpong = false;
};

// A node keeps its place in the array for the life of the scene, because handles, tweens, drag
// handlers and parent links all store its index. Removing only sets a flag, so `children` may
// still list removed nodes and a walk over it has to skip them.
struct Node {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  Vec2 pos;
  Vec2 scale{1, 1};
  float rotation = 0;
  float opacity = 1;
  bool shown = true;
  bool removed = false;
  bool tappable = true;
  bool areaOn = true;
  bool pressed = false;
  Scene::Authoring a;
};

struct SceneData {
  std::vector<Node> nodes;
  std::vector<Tween> tweens;
  bool changed = true;
  Scene* scene = nullptr;

  // Null for -1, for an index out of range and for a removed node. The pointer is good only until
  // the next node is added, which may move the array.
  Node* At(int id) {
    if (id < 0 || id >= static_cast<int>(nodes.size()) || nodes[id].removed) return nullptr;
    return &nodes[id];
  }
  // Scales first, then rotates, then shifts to pos. As y is up, positive degrees turn
  // anticlockwise: at 90 the point (1, 0) goes to (0, 1).
  M23 Local(int id) const {
    const Node& n = nodes[id];
    float r = n.rotation * std::numbers::pi_v<float> / 180;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * n.scale.x, sn * n.scale.x, -sn * n.scale.y, cs * n.scale.y, n.pos.x, n.pos.y};
  }
  M23 World(int id) const {
    M23 m;
    // Climbs to the root and puts each ancestor on the left, so the node's own matrix is the first
    // to act on a point.
    for (int i = id; i >= 0; i = nodes[i].parent) m = Local(i) * m;
    return m;
  }
  bool ShownInTree(int id) const {
    for (int i = id; i >= 0; i = nodes[i].parent)
      if (!nodes[i].shown || nodes[i].removed) return false;
    return true;
  }
  float OpacityInTree(int id) const {
    float o = 1;
    for (int i = id; i >= 0; i = nodes[i].parent) o *= nodes[i].opacity;
    return o;
  }
  // A new tween takes the place of one that drives the same property. Pos drives both axes, so it
  // displaces X and Y and is displaced by either, while X and Y can run side by side. The node
  // stays wherever the old tween had brought it.
  void AddTween(Tween t) {
    std::erase_if(tweens, [&](const Tween& o) {
      return o.node == t.node &&
             (o.prop == t.prop || (t.prop == Prop::Pos && (o.prop == Prop::X || o.prop == Prop::Y)) ||
              ((t.prop == Prop::X || t.prop == Prop::Y) && o.prop == Prop::Pos));
    });
    tweens.push_back(t);
    changed = true;
  }
  // The box for presses, the authored one before the derived ones. A text whose style has no box
  // width gets none from its text and can't be pressed. AreaBox, used for drag targets, has its
  // own order and leaves text out.
  std::optional<Box> HitBox(int id) const {
    const auto& a = nodes[id].a;
    if (a.hit) return a.hit;
    if (a.isRect) return Box{{0, 0}, a.rectSize};
    if (a.bounds) return a.bounds;
    if (a.isText && a.style.box.x > 0) return Box{{0, 0}, a.style.box};
    return std::nullopt;
  }
  // Walks the nodes that are not removed, back to front, and stops at the first that `stop`
  // takes: its id, or -1.
  template <class Stop>
  int FirstInDrawOrder(Stop stop) const {
    std::vector<int> stack{0};
    while (!stack.empty()) {
      int id = stack.back();
      stack.pop_back();
      const Node& n = nodes[id];
      if (n.removed) continue;
      if (stop(id)) return id;
      // Pushed in reverse, so the first child is popped first. With nodes 1 and 2 under the root
      // and 3 under 1, the order is 0, 1, 3, 2: a parent comes before its children, and a later
      // sibling's whole branch lies on top.
      stack.insert(stack.end(), n.children.rbegin(), n.children.rend());
    }
    return -1;
  }
  // Where a press lands on a node: its hit box, in the node's own units.
  struct PressArea {
    int id;
    bool fullscreen;
    Box box;
    // From world units to the node's own, inverted once so that many points can be tried against
    // one area. It isn't used when `fullscreen` is set.
    M23 toLocal;
    bool Covers(Vec2 p) const {
      if (fullscreen) return true;
      Vec2 l = toLocal.Apply(p);
      return std::fabs(l.x - box.centre.x) <= box.size.x / 2 && std::fabs(l.y - box.centre.y) <= box.size.y / 2;
    }
  };
  std::optional<PressArea> PressAreaOf(int id) const {
    if (nodes[id].a.fullscreen) return PressArea{id, true, {}, {}};
    auto box = HitBox(id);
    if (!box) return std::nullopt;
    auto inv = World(id).Inverse();
    // An object scaled to nothing has no inverse and so can't be pressed.
    if (!inv) return std::nullopt;
    return PressArea{id, false, *box, *inv};
  }
  std::optional<Box> AreaBox(int id) const {
    const auto& a = nodes[id].a;
    if (a.area) return a.area;
    if (a.bounds) return a.bounds;
    if (a.isRect) return Box{{0, 0}, a.rectSize};
    return std::nullopt;
  }
};

// ---------------------------------------------------------------- Object

bool Object::Valid() const {
  auto d = scene_.lock();
  return d && d->At(id_) != nullptr;
}

// Compares which scene data the two weak pointers belong to. This still works once the scene is
// gone, when lock() would give null for both. The ids play no part.
bool Object::Same(const Object& o) const { return !scene_.owner_before(o.scene_) && !o.scene_.owner_before(scene_); }

// Opens a method of a handle: `d` keeps the node array alive until the method returns, and `n` is
// the node. If the scene has ended or the node is removed, the method returns `ret` at once, so
// setters do nothing and getters give a default.
#define SLIP_NODE_OR(ret)             \
  auto d = scene_.lock();             \
  Node* n = d ? d->At(id_) : nullptr; \
  if (!n) return ret

std::string Object::Name() const {
  SLIP_NODE_OR("");
  return n->name;
}
Object& Object::Show() { return SetShown(true); }
Object& Object::Hide() { return SetShown(false); }
Object& Object::SetShown(bool shown) {
  SLIP_NODE_OR(*this);
  // The flag is raised only by a real difference, so setting the same value every frame leaves
  // Changed() alone. The other setters that compare first do it for the same reason.
  if (n->shown != shown) d->changed = true;
  n->shown = shown;
  return *this;
}
bool Object::Shown() const {
  SLIP_NODE_OR(false);
  return n->shown;
}
bool Object::ShownInTree() const {
  SLIP_NODE_OR(false);
  return d->ShownInTree(id_);
}
Vec2 Object::Pos() const {
  SLIP_NODE_OR(Vec2{});
  return n->pos;
}
// A position tween that is still running writes over this at its next step.
Object& Object::SetPos(Vec2 p) {
  SLIP_NODE_OR(*this);
  if (n->pos.x != p.x || n->pos.y != p.y) d->changed = true;
  n->pos = p;
  return *this;
}
Object& Object::SetX(float x) { return SetPos({x, Pos().y}); }
Object& Object::SetY(float y) { return SetPos({Pos().x, y}); }
Vec2 Object::Scale() const {
  SLIP_NODE_OR(Vec2{});
  return n->scale;
}
Object& Object::SetScale(Vec2 s) {
  SLIP_NODE_OR(*this);
  if (n->scale.x != s.x || n->scale.y != s.y) d->changed = true;
  n->scale = s;
  return *this;
}
float Object::Rotation() const {
  SLIP_NODE_OR(0.0f);
  return n->rotation;
}
Object& Object::SetRotation(float degrees) {
  SLIP_NODE_OR(*this);
  if (n->rotation != degrees) d->changed = true;
  n->rotation = degrees;
  return *this;
}
float Object::Opacity() const {
  SLIP_NODE_OR(0.0f);
  return n->opacity;
}
Object& Object::SetOpacity(float a) {
  SLIP_NODE_OR(*this);
  a = std::clamp(a, 0.0f, 1.0f);
  if (n->opacity != a) d->changed = true;
  n->opacity = a;
  return *this;
}

namespace {
Object& AddTween(Object& o, const std::weak_ptr<SceneData>& w, int id, Prop prop, Vec2 to, Seconds time, Ease ease,
                 bool pingpong = false) {
  auto d = w.lock();
  if (!d || !d->At(id)) return o;
  // The start value is left empty and read at the tween's first step, so a SetPos made after
  // MoveTo in the same frame still moves the starting point. A negative time becomes 0, which
  // reaches the target at that first step.
  d->AddTween(Tween{id, prop, {}, to, std::max(time.count(), 0.0), 0, ease, false, pingpong});
  return o;
}
}  // namespace

Object& Object::MoveTo(Vec2 to, Seconds time, Ease ease) {
  return AddTween(*this, scene_, id_, Prop::Pos, to, time, ease);
}
Object& Object::MoveXTo(float x, Seconds time, Ease ease) {
  return AddTween(*this, scene_, id_, Prop::X, {x, 0}, time, ease);
}
Object& Object::MoveYTo(float y, Seconds time, Ease ease) {
  return AddTween(*this, scene_, id_, Prop::Y, {0, y}, time, ease);
}
Object& Object::ScaleTo(Vec2 to, Seconds time, Ease ease) {
  return AddTween(*this, scene_, id_, Prop::Scale, to, time, ease);
}
Object& Object::RotateTo(float degrees, Seconds time, Ease ease) {
  return AddTween(*this, scene_, id_, Prop::Rotation, {degrees, 0}, time, ease);
}
Object& Object::FadeTo(float opacity, Seconds time, Ease ease) {
  return AddTween(*this, scene_, id_, Prop::Opacity, {opacity, 0}, time, ease);
}
// Drives Prop::Pos like MoveTo, so either one replaces the other. It swings until it is stopped or
// replaced or the object is removed.
Object& Object::PingPong(Vec2 to, Seconds time, Ease ease) {
  return AddTween(*this, scene_, id_, Prop::Pos, to, time, ease, true);
}
// Nothing jumps to its target: each property keeps the value it had reached.
Object& Object::StopTweens() {
  SLIP_NODE_OR(*this);
  std::erase_if(d->tweens, [&](const Tween& t) { return t.node == id_; });
  return *this;
}

std::string Object::Picture() const {
  SLIP_NODE_OR("");
  return n->a.picture;
}
Object& Object::SetPicture(std::string_view picture) {
  SLIP_NODE_OR(*this);
  if (n->a.picture != picture) d->changed = true;
  n->a.picture = std::string(picture);
  return *this;
}
std::string Object::Tag() const {
  SLIP_NODE_OR("");
  return n->a.tag;
}
Object& Object::SetTag(std::string_view tag) {
  SLIP_NODE_OR(*this);
  n->a.tag = std::string(tag);
  return *this;
}
Object& Object::SetTappable(bool on) {
  SLIP_NODE_OR(*this);
  n->tappable = on;
  return *this;
}
Object& Object::SetArea(bool on) {
  SLIP_NODE_OR(*this);
  n->areaOn = on;
  return *this;
}
Object& Object::SetText(std::string_view text) {
  SLIP_NODE_OR(*this);
  n->a.isText = true;
  if (n->a.text != text) d->changed = true;
  n->a.text = std::string(text);
  return *this;
}
std::string Object::Text() const {
  SLIP_NODE_OR("");
  return n->a.text;
}
Object& Object::SetTextStyle(const TextStyle& style) {
  SLIP_NODE_OR(*this);
  n->a.style = style;
  d->changed = true;
  return *this;
}
TextStyle Object::Style() const {
  SLIP_NODE_OR(TextStyle{});
  return n->a.style;
}
Object& Object::SetFont(std::string_view font) {
  SLIP_NODE_OR(*this);
  if (n->a.style.font != font) d->changed = true;
  n->a.style.font = std::string(font);
  return *this;
}
Object& Object::SetFontSize(float size) {
  SLIP_NODE_OR(*this);
  if (n->a.style.size != size) d->changed = true;
  n->a.style.size = size;
  return *this;
}

Object Object::Parent() const {
  SLIP_NODE_OR(Object{});
  return n->parent >= 0 ? Object(scene_, n->parent) : Object{};
}
// Searches direct children only, hidden ones included, and the first of that name wins;
// Scene::Find goes through the whole tree.
Object Object::Child(std::string_view name) const {
  SLIP_NODE_OR(Object{});
  for (int c : n->children)
    if (!d->nodes[c].removed && d->nodes[c].name == name) return Object(scene_, c);
  return {};
}
std::vector<Object> Object::Children() const {
  SLIP_NODE_OR({});
  std::vector<Object> out;
  for (int c : n->children)
    if (!d->nodes[c].removed) out.emplace_back(scene_, c);
  return out;
}
Vec2 Object::WorldPos() const {
  SLIP_NODE_OR(Vec2{});
  return d->World(id_).Apply({0, 0});
}
Object& Object::SetWorldPos(Vec2 p) {
  SLIP_NODE_OR(*this);
  if (n->parent < 0) return SetPos(p);
  // A parent scaled to nothing has no inverse: no local position would give the wanted point, so
  // the object stays where it is.
  auto inv = d->World(n->parent).Inverse();
  if (inv) SetPos(inv->Apply(p));
  return *this;
}
Object& Object::Reparent(const Object& parent, int index) {
  SLIP_NODE_OR(*this);
  Node* p = d->At(parent.id_);
  if (!p || parent.id_ == id_) return *this;
  // Read before the parent changes and restored at the end, so the object doesn't jump. Only the
  // position is kept; its rotation and scale now count under the new parent.
  Vec2 world = WorldPos();
  if (n->parent >= 0) std::erase(d->nodes[n->parent].children, id_);
  n->parent = parent.id_;
  auto& ch = d->nodes[parent.id_].children;
  // The index applies after the object has left its old list: with children 5, 6, 7, moving 5 to
  // index 2 under the same parent gives 6, 7, 5. Removed siblings still count. A negative or too
  // large index puts it last, on top.
  if (index < 0 || index > static_cast<int>(ch.size()))
    ch.push_back(id_);
  else
    ch.insert(ch.begin() + index, id_);
  d->changed = true;  // the drawing order changed
  SetWorldPos(world);
  return *this;
}
void Object::Remove() {
  SLIP_NODE_OR();
  std::vector<int> stack{id_};
  while (!stack.empty()) {
    int i = stack.back();
    stack.pop_back();
    // The whole branch is marked, so handles to descendants turn invalid too. Their tweens are
    // swept out by the next RunTweens.
    d->nodes[i].removed = true;
    for (int c : d->nodes[i].children) stack.push_back(c);
  }
  d->changed = true;
}

#undef SLIP_NODE_OR

// ---------------------------------------------------------------- Scene

Scene::Scene(std::string name) : name_(std::move(name)), data_(std::make_shared<SceneData>()) {
  data_->scene = this;
  Node root;
  root.name = "";
  // The root has to be node 0: Root, Create and the walk in drawing order all start from that
  // index.
  data_->nodes.push_back(root);
}

Scene::~Scene() {
  running_.clear();  // sequences first: their frames may hold handles and lambdas
  timers_.clear();
  behaviours_.clear();
}

Object Scene::Root() const { return Object(data_, 0); }

Object Scene::Find(std::string_view name) const {
  int id = data_->FirstInDrawOrder([&](int i) { return data_->nodes[i].name == name; });
  return id >= 0 ? Object(data_, id) : Object{};
}

Object Scene::Create(std::string_view name, const Object& parent) {
  Node n;
  n.name = std::string(name);
  // An empty handle or a removed parent puts the new object under the root.
  int pid = parent.Valid() ? parent.id_ : 0;
  n.parent = pid;
  int id = static_cast<int>(data_->nodes.size());
  // This may move every node, so a Node pointer or reference taken earlier must not be used
  // afterwards. Handles hold an index and are not affected.
  data_->nodes.push_back(std::move(n));
  data_->nodes[pid].children.push_back(id);
  data_->changed = true;
  return Object(data_, id);
}

// Replaces everything authored in one go, including a text, picture or tag set through a handle
// before. Position, scale, opacity and visibility are not part of it.
void Scene::Author(const Object& o, Authoring a) {
  if (Node* n = data_->At(o.id_)) n->a = std::move(a);
  data_->changed = true;
}

const Scene::Authoring* Scene::AuthoringOf(const Object& o) const {
  Node* n = data_->At(o.id_);
  return n ? &n->a : nullptr;
}

void Scene::Bind(std::string_view name, Handler h) { handlers_[std::string(name)] = std::move(h); }

bool Scene::HasHandler(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

void Scene::ReportError(const std::string& e) const {
  if (onError) onError(e);
}

// Runs game code so that an exception ends only that one call: it is reported with the scene's
// name and the frame goes on. Only std::exception and its descendants are caught.
void Scene::Guard(const std::function<void()>& f) const {
  try {
    f();
  } catch (const std::exception& e) {
    ReportError(std::string("in scene ") + name_ + ": " + e.what());
  }
}

void Scene::CallHandler(const Object& o) {
  Node* n = data_->At(o.id_);
  if (!n) return;
  Authoring a = n->a;  // the handler may change the object
  // Shows come before hides, so a name listed in both ends up hidden. A name that isn't found
  // gives an empty handle, on which both calls do nothing.
  for (auto& s : a.shows) Find(s).Show();
  for (auto& s : a.hides) Find(s).Hide();
  if (a.tap.empty()) return;
  auto it = handlers_.find(a.tap);
  if (it == handlers_.end()) {
    ReportError("no handler " + a.tap + " for object " + n->name + " in scene " + name_);
    return;
  }
  // Copied, because the handler may bind its own name again and would then replace the function
  // that is running.
  Handler h = it->second;
  if (onTap) onTap(a.tap, a.arg);
  Guard([&] { h(a.arg); });
}

void Scene::AddBehaviour(std::unique_ptr<Behaviour> b) { behaviours_.push_back(std::move(b)); }

void Scene::SetDragHandler(const Object& o, DragHandler h) { drags_[o.id_] = std::move(h); }

void Scene::Start(Sequence s) {
  // An exception that comes out here is reported instead of reaching the caller. A sequence that
  // is already done is not kept.
  Guard([&] { s.Rethrow(); });
  if (s.Done()) return;
  double due = time_ + s.PendingWait();
  running_.push_back(Running{std::make_unique<Sequence>(std::move(s)), due});
}

void Scene::After(Seconds delay, std::function<void()> call) {
  // Due times are in scene time, which moves only in Step. A zero delay asked for in a behaviour's
  // Update runs in the same Step, as the timers come after the updates.
  timers_.push_back(Timer{time_ + std::max(delay.count(), 0.0), std::move(call)});
}

void Scene::SetScreen(const Screen& screen) {
  screen_ = screen;
  float w = static_cast<float>(std::max(screen.widthPx, 1));
  float h = static_cast<float>(std::max(screen.heightPx, 1));
  // The smaller ratio lets 720 by 1280 units fit whole. A screen of 1080 by 2400 gives min(1.5,
  // 1.875) = 1.5 pixels a unit and a view 1600 units high. The sizes are at least 1 above, so the
  // scale that ToUnits divides by is never 0.
  pxPerUnit_ = std::min(w / 720.0f, h / 1280.0f);
  viewH_ = h / pxPerUnit_;
  data_->changed = true;
}

Vec2 Scene::ToUnits(float xPx, float yPx) const {
  // On that 1080 by 2400 screen the pixel (0, 0) becomes the unit point (-360, 800).
  return {(xPx - screen_.widthPx / 2.0f) / pxPerUnit_, (screen_.heightPx / 2.0f - yPx) / pxPerUnit_};
}

Vec2 Scene::ToPixels(Vec2 u) const {
  return {screen_.widthPx / 2.0f + u.x * pxPerUnit_, screen_.heightPx / 2.0f - u.y * pxPerUnit_};
}

void Scene::Step(double dt) {
  if (!started_) {
    started_ = true;
    // Behaviours may add behaviours or sequences while starting.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      // Behaviours are visited by index and called through a plain pointer: adding one during a
      // call may move the vector, but not the object it points to.
      Behaviour* b = behaviours_[i].get();
      Guard([&] { b->Start(); });
    }
  }
  // The clock moves after the behaviours have started, so the first frame's time already counts
  // towards delays they set.
  time_ += dt;
  frameDt_ = dt;
  fixedAcc_ += dt;
  // A long frame runs several fixed steps, a short one perhaps none, and the remainder is carried
  // over.
  while (fixedAcc_ + kEps >= kFixedStep) {
    fixedAcc_ -= kFixedStep;
    Fixed();
  }
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    Guard([&] { b->Update(); });
  }
  RunTimers();
  RunSequences();
  RunTweens(dt);
  // Comes last so that targets are tested where the tweens have just put them, even when the
  // finger keeps still.
  if (dragging_) UpdateDrag();
}

void Scene::Fixed() {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    Guard([&] { b->FixedUpdate(); });
  }
}

void Scene::RunTimers() {
  // Calls scheduled while running wait for the next frame.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->due <= time_ + kEps) {
      // Taken out of the list before anything is called, because a call may add timers and so move
      // the list.
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // A stable sort, so calls due at the same moment run in the order in which they were asked for.
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  for (auto& t : due) Guard(t.call);
}

void Scene::RunSequences() {
  // Sequences started meanwhile wait for the next frame.
  size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    // Resuming may start another sequence and make running_ grow. The Sequence itself stays put
    // behind its unique_ptr, but its entry may move, so that is looked up by index each time.
    Sequence* seq = running_[i].seq.get();
    while (!seq->Done() && running_[i].due <= time_ + kEps) {
      Guard([seq] { seq->Resume(); });
      if (seq->Done()) break;
      double w = seq->PendingWait();
      // Counts from the previous due time and not from now, so waits don't drift. A sequence that
      // keeps waiting 0.1 and is due at 1.0 is resumed three times when the clock reads 1.25: for
      // 1.0, 1.1 and 1.2.
      running_[i].due += w;
      if (w <= 0) break;  // a zero wait yields to the next frame
    }
  }
  std::erase_if(running_, [](const Running& r) { return r.seq->Done(); });
}

void Scene::RunTweens(double dt) {
  if (data_->tweens.empty()) return;
  data_->changed = true;
  // Callbacks don't run here, so the list is stable while stepping.
  for (auto& t : data_->tweens) {
    Node* n = data_->At(t.node);
    if (!n) {
      // The node is gone. Past its end and no longer swinging, the tween falls to the sweep at the
      // bottom.
      t.t = t.time + 1;
      t.pingpong = false;
      continue;
    }
    if (!t.started) {
      t.started = true;
      switch (t.prop) {
        case Prop::Pos:
          t.from = n->pos;
          break;
        case Prop::X:
          t.from = {n->pos.x, 0};
          break;
        case Prop::Y:
          t.from = {0, n->pos.y};
          break;
        case Prop::Scale:
          t.from = n->scale;
          break;
        case Prop::Rotation:
          t.from = {n->rotation, 0};
          break;
        case Prop::Opacity:
          t.from = {n->opacity, 0};
          break;
      }
    }
    t.t += dt;
    // A time of 0 counts as finished, which also keeps it out of the division.
    float p = t.time <= 0 ? 1.0f : static_cast<float>(std::min(t.t / t.time, 1.0));
    float e = Eased(t.ease, p);
    // Linear from 0 to 100 over 0.5 seconds, 0.1 seconds in: p is 0.2 and the value 20.
    Vec2 v{t.from.x + (t.to.x - t.from.x) * e, t.from.y + (t.to.y - t.from.y) * e};
    switch (t.prop) {
      case Prop::Pos:
        n->pos = v;
        break;
      case Prop::X:
        // Writes one axis only, so the other can have a tween of its own or be set by hand
        // meanwhile.
        n->pos.x = v.x;
        break;
      case Prop::Y:
        n->pos.y = v.y;
        break;
      case Prop::Scale:
        n->scale = v;
        break;
      case Prop::Rotation:
        n->rotation = v.x;
        break;
      case Prop::Opacity:
        // An ease such as OutBack passes its target, which would take the opacity out of its
        // range.
        n->opacity = std::clamp(v.x, 0.0f, 1.0f);
        break;
    }
    if (p >= 1 && t.pingpong) {
      // Swaps the ends for the way back. Time left over in this frame is not carried into it.
      std::swap(t.from, t.to);
      t.t = 0;
    }
  }
  std::erase_if(data_->tweens, [](const Tween& t) { return !t.pingpong && t.t >= t.time; });
}

std::vector<int> Scene::DrawOrder() const {
  std::vector<int> order;
  // The test takes nothing, so the walk visits every node that is not removed. Hidden ones are in
  // the list too, and callers check ShownInTree themselves.
  data_->FirstInDrawOrder([&](int id) {
    order.push_back(id);
    return false;
  });
  return order;
}

int Scene::HitTestId(Vec2 p, int skip) const { return HitTestId(p, skip, DrawOrder()); }

int Scene::HitTestId(Vec2 p, int skip, const std::vector<int>& order) const {
  // Backwards through the drawing order, so the topmost taker wins. Nodes that take no press are
  // looked through, and `skip` lets a drag ask what else lies at a point.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it != skip && TakesPress(*it))
      if (auto area = data_->PressAreaOf(*it); area && area->Covers(p)) return *it;
  return -1;
}

bool Scene::TakesPress(int id) const {
  const Node& n = data_->nodes[id];
  // A node with only `swallow` takes the press and does nothing with it, which keeps the press
  // from what lies below. Opacity isn't asked: an object faded to 0 is not drawn but goes on
  // taking presses until it is hidden or made untappable.
  bool takes = !n.a.tap.empty() || n.a.swallow || drags_.count(id) || !n.a.shows.empty() || !n.a.hides.empty();
  return takes && n.tappable && data_->ShownInTree(id);
}

Object Scene::HitTest(Vec2 p) const {
  int id = HitTestId(p, -1);
  return id >= 0 ? Object(data_, id) : Object{};
}

bool Scene::Dragging() const { return dragging_; }

void Scene::Pointer(const PointerEvent& e) {
  if (e.finger != 0) return;  // a second finger is ignored
  Vec2 p = ToUnits(e.xPx, e.yPx);
  switch (e.kind) {
    case PointerKind::Press: {
      // A second press without a release between them is dropped, so the first one's object and
      // starting point stand.
      if (fingerDown_) return;
      fingerDown_ = true;
      finger_ = pressAt_ = p;
      pressId_ = HitTestId(p, -1);
      if (Node* n = data_->At(pressId_); n && n->a.button) {
        n->pressed = true;
        data_->changed = true;
      }
      break;
    }
    case PointerKind::Move: {
      if (!fingerDown_) return;
      finger_ = p;
      // Only an object with a drag handler can be dragged, and the finger has to pass 10 units
      // from where it went down: a move by (6, 8) is exactly 10 and not yet enough.
      if (!dragging_ && pressId_ >= 0 && drags_.count(pressId_) &&
          std::hypot(p.x - pressAt_.x, p.y - pressAt_.y) > kDragStart) {
        dragging_ = true;
        inside_.clear();
        // A copy, so that a handler which sets a new one for the same object doesn't replace
        // itself while it runs.
        auto h = drags_[pressId_];
        if (h.begin) Guard(h.begin);
      }
      if (dragging_) {
        auto h = drags_[pressId_];
        if (h.move) Guard([&] { h.move(p); });
        UpdateDrag();
      } else if (Node* n = data_->At(pressId_); n && n->a.button) {
        // The button comes up when the finger slides off it or something else covers the spot, and
        // sinks again when the finger returns.
        bool over = HitTestId(p, -1) == pressId_;
        if (over != n->pressed) data_->changed = true;
        n->pressed = over;
      }
      break;
    }
    case PointerKind::Release: {
      if (!fingerDown_) return;
      finger_ = p;
      if (dragging_) {
        // One last look, so that a target reached by the final movement is entered before the
        // release is reported.
        UpdateDrag();
        if (!dragging_) break;  // cancelled by a panel that rose
      }
      fingerDown_ = false;
      int id = pressId_;
      // The press is over before any handler runs, so one that asks sees no finger down and no
      // drag.
      pressId_ = -1;
      if (Node* n = data_->At(id)) {
        if (n->pressed) data_->changed = true;
        n->pressed = false;
      }
      if (dragging_) {
        dragging_ = false;
        inside_.clear();
        auto h = drags_[id];
        if (h.release) Guard(h.release);
      } else if (id >= 0 && HitTestId(p, -1) == id && !drags_.count(id)) {
        // A tap needs the release to hit the object that took the press. An object with a drag
        // handler gets none, even if the finger hardly moved.
        CallHandler(Object(data_, id));
      }
      break;
    }
    case PointerKind::Cancel:
      CancelPointer();
      break;
  }
}

void Scene::CancelPointer() {
  int id = pressId_;
  // Everything is reset before the cancel handler is called. A press that hadn't become a drag
  // ends without a call, while a dragged object that was removed still gets its cancel, as
  // handlers are kept by id.
  pressId_ = -1;
  fingerDown_ = false;
  if (Node* n = data_->At(id)) {
    n->pressed = false;
    data_->changed = true;
  }
  if (dragging_) {
    dragging_ = false;
    inside_.clear();
    auto it = drags_.find(id);
    if (it != drags_.end() && it->second.cancel) Guard(it->second.cancel);
  }
}

void Scene::UpdateDrag() {
  int id = pressId_;
  Node* dragged = data_->At(id);
  if (!dragged || !data_->ShownInTree(id)) {
    // Hiding or removing the dragged object ends the drag as a cancel, not as a drop.
    CancelPointer();
    return;
  }
  // A panel that rose over the item bar takes the drag away.
  auto order = DrawOrder();
  auto rank = [&](int i) { return std::find(order.begin(), order.end(), i) - order.begin(); };
  // Asked at the point where the press began, not where the finger is now: what matters is whether
  // the object's own place has been covered. Something found further back than the object doesn't
  // count.
  int above = HitTestId(pressAt_, id, order);
  if (above >= 0 && rank(above) > rank(id)) {
    pressId_ = id;
    CancelPointer();
    return;
  }
  std::vector<int> now;
  for (int t : order) {
    const Node& n = data_->nodes[t];
    if (n.a.tag.empty() || !n.areaOn || t == id || !data_->ShownInTree(t)) continue;
    auto box = data_->AreaBox(t);
    if (!box) continue;
    M23 w = data_->World(t);
    // The upright box around the four transformed corners: a rotated target counts with the
    // rectangle that encloses it.
    float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
    for (float sx : {-0.5f, 0.5f})
      for (float sy : {-0.5f, 0.5f}) {
        Vec2 c = w.Apply({box->centre.x + sx * box->size.x, box->centre.y + sy * box->size.y});
        minx = std::min(minx, c.x), maxx = std::max(maxx, c.x);
        miny = std::min(miny, c.y), maxy = std::max(maxy, c.y);
      }
    float h = kFingerArea / 2;
    // The finger is a box 24 units wide, so a target from x = 100 to 200 is touched from 88 to
    // 212.
    if (finger_.x + h >= minx && finger_.x - h <= maxx && finger_.y + h >= miny && finger_.y - h <= maxy)
      now.push_back(t);
  }
  auto handler = drags_[id];
  bool left = false;
  // Leaves go out before new enters, so when the finger passes straight from one target to
  // another, the last call names the new one.
  for (auto it = inside_.begin(); it != inside_.end();) {
    if (std::find(now.begin(), now.end(), *it) == now.end()) {
      std::string tag = data_->nodes[*it].a.tag;
      it = inside_.erase(it);
      left = true;
      if (handler.leave) Guard([&] { handler.leave(tag); });
    } else {
      ++it;
    }
  }
  // Out of one of two overlapping targets, the finger is still over the other: the last one
  // entered of those it is still over is the target again.
  if (left && !inside_.empty() && handler.enter) {
    // With A entered first and B second, moving off B alone calls leave for B and then enter for A
    // again, so an enter handler has to accept a target it has had before.
    std::string tag = data_->nodes[inside_.back()].a.tag;
    Guard([&] { handler.enter(tag); });
  }
  for (int t : now) {
    if (std::find(inside_.begin(), inside_.end(), t) != inside_.end()) continue;
    // Targets come in drawing order, so of several reached at once the topmost is entered last.
    inside_.push_back(t);
    std::string tag = data_->nodes[t].a.tag;
    if (handler.enter) Guard([&] { handler.enter(tag); });
  }
}

std::vector<std::string> Scene::LinesOf(const Object& o) const {
  Node* n = data_->At(o.id_);
  if (!n || !n->a.isText) return {};
  const TextStyle& st = n->a.style;
  std::string font = fontFor_ ? fontFor_(st.font) : st.font;
  // Without a measuring function the width is estimated. Draw falls back in the same way, so that
  // the breaks and the centring agree.
  auto measure = [&](std::string_view s) { return measure_ ? measure_(font, st.size, s) : EstimateWidth(s, st.size); };
  return BreakLines(n->a.text, st.box.x, measure, breakRules_);
}

bool Scene::Changed() const { return data_->changed; }

DrawList Scene::Draw() {
  DrawList list;
  list.widthPx = screen_.widthPx;
  list.heightPx = screen_.heightPx;
  list.clear = Color{0x1d, 0x18, 0x26, 255};
  const float s = pxPerUnit_;
  // Scales units to pixels, turns y down and moves the origin to the middle of the screen.
  const M23 toScreen{s, 0, 0, -s, screen_.widthPx / 2.0f, screen_.heightPx / 2.0f};
  // Pictures and text lines have y down themselves, so this undoes the turn in toScreen. At 1.5
  // pixels a unit an unrotated object has d = -1.5 in m and 1.5 in m * flip; without it they would
  // stand on their heads.
  const M23 flip{1, 0, 0, -1, 0, 0};
  std::vector<char> sunk(data_->nodes.size(), 0);
  for (int id : DrawOrder()) {
    const Node& n = data_->nodes[id];
    // Parents come earlier in the drawing order, so their state is already known here. A pressed
    // button takes its children down with it, and the shift is added once however deep they lie.
    if (n.parent >= 0 && sunk[n.parent]) sunk[id] = 1;
    if (n.pressed) sunk[id] = 1;
    if (!data_->ShownInTree(id)) continue;
    float alpha = data_->OpacityInTree(id);
    if (alpha <= 0.001f) continue;
    M23 world = data_->World(id);
    if (sunk[id]) world = Translate({0, -kPressSink}) * world;
    M23 m = toScreen * world;
    if (n.a.isRect) {
      DrawItem item;
      item.kind = DrawItem::Kind::Rect;
      if (n.a.fullscreen) {
        // Covers the whole window in pixels, whatever the object's position and scale.
        item.rect = {0, 0, static_cast<float>(screen_.widthPx), static_cast<float>(screen_.heightPx), n.a.fill, alpha};
      } else {
        Vec2 a = m.Apply({-n.a.rectSize.x / 2, n.a.rectSize.y / 2});
        Vec2 b = m.Apply({n.a.rectSize.x / 2, -n.a.rectSize.y / 2});
        // The corners are put in order here, so a mirrored object still gets a positive width and
        // height.
        item.rect = {std::min(a.x, b.x),   std::min(a.y, b.y), std::fabs(b.x - a.x),
                     std::fabs(b.y - a.y), n.a.fill,           alpha};
      }
      list.items.push_back(std::move(item));
    }
    if (!n.a.picture.empty()) {
      DrawItem item;
      item.kind = DrawItem::Kind::Picture;
      item.picture = {n.a.picture, (m * flip).ToAffine(), alpha};
      list.items.push_back(std::move(item));
    }
    if (n.a.isText && !n.a.text.empty()) {
      const TextStyle& st = n.a.style;
      std::string font = fontFor_ ? fontFor_(st.font) : st.font;
      auto lines = LinesOf(Object(data_, id));
      float lh = st.size * 1.28f;
      // Centres the block of lines on the object, with y down. Two lines of size 50 are 64 apart:
      // top is -64 and the baselines lie at -14 and 50.
      float top = -lh * lines.size() / 2;
      for (size_t i = 0; i < lines.size(); ++i) {
        float w = measure_ ? measure_(font, st.size, lines[i]) : EstimateWidth(lines[i], st.size);
        float x = st.align == TextStyle::Align::Centre ? -w / 2 : -st.box.x / 2;
        float baseline = top + lh * i + lh * 0.5f + st.size * 0.36f;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text.font = font;
        item.text.size = st.size;
        item.text.fill = st.fill;
        item.text.outline = st.outline;
        item.text.outlineWidth = st.outlineWidth;
        item.text.text = lines[i];
        item.text.m = (m * flip * Translate({x, baseline})).ToAffine();
        item.text.opacity = alpha;
        list.items.push_back(std::move(item));
      }
    }
  }
  // Wider windows get side bars, so that neither view shows more than its own half.
  float visibleHalf = screen_.widthPx / s / 2;
  if (visibleHalf > 360.5f) {
    // At 1920 by 1080 the scale is 0.84375 and visibleHalf about 1138, so each bar is about 656
    // pixels wide and 607.5 are left for the 720 units between them. The half unit of slack above
    // keeps rounding from causing hairline bars.
    float bar = (visibleHalf - 360) * s;
    Color c{0x1d, 0x18, 0x26, 255};
    DrawItem l, r;
    l.kind = r.kind = DrawItem::Kind::Rect;
    l.rect = {0, 0, bar, static_cast<float>(screen_.heightPx), c, 1};
    r.rect = {screen_.widthPx - bar, 0, bar, static_cast<float>(screen_.heightPx), c, 1};
    list.items.push_back(l);
    list.items.push_back(r);
  }
  data_->changed = false;
  return list;
}

namespace {
// Every picture with each scale it stands at now, hidden ones too (they are shown later), of the
// objects marked `later` or of the rest. One that starts from nothing, to grow, is made ready at
// the size it grows to.
std::vector<PictureUse> Pictures(const SceneData& d, bool later) {
  // The mark on an object holds for everything beneath it.
  auto isLater = [&](int id) {
    for (int i = id; i >= 0; i = d.nodes[i].parent)
      if (d.nodes[i].a.later) return true;
    return false;
  };
  std::vector<PictureUse> out;
  for (int id = 0; id < static_cast<int>(d.nodes.size()); ++id) {
    const Node& n = d.nodes[id];
    if (n.removed || n.a.picture.empty() || isLater(id) != later) continue;
    M23 w = n.parent >= 0 ? d.World(n.parent) : M23{};
    // With a scale of 0 on either axis the object's own matrix is left out, so under a parent at
    // 0.9 the picture is made ready at 0.9. This takes it that the object grows to a scale of 1.
    if (n.scale.x != 0 && n.scale.y != 0) w = w * d.Local(id);
    // The lengths of the two transformed axes: a picture stretched in one direction is rasterised
    // for the longer one.
    float scale = std::max(std::hypot(w.a, w.b), std::hypot(w.c, w.d));
    scale = std::round(scale * 100) / 100;  // near enough is one raster
    if (!(scale > 0)) continue;
    auto same = [&](const PictureUse& u) { return u.picture == n.a.picture && u.scale == scale; };
    if (std::find_if(out.begin(), out.end(), same) == out.end()) out.emplace_back(n.a.picture, scale);
  }
  return out;
}
}  // namespace

std::vector<PictureUse> Scene::PicturesInUse() const { return Pictures(*data_, false); }
std::vector<PictureUse> Scene::LaterPictures() const { return Pictures(*data_, true); }

// The result is in game units with y up, not in pixels, as only the world matrix is applied. An
// object without a hit box gives nullopt, even if it is fullscreen.
std::optional<Box> Scene::ScreenBoxOf(const Object& o) const {
  Node* n = data_->At(o.id_);
  if (!n) return std::nullopt;
  auto box = data_->HitBox(o.id_);
  if (!box) return std::nullopt;
  M23 w = data_->World(o.id_);
  Vec2 a = w.Apply({box->centre.x - box->size.x / 2, box->centre.y - box->size.y / 2});
  Vec2 b = w.Apply({box->centre.x + box->size.x / 2, box->centre.y + box->size.y / 2});
  return Box{{(a.x + b.x) / 2, (a.y + b.y) / 2}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

// The same for the box that a drag tests, which can differ from the press box.
std::optional<Box> Scene::ScreenAreaOf(const Object& o) const {
  Node* n = data_->At(o.id_);
  if (!n) return std::nullopt;
  auto box = data_->AreaBox(o.id_);
  if (!box) return std::nullopt;
  M23 w = data_->World(o.id_);
  Vec2 a = w.Apply({box->centre.x - box->size.x / 2, box->centre.y - box->size.y / 2});
  Vec2 b = w.Apply({box->centre.x + box->size.x / 2, box->centre.y + box->size.y / 2});
  return Box{{(a.x + b.x) / 2, (a.y + b.y) / 2}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

std::vector<TapSpot> Scene::TapSpots() const {
  std::vector<TapSpot> out;
  const float halfH = viewH_ / 2;
  const std::vector<int> order = DrawOrder();
  // Everything that takes a press, the topmost first: each point below is tried against them all.
  std::vector<SceneData::PressArea> areas;
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (TakesPress(*it))
      if (auto area = data_->PressAreaOf(*it)) areas.push_back(*area);
  // Gives the answer of HitTestId for a point, but with each matrix inverted once for the whole
  // list instead of once a point.
  auto topmost = [&](Vec2 p) {
    for (const auto& area : areas)
      if (area.Covers(p)) return area.id;
    return -1;
  };
  for (int id : order) {
    const Node& n = data_->nodes[id];
    if (n.a.tap.empty() || !n.tappable || !data_->ShownInTree(id)) continue;
    auto box = ScreenBoxOf(Object(data_, id));
    if (!box && !n.a.fullscreen) continue;
    std::vector<Vec2> tries;
    if (n.a.fullscreen) {
      tries.push_back({0, 0});
    } else {
      // The centre first, then further out, 49 points at the most. A box 200 wide around x = 100
      // is tried at 100, 70, 130, 40, 160, 20 and 180.
      const float fr[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f};
      for (float fy : fr)
        for (float fx : fr)
          tries.push_back({box->centre.x + (fx - 0.5f) * box->size.x, box->centre.y + (fy - 0.5f) * box->size.y});
    }
    for (Vec2 p : tries) {
      // The point must lie at least 2 units inside the view, which is 720 units wide and viewH_
      // high.
      if (std::fabs(p.x) > 358 || std::fabs(p.y) > halfH - 2) continue;
      if (topmost(p) == id) {
        // The first point where nothing lies over the object is enough. One that is covered at
        // every point tried is left out.
        out.push_back(TapSpot{Object(data_, id), n.a.tap, n.a.arg, p});
        break;
      }
    }
  }
  return out;
}

std::vector<Object> Scene::DropTargets() const {
  std::vector<Object> out;
  for (int id : DrawOrder()) {
    const Node& n = data_->nodes[id];
    // Tagged, switched on and shown with all its ancestors, as UpdateDrag also demands of a
    // target.
    if (!n.a.tag.empty() && n.areaOn && data_->ShownInTree(id)) out.emplace_back(data_, id);
  }
  return out;
}

}  // namespace slip
