// The scene graph: named objects in drawing order, tweens, timed sequences, delayed calls,
// taps and drags. Game units: 720 wide, y up, origin mid-screen; the host's pixels appear only in
// the draw list. Nothing here knows of stages or items.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host.h"
#include "engine/sequence.h"

namespace slip {

enum class Ease { Linear, OutQuint, OutExpo, OutQuad, InQuad, InOutSine, OutBack, InBounce, OutBounce };
float Eased(Ease ease, float t);

// A box around an object's origin, in its local units (y up).
struct Box {
  Vec2 centre;
  Vec2 size;
};

// A handler's argument as the scene gives it: a word, a number, or an object's name.
struct Arg {
  enum class Kind { None, Word, Number } kind = Kind::None;
  std::string word;
  double number = 0;
  bool operator==(const Arg& o) const { return kind == o.kind && word == o.word && number == o.number; }
  std::string Show() const;  // as the replay tool writes it
};

struct TextStyle {
  std::string font = "ui";  // "ui" follows the language; anything else is a family name
  float size = 32;
  Color fill{0x2b, 0x22, 0x33, 255};
  std::optional<Color> outline;
  float outlineWidth = 0;
  Vec2 box{0, 0};  // wrap width and height; 0 width: one line
  enum class Align { Centre, Left } align = Align::Centre;
};

class Scene;
struct SceneData;

class Object {
 public:
  Object() = default;
  Object(std::weak_ptr<SceneData> scene, int id) : scene_(std::move(scene)), id_(id) {}

  // False for an empty handle, a removed object or one whose scene has gone. Every call on
  // such a handle does nothing and answers a default.
  bool Valid() const;
  explicit operator bool() const { return Valid(); }
  bool operator==(const Object& o) const { return id_ == o.id_ && Same(o); }

  std::string Name() const;
  Object& Show();
  Object& Hide();
  Object& SetShown(bool shown);
  bool Shown() const;        // its own flag
  bool ShownInTree() const;  // it and every parent

  Vec2 Pos() const;
  Object& SetPos(Vec2 p);
  Object& SetX(float x);
  Object& SetY(float y);
  Vec2 Scale() const;
  Object& SetScale(Vec2 s);
  Object& SetScale(float s) { return SetScale(Vec2{s, s}); }
  float Rotation() const;
  Object& SetRotation(float degrees);
  float Opacity() const;
  Object& SetOpacity(float a);

  // Tweens over `time`; a new tween of the same property replaces the running one.
  // They run on hidden objects too.
  Object& MoveTo(Vec2 to, Seconds time, Ease ease = Ease::Linear);
  Object& MoveXTo(float x, Seconds time, Ease ease = Ease::Linear);
  Object& MoveYTo(float y, Seconds time, Ease ease = Ease::Linear);
  Object& ScaleTo(Vec2 to, Seconds time, Ease ease = Ease::Linear);
  Object& RotateTo(float degrees, Seconds time, Ease ease = Ease::Linear);
  Object& FadeTo(float opacity, Seconds time, Ease ease = Ease::Linear);
  // Ping-pong between the current position and `to`, forever.
  Object& PingPong(Vec2 to, Seconds time, Ease ease = Ease::InOutSine);
  Object& StopTweens();

  std::string Picture() const;
  Object& SetPicture(std::string_view picture);
  std::string Tag() const;
  Object& SetTag(std::string_view tag);
  Object& SetTappable(bool on);
  Object& SetArea(bool on);
  Object& SetText(std::string_view text);
  std::string Text() const;
  Object& SetTextStyle(const TextStyle& style);
  TextStyle Style() const;
  Object& SetFont(std::string_view font);
  Object& SetFontSize(float size);

  Object Parent() const;
  Object Child(std::string_view name) const;  // a direct child
  std::vector<Object> Children() const;
  // Moves it under `parent` at index `index` (-1: last), keeping its place on screen.
  Object& Reparent(const Object& parent, int index = -1);
  // Its position in scene-root units.
  Vec2 WorldPos() const;
  Object& SetWorldPos(Vec2 p);
  void Remove();

 private:
  friend class Scene;
  bool Same(const Object& o) const;
  std::weak_ptr<SceneData> scene_;
  int id_ = -1;
};

class Behaviour {
 public:
  virtual ~Behaviour() = default;
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
};

// What a draggable object hears while a finger drags it.
struct DragHandler {
  std::function<void()> begin;
  std::function<void(Vec2 world)> move;
  std::function<void()> release;
  std::function<void()> cancel;
  std::function<void(const std::string& tag)> enter;
  std::function<void(const std::string& tag)> leave;
};

// One object's place in the hit test, for tools that act as a finger.
struct TapSpot {
  Object object;
  std::string handler;
  Arg arg;
  Vec2 screen;  // a point, in game units of the screen, where it is topmost
};

class Scene {
 public:
  static constexpr double kFixedStep = 0.02;

  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Object Root() const;
  // The first object of that name, searching the whole tree in drawing order.
  Object Find(std::string_view name) const;
  Object Create(std::string_view name, const Object& parent);

  // Authoring, used by the scene loader.
  struct Authoring {
    std::string picture;
    std::optional<Box> bounds;  // the picture's own box (from its viewBox)
    std::optional<Box> hit;
    std::string tap;
    Arg arg;
    bool swallow = false;  // takes taps without a handler (panels)
    bool button = false;   // sinks while pressed
    std::string tag;
    std::optional<Box> area;
    std::vector<std::string> shows, hides;
    bool isText = false;
    std::string text;
    TextStyle style;
    bool isRect = false;
    Vec2 rectSize;
    Color fill;
    bool fullscreen = false;  // a rect that covers the whole screen, side bars too
    std::string anchor;       // "top" or "bottom": y counts from that edge of its parent panel
    bool later = false;       // it and what lies in it are made ready when the script asks, not at load
    int line = 0;
  };
  void Author(const Object& o, Authoring a);
  const Authoring* AuthoringOf(const Object& o) const;

  // Handlers that taps call, by name.
  using Handler = std::function<void(const Arg&)>;
  void Bind(std::string_view name, Handler h);
  bool HasHandler(std::string_view name) const;
  // Runs the handler as a tap does (its bindings, then the handler).
  void CallHandler(const Object& o);

  void AddBehaviour(std::unique_ptr<Behaviour> b);
  template <class T>
  T* FindBehaviour() const {
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  void SetDragHandler(const Object& o, DragHandler h);

  // Timed sequences and delayed calls; all die with the scene.
  void Start(Sequence s);
  void After(Seconds delay, std::function<void()> call);
  double Time() const { return time_; }
  // How long the frame being run lasts, for a behaviour that keeps its own clock.
  double FrameDuration() const { return frameDt_; }

  // The host's screen, in game units: the visible width is 720 and the height at least 1280.
  void SetScreen(const Screen& screen);
  float ViewHeight() const { return viewH_; }
  float PxPerUnit() const { return pxPerUnit_; }
  Vec2 ToUnits(float xPx, float yPx) const;
  Vec2 ToPixels(Vec2 units) const;
  const Screen& GetScreen() const { return screen_; }

  // One frame: fixed steps, behaviours, delayed calls, sequences, tweens.
  void Step(double dt);
  void Pointer(const PointerEvent& e);
  void CancelPointer();  // a press or a drag ends without effect (pause, a panel rose)
  bool Dragging() const;

  // Text measuring, for line breaking. Without one, a character is half its size wide.
  using Measure = std::function<float(std::string_view font, float size, std::string_view text)>;
  void SetMeasure(Measure m) { measure_ = std::move(m); }
  using FontFor = std::function<std::string(std::string_view styleFont)>;
  void SetFontFor(FontFor f) { fontFor_ = std::move(f); }
  std::string LineBreakRules() const { return breakRules_; }
  void SetLineBreakRules(std::string lang) { breakRules_ = std::move(lang); }
  // The lines a text object shows, broken to its box.
  std::vector<std::string> LinesOf(const Object& o) const;

  // What the player sees, and whether it changed since the last call.
  bool Changed() const;
  DrawList Draw();
  // Every picture with each scale it stands at now (hidden ones too: they are shown later), but
  // for those of objects marked `later`.
  std::vector<PictureUse> PicturesInUse() const;
  // Pictures that show only well after the start (a closing, a panel at the end) are made ready
  // when the script asks, at a moment nobody sees a frame held; unasked, as they first show.
  std::vector<PictureUse> LaterPictures() const;
  void ReadyLaterPictures() { laterWanted_ = true; }
  bool TakeLaterWanted() { return std::exchange(laterWanted_, false); }

  // The topmost taker of taps at a screen point (game units), if any.
  Object HitTest(Vec2 screenUnits) const;
  // Every object bound to a handler, with a point where a finger reaches it now.
  std::vector<TapSpot> TapSpots() const;
  // Screen-unit box of an object's tap area (for tools); nullopt if it takes no taps.
  std::optional<Box> ScreenBoxOf(const Object& o) const;
  std::optional<Box> ScreenAreaOf(const Object& o) const;
  // Shown drop targets and their tags.
  std::vector<Object> DropTargets() const;

  // Told of every handler that a tap runs, with its argument.
  std::function<void(const std::string& handler, const Arg& arg)> onTap;
  // Errors raised inside callbacks are reported here (and play goes on).
  std::function<void(const std::string&)> onError;
  void ReportError(const std::string& e) const;

  std::shared_ptr<SceneData> data() const { return data_; }

 private:
  struct Timer {
    double due;
    std::function<void()> call;
  };
  struct Running {
    std::unique_ptr<Sequence> seq;  // stays put while a resumed sequence starts others
    double due;
  };
  void Fixed();
  void RunTimers();
  void RunSequences();
  void RunTweens(double dt);
  void UpdateDrag();
  void Guard(const std::function<void()>& f) const;
  int HitTestId(Vec2 screenUnits, int skip) const;
  // The same against a draw order already made, for callers that test many points.
  int HitTestId(Vec2 screenUnits, int skip, const std::vector<int>& order) const;
  std::vector<int> DrawOrder() const;
  // Shown, tappable, and with a tap, a drag or something it shows or hides.
  bool TakesPress(int id) const;

  std::string name_;
  std::shared_ptr<SceneData> data_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  bool started_ = false;
  std::vector<Timer> timers_;
  std::vector<Running> running_;
  double time_ = 0;
  double frameDt_ = 0;
  double fixedAcc_ = 0;
  Screen screen_;
  float pxPerUnit_ = 1;
  float viewH_ = 1280;
  Measure measure_;
  FontFor fontFor_;
  std::string breakRules_ = "en";
  bool laterWanted_ = false;

  // The finger.
  int pressId_ = -1;
  Vec2 pressAt_;
  bool dragging_ = false;
  bool fingerDown_ = false;
  Vec2 finger_;
  std::vector<int> inside_;  // drop targets under the dragged finger, in the order entered
  std::map<int, DragHandler> drags_;
};

}  // namespace slip
