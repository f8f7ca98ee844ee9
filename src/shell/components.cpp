#include "shell/components.h"

#include "shell/shell_script.h"

namespace slip {

namespace {
class Spinner final : public Behaviour {
 public:
  Spinner(Scene& scene, Object o, float speed) : scene_(scene), o_(o), speed_(speed) {}
  void Update() override {
    double now = scene_.Time();
    o_.SetRotation(o_.Rotation() + speed_ * static_cast<float>(now - last_));
    last_ = now;
  }

 private:
  Scene& scene_;
  Object o_;
  float speed_;
  double last_ = 0;
};

Sequence Dots(Object text, double every) {
  int dotCount = 0;
  for (;;) {
    text.SetText("Now Loading" + std::string(static_cast<size_t>(dotCount), '.'));
    dotCount = dotCount >= 3 ? 0 : dotCount + 1;
    co_await Wait(Seconds(every));
  }
}
}  // namespace

void Spin(Scene& scene, Object o, float degreesPerSecond) {
  scene.AddBehaviour(std::make_unique<Spinner>(scene, o, degreesPerSecond));
}

void LoadScreen(Scene& scene, Object loadingText, double dotIncrementTime) {
  loadingText.SetText("Now Loading");
  scene.Start(Dots(loadingText, dotIncrementTime));
}

RequestReview::RequestReview(Scene& scene, GameContext& ctx, Object dialog) : ctx_(ctx), dialog_(dialog) {
  scene.Bind("TapYesBtn", [this](const Arg&) {
    OpenLink(ctx_.rt, LinkOf(ctx_.rt, "store"));
    dialog_.Hide();
  });
  scene.Bind("TapNoBtn", [this](const Arg&) { dialog_.Hide(); });
}

void RequestReview::Update() {
  if (!opened_ && dialog_.ShownInTree()) OpenReview();
}

void RequestReview::OpenReview() {
  opened_ = true;
  ctx_.hub.adsManager.HideMRec();
}

ConnectionTest::ConnectionTest(Scene& scene, GameContext& ctx) : ctx_(ctx) {
  // Made here rather than in each scene's file: the same notice stands over every scene.
  panel_ = scene.Create("OfflinePanel", scene.Root());
  Scene::Authoring dim;
  dim.isRect = true;
  dim.fullscreen = true;
  dim.fill = Color{0x2b, 0x22, 0x33, 255};
  dim.swallow = true;
  Object d = scene.Create("OfflineDim", panel_);
  scene.Author(d, dim);
  d.SetOpacity(0.6f);
  Scene::Authoring box;
  box.picture = "ui/panel-notice";
  box.bounds = Box{{0, 0}, {520, 360}};
  Object b = scene.Create("OfflineBox", panel_);
  scene.Author(b, box);
  b.SetPos({0, 40});
  Scene::Authoring text;
  text.isText = true;
  text.text = ctx.resources().Text("cant_caution");
  text.style.size = 34;
  text.style.box = {420, 130};
  Object t = scene.Create("OfflineText", b);
  scene.Author(t, text);
  t.SetPos({0, 62});
  // Nothing to press: the notice goes by itself when the network comes back.
  Scene::Authoring wifi;
  wifi.picture = "shell/icon-offline";
  wifi.bounds = Box{{0, 0}, {120, 100}};
  Object w = scene.Create("OfflineIcon", b);
  scene.Author(w, wifi);
  w.SetPos({0, -66});
  panel_.SetShown(!ctx.rt.device.Online());
}

void ConnectionTest::Update() {
  bool offline = !ctx_.rt.device.Online();
  if (offline) isOfflined_ = true;
  if (!offline && isOfflined_) tracked_ = true;
  panel_.SetShown(offline);
}

}  // namespace slip
