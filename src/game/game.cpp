/*
 * Runs the game as two layers, the current scene and a services overlay above it, on one shared
 * runtime. Construction wires the services, builds the overlay, then loads the boot scene or the
 * one the options name. Each step advances the overlay, then the scene, and carries out a
 * requested scene change last. A pointer event goes to one layer at most, while drawing joins the
 * items of both into one list. The free functions at the end hand out this state to tools.
 */
#include "game/game.h"

#include "boot/boot.h"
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

// Returns a reference, not a copy, so the fallback has to live as long as whatever uses the
// result.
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
        hub(rt, opt_.dataFolder),
        ctx{rt, hub},
        startup(ctx),
        art_(MakeArt([this](std::string_view p) { return rt.device.ReadAsset(p); }, rt.device.ListAssets("art/rig"),
                     artError_)),
        pictures([this](std::string_view p) { return rt.device.ReadAsset(p); }, art_.expand, art_.figure) {
    // Set before any Build call, because Build passes screen_ to the scene ahead of reading its
    // file.
    if (opt_.screen) screen_ = *opt_.screen;
    if (hs_.pictures) hs_.pictures->Attach(&pictures);
    // MakeArt ran in the initializer list, so its message is kept in artError_ and reported here.
    // The game goes on without figures.
    if (!artError_.empty()) rt.Error(artError_);
    rt.resources = &resources;
    rt.audio = &audio;
    rt.development = opt_.development;
    resources.Localize(opt_.language.empty() ? rt.device.Language() : opt_.language);
    overlay_ = Build(kOverlayScene);
    if (overlay_) AddOverlayBehaviours(*overlay_, ctx);
    hub.AttachOverlay(overlay_.get());
    if (opt_.firstScene.empty()) {
      Load(kBootScene);
    } else {
      // A tool's start: the services come up without the boot's waits.
      startup.Begin(0);
      startup.Poll(0);
      Load(opt_.firstScene);
    }
  }

  static constexpr const char* kBootScene = "Boot";
  static constexpr const char* kOverlayScene = "Services";

  // Makes a scene from its file, or reports the error and returns null. info_ is overwritten only
  // on success, and by the overlay's build too, so it describes the scene built last. The
  // callbacks capture this, so no scene may outlive the Impl.
  std::unique_ptr<Scene> Build(const std::string& name) {
    auto next = std::make_unique<Scene>(name);
    next->onError = [this](const std::string& e) { rt.Error(e); };
    next->onTap = [this](const std::string& h, const Arg& a) {
      rt.Trace("tap", a.kind == Arg::Kind::None ? h : h + " " + a.Show());
    };
    next->SetScreen(screen_);
    next->SetLineBreakRules(ResourcesManager::FolderOf(resources.languageNo));
    // The name "ui" is resolved through the resources at each call; other names pass through
    // unchanged.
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
      return nullptr;
    }
    info_ = *info;
    return next;
  }

  // The new scene is completed before the old one is released. If its file does not load or its
  // script is unknown, the function returns early and the old scene stays on screen.
  void Load(const std::string& name) {
    pictures.NextScene();
    auto next = Build(name);
    if (!next) return;
    auto info = &info_;
    if (name == kBootScene)
      AddBootBehaviours(*next, ctx, startup);
    else if (!info->frame)
      next->AddBehaviour(std::make_unique<SafeAreaBehaviour>(*next));
    if (info->frame) {
      auto ui = std::make_unique<UIManager>(*next, ctx);
      // Taken before the move, which leaves ui empty. The object keeps its address, so the bar can
      // be filled after the other managers are added.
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
      // Stage scripts are searched first, so a name present in both tables gets the stage's
      // behaviour.
      if (auto it = f.find(info->script); it != f.end()) {
        next->AddBehaviour(it->second(*next, ctx));
      } else if (auto sh = shell.find(info->script); sh != shell.end()) {
        next->AddBehaviour(sh->second(*next, ctx));
      } else {
        rt.Error("scene " + name + " names the script " + info->script + ", which the game does not have");
        return;
      }
    }
    // Runs after the behaviours have been added. An unbound handler is reported, but the scene
    // still loads.
    if (auto unbound = UnboundHandler(*next)) rt.Error(*unbound);
    scene_.reset();  // the old scene's sequences and handles end here
    if (rt.renderer) {
      // One list, the overlay's pictures too, so that the renderer keeps whatever is drawn again.
      std::vector<PictureUse> pictures = next->PicturesInUse();
      if (overlay_)
        for (PictureUse& p : overlay_->PicturesInUse()) pictures.push_back(std::move(p));
      // Dropping has to come before preparing: the Cairo renderer sets its rasters aside here, and
      // Prepare takes back those the list still needs. In the other order the new scene would
      // start with none.
      rt.renderer->DropPictures();
      rt.renderer->Prepare(pictures, next->PxPerUnit());
    }
    scene_ = std::move(next);
    rt.SetActiveScene(name);
    rt.Trace("scene", name);
    audio.StartOnce();
  }

  void Step(double dt) {
    if (paused_) return;
    if (overlay_) overlay_->Step(dt);
    // Startup is timed by the overlay's clock and polled until it is bound, even while an ad holds
    // the scene still.
    if (startup.Begun() && !startup.Bound()) startup.Poll(overlay_ ? overlay_->Time() : 0);
    if (!scene_) return;
    // A full-screen ad stops the game beneath it.
    if (!hub.houseAds.FullScreenUp()) scene_->Step(dt);
    // Nothing is dropped first here, so the rasters already in use stay beside the later ones.
    if (scene_->TakeLaterWanted() && rt.renderer) rt.renderer->Prepare(scene_->LaterPictures(), scene_->PxPerUnit());
    // Kept last because Load destroys the scene that was just stepped.
    if (auto next = rt.TakePendingScene()) Load(*next);
  }

  // Presses that land on the overlay stay with it until the finger lifts.
  void Pointer(const PointerEvent& e) {
    if (e.kind == PointerKind::Press && overlay_)
      toOverlay_ = overlay_->HitTest(overlay_->ToUnits(e.xPx, e.yPx)).Valid();
    // While a full-screen ad is up, input that missed the overlay is discarded.
    if (toOverlay_ && overlay_)
      overlay_->Pointer(e);
    else if (scene_ && !hub.houseAds.FullScreenUp())
      scene_->Pointer(e);
  }

  // lastScene_ keeps the scene's latest list, so a change in the overlay alone does not redraw the
  // scene. With always set, the result is never nullopt.
  std::optional<DrawList> Draw(bool always = false) {
    bool changed = (scene_ && scene_->Changed()) || (overlay_ && overlay_->Changed());
    if (!changed && !always) return std::nullopt;
    if (always && scene_) lastScene_ = scene_->Draw();
    if (scene_ && scene_->Changed()) lastScene_ = scene_->Draw();
    DrawList out = lastScene_;
    if (overlay_) {
      DrawList over = overlay_->Draw();
      // With no scene drawn yet, the overlay's whole list is taken, size and clear colour
      // included. Otherwise only its items are appended, after the scene's, so they are painted on
      // top.
      if (out.items.empty() && out.widthPx == 0)
        out = over;
      else
        out.items.insert(out.items.end(), over.items.begin(), over.items.end());
    }
    return out;
  }

  // Members are constructed in this order: the fallbacks before rt, which is given them, and
  // artError_ before art_, whose making writes to it. Destruction runs backwards, so the scenes go
  // before the pictures, services and runtime that their callbacks use.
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
  ServiceStartup startup;
  std::string artError_;
  ArtFunctions art_;
  PictureLibrary pictures;
  std::unique_ptr<Scene> overlay_;
  std::unique_ptr<Scene> scene_;
  SceneInfo info_;
  DrawList lastScene_;
  bool toOverlay_ = false;
  Screen screen_;
  bool paused_ = false;
};

Game::Game(HostServices services, GameOptions options)
    : impl_(std::make_unique<Impl>(std::move(services), std::move(options))) {}

Game::~Game() {
  // Detached while impl_ still exists, since the relay belongs to the host and would otherwise
  // point at a destroyed library.
  if (impl_->hs_.pictures) impl_->hs_.pictures->Attach(nullptr);
}

void Game::Resize(const Screen& screen) {
  // Remembered as well as applied, so that scenes built later get the same size.
  impl_->screen_ = screen;
  if (impl_->scene_) impl_->scene_->SetScreen(screen);
  if (impl_->overlay_) impl_->overlay_->SetScreen(screen);
}

void Game::Pointer(const PointerEvent& e) {
  if (!impl_->paused_) impl_->Pointer(e);
}

void Game::Step(double seconds) { impl_->Step(seconds); }

void Game::Pause(bool paused) {
  // A repeated call with the same value does nothing, so audio and services hear only of real
  // changes.
  if (paused == impl_->paused_) return;
  impl_->paused_ = paused;
  // Pointer events are ignored while paused, so the lift of a finger now down could be missed;
  // both layers cancel the press instead.
  if (paused && impl_->scene_) impl_->scene_->CancelPointer();
  if (paused && impl_->overlay_) impl_->overlay_->CancelPointer();
  impl_->rt.audioOut.SetPaused(paused);
  impl_->hub.applicationPause(paused);
}

std::optional<DrawList> Game::Draw() { return impl_->Draw(); }

bool Game::WantsQuit() const { return false; }

}  // namespace slip

namespace slip {
// Null if no scene has loaded. A step that changes scene destroys the old one, so fetch the
// pointer again after stepping.
Scene* ActiveScene(Game& game) { return game.impl().scene_.get(); }
Runtime& RuntimeOf(Game& game) { return game.impl().rt; }
Scene* OverlayOf(Game& game) { return game.impl().overlay_.get(); }
ServiceHub& ServicesOf(Game& game) { return game.impl().hub; }
DrawList DrawNow(Game& game) { return *game.impl().Draw(true); }
}  // namespace slip

namespace slip {
PictureSource& PicturesOf(Game& game) { return game.impl().pictures; }
}  // namespace slip
