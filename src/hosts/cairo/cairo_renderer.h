// The native renderer: pictures through librsvg, text through Pango with only the game's own
// fonts, all composited into one premultiplied ARGB32 cairo image.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/host.h"

namespace slip {

class CairoRenderer final : public Renderer {
 public:
  struct Options {
    std::filesystem::path fontsFolder;              // empty: <assets>/fonts
    std::filesystem::path cacheFolder;              // fontconfig's cache; empty: a temp folder
    std::function<void(std::string_view)> onError;  // also kept for TakeErrors()
  };

  CairoRenderer(PictureSource& pictures, std::filesystem::path assets, Options options = {});
  ~CairoRenderer() override;
  CairoRenderer(const CairoRenderer&) = delete;
  CairoRenderer& operator=(const CairoRenderer&) = delete;

  void Prepare(const std::vector<PictureUse>& pictures, float pxPerUnit) override;
  void DropPictures() override;
  void Draw(const DrawList& list) override;
  // The advance of the line, measured large and scaled so it is the same at any size.
  float MeasureText(std::string_view font, float size, std::string_view text) override;
  // False too when `font` is not one of the bundled families, or `text` is not UTF-8.
  bool HasGlyphs(std::string_view font, std::string_view text) override;

  // The last frame: premultiplied ARGB32, native byte order (SDL's ARGB8888).
  cairo_surface_t* Surface() const { return frame_; }
  const std::uint8_t* Pixels() const;
  int Stride() const;
  int WidthPx() const;
  int HeightPx() const;
  bool WritePng(const std::string& path) const;

  // Pictures drawn before they were prepared: each one popped in late on some frame.
  int LateRasterisations() const { return late_; }
  // Prepared pictures drawn so much larger that they were rasterised again to stay sharp.
  int SharpenRasterisations() const { return sharpen_; }
  // Errors since the last call: SVGs that failed, each naming its picture.
  std::vector<std::string> TakeErrors();
  // The font families found in the fonts folder.
  std::vector<std::string> Families() const;

 private:
  struct Raster;
  struct Text;
  // Where a picture holds ink, in its own units, as first seen at `pxPerUnit`.
  struct InkBox {
    double x0, y0, x1, y1;
    float pxPerUnit;
  };

  // A picture's rasters by px per unit; a failed picture holds one empty raster.
  using BySize = std::map<float, std::unique_ptr<Raster>>;
  static bool Failed(const BySize& rasters);
  // The raster made at `pxPerUnit`, give or take a percent; else end().
  static BySize::iterator AtSize(BySize& rasters, float pxPerUnit);
  const InkBox* InkOf(const std::string& picture) const;

  // The raster to draw `picture` at this scale, made now if none is sharp enough.
  const Raster* Find(const std::string& picture, float pxPerUnit);
  const Raster* Rasterise(const std::string& picture, float pxPerUnit);
  // `ink`, if known, limits the drawing to where the picture holds ink.
  static std::unique_ptr<Raster> RenderSvg(const std::string& svg, float pxPerUnit, const InkBox* ink,
                                           std::string& error);
  // Files a raster (or, with none, the picture as failed, reporting `error`).
  const Raster* Keep(const std::string& picture, float pxPerUnit, std::unique_ptr<Raster> raster,
                     const std::string& error);
  void DrawPictureItem(cairo_t* cr, const DrawPicture& item);
  void DrawTextItem(cairo_t* cr, const DrawText& item);
  void Error(std::string message);

  PictureSource& pictures_;
  std::filesystem::path assets_;
  Options options_;
  std::unique_ptr<Text> text_;
  std::unordered_map<std::string, BySize> rasters_;
  // Dropped with the last scene, until the next one says which of them it draws too.
  std::unordered_map<std::string, BySize> dropped_;
  // Learnt from each picture's first raster, so that later ones (a retried stage, another size)
  // are made no larger than the ink to begin with.
  std::unordered_map<std::string, InkBox> inks_;
  float preparedPxPerUnit_ = 0;
  cairo_surface_t* frame_ = nullptr;
  int late_ = 0;
  int sharpen_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace slip
