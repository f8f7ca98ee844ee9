// The desktop host: one window, the mouse or the first finger as the pointer, and the game
// stepped about sixty times a second. It holds no game logic.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/host.h"
#include "game/game.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/common/file_settings_store.h"
#include "hosts/common/system_paths.h"
#include "hosts/desktop/desktop_device.h"
#include "hosts/desktop/sdl_audio.h"

namespace slip {
namespace {

namespace fs = std::filesystem;

constexpr int kStartWidth = 450;  // logical window size, before the desktop's scaling
constexpr int kStartHeight = 800;
constexpr double kMaxStep = 0.1;  // a stall (a dragged window, a debugger) is not game time
constexpr Uint32 kFrameMs = 16;
// Input still cuts the wait short, so a paused window wakes as soon as an event arrives.
constexpr Uint32 kPausedFrameMs = 100;

void Log(std::string_view text) { std::cerr << "slipaway: " << text << '\n'; }

// What the command line asked for. An empty string or path means that the option was not given and
// a default applies.
struct Flags {
  std::string language;
  fs::path dataDir;
  std::string scene;
  fs::path assets;
  bool trace = false;
  bool development = false;
};

// "ja", "en-GB", "zh-Hant": letters, then parts of letters and digits.
bool LooksLikeLanguageTag(std::string_view tag) {
  // `part` counts the separators passed, `length` the characters in the current part, and `index`
  // the letters and digits in all. "zh-Hant" ends with 1, 4 and 6 and is accepted; "en-" ends with
  // a length of 0 and is refused.
  std::size_t part = 0, length = 0, index = 0;
  for (char ch : tag) {
    if (ch == '-' || ch == '_') {
      if (length == 0) return false;
      ++part, length = 0;
      continue;
    }
    if (!std::isalnum(static_cast<unsigned char>(ch))) return false;
    if (part == 0 && !std::isalpha(static_cast<unsigned char>(ch))) return false;
    ++length, ++index;
    // The first part may have three letters and later ones eight characters, so "abcd" fails at
    // its fourth letter.
    if (length > 8 || (part == 0 && length > 3)) return false;
  }
  return length > 0 && (part > 0 || index >= 2);
}

// Asks Linux for the running file first, then SDL, and falls back on the current folder. SDL's
// string is copied into the path before it is freed.
fs::path FolderOfExecutable() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path();
  char* base = SDL_GetBasePath();
  fs::path folder = base ? fs::path(base) : fs::current_path();
  SDL_free(base);
  return folder;
}

// `assets` beside the executable's folder or its parent, so build/slipaway finds ./assets.
std::optional<fs::path> FindAssets() {
  fs::path folder = FolderOfExecutable();
  std::error_code ec;
  // For build/slipaway this tries build/assets and then the assets folder next to build. The first
  // that is a folder wins.
  for (const fs::path& candidate : {folder / "assets", folder.parent_path() / "assets"})
    if (fs::is_directory(candidate, ec)) return candidate;
  return std::nullopt;
}

// Returns the exit status when the program should stop here.
std::optional<int> ParseFlags(int argc, char** argv, Flags& flags) {
  CLI::App app("Slipaway: get the hero past the boss, one stage at a time.", "slipaway");
  app.add_option("--language", flags.language, "ja, en, zh-Hans, zh-Hant, ko or another tag")
      ->check(CLI::Validator(
          [](std::string& tag) {
            // CLI11 takes an empty string as approval and any other text as the error to show.
            return LooksLikeLanguageTag(tag) ? std::string() : "'" + tag + "' is not a language tag like ja or zh-Hant";
          },
          "TAG"));
  app.add_option("--data-dir", flags.dataDir, "where settings and progress are kept");
  app.add_option("--scene", flags.scene, "start in this scene instead of booting");
  app.add_option("--assets", flags.assets, "the game's assets folder")->check(CLI::ExistingDirectory);
  app.add_flag("--trace", flags.trace, "print every trace line of the game");
  app.add_flag("--development", flags.development, "a development build: the debug console offers more");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // A call for help is itself a ParseError, so it has to be caught first, or it would end with
    // status 2.
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    Log(e.what());
    return 2;
  }
  return std::nullopt;
}

// The press in progress: the left mouse button or the first finger down.
struct Press {
  // The source that began the press owns it until release or cancel; the other source's events are
  // dropped meanwhile.
  enum class By { Nothing, Mouse, Finger } by = By::Nothing;
  // Has a meaning only while `by` is Finger.
  SDL_FingerID finger = 0;
  // The last position sent, kept so that a cancel can be given a place.
  float xPx = 0, yPx = 0;
};

// Joins the SDL window to the game: Run drains the events into Handle, steps the game and presents
// what it draws. The window, the SDL renderer and the game are borrowed and must outlive this
// object; only the texture is its own.
class DesktopHost {
 public:
  DesktopHost(SDL_Window* window, SDL_Renderer* sdl, Game& game) : window_(window), sdl_(sdl), game_(game) {}
  ~DesktopHost() {
    if (texture_) SDL_DestroyTexture(texture_);
  }

  void Run(CairoRenderer& renderer);

 private:
  void Handle(const SDL_Event& event);
  void Resize();
  void SetPaused();
  void Send(PointerKind kind, float xPx, float yPx);
  void CancelPress();
  void Present(CairoRenderer* renderer);
  // Window points to drawable pixels: they differ on high-density screens.
  SDL_FPoint MouseToPx(int x, int y) const;

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  Game& game_;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  // The size last told to the game. It starts at zero, so the first Resize with a real size gets
  // through.
  int drawableW_ = 0, drawableH_ = 0;
  Press press_;
  bool focused_ = true;
  bool minimised_ = false;
  // What the game was last told, so that Pause is called on changes alone.
  bool paused_ = false;
  // Set when the window needs painting again even if the game has nothing new to draw.
  bool exposed_ = false;
  bool quit_ = false;
};

SDL_FPoint DesktopHost::MouseToPx(int x, int y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  float sx = w > 0 ? float(drawableW_) / w : 1;
  float sy = h > 0 ? float(drawableH_) / h : 1;
  // The half aims at the middle of the window point. With 450 points across 900 pixels, x = 10
  // becomes 10.5 * 2 = 21.
  return {(x + 0.5f) * sx, (y + 0.5f) * sy};
}

void DesktopHost::Send(PointerKind kind, float xPx, float yPx) {
  press_.xPx = xPx;
  press_.yPx = yPx;
  // The game sees a single pointer numbered 0, whichever device or finger is behind it.
  game_.Pointer({.kind = kind, .xPx = xPx, .yPx = yPx, .finger = 0});
}

// Ends the press at its last known position, as no event supplies one here. It does nothing
// without a press, so it can be called at any time.
void DesktopHost::CancelPress() {
  if (press_.by == Press::By::Nothing) return;
  Send(PointerKind::Cancel, press_.xPx, press_.yPx);
  press_.by = Press::By::Nothing;
}

void DesktopHost::Resize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  if (w == drawableW_ && h == drawableH_) return;
  drawableW_ = w;
  drawableH_ = h;
  // Reached only when the pixel size has changed, so repeated size events cost the game nothing.
  game_.Resize({.widthPx = w, .heightPx = h, .safe = {}});
  exposed_ = true;
}

void DesktopHost::SetPaused() {
  // Being visible is not enough: a window without the focus is paused too. Both flags must clear
  // before play goes on.
  bool paused = minimised_ || !focused_;
  if (paused == paused_) return;
  paused_ = paused;
  // The cancel goes out before the pause, so the game does not keep a held press while stopped. A
  // release that arrives later finds no press and is ignored.
  if (paused) CancelPress();
  game_.Pause(paused);
}

void DesktopHost::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Resize();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        default:
          break;
      }
      // Runs after each window event, whichever it was; SetPaused returns early if neither flag
      // changed the outcome.
      SetPaused();
      break;
    // The mouse events that SDL makes up from touches are skipped: the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // A new press waits for the current one to end, and none begins while paused.
      if (press_.by != Press::By::Nothing || paused_) break;
      press_.by = Press::By::Mouse;
      {
        SDL_FPoint p = MouseToPx(e.button.x, e.button.y);
        Send(PointerKind::Press, p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      // Movement counts only during a mouse press, so the game hears nothing of hovering.
      if (e.motion.which == SDL_TOUCH_MOUSEID || press_.by != Press::By::Mouse) break;
      {
        SDL_FPoint p = MouseToPx(e.motion.x, e.motion.y);
        Send(PointerKind::Move, p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (press_.by != Press::By::Mouse) break;
      {
        SDL_FPoint p = MouseToPx(e.button.x, e.button.y);
        Send(PointerKind::Release, p.x, p.y);
      }
      // Cleared after the release is sent, which lets the next mouse or finger press begin.
      press_.by = Press::By::Nothing;
      break;
    // Finger positions are fractions of the window; a second finger is ignored.
    case SDL_FINGERDOWN:
      if (press_.by != Press::By::Nothing || paused_) break;
      press_.by = Press::By::Finger;
      press_.finger = e.tfinger.fingerId;
      // On a drawable 900 pixels wide, a finger at 0.25 lands at 225. No window scaling is needed,
      // as the fraction is applied to the pixels directly.
      Send(PointerKind::Press, e.tfinger.x * drawableW_, e.tfinger.y * drawableH_);
      break;
    case SDL_FINGERMOTION:
      if (press_.by != Press::By::Finger || e.tfinger.fingerId != press_.finger) break;
      Send(PointerKind::Move, e.tfinger.x * drawableW_, e.tfinger.y * drawableH_);
      break;
    case SDL_FINGERUP:
      if (press_.by != Press::By::Finger || e.tfinger.fingerId != press_.finger) break;
      Send(PointerKind::Release, e.tfinger.x * drawableW_, e.tfinger.y * drawableH_);
      press_.by = Press::By::Nothing;
      break;
    default:
      break;
  }
}

// Uploads the renderer's frame, if there is one, and paints the window. With a null renderer it
// shows the texture again, which still holds the last frame.
void DesktopHost::Present(CairoRenderer* renderer) {
  if (renderer && renderer->Pixels()) {
    int w = renderer->WidthPx(), h = renderer->HeightPx();
    // The texture is kept from frame to frame and made anew only when the frame's size changes.
    if (!texture_ || w != textureW_ || h != textureH_) {
      if (texture_) SDL_DestroyTexture(texture_);
      // Cairo's ARGB32 is a native-endian 32-bit word with alpha on top: SDL's ARGB8888.
      texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      textureW_ = w;
      textureH_ = h;
      // The frame covers the window, so it is copied, not blended: a premultiplied pixel
      // copied over black is exactly that pixel composited over black, and no edge darkens.
      if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    // The stride goes along because a row in memory may be longer than its visible pixels.
    if (texture_) SDL_UpdateTexture(texture_, nullptr, renderer->Pixels(), renderer->Stride());
  }
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  // What the back buffer holds after a present is undefined, so the window is painted whole each
  // time. Before the first frame this leaves it black.
  SDL_RenderClear(sdl_);
  // Null rectangles stretch the texture over the whole window, so an older frame still fills it
  // after a resize.
  if (texture_) SDL_RenderCopy(sdl_, texture_, nullptr, nullptr);
  SDL_RenderPresent(sdl_);
  exposed_ = false;
}

void DesktopHost::Run(CairoRenderer& renderer) {
  // Gives the game its size before the first step and draw.
  Resize();
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  while (!quit_ && !game_.WantsQuit()) {
    Uint32 frameStart = SDL_GetTicks();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (quit_) break;

    Uint64 now = SDL_GetPerformanceCounter();
    // An ordinary round passes its true time, such as 0.016; a stall of 2 seconds counts as 0.1.
    double seconds = std::min(double(now - last) / frequency, kMaxStep);
    // Moved on while paused as well, so the time away is not added to the first step afterwards.
    last = now;
    // The game is still stepped while paused, but with no time passing.
    game_.Step(paused_ ? 0.0 : seconds);

    if (std::optional<DrawList> frame = game_.Draw()) {
      renderer.Draw(*frame);
      Present(&renderer);
    } else if (exposed_) {
      // No new frame, but the window lost its contents or changed size, so the last one is shown
      // again.
      Present(nullptr);
    }

    Uint32 budget = paused_ ? kPausedFrameMs : kFrameMs;
    Uint32 spent = SDL_GetTicks() - frameStart;
    // A round that took 5 ms of 16 waits up to 11 more. The null event leaves whatever arrives in
    // the queue for the next poll, and the test keeps the unsigned subtraction from wrapping.
    if (spent < budget) SDL_WaitEventTimeout(nullptr, int(budget - spent));
  }
}

// Settles the folders, opens the window, builds the services and runs the game until it ends.
// Returns 2 for a bad command line or no assets folder, and 1 when no window or renderer can be
// had.
int Main(int argc, char** argv) {
  Flags flags;
  if (auto status = ParseFlags(argc, argv, flags)) return *status;

  if (flags.assets.empty()) {
    auto found = FindAssets();
    if (!found) {
      Log("cannot find the assets folder beside " + FolderOfExecutable().string() + "; name it with --assets DIR");
      return 2;
    }
    flags.assets = *found;
  }
  fs::path data = flags.dataDir.empty() ? DataFolder() : flags.dataDir;
  std::error_code ec;
  fs::create_directories(data, ec);

  // Each hint stops SDL from making up one kind of pointer event from the other, so a tap is not
  // reported twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Slipaway", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                                        kStartHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  // Software drawing is the second choice, for when the first renderer cannot be made.
  if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    // The error text is read before the clean-up calls, which could replace it.
    Log(std::string("cannot open a window: ") + SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }

  int status = 0;
  {
    // The objects in this block use SDL, so the block has to close before the renderer, the window
    // and SDL itself are taken down. They go in reverse order: the host with its texture first,
    // then the game, then the services it points to.
    DesktopDevice device(flags.assets, flags.language);
    FileSettingsStore settings(data, [](std::string_view m) { Log(m); });
    SdlAudio audio(flags.assets, [](std::string_view m) { Log(m); });
    PictureRelay pictures;
    CairoRenderer::Options options;
    options.cacheFolder = CacheFolder() / "fontconfig";
    options.onError = [](std::string_view m) { Log(m); };
    CairoRenderer renderer(pictures, flags.assets, options);

    HostServices services;
    // These are plain pointers to the locals above, which is why the locals are declared before
    // the game.
    services.renderer = &renderer;
    services.pictures = &pictures;
    services.settings = &settings;
    services.audio = &audio;
    services.device = &device;
    services.trace = [trace = flags.trace](std::string_view kind, std::string_view text) {
      // Errors are printed even without --trace.
      if (trace || kind == "error") std::cerr << kind << ' ' << text << '\n';
    };
    GameOptions gameOptions;
    gameOptions.language = flags.language;
    gameOptions.firstScene = flags.scene;
    gameOptions.development = flags.development;
    gameOptions.dataFolder = DataFolder();
    Game game(std::move(services), std::move(gameOptions));
    DesktopHost host(window, sdl, game);
    host.Run(renderer);
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace
}  // namespace slip

int main(int argc, char** argv) { return slip::Main(argc, argv); }
