// The contract between the game and whatever shows it: a desktop window, a browser canvas,
// or the headless replay tool. The game never includes a platform header; a host implements
// these interfaces, feeds pointer events and elapsed time in, and draws the list that comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slip {

struct Vec2 {
  float x = 0;
  float y = 0;
};

// Screen-pixel transform, y down: (x', y') = (a x + c y + e, b x + d y + f).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// One picture: the SVG document `picture` names, drawn with its origin (the object's position)
// mapped by `m`. The picture's own units are game units, y down as in any SVG.
struct DrawPicture {
  std::string picture;
  Affine m;
  float opacity = 1;
};

// One line of text, already broken by the engine. `m` maps the line's left end of the
// baseline; the text's units are game units.
struct DrawText {
  std::string font;  // a font family name from assets/fonts
  float size = 32;   // in game units
  Color fill;
  std::optional<Color> outline;  // drawn under the fill, `outlineWidth` wide
  float outlineWidth = 0;
  std::string text;
  Affine m;
  float opacity = 1;
};

// A plain filled rectangle in screen pixels (side bars, dimmers, fades).
struct DrawRect {
  float x = 0, y = 0, w = 0, h = 0;
  Color fill;
  float opacity = 1;
};

struct DrawItem {
  enum class Kind { Picture, Text, Rect } kind = Kind::Picture;
  DrawPicture picture;
  DrawText text;
  DrawRect rect;
};

struct DrawList {
  int widthPx = 0;
  int heightPx = 0;
  Color clear;
  std::vector<DrawItem> items;
};

// Where the SVG text of a picture comes from; the engine hands one to the renderer.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The self-contained SVG document of `picture`, or nullopt with `error` set.
  virtual std::optional<std::string> Svg(std::string_view picture, std::string& error) = 0;
};

// A picture as a scene will draw it: at `scale` times its own size (a figure stood at 0.9).
struct PictureUse {
  PictureUse(std::string p, float s = 1) : picture(std::move(p)), scale(s) {}
  std::string picture;
  float scale;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Rasterises these pictures at `pxPerUnit` times their scale ahead of use (while the loading
  // panel is up).
  virtual void Prepare(const std::vector<PictureUse>& pictures, float pxPerUnit) = 0;
  // Forgets every rasterised picture (a scene has ended).
  virtual void DropPictures() = 0;
  virtual void Draw(const DrawList& list) = 0;
  // Width in game units of one line of `text` at `size` units.
  virtual float MeasureText(std::string_view font, float size, std::string_view text) = 0;
  // Whether `font` has a glyph for every character of `text`.
  virtual bool HasGlyphs(std::string_view font, std::string_view text) = 0;
};

// The device's key-value store. Each write is kept when it is made.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::int64_t> GetInt(std::string_view key) const = 0;
  virtual std::optional<double> GetFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, std::int64_t value) = 0;
  virtual void SetFloat(std::string_view key, double value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool Has(std::string_view key) const = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
};

// One music source and one-shot effects. `clip` is a path under assets/audio without
// its extension ("music/normal", "se/stage-04"); the host picks the file it can play.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void PlayMusic(std::string_view clip) = 0;  // from its start, looping
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;  // 0 to 1
  virtual void PlayEffect(std::string_view clip) = 0;
  virtual void SetPaused(bool paused) = 0;  // the app went to the background or came back
};

struct SafeArea {
  int topPx = 0;
  int bottomPx = 0;
};

// What the device tells and does that is neither drawing, sound nor storage.
class Device {
 public:
  virtual ~Device() = default;
  virtual std::string Language() const = 0;  // a BCP 47 tag: "ja", "en-GB", "zh-Hant-TW"
  virtual std::string Region() const = 0;    // "eu" or "other"
  virtual bool Online() const = 0;
  virtual void OpenUrl(std::string_view url) = 0;  // only http and https reach here
  virtual std::uint64_t Seed() const = 0;
  // Reads a file of the game's assets; nullopt if it is missing.
  virtual std::optional<std::string> ReadAsset(std::string_view path) const = 0;
  virtual bool AssetExists(std::string_view path) const = 0;
  virtual std::vector<std::string> ListAssets(std::string_view folder) const = 0;
};

enum class PointerKind { Press, Move, Release, Cancel };

struct PointerEvent {
  PointerKind kind = PointerKind::Press;
  float xPx = 0;
  float yPx = 0;
  int finger = 0;  // a second finger is ignored
};

struct Screen {
  int widthPx = 720;
  int heightPx = 1280;
  SafeArea safe;
};

}  // namespace slip
