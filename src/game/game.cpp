#include "game/game.h"

#include "core/audio.h"
#include "core/progress.h"
#include "core/resources.h"
#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "engine/pictures.h"
#include "engine/scene_file.h"
#include "frame/hint_manager.h"
#include "frame/ui_manager.h"
#include "game/art_link.h"
#include "services/hub.h"
#include "shell/components.h"
#include "shell/shell_script.h"
#include "stages/skeleton.h"

namespace slip {

namespace {

// A device with nothing behind it, for a host that brings none.
class NoDevice final : public Device {
 public:
  std::string Language() const override { return "en"; }
  std::string Region() const override { return "other"; }
  bool Online() const override { return true; }
  void OpenUrl(std::string_view) override {}
  std::uint64_t Seed() const override { return 1; }
  std::optional<std::string> ReadAsset(std::string_view) const override { return std::nullopt; }
  bool AssetExists(std::string_view) const override { return false; }
  std::vector<std::string> ListAssets(std::string_view) const override { return {}; }
};

template <class T, class D>
T& Or(T* given, D& fallback) {
  return given ? *given : fallback;
}

}  // namespace

class Game::Impl {
 public:
  Impl(HostServices hs, GameOptions opt)
      : hs_(std::move(hs)),
        opt_(std::move(opt)),
        rt(Or(hs_.settings, memory_), Or(hs_.audio, silent_), Or(hs_.device, noDevice_), hs_.renderer, hs_.trace),
        resources(rt),
        audio(rt),
        hub(rt),
        ctx{rt, hub},
        art_(MakeArt([this](std::string_view p) { return rt.device.ReadAsset(p); }, artError_)),
        pictures([this](std::string_view p) { return rt.device.ReadAsset(p); }, art_.expand, art_.figure) {
    if (hs_.pictures) hs_.pictures->Attach(&pictures);
    if (!artError_.empty()) rt.Error(artError_);
    rt.resources = &resources;
    rt.audio = &audio;
    rt.development = opt_.development;
    resources.Localize(opt_.language.empty() ? rt.device.Language() : opt_.language);
    // Until the start-up sequence exists, the services come up at once.
    hub.BindBuiltins();
    std::string first = opt_.firstScene;
    if (first.empty()) {
      int c = StoredClear(rt);
      first = c >= kLastStage ? "StageSelect" : SceneForStage(c + 1);
    }
    Load(first);
  }

  void Load(const std::string& name) {
    auto next = std::make_unique<Scene>(name);
    next->onError = [this](const std::string& e) { rt.Error(e); };
    next->onTap = [this](const std::string& h, const Arg& a) {
      rt.Trace("tap", a.kind == Arg::Kind::None ? h : h + " " + a.Show());
    };
    next->SetScreen(screen_);
    next->SetLineBreakRules(ResourcesManager::FolderOf(resources.languageNo));
    next->SetFontFor([this](std::string_view f) { return f == "ui" ? resources.Font() : std::string(f); });
    if (rt.renderer)
      next->SetMeasure([this](std::string_view font, float size, std::string_view text) {
        return rt.renderer->MeasureText(font, size, text);
      });
    SceneEnv env;
    env.read = [this](std::string_view p) { return rt.device.ReadAsset(p); };
    env.bounds = [this](std::string_view pic, std::string& err) { return pictures.Bounds(pic, err); };
    env.text = [this](std::string_view key) { return resources.FindText(key); };
    std::string error;
    auto info = LoadSceneFile(*next, name, env, error);
    if (!info) {
      rt.Error(error);
      return;
    }
    if (info->frame) {
      auto ui = std::make_unique<UIManager>(*next, ctx);
      UIManager* uiPtr = ui.get();
      next->AddBehaviour(std::move(ui));
      next->AddBehaviour(std::make_unique<StageNoManager>(*next, ctx));
      next->AddBehaviour(std::make_unique<TutorialManager>(*next, ctx));
      next->AddBehaviour(std::make_unique<HintManager>(*next, ctx));
      for (auto& item : info->items) uiPtr->PutInBar(item);
    }
    if (!info->script.empty()) {
      auto& f = StageFactories();
      auto& shell = ShellFactories();
      if (auto it = f.find(info->script); it != f.end()) {
        next->AddBehaviour(it->second(*next, ctx));
      } else if (auto sh = shell.find(info->script); sh != shell.end()) {
        next->AddBehaviour(sh->second(*next, ctx));
      } else {
        rt.Error("scene " + name + " names the script " + info->script + ", which the game does not have");
        return;
      }
    }
    next->AddBehaviour(std::make_unique<ConnectionTest>(*next, ctx));
    if (auto unbound = UnboundHandler(*next)) rt.Error(*unbound);
    scene_.reset();  // the old scene's sequences and handles end here
    if (rt.renderer) {
      rt.renderer->DropPictures();
      rt.renderer->Prepare(next->PicturesInUse(), next->PxPerUnit());
    }
    scene_ = std::move(next);
    rt.SetActiveScene(name);
    rt.Trace("scene", name);
    audio.StartOnce();
  }

  void Step(double dt) {
    if (paused_ || !scene_) return;
    scene_->Step(dt);
    if (auto next = rt.TakePendingScene()) Load(*next);
  }

  HostServices hs_;
  GameOptions opt_;
  MemorySettingsStore memory_;
  SilentAudio silent_;
  NoDevice noDevice_;
  Runtime rt;
  ResourcesManager resources;
  AudioManager audio;
  ServiceHub hub;
  GameContext ctx;
  std::string artError_;
  ArtFunctions art_;
  PictureLibrary pictures;
  std::unique_ptr<Scene> scene_;
  Screen screen_;
  bool paused_ = false;
};

Game::Game(HostServices services, GameOptions options)
    : impl_(std::make_unique<Impl>(std::move(services), std::move(options))) {}

Game::~Game() {
  if (impl_->hs_.pictures) impl_->hs_.pictures->Attach(nullptr);
}

void Game::Resize(const Screen& screen) {
  impl_->screen_ = screen;
  if (impl_->scene_) impl_->scene_->SetScreen(screen);
}

void Game::Pointer(const PointerEvent& e) {
  if (impl_->scene_ && !impl_->paused_) impl_->scene_->Pointer(e);
}

void Game::Step(double seconds) { impl_->Step(seconds); }

void Game::Pause(bool paused) {
  if (paused == impl_->paused_) return;
  impl_->paused_ = paused;
  if (paused && impl_->scene_) impl_->scene_->CancelPointer();
  impl_->rt.audioOut.SetPaused(paused);
}

std::optional<DrawList> Game::Draw() {
  if (!impl_->scene_ || !impl_->scene_->Changed()) return std::nullopt;
  return impl_->scene_->Draw();
}

bool Game::WantsQuit() const { return false; }

}  // namespace slip

namespace slip {
Scene* ActiveScene(Game& game) { return game.impl().scene_.get(); }
Runtime& RuntimeOf(Game& game) { return game.impl().rt; }
}  // namespace slip

namespace slip {
PictureSource& PicturesOf(Game& game) { return game.impl().pictures; }
}  // namespace slip
