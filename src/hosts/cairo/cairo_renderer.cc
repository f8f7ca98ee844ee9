#include "hosts/cairo/cairo_renderer.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <malloc.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace slip {
namespace {

namespace fs = std::filesystem;

// A picture drawn more than this much larger than its raster is rasterised again at the
// new scale; the slack keeps a zoom tween to a few rasters, not one on every frame.
constexpr float kSharpSlack = 1.25f;
// Larger rasters would cost more memory than any screen can show.
constexpr int kMaxRasterPx = 8192;
// Text is measured at this size and scaled, so the width grows linearly with the size.
constexpr double kMeasureSize = 100;

void SetSource(cairo_t* cr, Color c, float opacity) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * opacity);
}

// Cairo puts a context into a lasting error state if it is given a matrix it cannot invert.
bool SetMatrix(cairo_t* cr, const Affine& m) {
  double det = double(m.a) * m.d - double(m.b) * m.c;
  if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;
  cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
  cairo_set_matrix(cr, &matrix);
  return true;
}

// Pixels per picture unit along the transform's longer axis.
float ScaleOf(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

std::string XmlEscape(std::string_view in) {
  std::string out;
  for (char ch : in) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

}  // namespace

struct CairoRenderer::Raster {
  cairo_surface_t* surface = nullptr;  // null: the picture failed and is not tried again
  float pxPerUnit = 0;
  double originX = 0, originY = 0;  // the picture unit at the raster's top-left
  ~Raster() {
    if (surface) cairo_surface_destroy(surface);
  }
};

namespace {

// A figure fills less than half of its box: keep only the pixels that hold ink, so that a scene
// full of people costs half the memory and each frame copies half the pixels.
void TrimToInk(cairo_surface_t*& surface, float pxPerUnit, double& originX, double& originY) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last), y0 = std::min(y0, y), y1 = y;
  }
  if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0;  // nothing drawn: one clear pixel
  const int tw = x1 - x0 + 1, th = y1 - y0 + 1;
  if (tw * th > w * h * 0.85) return;  // not worth a copy
  cairo_surface_t* trimmed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  cairo_t* cr = cairo_create(trimmed);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, surface, -x0, -y0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(trimmed);
  cairo_surface_destroy(surface);
  surface = trimmed;
  originX += x0 / pxPerUnit;
  originY += y0 / pxPerUnit;
}

}  // namespace

struct CairoRenderer::Text {
  FcConfig* config = nullptr;
  PangoFontMap* fontMap = nullptr;
  PangoContext* measure = nullptr;
  PangoContext* draw = nullptr;
  std::vector<std::string> families;
  std::unordered_map<std::string, PangoFont*> fonts;  // by family, for glyph checks
  std::unordered_map<std::string, double> widths;     // "font\x1ftext": width at kMeasureSize

  ~Text() {
    for (auto& [family, font] : fonts)
      if (font) g_object_unref(font);
    if (draw) g_object_unref(draw);
    if (measure) g_object_unref(measure);
    if (fontMap) g_object_unref(fontMap);
    if (config) FcConfigDestroy(config);
  }

  bool Knows(std::string_view family) const {
    return std::any_of(families.begin(), families.end(), [&](const std::string& f) {
      return g_ascii_strncasecmp(f.c_str(), std::string(family).c_str(), f.size() + 1) == 0;
    });
  }

  PangoFontDescription* Describe(std::string_view family, double size) const {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, std::string(family).c_str());
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    return desc;
  }

  PangoLayout* Layout(PangoContext* context, std::string_view family, double size, std::string_view text) const {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = Describe(family, size);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
  }
};

CairoRenderer::CairoRenderer(PictureSource& pictures, fs::path assets, Options options)
    : pictures_(pictures), assets_(std::move(assets)), options_(std::move(options)), text_(std::make_unique<Text>()) {
  // Rasters are drawn on worker threads and freed on this one: with a heap per thread, what a
  // scene freed would wait in the workers' heaps and the game would grow scene after scene.
  mallopt(M_ARENA_MAX, 1);
  // Rasters are large and live a scene: each in its own mapping, returned whole when freed, so
  // that a second pass over the scenes finds the heap as the first left it.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  fs::path fonts = options_.fontsFolder.empty() ? assets_ / "fonts" : options_.fontsFolder;
  fs::path cache =
      options_.cacheFolder.empty() ? fs::temp_directory_path() / "slipaway-fontconfig" : options_.cacheFolder;
  std::error_code ec;
  fs::create_directories(cache, ec);

  // A configuration of our own, with no system file loaded: only the bundled fonts exist,
  // so text looks the same on every machine and a missing glyph is never filled in.
  Text& t = *text_;
  t.config = FcConfigCreate();
  std::string xml =
      "<?xml version=\"1.0\"?><fontconfig><cachedir>" + XmlEscape(cache.string()) + "</cachedir></fontconfig>";
  if (!FcConfigParseAndLoadFromMemory(t.config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue))
    Error("fontconfig: cannot set the cache folder " + cache.string());
  if (!FcConfigAppFontAddDir(t.config, reinterpret_cast<const FcChar8*>(fonts.c_str())))
    Error("fonts: cannot read the folder " + fonts.string());

  t.fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(t.fontMap), t.config);

  cairo_font_options_t* fontOptions = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(fontOptions, CAIRO_ANTIALIAS_GRAY);
  for (PangoContext** context : {&t.measure, &t.draw}) {
    *context = pango_font_map_create_context(t.fontMap);
    pango_cairo_context_set_font_options(*context, fontOptions);
    pango_context_set_round_glyph_positions(*context, FALSE);
  }
  cairo_font_options_destroy(fontOptions);

  // Pango also lists generic names ("Sans", "Monospace"); the engine may name only real ones.
  if (FcFontSet* set = FcConfigGetFonts(t.config, FcSetApplication)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
          std::find(t.families.begin(), t.families.end(), reinterpret_cast<const char*>(family)) == t.families.end())
        t.families.emplace_back(reinterpret_cast<const char*>(family));
    }
  }
  std::sort(t.families.begin(), t.families.end());
  if (t.families.empty()) Error("fonts: no font in " + fonts.string());
}

CairoRenderer::~CairoRenderer() {
  rasters_.clear();
  if (frame_) cairo_surface_destroy(frame_);
}

std::vector<std::string> CairoRenderer::Families() const { return text_->families; }

void CairoRenderer::Error(std::string message) {
  if (options_.onError) options_.onError(message);
  errors_.push_back(std::move(message));
}

std::vector<std::string> CairoRenderer::TakeErrors() { return std::exchange(errors_, {}); }

void CairoRenderer::Prepare(const std::vector<PictureUse>& pictures, float pxPerUnit) {
  preparedPxPerUnit_ = pxPerUnit;
  // What the last scene dropped and this one draws again at the same size (the frame, the cast) is
  // kept; the rest of what it dropped goes now, sizes it drew that this scene doesn't included.
  for (const PictureUse& use : pictures) {
    auto it = dropped_.find(use.picture);
    if (it == dropped_.end()) continue;
    BySize& sizes = it->second;
    if (Failed(sizes)) {  // not tried again
      rasters_[use.picture] = std::move(sizes);
      dropped_.erase(it);
    } else if (auto at = AtSize(sizes, pxPerUnit * use.scale); at != sizes.end()) {
      rasters_[use.picture].insert(sizes.extract(at));
    }
  }
  dropped_.clear();
  // Each picture at the size it is drawn: then a frame copies it instead of filtering it.
  struct Job {
    const std::string* picture;
    float pxPerUnit;
    const InkBox* ink;
    std::optional<std::string> svg;
    std::unique_ptr<Raster> raster;
    std::string error;
  };
  std::vector<Job> jobs;
  for (const PictureUse& use : pictures) {
    BySize& sizes = rasters_[use.picture];
    float want = pxPerUnit * use.scale;
    auto same = [&](const Job& j) { return *j.picture == use.picture && j.pxPerUnit == want; };
    if (Failed(sizes) || AtSize(sizes, want) != sizes.end() || !(want > 0) ||
        std::any_of(jobs.begin(), jobs.end(), same))
      continue;
    jobs.push_back({&use.picture, want, InkOf(use.picture), std::nullopt, nullptr, {}});
  }
  // The SVGs come from the picture library one by one; drawing them, the most of a scene's load,
  // is shared out over the cores.
  for (Job& j : jobs) {
    j.svg = pictures_.Svg(*j.picture, j.error);
    if (!j.svg && j.error.empty()) j.error = "no SVG";
  }
  std::atomic<size_t> next = 0;
  auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();)
      if (jobs[i].svg) jobs[i].raster = RenderSvg(*jobs[i].svg, jobs[i].pxPerUnit, jobs[i].ink, jobs[i].error);
  };
  unsigned workers = std::min<unsigned>(std::thread::hardware_concurrency(), 4);
  workers = std::min<unsigned>(workers, static_cast<unsigned>(jobs.size() / 8));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  for (Job& j : jobs) Keep(*j.picture, j.pxPerUnit, std::move(j.raster), j.error);
  // The last scene's rasters, freed above, and the drawing's scratch go back to the system now,
  // before this scene's first frames: else the heap keeps the sum of two scenes.
  if (!jobs.empty()) malloc_trim(0);
}

void CairoRenderer::DropPictures() {
  dropped_ = std::move(rasters_);
  rasters_.clear();
}

bool CairoRenderer::Failed(const BySize& rasters) { return !rasters.empty() && !rasters.begin()->second->surface; }

CairoRenderer::BySize::iterator CairoRenderer::AtSize(BySize& rasters, float pxPerUnit) {
  auto it = rasters.lower_bound(pxPerUnit * 0.99f);
  return it != rasters.end() && it->first <= pxPerUnit * 1.01f ? it : rasters.end();
}

const CairoRenderer::InkBox* CairoRenderer::InkOf(const std::string& picture) const {
  auto it = inks_.find(picture);
  return it != inks_.end() ? &it->second : nullptr;
}

const CairoRenderer::Raster* CairoRenderer::Find(const std::string& picture, float pxPerUnit) {
  BySize& sizes = rasters_[picture];
  if (Failed(sizes)) return nullptr;
  // The smallest raster at least as sharp as this scale; else the sharpest, if it is not too soft.
  if (auto it = sizes.lower_bound(pxPerUnit * 0.99f); it != sizes.end()) return it->second.get();
  if (!sizes.empty() && sizes.rbegin()->first * kSharpSlack >= pxPerUnit) return sizes.rbegin()->second.get();

  float scale = pxPerUnit;
  if (sizes.empty()) {
    ++late_;
    // Rasterise at the screen's density so that smaller uses share this raster.
    if (preparedPxPerUnit_ > 0 && pxPerUnit <= preparedPxPerUnit_ * kSharpSlack) scale = preparedPxPerUnit_;
  } else {
    ++sharpen_;
  }
  return Rasterise(picture, scale);
}

// The SVG drawn at `pxPerUnit` (less if that would be huge), trimmed to its ink. Touches nothing
// but its arguments, so that several can run at once.
std::unique_ptr<CairoRenderer::Raster> CairoRenderer::RenderSvg(const std::string& svg, float pxPerUnit,
                                                                const InkBox* ink, std::string& error) {
  GError* gerror = nullptr;
  RsvgHandle* raw = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
  if (!raw) {
    error = std::string("the SVG does not parse: ") + (gerror ? gerror->message : "unknown error");
    g_clear_error(&gerror);
    return nullptr;
  }
  auto unref = [](RsvgHandle* h) { g_object_unref(h); };
  std::unique_ptr<RsvgHandle, decltype(unref)> owned(raw, unref);

  // The picture's units are the viewBox's; its origin is the SVG's (0, 0).
  gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
  RsvgLength width{}, height{};
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(raw, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &box);
  if (!hasViewBox) {
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(raw, &w, &h)) {
      error = "the SVG has neither a viewBox nor a size in pixels";
      return nullptr;
    }
    box = {0, 0, w, h};
  }
  if (!(box.width > 0 && box.height > 0)) {
    error = "the SVG's viewBox is empty";
    return nullptr;
  }

  double scale = pxPerUnit;
  double largest = std::max(box.width, box.height) * scale;
  if (largest > kMaxRasterPx) scale *= kMaxRasterPx / largest;
  int w = std::max(1, static_cast<int>(std::ceil(box.width * scale - 1e-3)));
  int h = std::max(1, static_cast<int>(std::ceil(box.height * scale - 1e-3)));

  // Where the picture was seen to hold ink, with room for the edges' antialiasing at this size:
  // only that much is drawn.
  int x0 = 0, y0 = 0, x1 = w, y1 = h;
  if (ink) {
    // At the size it was seen at, the ink is known to the pixel; at another, allow for rounding.
    bool sameSize = std::abs(scale / ink->pxPerUnit - 1) < 1e-4;
    int margin = sameSize ? 0 : 1 + static_cast<int>(std::ceil(2 * std::max(1.0, scale / ink->pxPerUnit)));
    auto low = [&](double v) { return static_cast<int>(sameSize ? std::lround(v) : std::floor(v)) - margin; };
    auto high = [&](double v) { return static_cast<int>(sameSize ? std::lround(v) : std::ceil(v)) + margin; };
    x0 = std::clamp(low((ink->x0 - box.x) * scale), 0, w - 1);
    y0 = std::clamp(low((ink->y0 - box.y) * scale), 0, h - 1);
    x1 = std::clamp(high((ink->x1 - box.x) * scale), x0 + 1, w);
    y1 = std::clamp(high((ink->y1 - box.y) * scale), y0 + 1, h);
  }

  auto raster = std::make_unique<Raster>();
  raster->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
  raster->pxPerUnit = static_cast<float>(scale);
  raster->originX = box.x + x0 / scale;
  raster->originY = box.y + y0 / scale;
  cairo_t* cr = cairo_create(raster->surface);
  cairo_translate(cr, -x0, -y0);
  RsvgRectangle viewport{0, 0, box.width * scale, box.height * scale};
  bool ok = rsvg_handle_render_document(raw, cr, &viewport, &gerror);
  cairo_destroy(cr);
  if (!ok) {
    error = std::string("the SVG does not render: ") + (gerror ? gerror->message : "unknown error");
    g_clear_error(&gerror);
    return nullptr;
  }
  cairo_surface_flush(raster->surface);
  TrimToInk(raster->surface, raster->pxPerUnit, raster->originX, raster->originY);
  return raster;
}

const CairoRenderer::Raster* CairoRenderer::Keep(const std::string& picture, float pxPerUnit,
                                                 std::unique_ptr<Raster> raster, const std::string& error) {
  BySize& sizes = rasters_[picture];
  if (!raster) {
    Error("picture " + picture + ": " + error);
    sizes.clear();
    sizes.emplace(pxPerUnit, std::make_unique<Raster>());  // failed: not tried again
    return nullptr;
  }
  // Learnt from the first raster only: that one was drawn whole and trimmed to the pixel, where a
  // later one may hold the margin it was drawn with.
  if (raster->surface && !inks_.count(picture)) {
    double px = raster->pxPerUnit;
    double x0 = raster->originX, y0 = raster->originY;
    inks_.emplace(picture, InkBox{x0, y0, x0 + cairo_image_surface_get_width(raster->surface) / px,
                                  y0 + cairo_image_surface_get_height(raster->surface) / px, raster->pxPerUnit});
  }
  return sizes.insert_or_assign(pxPerUnit, std::move(raster)).first->second.get();
}

const CairoRenderer::Raster* CairoRenderer::Rasterise(const std::string& picture, float pxPerUnit) {
  std::string error;
  std::optional<std::string> svg = pictures_.Svg(picture, error);
  if (!svg) return Keep(picture, pxPerUnit, nullptr, error.empty() ? "no SVG" : error);
  std::unique_ptr<Raster> raster = RenderSvg(*svg, pxPerUnit, InkOf(picture), error);
  return Keep(picture, pxPerUnit, std::move(raster), error);
}

void CairoRenderer::DrawPictureItem(cairo_t* cr, const DrawPicture& item) {
  if (item.opacity <= 0) return;
  float scale = ScaleOf(item.m);
  if (!(scale > 0)) return;
  const Raster* raster = Find(item.picture, scale);
  if (!raster) return;
  cairo_save(cr);
  if (SetMatrix(cr, item.m)) {
    cairo_translate(cr, raster->originX, raster->originY);
    cairo_scale(cr, 1.0 / raster->pxPerUnit, 1.0 / raster->pxPerUnit);
    // Most pictures land pixel for pixel (the raster was made at the screen's density, maybe
    // mirrored): put them at a whole pixel and copy, which costs a fraction of filtering
    // every pixel of a sliding view. The half-pixel snap is not visible in motion.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    bool pixelForPixel = std::abs(std::abs(m.xx) - 1) < 1e-3 && std::abs(std::abs(m.yy) - 1) < 1e-3 &&
                         std::abs(m.xy) < 1e-3 && std::abs(m.yx) < 1e-3;
    if (pixelForPixel) {
      m = {std::round(m.xx), 0, 0, std::round(m.yy), std::round(m.x0), std::round(m.y0)};
      cairo_set_matrix(cr, &m);
    }
    // A mild shrink (a figure at 0.9, a raster kept a little sharper than needed) reads the same
    // with a plain bilinear filter, which is several times cheaper than the box filter that a
    // real reduction needs.
    double shrink = std::min(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    cairo_filter_t filter = pixelForPixel  ? CAIRO_FILTER_NEAREST
                            : shrink > 0.7 ? CAIRO_FILTER_BILINEAR
                                           : CAIRO_FILTER_GOOD;
    cairo_set_source_surface(cr, raster->surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint_with_alpha(cr, std::min(item.opacity, 1.0f));
  }
  cairo_restore(cr);
}

void CairoRenderer::DrawTextItem(cairo_t* cr, const DrawText& item) {
  if (item.opacity <= 0 || item.text.empty() || !(item.size > 0)) return;
  cairo_save(cr);
  if (!SetMatrix(cr, item.m)) {
    cairo_restore(cr);
    return;
  }
  // See-through outlined text must not show its outline through the fill: draw it whole,
  // then fade it as one.
  bool group = item.opacity < 1 && item.outline;
  float opacity = group ? 1 : item.opacity;
  if (group) cairo_push_group(cr);

  pango_cairo_update_context(cr, text_->draw);
  PangoLayout* layout = text_->Layout(text_->draw, item.font, item.size, item.text);
  double baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
  if (item.outline && item.outlineWidth > 0) {
    cairo_move_to(cr, 0, -baseline);
    pango_cairo_layout_path(cr, layout);
    SetSource(cr, *item.outline, opacity);
    // Half the stroke lies under the fill, so the ring that shows is outlineWidth wide.
    cairo_set_line_width(cr, 2.0 * item.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 0, -baseline);
  SetSource(cr, item.fill, opacity);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);

  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_paint_with_alpha(cr, item.opacity);
  }
  cairo_restore(cr);
}

void CairoRenderer::Draw(const DrawList& list) {
  if (list.widthPx <= 0 || list.heightPx <= 0) return;
  if (!frame_ || cairo_image_surface_get_width(frame_) != list.widthPx ||
      cairo_image_surface_get_height(frame_) != list.heightPx) {
    if (frame_) cairo_surface_destroy(frame_);
    frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, list.widthPx, list.heightPx);
  }
  cairo_t* cr = cairo_create(frame_);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetSource(cr, list.clear, 1);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  for (const DrawItem& item : list.items) {
    switch (item.kind) {
      case DrawItem::Kind::Picture:
        DrawPictureItem(cr, item.picture);
        break;
      case DrawItem::Kind::Text:
        DrawTextItem(cr, item.text);
        break;
      case DrawItem::Kind::Rect:
        if (item.rect.opacity > 0 && item.rect.w > 0 && item.rect.h > 0) {
          cairo_rectangle(cr, item.rect.x, item.rect.y, item.rect.w, item.rect.h);
          SetSource(cr, item.rect.fill, std::min(item.rect.opacity, 1.0f));
          cairo_fill(cr);
        }
        break;
    }
  }
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    Error(std::string("drawing: ") + cairo_status_to_string(cairo_status(cr)));
  cairo_destroy(cr);
  cairo_surface_flush(frame_);
}

float CairoRenderer::MeasureText(std::string_view font, float size, std::string_view text) {
  if (text.empty()) return 0;
  std::string key;
  key.reserve(font.size() + 1 + text.size());
  key.append(font).append(1, '\x1f').append(text);
  auto it = text_->widths.find(key);
  if (it == text_->widths.end()) {
    PangoLayout* layout = text_->Layout(text_->measure, font, kMeasureSize, text);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    if (text_->widths.size() > 20000) text_->widths.clear();
    it = text_->widths.emplace(std::move(key), double(logical.width) / PANGO_SCALE).first;
  }
  return static_cast<float>(it->second * size / kMeasureSize);
}

bool CairoRenderer::HasGlyphs(std::string_view font, std::string_view text) {
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
  if (!text_->Knows(font)) return false;
  std::string family(font);
  auto it = text_->fonts.find(family);
  if (it == text_->fonts.end()) {
    PangoFontDescription* desc = text_->Describe(font, kMeasureSize);
    PangoFont* loaded = pango_font_map_load_font(text_->fontMap, text_->measure, desc);
    pango_font_description_free(desc);
    it = text_->fonts.emplace(family, loaded).first;
  }
  if (!it->second) return false;
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); p < end; p = g_utf8_next_char(p)) {
    gunichar ch = g_utf8_get_char(p);
    if (ch < 0x20 || ch == 0x7f) continue;  // line breaks and tabs are never drawn
    if (!pango_font_has_char(it->second, ch)) return false;
  }
  return true;
}

const std::uint8_t* CairoRenderer::Pixels() const { return frame_ ? cairo_image_surface_get_data(frame_) : nullptr; }
int CairoRenderer::Stride() const { return frame_ ? cairo_image_surface_get_stride(frame_) : 0; }
int CairoRenderer::WidthPx() const { return frame_ ? cairo_image_surface_get_width(frame_) : 0; }
int CairoRenderer::HeightPx() const { return frame_ ? cairo_image_surface_get_height(frame_) : 0; }

bool CairoRenderer::WritePng(const std::string& path) const {
  return frame_ && cairo_surface_write_to_png(frame_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace slip
