/*
 * Checks the Cairo renderer from the outside: SVG pictures held in memory are prepared and drawn,
 * and the tests read back pixels, rasterisation counters, errors and font measures. A picture test
 * prepares its pictures at a density in pixels per unit, fills a white draw list and draws it. The
 * scale in an item's transform has to be read against that density, because the match between the
 * two decides whether the prepared raster will do. The text tests prepare nothing and depend on
 * the fonts folder alone.
 */
#include "hosts/cairo/cairo_renderer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace slip {
namespace {

// Serves SVG text from a map, so a test can add a picture at any time before the renderer asks for
// it. An unknown name gives an error and no value, which is how the missing picture below fails.
class Pictures final : public PictureSource {
 public:
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> svgs;
  std::optional<std::string> Svg(std::string_view picture, std::string& error) override {
    auto it = svgs.find(picture);
    if (it == svgs.end()) {
      error = "no such picture";
      return std::nullopt;
    }
    return it->second;
  }
};

// A 10 x 10 unit picture whose origin is its centre: blue above-left of it, red below-right.
constexpr char kQuadrants[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 10 10" width="10" height="10">
         <rect x="-5" y="-5" width="5" height="5" fill="#0000ff"/>
         <rect x="0" y="0" width="5" height="5" fill="#ff0000"/>
       </svg>)";

struct Rgba {
  int r, g, b, a;
};

// The stride counts bytes, so the row offset is added before the cast to 32-bit pixels. Alpha sits
// in the top byte, then red, green and blue; the channels come back as stored, with no division by
// alpha.
Rgba PixelAt(const CairoRenderer& renderer, int x, int y) {
  auto* row = reinterpret_cast<const std::uint32_t*>(renderer.Pixels() + y * renderer.Stride());
  std::uint32_t p = row[x];
  return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255), int(p >> 24)};
}

// The page is opaque white, so a pixel that nothing touched reads 255, 255, 255.
DrawList Canvas(int w, int h) {
  DrawList list;
  list.widthPx = w;
  list.heightPx = h;
  list.clear = {255, 255, 255, 255};
  return list;
}

// The last two numbers of the transform place the picture's origin in pixels; with {2, 0, 0, 2,
// 40, 30} the point (5, 5) lands on (50, 40).
DrawItem Picture(std::string name, Affine m) {
  DrawItem item;
  item.kind = DrawItem::Kind::Picture;
  item.picture.picture = std::move(name);
  item.picture.m = m;
  return item;
}

// GoogleTest builds a new fixture for each test, so the counters start afresh and no raster
// carries over from one test to the next.
class CairoRendererTest : public ::testing::Test {
 protected:
  CairoRendererTest() : renderer(pictures, "", FontsOnly()) { pictures.svgs["quadrants"] = kQuadrants; }
  static CairoRenderer::Options FontsOnly() {
    CairoRenderer::Options options;
    options.fontsFolder = SLIPAWAY_TEST_FONTS;
    return options;
  }
  // Declared before the renderer, which is constructed with it: members are built in this order
  // and destroyed in reverse, so the source outlives its user.
  Pictures pictures;
  CairoRenderer renderer;
};

TEST_F(CairoRendererTest, PutsAPicturesPixelsWhereItsTransformSays) {
  renderer.Prepare({PictureUse("quadrants")}, 2);
  DrawList list = Canvas(100, 80);
  list.items.push_back(Picture("quadrants", {2, 0, 0, 2, 40, 30}));
  renderer.Draw(list);

  struct Probe {
    int x, y;
    Rgba want;
  };
  // The probes sit on the first and last pixel of each square and just outside, so a shift of one
  // pixel either way fails.
  const Probe probes[] = {
      {41, 31, {255, 0, 0, 255}},     {49, 39, {255, 0, 0, 255}},      // red: [40,50) x [30,40)
      {30, 20, {0, 0, 255, 255}},     {39, 29, {0, 0, 255, 255}},      // blue: [30,40) x [20,30)
      {50, 35, {255, 255, 255, 255}}, {45, 40, {255, 255, 255, 255}},  // just past red
      {39, 35, {255, 255, 255, 255}}, {29, 25, {255, 255, 255, 255}},  // nothing drawn there
  };
  for (const auto& p : probes) {
    Rgba got = PixelAt(renderer, p.x, p.y);
    EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a), std::tie(p.want.r, p.want.g, p.want.b, p.want.a))
        << "at " << p.x << "," << p.y;
  }
  EXPECT_EQ(renderer.LateRasterisations(), 0);
  EXPECT_EQ(renderer.SharpenRasterisations(), 0);
}

TEST_F(CairoRendererTest, APictureDrawnMuchLargerIsRasterisedAgainAndStaysSharp) {
  renderer.Prepare({PictureUse("quadrants")}, 2);
  DrawList list = Canvas(100, 100);
  // At 6 px a unit the red square runs from 50 to 80 both ways, so pixel 79 is its last column and
  // 80 is page.
  list.items.push_back(Picture("quadrants", {6, 0, 0, 6, 50, 50}));  // three times as large
  renderer.Draw(list);
  EXPECT_EQ(renderer.SharpenRasterisations(), 1);
  // Upscaling the small raster would blend the red edge at x = 80 over several pixels.
  Rgba inside = PixelAt(renderer, 79, 60);
  Rgba outside = PixelAt(renderer, 80, 60);
  EXPECT_EQ(std::tie(inside.r, inside.g, inside.b), std::make_tuple(255, 0, 0));
  EXPECT_EQ(std::tie(outside.r, outside.g, outside.b), std::make_tuple(255, 255, 255));

  renderer.Draw(list);
  EXPECT_EQ(renderer.SharpenRasterisations(), 1) << "the sharper raster is kept";
}

TEST_F(CairoRendererTest, APictureStoodSmallerIsPreparedAtItsOwnSizeAndLandsOnWholePixels) {
  // Drawn at 1.5 px a unit from 2 px a unit, half a pixel off the grid.
  renderer.Prepare({PictureUse("quadrants", 0.75f)}, 2);
  DrawList list = Canvas(60, 60);
  // The box is 15 px wide and starts at 30.4 - 5 * 1.5 = 22.9, so a copy moved to whole pixels
  // covers 23 up to 38. The probes at 22 and 38 must be white, and pixel 30, where the two colours
  // meet, is left out.
  list.items.push_back(Picture("quadrants", {1.5f, 0, 0, 1.5f, 30.4f, 30.4f}));
  renderer.Draw(list);
  EXPECT_EQ(renderer.LateRasterisations(), 0);
  EXPECT_EQ(renderer.SharpenRasterisations(), 0);
  // Its own raster is copied whole: the edges stay hard instead of blending into the page.
  const std::pair<int, int> red[] = {{31, 31}, {37, 37}}, blue[] = {{23, 23}, {29, 29}},
                            white[] = {{38, 34}, {34, 38}, {22, 26}};
  // White is 255 in red as well, so the green check on the next line is what tells the square from
  // the page.
  for (auto [x, y] : red) EXPECT_EQ(PixelAt(renderer, x, y).r, 255) << x << "," << y;
  for (auto [x, y] : red) EXPECT_EQ(PixelAt(renderer, x, y).g, 0) << x << "," << y;
  for (auto [x, y] : blue) EXPECT_EQ(PixelAt(renderer, x, y).b, 255) << x << "," << y;
  for (auto [x, y] : blue) EXPECT_EQ(PixelAt(renderer, x, y).r, 0) << x << "," << y;
  for (auto [x, y] : white) EXPECT_EQ(PixelAt(renderer, x, y).g, 255) << x << "," << y;
}

// Mostly empty, like a figure in its box: soft edges, a thin stroke, ink far from the origin.
constexpr char kSparse[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -80 100 100">
         <circle cx="13.3" cy="-41.7" r="9.1" fill="#3a7" stroke="#123" stroke-width="0.7"/>
         <path d="M-20.2 -12.6 Q -3 -30 4.4 -9.9" fill="none" stroke="#c42" stroke-width="1.3"/>
       </svg>)";

// Copies the bytes out, row padding included, so two frames can be compared after the renderer has
// moved on.
std::vector<std::uint8_t> Frame(const CairoRenderer& renderer) {
  const std::uint8_t* p = renderer.Pixels();
  return {p, p + renderer.Stride() * renderer.HeightPx()};
}

TEST_F(CairoRendererTest, APictureMadeAgainOnlyWhereItsInkLiesLooksTheSame) {
  pictures.svgs["sparse"] = kSparse;
  auto draw = [](CairoRenderer& r, float pxPerUnit) {
    r.Prepare({PictureUse("sparse")}, pxPerUnit);
    DrawList list = Canvas(240, 240);
    // The scale equals the prepared density, so no sharpening comes into play, and the fractional
    // origin keeps the edges off the pixel grid.
    list.items.push_back(Picture("sparse", {pxPerUnit, 0, 0, pxPerUnit, 120.3f, 170.6f}));
    r.Draw(list);
    auto frame = Frame(r);
    r.DropPictures();
    r.Prepare({}, pxPerUnit);  // a scene without it: its raster goes
    r.DropPictures();
    return frame;
  };
  // The shared renderer carries its history through the sizes while the other is new each time.
  // The first size compares two first rasterisations; the later two would show leftovers or
  // clipped ink from an earlier one.
  for (float px : {1.37f, 2.11f, 0.83f}) {
    Pictures fresh;
    fresh.svgs["sparse"] = kSparse;
    CairoRenderer first(fresh, "", FontsOnly());
    EXPECT_EQ(draw(renderer, px), draw(first, px)) << "drawn first at 1.37 px a unit, now at " << px;
  }
  EXPECT_EQ(draw(renderer, 1.37f), draw(renderer, 1.37f)) << "drawn again at the same size";
  EXPECT_EQ(renderer.LateRasterisations(), 0);
}

TEST_F(CairoRendererTest, CountsPicturesThatWereNotPrepared) {
  pictures.svgs["other"] = kQuadrants;
  renderer.Prepare({PictureUse("quadrants")}, 2);
  DrawList list = Canvas(40, 40);
  list.items.push_back(Picture("quadrants", {2, 0, 0, 2, 20, 20}));
  list.items.push_back(Picture("other", {2, 0, 0, 2, 20, 20}));
  renderer.Draw(list);
  renderer.Draw(list);
  // Two draws but one late rasterisation: the first draw makes the unprepared picture and the
  // second reuses it.
  EXPECT_EQ(renderer.LateRasterisations(), 1);
  renderer.DropPictures();
  renderer.Draw(list);
  // Dropping also discards the prepared picture, so this draw makes both late: 1 + 2 = 3.
  EXPECT_EQ(renderer.LateRasterisations(), 3);

  // The window grew: preparing again at the new density is neither late nor a sharpening.
  renderer.DropPictures();
  renderer.Prepare({PictureUse("quadrants")}, 2);
  renderer.Prepare({PictureUse("quadrants")}, 4);
  // Takes the unprepared picture off the list, which would otherwise count as late again.
  list.items.pop_back();
  list.items.back().picture.m = {4, 0, 0, 4, 20, 20};
  renderer.Draw(list);
  EXPECT_EQ(renderer.LateRasterisations(), 3);
  EXPECT_EQ(renderer.SharpenRasterisations(), 0);
}

TEST_F(CairoRendererTest, ABrokenSvgIsReportedByNameAndDrawsNothing) {
  // Cut off inside a tag, so it cannot be parsed; the other name is absent from the source, which
  // covers both ways to fail.
  pictures.svgs["props/bench"] = "<svg xmlns='http://www.w3.org/2000/svg'><rect";
  renderer.Prepare({PictureUse("props/bench"), PictureUse("missing/one")}, 2);
  auto errors = renderer.TakeErrors();
  // An assertion that stops the test, because the next lines index into the list.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("props/bench"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("missing/one"), std::string::npos) << errors[1];

  DrawList list = Canvas(20, 20);
  list.items.push_back(Picture("props/bench", {2, 0, 0, 2, 10, 10}));
  renderer.Draw(list);
  EXPECT_TRUE(renderer.TakeErrors().empty()) << "a failed picture is not tried on every frame";
  Rgba p = PixelAt(renderer, 10, 10);
  EXPECT_EQ(std::tie(p.r, p.g, p.b), std::make_tuple(255, 255, 255));
}

TEST_F(CairoRendererTest, KnowsOnlyTheBundledFonts) {
  EXPECT_EQ(renderer.Families(), std::vector<std::string>{"DejaVu Sans"});
  // The escapes are two-byte UTF-8 sequences, so text beyond ASCII is covered too.
  EXPECT_TRUE(renderer.HasGlyphs("DejaVu Sans", "Slipaway! \xc3\xa9\xc3\x9f"));
  EXPECT_FALSE(renderer.HasGlyphs("DejaVu Sans", "\xe6\x97\xa5"))  // CJK: not in DejaVu Sans
      << "no system font may fill in a glyph";
  EXPECT_FALSE(renderer.HasGlyphs("No Such Font", "a"));
  EXPECT_FALSE(renderer.HasGlyphs("DejaVu Sans", "\xff"));  // not UTF-8
}

TEST_F(CairoRendererTest, MeasuresLinearlyWithTheSize) {
  float w32 = renderer.MeasureText("DejaVu Sans", 32, "Slipaway");
  float w64 = renderer.MeasureText("DejaVu Sans", 64, "Slipaway");
  EXPECT_GT(w32, 32 * 2);  // eight letters are wider than two ems
  EXPECT_LT(w32, 32 * 8);
  // Advances rounded to whole pixels at each size could break this exact doubling.
  EXPECT_FLOAT_EQ(w64, 2 * w32);
  EXPECT_GT(renderer.MeasureText("DejaVu Sans", 32, "Slipaway!"), w32);
  EXPECT_EQ(renderer.MeasureText("DejaVu Sans", 32, ""), 0);
}

TEST_F(CairoRendererTest, DrawsTextFromTheBaselineWithTheOutlineAround) {
  DrawList list = Canvas(200, 100);
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.text.font = "DejaVu Sans";
  item.text.size = 40;
  item.text.fill = {0, 0, 0, 255};
  item.text.outline = Color{255, 0, 0, 255};
  item.text.outlineWidth = 3;
  item.text.text = "HH";
  item.text.m = {1, 0, 0, 1, 20, 70};
  list.items.push_back(item);
  renderer.Draw(list);

  // The box starts inside out, so the first inked pixel sets all four sides; with nothing drawn,
  // maxY stays 0 and the baseline check fails.
  int minX = 200, maxX = 0, minY = 100, maxY = 0, black = 0, red = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      Rgba p = PixelAt(renderer, x, y);
      if (p.r == 255 && p.g == 255 && p.b == 255) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
      // Adds 0 or 1. Blended edge pixels may miss both colour counts, yet they still widen the
      // box.
      black += p.r < 40 && p.g < 40;
      red += p.r > 200 && p.g < 40;
    }
  }
  float width = renderer.MeasureText("DejaVu Sans", 40, "HH");
  // Capital H stands on the baseline; its outline reaches 3 units past the ink.
  EXPECT_NEAR(maxY, 70 + 3, 1.5);
  // 70 - 29.2 - 3 = 37.8, with slack for blended edges and rounding.
  EXPECT_NEAR(minY, 70 - 0.73 * 40 - 3, 2.5);  // DejaVu's cap height is 0.73 em
  EXPECT_GE(minX, 20 - 3 + 1);                 // H has a small left bearing
  EXPECT_LE(maxX, 20 + width + 3);
  EXPECT_GT(black, 100);
  EXPECT_GT(red, 100);
}

}  // namespace
}  // namespace slip
