// Draws through the real driver and looks at the pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define CORVANE_HEAP_IN_USE() __sanitizer_get_current_allocated_bytes()
#elif defined(__GLIBC__)
#include <malloc.h>
#define CORVANE_HEAP_IN_USE() mallinfo2().uordblks
#endif

#include "core/enum_names.h"
#include "core/memory_use.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/frame_timing_hold.h"
#include "engine/render/gl/gpu_device.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shader.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/shape_geometry.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

Mesh2D Box(Rect rect, Color color, TexturePtr page = nullptr) {
  Mesh2D mesh{.Page = std::move(page)};
  mesh.AddRect(rect, color);
  return mesh;
}

std::shared_ptr<Texture> Filled(PixelFormat format, int width, std::vector<uint8_t> bytes) {
  Bitmap bitmap(width, int(bytes.size()) / BytesPerPixel(format) / width, format);
  bitmap.Pixels = std::move(bytes);
  return Texture::Create(bitmap);
}

/// Red and blue stripes one texel wide, with their smaller copies: drawn small, they average to purple.
std::shared_ptr<Texture> Stripes(int side) {
  Bitmap stripes(side, side);
  for (std::size_t pixel = 0; pixel < std::size_t(side) * side; ++pixel) {
    const bool red = pixel % 2 == 0;
    std::ranges::copy(std::array<uint8_t, 4>{uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255},
                      &stripes.Pixels[pixel * 4]);
  }
  return Texture::Create(stripes, "stripes", {.Mipmaps = true});
}

class Drawing : public testing::Test {
 protected:
  static constexpr int Width = 160;
  static constexpr int Height = 90;

  void Draw(int sortingOrder = 0) {
    Renders.Submit(List, sortingOrder);
    Picture = Renders.TakePicture();
  }

  /// Draws again once `seconds` have passed, and counts what the driver holds.
  int ObjectsAfter(double seconds) {
    Game.Seconds(seconds);
    Draw();
    return Renders.GetFrameRenderer().GpuObjectCount();
  }

  /// `y` counts from the bottom.
  Color32 At(int x, int y) const { return Picture.At(x, Height - 1 - y); }

  testing::AssertionResult Shows(int x, int y, uint32_t rgb) const {
    const Color off = At(x, y).ToColor() - Color::FromRgb(rgb);
    if (std::abs(off.R) + std::abs(off.G) + std::abs(off.B) < 0.04f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << At(x, y).ToColor().ToHexRgb();
  }

  test::TestEngine Game{{Width, Height}};
  RenderSystem& Renders = GetSystem<RenderSystem>();
  DrawList List;
  Bitmap Picture;
};

TEST_F(Drawing, ShapesGlyphsPicturesClipsAndEffectsShareOneDrawCall) {
  const auto glyphs = Filled(PixelFormat::Coverage, 1, {128});
  const auto redOverBlue = Filled(PixelFormat::Rgba, 1, {255, 0, 0, 255, 0, 0, 255, 255});
  List.Add(Box({0, 0, 10, 10}, Color::Green), {.Tint = Color::White.WithAlpha(0.5f)});
  List.Add(Box({10, 0, 10, 10}, Color::Yellow, glyphs));
  List.Add(Box({20, 0, 10, 40}, Color::White, redOverBlue));
  List.Add(Box({0, 0, 10, 40}, Color::White, redOverBlue),
           {.Transform = {.Origin = {30, 0}}, .Clip = Rect{30, 32, 5, 50}});
  List.Add(Box({40, 0, 10, 10}, Color::Red), {.Effects = {.Grey = 1}});
  List.Add(Box({50, 0, 10, 10}, Color::Red));
  List.Add(Box({50, 0, 10, 10}, Color::Blue), {.Effects = {.Additive = true}});
  List.Add(Box({60, 0, 10, 10}, Color::Green, redOverBlue), {.Effects = {.Silhouette = true}});
  Draw();

  EXPECT_EQ(Renders.Statistics().DrawCalls, 1);
  for (const auto& [x, y, rgb] : {std::tuple{5, 5, 0x008000},
                                  {15, 5, 0x808000},
                                  {25, 2, 0x0000FF},
                                  {25, 38, 0xFF0000},
                                  {34, 32, 0xFF0000},
                                  {35, 32, 0},
                                  {34, 31, 0},
                                  {45, 5, 0x434C5D},
                                  {55, 5, 0xFF00FF},
                                  {65, 5, 0x00FF00}}) {
    EXPECT_TRUE(Shows(x, y, rgb)) << x << ' ' << y;
  }
}

TEST_F(Drawing, ShineCrossesAndDissolveEatsAway) {
  const auto brightness = [&](DrawEffects effects) {
    List.Clear();
    List.Add(Box({0, 0, Width, Height}, Color::Grey), {.Effects = effects});
    Draw();
    std::array<int, 2> halves{};
    for (int i = 0; i < Width * Height; ++i) halves[i % Width / (Width / 2)] += At(i % Width, i / Width).G;
    return halves;
  };
  const auto plain = brightness({});
  EXPECT_GT(brightness({.Shine = 0.25f})[0], plain[0]);
  EXPECT_EQ(brightness({.Shine = 0.25f})[1], plain[1]);
  EXPECT_GT(brightness({.Shine = 0.75f})[1], plain[1]);
  const int half = brightness({.Dissolve = 0.5f, .DissolveEdge = Color::Grey})[0];
  EXPECT_GT(half, plain[0] / 4);
  EXPECT_LT(half, plain[0] * 3 / 4);
}

TEST_F(Drawing, TexturesFollowTheirPixelsAndAreReleased) {
  Draw();
  const int before = Renders.GetFrameRenderer().GpuObjectCount();
  std::vector<std::shared_ptr<Texture>> pages;
  for (int i = 0; i < 6; ++i) {
    pages.push_back(Filled(PixelFormat::Coverage, 1, {uint8_t(i * 0x20)}));
    List.Add(Box({i * 10.f, 0, 10, 10}, Color::Blue, pages.back()));
  }
  Draw();
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Shows(i * 10 + 5, 5, i * 0x20));
  pages[0]->Write(0, 0, pages[5]->Pixels());
  Draw();
  EXPECT_TRUE(Shows(5, 5, 0xA0));

  pages.clear();
  List.Clear();
  Draw();
  // Batches of four and of two pictures share a program.
  constexpr int ShaderVariantsMet = 1;
  EXPECT_EQ(Renders.GetFrameRenderer().GpuObjectCount(), before + ShaderVariantsMet);
}

// A hidden screen keeps its pictures alive; the driver must not keep copies of them all the same.
TEST_F(Drawing, AnUndrawnTextureLeavesTheDriverAndComesBackWhenDrawn) {
  const auto shown = Filled(PixelFormat::Rgba, 1, {255, 0, 0, 255});
  const auto hidden = Filled(PixelFormat::Rgba, 1, {0, 0, 255, 255});
  List.Add(Box({0, 0, 10, 10}, Color::White, shown));
  List.Add(Box({10, 0, 10, 10}, Color::White, hidden));
  Draw();

  List.Clear();
  List.Add(Box({0, 0, 10, 10}, Color::White, shown));
  Draw();
  const int both = Renders.GetFrameRenderer().GpuObjectCount();
  EXPECT_EQ(ObjectsAfter(GpuDevice::IdleSeconds * 0.8), both) << "let go of at once";
  EXPECT_EQ(ObjectsAfter(GpuDevice::IdleSeconds * 0.4), both - 1);
  EXPECT_TRUE(Shows(5, 5, 0xFF0000));

  List.Add(Box({10, 0, 10, 10}, Color::White, hidden));
  Draw();
  EXPECT_TRUE(Shows(15, 5, 0x0000FF));
}

TEST_F(Drawing, AProgramUnusedForAWhileLeavesTheDriverAndDrawsAsItDidWhenNeededAgain) {
  // Plain boxes take one program, a box with a picture another.
  const auto picture = Filled(PixelFormat::Rgba, 1, {255, 0, 0, 255});
  List.Add(Box({0, 0, 10, 10}, Color::Blue));
  List.Add(Box({10, 0, 10, 10}, Color::White, picture));
  Draw();
  const Bitmap first = Picture;

  List.Clear();
  List.Add(Box({0, 0, 10, 10}, Color::Blue));
  const int plain = ObjectsAfter(GpuDevice::ProgramIdleSeconds * 0.8);
  EXPECT_EQ(ObjectsAfter(GpuDevice::ProgramIdleSeconds * 0.1), plain) << "a program waits far longer than a picture";
  EXPECT_EQ(ObjectsAfter(GpuDevice::ProgramIdleSeconds * 0.3), plain - 1);
  EXPECT_TRUE(Shows(5, 5, 0x0000FF)) << "the program in use stays";

  List.Add(Box({10, 0, 10, 10}, Color::White, picture));
  Draw();
  EXPECT_EQ(Picture.Pixels, first.Pixels);
}

#ifdef CORVANE_HEAP_IN_USE
// The compiler's own state, megabytes on a software driver, is gone by the time the driver compiles a program's
// variants at its first draws, on top of the frame's pictures: programs linked ahead of a frame's draws share it until
// the frame lets it go, and one linked as it is first drawn with lets it go at once.
TEST_F(Drawing, LinksLeaveNothingOfTheCompilerBehindForTheFrameToDrawOnTopOf) {
  // The first frame starts the driver.
  Draw();
  GpuDevice device;
  if (!device.IsSoftware()) GTEST_SKIP() << "a hardware driver compiles in memory of its own";
  Shader shader(device, {"",
                         "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n",
                         "void main() { Result = vec4(1.0); }\n",
                         {"ONE", "TWO"}});
  // The first link in the process sets up what all later ones share.
  shader.Use(0);
  device.ReleaseCompiler();
  const std::size_t before = CORVANE_HEAP_IN_USE();
  const auto grown = [&] { return CORVANE_HEAP_IN_USE() - std::min(CORVANE_HEAP_IN_USE(), before); };
  shader.Prepare(1);
  shader.Prepare(2);
  device.ReleaseCompiler();
  EXPECT_LT(grown(), std::size_t{2} << 20) << "two small programs, and not the compiler";
  shader.Use(3);
  EXPECT_LT(grown(), std::size_t{3} << 20) << "three small programs, and not the compiler";
}
#endif

// A sheet's pages stay in their files until a sprite of one is drawn, and the driver's copy goes with the screen that
// drew it.
TEST_F(Drawing, AnAtlasPageIsReadWhenFirstDrawnAndLetGoWithItsScreen) {
  const platform::TemporaryFolder folder;
  for (const auto& [name, pixel] : {std::pair{"red", "\xFF\x00\x00\xFF"}, {"blue", "\x00\x00\xFF\xFF"}}) {
    std::string page = "P7\nWIDTH 4\nHEIGHT 4\nDEPTH 4\nMAXVAL 255\nENDHDR\n";
    for (int i = 0; i < 16; ++i) page.append(pixel, 4);
    platform::WriteFileAtomically(folder / fmt::format("{}.pam", name), page);
  }
  platform::WriteFileAtomically(folder / "Sheet.json", R"({"pages":["red.pam","blue.pam"],
    "sprites":{"red":{"page":0,"w":4,"h":4},"blue":{"page":1,"w":4,"h":4}}})");
  const std::int64_t pixels = MemoryUse::Bytes(Holding::TexturePixels);
  const Atlas sheet = Atlas::Load(folder / "Sheet.json").value();
  EXPECT_EQ(MemoryUse::Bytes(Holding::TexturePixels), pixels);

  const auto screen = [&](std::string_view sprite) {
    List.Clear();
    if (!sprite.empty()) List.Add(Box({0, 0, 10, 10}, Color::White, sheet.Find(sprite).Page));
    Draw();
  };
  constexpr std::int64_t OnePage = 4 * 4 * 4 * 4 / 3;  // With its mipmaps.
  screen("red");
  EXPECT_TRUE(Shows(5, 5, 0xFF0000));
  EXPECT_EQ(MemoryUse::Bytes(Holding::DriverTextures), OnePage) << "the other page stays in its file";
  screen("");
  Game.Seconds(GpuDevice::IdleSeconds * 1.2f);
  screen("");
  EXPECT_EQ(MemoryUse::Bytes(Holding::DriverTextures), 0);
  screen("blue");
  EXPECT_TRUE(Shows(5, 5, 0x0000FF));
  screen("red");
  EXPECT_TRUE(Shows(5, 5, 0xFF0000)) << "a page drawn again is read again";
  EXPECT_EQ(MemoryUse::Bytes(Holding::DriverTextures), 2 * OnePage);
}

// A picture drawn small is copied without the detail that it does not show, and with it once it is drawn large.
TEST_F(Drawing, AMipmappedTextureGainsItsDetailWhenDrawnLarger) {
  constexpr int Side = 8;
  const auto texture = Stripes(Side);
  List.Add(Box({0, 0, Side / 4.f, Side / 4.f}, Color::White, texture));
  Draw();
  EXPECT_TRUE(Shows(0, 0, 0x800080));

  List.Add(Box({20, 0, Side, Side}, Color::White, texture));
  Draw();
  EXPECT_TRUE(Shows(20, 4, 0xFF0000));
  EXPECT_TRUE(Shows(21, 4, 0x0000FF));
  EXPECT_TRUE(Shows(0, 0, 0x800080));
}

// A batch that shows a picture at one size samples that mipmap alone; one that shows it at two sizes keeps the
// mipmaps, so that the small one still shows the average where its pixels fall between the stripes unevenly.
TEST_F(Drawing, APictureThatABatchShowsSmallAlsoShowsItsAverageWhenTheBatchShowsItLargeToo) {
  const auto texture = Stripes(16);
  const auto averaged = [&] {
    for (int x = 0; x < 5; ++x) {
      if (!Shows(x, 2, 0x800080)) return testing::AssertionFailure() << x << " " << Shows(x, 2, 0x800080).message();
    }
    return testing::AssertionSuccess();
  };
  List.Add(Box({0, 0, 5, 5}, Color::White, texture));
  Draw();
  EXPECT_TRUE(averaged());
  List.Add(Box({20, 0, 16, 16}, Color::White, texture));
  Draw();
  EXPECT_EQ(List.Batches().size(), 1u);
  EXPECT_TRUE(averaged());
  EXPECT_TRUE(Shows(20, 8, 0xFF0000));
}

// A picture in the world is copied with no more detail than it shows there, as on the interface: a small mark does not
// hold a whole page at full size with the driver.
TEST_F(Drawing, APictureInTheWorldIsCopiedWithTheDetailItShows) {
  constexpr int Side = 64;
  const auto texture = Stripes(Side);
  constexpr auto CopyOf = [](int level) { return std::int64_t{Side >> level} * (Side >> level) * 4 * 4 / 3; };
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera name="camera" orthographic="true" size="4.5" backdrop="Color" background="#000000" mask="0"/>
    <SpriteRenderer name="mark" position="0 0 5"/>
  </Object>)");
  auto& mark = *scene.Find("mark")->GetComponent<SpriteRenderer>();
  mark.Picture = Sprite::FromTexture(texture);

  // Ten pixels a metre: the picture's texels against the pixels it covers.
  const struct {
    float Metres;
    int Level;
  } sizes[] = {{1.6f, 2}, {3.2f, 1}, {6.4f, 0}, {1.6f, 0}};
  for (const auto& [metres, level] : sizes) {
    mark.Size = glm::vec2(metres);
    Draw();
    EXPECT_EQ(MemoryUse::Bytes(Holding::DriverTextures), CopyOf(level)) << metres << " m keeps the finest it had";
  }
  EXPECT_TRUE(Shows(80, 45, 0x800080)) << "drawn small, it shows the stripes' average";
  mark.Size = glm::vec2(6.4f);
  Draw();
  EXPECT_NE(At(80, 45), At(81, 45)) << "drawn at its size, each stripe shows";
  EXPECT_FALSE(Shows(80, 45, 0x800080));

  // Seen in perspective and lying along the view, it shows as it would from a copy at full detail.
  scene.Find("camera")->GetComponent<Camera>()->Orthographic = false;
  mark.GetTransform().SetRotation(glm::angleAxis(glm::radians(75.f), glm::vec3(1, 0, 0)));
  mark.Size = glm::vec2(2.4f);
  Draw();
  const Bitmap fromFullDetail = Picture;
  Game.Seconds(GpuDevice::IdleSeconds * 1.2f);
  Draw();
  Draw();
  EXPECT_LT(MemoryUse::Bytes(Holding::DriverTextures), CopyOf(0));
  int shown = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) shown += At(x, y) != At(0, 0);
  }
  EXPECT_GT(shown, 200) << "it shows";
  EXPECT_EQ(Picture.Pixels, fromFullDetail.Pixels);
}

// A picture that every pixel of a draw magnifies is sampled from its finest mipmap alone, as a picture without them;
// a draw that shows it smaller anywhere keeps its mipmaps, and so does the next draw of another picture.
TEST_F(Drawing, APictureSeenCloseShowsAsWithoutMipmapsAndOneSeenSmallAnywhereKeepsThem) {
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera name="camera" orthographic="true" size="4.5" backdrop="Color" background="#000000" mask="0"/>
    <SpriteRenderer name="near" position="-4 0 5"/><SpriteRenderer name="far" position="4 0 6"/>
  </Object>)");
  auto& near = *scene.Find("near")->GetComponent<SpriteRenderer>();
  auto& far = *scene.Find("far")->GetComponent<SpriteRenderer>();
  const auto stripes = Stripes(16);
  const auto plain = Texture::Create(stripes->Pixels(), "stripes without mipmaps");
  const auto show = [&](const std::shared_ptr<Texture>& nearPage, const std::shared_ptr<Texture>& farPage,
                        float farMetres) {
    near.Picture = Sprite::FromTexture(nearPage);
    far.Picture = Sprite::FromTexture(farPage);
    near.Size = glm::vec2(6.4f);
    far.Size = glm::vec2(farMetres);
    Draw();
    return Picture;
  };
  // Ten pixels a metre: the near mark shows each texel four pixels wide.
  const Bitmap withoutMipmaps = show(plain, plain, 6.4f);
  EXPECT_EQ(show(stripes, stripes, 6.4f).Pixels, withoutMipmaps.Pixels);
  EXPECT_NE(At(60, 45), At(62, 45)) << "the stripes show";

  // One page, one draw, and the far mark shows its smallest copy: the draw samples more than one level.
  show(stripes, stripes, 0.5f);
  EXPECT_TRUE(Shows(120, 45, 0x800080)) << "drawn small, it shows the stripes' average";

  // The near mark, drawn after the far one with another page, leaves the far one's mipmaps alone.
  far.GetTransform().SetPosition({4, 0, 9});
  show(stripes, Stripes(16), 0.5f);
  EXPECT_TRUE(Shows(120, 45, 0x800080));
  const Bitmap stripesNear = Picture;
  far.GetTransform().SetPosition({4, 0, 4});
  show(stripes, Stripes(16), 0.5f);
  EXPECT_TRUE(Shows(120, 45, 0x800080)) << "a draw after one of the finest level alone";
  EXPECT_EQ(Picture.Pixels, stripesNear.Pixels);
}

// The levels that a triangle may sample, from the finest that all its pixels show to the coarsest that any may.
TEST(MipmapLevels, ReachFromTheFinestThatEveryPixelShowsToTheCoarsestThatAnyMay) {
  const std::array<glm::vec2, 3> pixels{glm::vec2(0, 0), {8, 0}, {0, 8}};
  const struct {
    float TexelsAPixel;
    float Turned;
    float Spread;
    int Finest;
    int Coarsest;
  } cases[] = {
      {0.5f, 0, 1, 0, 0}, {1, 0, 1, 0, 0},     {2, 0, 1, 1, 1},    {4, 0, 1, 2, 2}, {16, 0, 1, 2, 2},
      {1, 45, 1, 0, 1},   {0.5f, 45, 1, 0, 0}, {0.5f, 0, 4, 0, 1}, {1, 0, 3, 0, 2},
  };
  for (const auto& [texelsAPixel, turned, spread, finest, coarsest] : cases) {
    std::array<glm::vec2, 3> texels;
    const glm::mat2 turn(std::cos(glm::radians(turned)), std::sin(glm::radians(turned)),
                         -std::sin(glm::radians(turned)), std::cos(glm::radians(turned)));
    for (size_t i = 0; i < 3; ++i) texels[i] = turn * pixels[i] * texelsAPixel;
    const auto name = fmt::format("{} texels a pixel, turned {} degrees, spread {}", texelsAPixel, turned, spread);
    EXPECT_EQ(GpuDevice::FinestLevel(pixels, texels), finest) << name;
    EXPECT_EQ(GpuDevice::CoarsestLevel(pixels, texels, spread), coarsest) << name;
  }
  EXPECT_EQ(GpuDevice::CoarsestLevel({glm::vec2(0), glm::vec2(0), glm::vec2(0)}, pixels, 1), 0) << "no pixels at all";
}

// Added light sums alike in any order, so its pictures of one page take one draw call wherever they lie between the
// others; light that is not added keeps its place, and so do the draws that need a finer copy of their page.
TEST_F(Drawing, AddedLightOfOnePageTakesOneDrawCallAndShowsTheSame) {
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" backdrop="Color" background="#000000" mask="0"/>
    <SpriteRenderer name="0"/><SpriteRenderer name="1"/><SpriteRenderer name="2"/><SpriteRenderer name="3"/>
  </Object>)");
  const auto red = Filled(PixelFormat::Rgba, 1, {255, 0, 0, 255});
  const auto green = Filled(PixelFormat::Rgba, 1, {0, 255, 0, 255});
  const auto stripes = Stripes(64);
  struct Mark {
    std::shared_ptr<Texture> Page;
    BlendMode Blend = BlendMode::Additive;
    // Across, in metres: 1.6 shows the stripes' smallest copy, 6.4 the whole.
    float Size = 3;
  };
  // From far to near, each mark over the others. The draws of all but the marks are left out.
  int others = 0;
  const auto draw = [&](const std::array<Mark, 4>& marks) {
    for (size_t i = 0; i < marks.size(); ++i) {
      auto& mark = *scene.Find(std::to_string(i))->GetComponent<SpriteRenderer>();
      mark.Picture = Sprite::FromTexture(marks[i].Page);
      mark.Blend = marks[i].Blend;
      mark.Size = glm::vec2(marks[i].Size);
      mark.Tint = Color::White.WithAlpha(0.3f);
      mark.GetTransform().SetPosition({0, 0, 8.f - float(i)});
    }
    Draw();
    return Renders.Statistics().DrawCalls - others;
  };
  using enum BlendMode;
  Draw();
  others = Renders.Statistics().DrawCalls;

  EXPECT_EQ(draw({{{red}, {red}, {green}, {green}}}), 2);
  const Bitmap grouped = Picture;
  EXPECT_EQ(draw({{{red}, {green}, {red}, {green}}}), 2);
  EXPECT_EQ(Picture.Pixels, grouped.Pixels);
  EXPECT_TRUE(Shows(80, 45, 0x9A9A00));

  EXPECT_EQ(draw({{{red}, {green}, {red, Alpha}, {green}}}), 4);
  EXPECT_EQ(draw({{{red}, {green}, {red, Alpha}, {red}}}), 3);

  Game.Seconds(GpuDevice::IdleSeconds * 1.2f);
  Draw();
  Draw();
  EXPECT_EQ(draw({{{stripes, Additive, 1.6f}, {green}, {stripes, Additive, 6.4f}, {green}}}), 3)
      << "the first frame copies the stripes small for the far mark, then whole for the near one";
  EXPECT_EQ(draw({{{stripes, Additive, 1.6f}, {green}, {stripes, Additive, 6.4f}, {green}}}), 2);
}

// What lies beneath a change is carried over piece by piece: every pixel of a piece as it was, and nothing outside.
TEST_F(Drawing, ACopyWithinRectanglesTakesEveryPixelAsItIsAndLeavesTheRest) {
  Draw();
  GpuDevice device;
  PostPass post(device);
  // Of an odd size, so that no row or column of pixels falls on a step of the driver's own.
  const glm::ivec2 size{157, 83};
  RenderTarget source, target;
  source.Require(device, {size});
  target.Require(device, {size});
  Bitmap pixels(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      std::ranges::copy(std::array<uint8_t, 4>{uint8_t(x), uint8_t(y), uint8_t(x * 7 + y * 13), 255},
                        &pixels.Pixels[(size_t(y) * size.x + x) * 4]);
    }
  }
  device.Bind(0, source.Picture());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
  target.Bind();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // More than one draw takes, one at each corner, and some a pixel across.
  const std::vector<Rect> rects = {{0, 0, 9, 5},     {150, 78, 7, 5}, {0, 77, 3, 6},    {154, 0, 3, 2},
                                   {20, 10, 100, 1}, {20, 12, 1, 40}, {30, 30, 61, 17}, {95, 50, 33, 9},
                                   {40, 60, 11, 13}, {130, 20, 5, 50}};
  post.Copy(source, target, rects);
  // Counted from the top.
  const Bitmap copied = target.Read();
  int wrong = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const bool within = std::ranges::any_of(rects, [&](const Rect& rect) {
        return float(x) >= rect.X && float(x) < rect.XMax() && float(y) >= rect.Y && float(y) < rect.YMax();
      });
      const Color32 expected =
          within ? Color32{uint8_t(x), uint8_t(y), uint8_t(x * 7 + y * 13), 255} : Color32{0, 0, 0, 255};
      wrong += copied.At(x, size.y - 1 - y) != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Light is added by adding alone, and what blends over it, in the world and in the interface, blends as before.
TEST_F(Drawing, WhatBlendsOverAddedLightBlendsAsBefore) {
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" backdrop="Color" background="#000000" mask="0"/>
    <SpriteRenderer name="added" position="0 0 8" blend="Additive"/>
    <ModelRenderer model="quad" lit="false" color="#0000FF" blend="Additive" position="2 0 7"/>
    <SpriteRenderer name="over" position="1 0 6" blend="Alpha"/>
  </Object>)");
  const auto white = Filled(PixelFormat::Rgba, 1, {255, 255, 255, 255});
  for (const auto& [name, color] : {std::pair{"added", Color::Red}, {"over", Color::Green}}) {
    auto& mark = *scene.Find(name)->GetComponent<SpriteRenderer>();
    mark.Picture = Sprite::FromTexture(white);
    mark.Size = glm::vec2(3);
    mark.Tint = color.WithAlpha(0.4f);
  }
  List.Add(Box({60, 0, 12, 90}, Color::White.WithAlpha(0.5f)));
  Draw();
  EXPECT_TRUE(Shows(73, 45, 0x660000)) << "red light added";
  EXPECT_TRUE(Shows(90, 45, 0x3D6600)) << "green over red";
  EXPECT_TRUE(Shows(100, 45, 0x006699)) << "green over blue light";
  EXPECT_TRUE(Shows(68, 45, 0xB38080)) << "the interface over red light";
}

TEST_F(Drawing, ModelsHideEachOtherBlendAndObeyMasks) {
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" backdrop="Color" background="#000040" mask="0"/>
    <ModelRenderer name="front" model="cube" lit="false" color="#FF0000" position="0 0 5" scale="-1 1 1"/>
    <ModelRenderer model="sphere" lit="false" color="#00FF00" position="1 0 9" scale="4"/>
    <ModelRenderer model="quad" lit="false" color="#FF0000" blend="Additive" position="2 0 2"/>
    <ModelRenderer model="cube" layer="3" position="-4 0 5"/>
  </Object>)");
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0xFF0000));
  EXPECT_TRUE(Shows(90, 45, 0x00FF00));
  EXPECT_TRUE(Shows(100, 45, 0xFFFF00));
  EXPECT_TRUE(Shows(40, 45, 0x000040));

  Material& material = scene.Find("front")->GetComponent<ModelRenderer>()->GetMaterial();
  material.Blend = BlendMode::Alpha;
  material.SetColor("_BaseColor", Color::Black.WithAlpha(0.5f));
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0x008000));
}

// However many pictures a batch holds, it draws with the program of four, and each triangle shows its own picture and
// never the blank one in an empty slot.
TEST_F(Drawing, BatchesOfFewerPicturesShareTheProgramOfFour) {
  const std::array<uint32_t, 4> colours{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  std::vector<std::shared_ptr<Texture>> pictures;
  pictures.reserve(colours.size());
  for (const uint32_t rgb : colours) {
    pictures.push_back(Filled(PixelFormat::Rgba, 1, {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}));
  }
  for (int slot = 0; slot < 4; ++slot) List.Add(Box({10.f * float(slot), 0, 10, 10}, Color::White, pictures[slot]));
  Draw();
  const int objects = Renders.GetFrameRenderer().GpuObjectCount();

  for (const int count : {1, 2, 3}) {
    List.Clear();
    for (int slot = 0; slot < count; ++slot) {
      List.Add(Box({10.f * float(slot), 0, 10, 10}, Color::White, pictures[3 - slot]));
    }
    List.Add(Box({50, 0, 10, 10}, Color::Green));
    Draw();
    EXPECT_EQ(Renders.Statistics().DrawCalls, 1);
    for (int slot = 0; slot < count; ++slot) EXPECT_TRUE(Shows(10 * slot + 5, 5, colours[3 - slot])) << count;
    EXPECT_TRUE(Shows(55, 5, 0x00FF00)) << count;
    EXPECT_TRUE(Shows(10 * count + 5, 5, 0)) << count;
    EXPECT_EQ(Renders.GetFrameRenderer().GpuObjectCount(), objects) << count;
  }
}

// How large a model's faces are is set for each draw and compiles no program of its own. A model that blends takes a
// program of its own, so that a solid one's pixels are not also worked out as if they blended.
TEST_F(Drawing, ModelsThatSpreadWideShareTheProgramOfSolidOnesAndBlendingOnesHaveTheirOwn) {
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" backdrop="Color" background="#000040" mask="0"/>
    <ModelRenderer name="model" model="cube" lit="false" color="#FF0000" position="0 0 5"/>
  </Object>)");
  Draw();
  const int solid = Renders.GetFrameRenderer().GpuObjectCount();

  ModelRenderer& model = *scene.Find("model")->GetComponent<ModelRenderer>();
  model.GetTransform().SetLocalScale(glm::vec3(8));
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0xFF0000));
  EXPECT_EQ(Renders.GetFrameRenderer().GpuObjectCount(), solid);

  model.GetMaterial().Blend = BlendMode::Alpha;
  model.GetMaterial().SetColor("_BaseColor", Color::Red.WithAlpha(0.5f));
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0x800020));
  EXPECT_EQ(Renders.GetFrameRenderer().GpuObjectCount(), solid + 1);
}

// A shot with fewer directional lights than the most is drawn by a program that works out only those it has, and
// shows to the byte what a light of no strength in the place of each missing one would: none of them adds anything.
TEST_F(Drawing, ModelsAreLitByTheLightsThatTheShotHasAndAMissingLightChangesNoPixel) {
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera position="0 1 -6" rotation="10 0 0" backdrop="Color" background="#000040" mask="0"/>
    <Atmosphere ambientAbove="#303840" ambientBelow="#101010"/>
    <Light name="key" color="#FFE0C0" rotation="40 -30 0" intensity="1.1"/>
    <ModelRenderer model="sphere" color="#C08060" scale="2.5"/>
    <ModelRenderer model="cube" color="#6080C0" position="1.6 0.4 1" rotation="20 35 10"/>
  </Object>)");
  const auto pictureWith = [&](std::string_view lights) {
    SceneObject& added = Game.Build(fmt::format("<Object>{}</Object>", lights), scene);
    Draw();
    added.DestroyNow();
    return Picture;
  };
  const std::string rim = R"(<Light color="#80C0FF" rotation="15 150 0" intensity="0.8"/>)";
  const std::string dark = R"(<Light color="#FFFFFF" rotation="-60 70 0" intensity="0"/>)";
  const std::string red = R"(<Light color="#FF0000" rotation="-60 70 0"/>)";
  // Besides the key light that the scene has.
  const std::string added[] = {"", rim};
  for (const std::string& fewer : added) {
    const Bitmap lit = pictureWith(fewer);
    EXPECT_EQ(lit.Pixels, pictureWith(fewer + dark).Pixels) << fewer;
    EXPECT_NE(lit.Pixels, pictureWith(fewer + red).Pixels) << fewer << ": a light of some strength shows";
  }
}

// A second paintwork is the model's own shape in other colours, for as long as it is worn.
TEST_F(Drawing, AModelWearsItsSecondPaintworkAndTakesItsOwnBack) {
  auto cube = std::make_shared<Model>(Model::Cube());
  const std::vector<ModelVertex> vertices(cube->Meshes[0]->Vertices);
  const std::vector<Color32> green(vertices.size(), Color32{0, 255, 0, 255});
  const std::vector<uint32_t> indices(cube->Meshes[0]->Indices);
  cube->Meshes.clear();
  cube->AddTriangles(0, BlendMode::Opaque, vertices, indices, green);
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" backdrop="Color" background="#000040" mask="0"/>
    <ModelRenderer name="model" lit="false" color="#FF0000" position="0 0 5"/>
  </Object>)");
  ModelRenderer& model = *scene.Find("model")->GetComponent<ModelRenderer>();
  EXPECT_THROW(model.WearSecondPaintwork(true), std::invalid_argument);
  model.SetModel(cube);

  Draw();
  EXPECT_TRUE(Shows(80, 45, 0xFF0000));
  model.WearSecondPaintwork(true);
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0)) << "the tint of the material still applies";
  model.GetMaterial().SetColor("_BaseColor", Color::White);
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0x00FF00));
  model.WearSecondPaintwork(false);
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0xFFFFFF));
}

TEST_F(Drawing, LightsShadowsAndFogChangeASurface) {
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" position="0 10 0" rotation="90 0 0"/>
    <Atmosphere ambientAbove="#000" ambientBelow="#000"/>
    <Light color="#008000" rotation="90 0 0"/>
    <Light type="Point" color="#FF0000" range="3" position="5 1 0"/>
    <ModelRenderer model="quad" rotation="90 0 0" scale="20"/>
    <BlobShadow position="-5 0 0"/>
  </Object>)");
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0x008000));
  EXPECT_GT(At(130, 45).R, 128);
  EXPECT_LT(At(30, 45).G, 64);

  Game.Build(R"(<Atmosphere fog="#0000FF" fogStart="1" fogEnd="5"/>)", scene);
  Draw();
  EXPECT_TRUE(Shows(80, 45, 0x0000FF));
}

// Mid grey in a detail picture leaves the surface's colour as it is, and the picture slides with its offset.
TEST_F(Drawing, ADetailPictureShadesTheSurfaceAndItsOffsetMovesIt) {
  Bitmap halves(2, 1);
  halves.Pixels = {128, 128, 128, 255, 0, 0, 0, 255};
  const auto detail = Texture::Create(halves, "halves", {.Repeat = true});
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" backdrop="Color" background="#000040"/>
    <ModelRenderer name="wall" model="quad" lit="false" color="#FF0000" position="0 0 5" scale="16 9 1"/>
  </Object>)");
  Material& material = scene.Find("wall")->GetComponent<ModelRenderer>()->GetMaterial();
  material.SetTexture("_DetailAlbedoMap", detail);
  Draw();
  const Color32 left = At(40, 45);
  const Color32 right = At(120, 45);
  EXPECT_TRUE(Shows(40, 45, 0xFF0000) || Shows(120, 45, 0xFF0000));
  EXPECT_TRUE(Shows(40, 45, 0x000000) || Shows(120, 45, 0x000000));

  // Half a picture on, and the halves change places; a whole one on, and they are back.
  material.SetTextureOffset("_DetailAlbedoMap", {0.5f, 0});
  Draw();
  EXPECT_EQ(At(40, 45), right);
  EXPECT_EQ(At(120, 45), left);
  material.SetTextureOffset("_DetailAlbedoMap", {41, 0});
  Draw();
  EXPECT_EQ(At(40, 45), left);
  EXPECT_EQ(At(120, 45), right);
}

// The driver's compiler is let go at the end of each frame that linked a program; one that a later frame needs first is
// compiled anew, and draws as it would have.
TEST_F(Drawing, AProgramFirstNeededAfterTheCompilerWasLetGoDrawsAsItWouldHave) {
  Bitmap halves(2, 1);
  halves.Pixels = {128, 128, 128, 255, 0, 0, 0, 255};
  SceneObject& scene = Game.Build(R"(<Object>
    <Camera orthographic="true" size="4.5" backdrop="Color" background="#000040"/>
    <ModelRenderer name="wall" model="quad" lit="false" color="#FF0000" position="0 0 5" scale="16 9 1"/>
  </Object>)");
  Draw();
  EXPECT_TRUE(Shows(40, 45, 0xFF0000));
  const int programs = Renders.GetFrameRenderer().GpuObjectCount();

  scene.Find("wall")->GetComponent<ModelRenderer>()->GetMaterial().SetTexture(
      "_DetailAlbedoMap", Texture::Create(halves, "halves", {.Repeat = true}));
  Draw();
  EXPECT_GT(Renders.GetFrameRenderer().GpuObjectCount(), programs) << "a program of its own";
  EXPECT_TRUE(Shows(40, 45, 0xFF0000) != Shows(120, 45, 0xFF0000));
  EXPECT_TRUE(Shows(40, 45, 0x000000) != Shows(120, 45, 0x000000));
}

TEST_F(Drawing, ACameraCanLieBetweenCanvases) {
  Game.Build(R"(<Object>
    <Camera overInterface="5"/>
    <ModelRenderer model="cube" lit="false" color="#FF0000" position="0 0 5"/>
  </Object>)");
  List.Add(Box({0, 0, Width, Height}, Color::Blue));
  Draw(5);
  EXPECT_TRUE(Shows(80, 45, 0xFF0000));
  EXPECT_TRUE(Shows(5, 5, 0x0000FF));
  Draw(6);
  EXPECT_TRUE(Shows(80, 45, 0x0000FF));
}

TEST_F(Drawing, EveryPostEffectChangesTheWorldAndNotTheInterface) {
  Game.Build(R"(<Object><Camera/><ModelRenderer model="cube" lit="false" color="#FF8040" position="1 0 4"/></Object>)");
  List.Add(Box({0, 0, 10, 10}, Color::Grey));
  Draw();
  const Bitmap plain = Picture;

  using Settings = PostProcessSettings;
  for (const auto effect : {&Settings::Blur, &Settings::Bloom, &Settings::LUT, &Settings::ImageFiltering,
                            &Settings::ChromaticAberration, &Settings::Distortion, &Settings::Vignette}) {
    Renders.PostProcess = Settings::Off();
    Renders.PostProcess.SourceLut = Filled(PixelFormat::Coverage, 4, {255, 0, 0, 0, 0, 0, 0, 0});
    Renders.PostProcess.Sharpness = 0.5f;
    Renders.PostProcess.*effect = true;
    Draw();
    EXPECT_FALSE(Picture.Pixels == plain.Pixels);
    EXPECT_TRUE(Shows(5, 5, 0x808080));
  }
}

TEST_F(Drawing, ALookAppliedBeforeTheOpaqueObjectsLeavesTheWorldAsItWouldBeWithout) {
  Game.Build(R"(<Object><Camera/><ModelRenderer model="cube" lit="false" color="#FF8040" position="1 0 4"/></Object>)");
  Draw();
  const Bitmap plain = Picture;
  Renders.PostProcess = PostProcessSettings::Off();
  Renders.PostProcess.Vignette = true;
  Renders.PostProcessAt = RenderSystem::PostProcessPosition::BeforeOpaques;
  Draw();
  EXPECT_TRUE(Picture.Pixels == plain.Pixels);
  Renders.PostProcessAt = RenderSystem::PostProcessPosition::AfterTransparents;
  Draw();
  EXPECT_FALSE(Picture.Pixels == plain.Pixels);
}

TEST_F(Drawing, EverySmoothingShowsTheSameScene) {
  Game.Build(R"(<Object><Camera/><ModelRenderer model="cube" lit="false" color="#FF8040" position="0 1 5"/></Object>)");
  for (const Antialiasing smoothing : {Antialiasing::None, Antialiasing::Filter, Antialiasing::Multisampling}) {
    Renders.GetFrameRenderer().Draw(Renders.Plan(), smoothing);
    Picture = Renders.GetFrameRenderer().ReadPicture();
    EXPECT_TRUE(Shows(80, 70, 0xFF8040));
    EXPECT_FALSE(Shows(80, 20, 0xFF8040));
  }
}

TEST_F(Drawing, TheEdgeFilterBlendsSlantedEdgesAndLeavesEvenColourAsItIsUpToThePicturesBorders) {
  // A cube turned in the picture's plane, so that its edges slant, and wider than the picture, so that it and the
  // background both reach its borders.
  Game.Build(R"(<Object><Camera backdrop="Color" background="#3060A0"/>
    <ModelRenderer model="cube" lit="false" color="#FF8040" position="1.2 1 3" rotation="0 0 25"/></Object>)");
  FrameRenderer& renderer = Renders.GetFrameRenderer();
  renderer.Draw(Renders.Plan(), Antialiasing::None);
  const Bitmap plain = renderer.ReadPicture();
  renderer.Draw(Renders.Plan(), Antialiasing::Filter);
  const Bitmap filtered = renderer.ReadPicture();
  ASSERT_EQ(plain.Pixels.size(), filtered.Pixels.size());

  const auto at = [&](const Bitmap& picture, int x, int y) {
    return picture.At(std::clamp(x, 0, Width - 1), std::clamp(y, 0, Height - 1));
  };
  int edges = 0;
  int blended = 0;
  int evenAtBorders = 0;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const Color32 here = plain.At(x, y);
      bool even = true;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) even = even && at(plain, x + dx, y + dy) == here;
      }
      if (even) {
        ASSERT_EQ(filtered.At(x, y), here) << "at " << x << ", " << y;
        evenAtBorders += x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
      }
      if (!(at(plain, x - 1, y) == here && at(plain, x + 1, y) == here && at(plain, x, y - 1) == here &&
            at(plain, x, y + 1) == here)) {
        ++edges;
        blended += !(filtered.At(x, y) == here);
      }
    }
  }
  // The cube and the background each meet the borders on long runs, and the edge between them is blended nearly all
  // along.
  EXPECT_GT(evenAtBorders, Width);
  EXPECT_GT(edges, Height);
  EXPECT_GT(blended, edges * 3 / 4) << "of " << edges;
}

TEST_F(Drawing, AWorldDrawnStraightIntoATargetMadeForSmoothedPicturesStillHidesWhatLiesBehind) {
  // Two cubes that cross, each in front of the other somewhere. A smoothed frame makes the picture without a depth
  // buffer of its own; a plain frame after it draws into the same picture and needs one.
  Game.Build(R"(<Object><Camera/>
    <ModelRenderer model="cube" lit="false" color="#FF0000" position="0 1 5"/>
    <ModelRenderer model="cube" lit="false" color="#00FF00" position="0.4 1.2 4.6" rotation="0 40 0"/>
  </Object>)");
  Renders.GetFrameRenderer().Draw(Renders.Plan(), Antialiasing::Multisampling);
  const Bitmap smoothed = Renders.GetFrameRenderer().ReadPicture();
  Renders.GetFrameRenderer().Draw(Renders.Plan(), Antialiasing::None);
  const Bitmap plain = Renders.GetFrameRenderer().ReadPicture();
  ASSERT_EQ(plain.Pixels.size(), smoothed.Pixels.size());
  int unlike = 0;
  for (size_t pixel = 0; pixel < plain.Pixels.size(); pixel += 4) {
    if (std::abs(int(plain.Pixels[pixel]) - int(smoothed.Pixels[pixel])) > 128) ++unlike;
  }
  // Only the edges, which smoothing blends, may differ.
  EXPECT_LT(unlike, Width * Height / 100);
}

TEST_F(Drawing, ASmoothedPictureHoldsNoDepthBeyondItsSamples) {
  Game.Build(R"(<Object><Camera/><ModelRenderer model="cube" lit="false" color="#FF8040" position="0 1 5"/></Object>)");
  constexpr std::int64_t Pixels = std::int64_t{4} * Width * Height;
  // The frame, the resolved world, and four samples of colour and depth: the frame and the resolved world only receive
  // finished pictures, and need no depth of their own, even where a frame without samples gave them one.
  FrameRenderer& renderer = Renders.GetFrameRenderer();
  for (const Antialiasing before : {Antialiasing::Multisampling, Antialiasing::None, Antialiasing::Filter}) {
    renderer.Draw(Renders.Plan(), before);
    renderer.Draw(Renders.Plan(), Antialiasing::Multisampling);
    EXPECT_EQ(MemoryUse::Bytes(Holding::DriverPictures), 2 * Pixels + 4 * Pixels * 2) << "after " << EnumName(before);
    Picture = renderer.ReadPicture();
    EXPECT_TRUE(Shows(80, 70, 0xFF8040));
  }
  // And a frame without samples after them hides what lies behind again, in a depth of its own.
  renderer.Draw(Renders.Plan(), Antialiasing::Filter);
  EXPECT_EQ(MemoryUse::Bytes(Holding::DriverPictures), 3 * Pixels);
  Picture = renderer.ReadPicture();
  EXPECT_TRUE(Shows(80, 70, 0xFF8040));
}

TEST_F(Drawing, AWorldBehindAVeilIsDrawnWithoutSamplesAndSmoothedAgainOnceTheVeilLifts) {
  Game.Build(R"(<Object><Camera/><ModelRenderer model="cube" lit="false" color="#FF8040" position="0 1 5"/></Object>)");
  constexpr std::int64_t Pixels = std::int64_t{4} * Width * Height;
  Mesh2D veil;
  AddShape(veil, {.Fill = Color::Black.WithAlpha(0.9f)}, {0, 0, Width, Height}, 1);
  List.Add(veil);
  Draw();
  // The picture and its depth alone.
  EXPECT_EQ(MemoryUse::Bytes(Holding::DriverPictures), 2 * Pixels);
  EXPECT_TRUE(Shows(80, 70, 0x1A0D06));

  List.Clear();
  Draw();
  // Four samples of colour and depth again.
  EXPECT_GT(MemoryUse::Bytes(Holding::DriverPictures), 4 * Pixels * 2);
  EXPECT_TRUE(Shows(80, 70, 0xFF8040));
}

TEST_F(Drawing, AGuardIsOneDrawCallWhosePartsFollowTheirObjects) {
  Game.Build(R"(<Camera backdrop="Color" position="0 1.3 -6"/>)");
  const Ref<ModelRenderer> guard =
      Game.Build(R"(<ModelRenderer model="guard_sentinel"/>)").GetComponent<ModelRenderer>();
  EXPECT_EQ(Renders.GetFrameRenderer().Draw(Renders.Plan(), Antialiasing::None).DrawCalls, 1);

  Draw();
  const Bitmap standing = Picture;
  std::vector pose(guard->RestPose().begin(), guard->RestPose().end());
  guard->FindClip("destroyed")->Sample(10, pose);
  guard->SetPose(pose);
  Draw();
  EXPECT_FALSE(Picture.Pixels == standing.Pixels);
}

TEST_F(Drawing, APictureAtTwiceTheSizeEnlargesTheInterfaceAndShrinksBackToTheWindowsPicture) {
  List.Add(Box({0, 0, 10, 10}, Color::Green));
  Draw();
  const Bitmap window = Picture;
  Renders.Submit(List);
  const Bitmap large = Renders.TakePicture(2);
  ASSERT_EQ(glm::ivec2(large.Width, large.Height), glm::ivec2(Width, Height) * 2);
  // From the bottom left corner: the box covers 20 pixels each way now.
  EXPECT_EQ(large.At(19, 2 * Height - 20).G, 255);
  EXPECT_EQ(large.At(21, 2 * Height - 20).G, 0);
  EXPECT_EQ(large.At(19, 2 * Height - 22).G, 0);

  const Bitmap back = large.Resized(Width, Height);
  EXPECT_EQ(back.At(5, Height - 5).G, window.At(5, Height - 5).G);
  EXPECT_EQ(back.At(12, Height - 5).G, window.At(12, Height - 5).G);
  // The next ordinary frame is the window's size again.
  Draw();
  EXPECT_EQ(Picture.Width, Width);
}

TEST_F(Drawing, TheDriverTimesItsFramesWhileAskedAndHandsTheTimesBackWithoutWaiting) {
  if (!Renders.GetFrameRenderer().CanTimeTheDriver()) GTEST_SKIP() << "this driver cannot time its work";
  EXPECT_EQ(Renders.LatestFrameTiming().GpuMilliseconds, 0) << "nothing drawn yet";
  List.Add(Box({0, 0, Width, Height}, Color::Red));
  // A time comes back some frames after its drawing, and the pictures wait for their frames to finish.
  const auto drawFrames = [&] {
    for (int frame = 0; frame < 8; ++frame) Draw();
    return Renders.LatestFrameTiming().GpuMilliseconds;
  };
  EXPECT_EQ(drawFrames(), 0) << "no one asks for the times";
  {
    std::vector<FrameTimingHold> holds(1);
    holds.push_back(holds.front());
    holds.erase(holds.begin());
    EXPECT_TRUE(FrameTimingHold::IsAnyHeld()) << "a copy holds on its own";
    const double time = drawFrames();
    EXPECT_GT(time, 0);
    EXPECT_LT(time, 1000);
  }
  EXPECT_FALSE(FrameTimingHold::IsAnyHeld()) << "the copy let go too";
  EXPECT_EQ(drawFrames(), 0) << "the last time asked for is not held over";
}

// A model read from a file lets its vertices and indices go once the driver holds them, and reads them again for a
// driver that has not seen it.
TEST(DrawingAModel, LetsItsGeometryGoOnceTheDriverHoldsItAndReadsItAgainForAnotherDriver) {
  constexpr std::string_view Scene = R"(<Object>
    <Camera orthographic="true" size="1" position="0 0.3 -10" backdrop="Color" background="#000040"/>
    <ModelRenderer name="model" model="drone"/>
  </Object>)";
  ModelPtr model;
  Bitmap first;
  {
    test::TestEngine game({160, 90});
    model = game.Build(Scene).Find("model")->GetComponent<ModelRenderer>()->GetModel();
    ASSERT_FALSE(model->Meshes.empty());
    for (const auto& mesh : model->Meshes) EXPECT_TRUE(mesh->HasGeometry()) << "nothing is let go before it is drawn";
    first = GetSystem<RenderSystem>().TakePicture();
    for (const auto& mesh : model->Meshes) {
      EXPECT_FALSE(mesh->HasGeometry());
      EXPECT_EQ(mesh->Vertices.capacity() + mesh->Indices.capacity(), 0U) << "the memory goes, not only the contents";
      EXPECT_GT(mesh->IndexCount(), 0U);
    }
  }
  EXPECT_GT(std::ranges::count_if(std::views::iota(0, 160 * 90),
                                  [&](int pixel) { return first.At(pixel % 160, pixel / 160) != first.At(0, 0); }),
            400)
      << "the model fills much of the picture";

  test::TestEngine game({160, 90});
  SceneObject& scene = game.Build(Scene);
  scene.Find("model")->GetComponent<ModelRenderer>()->SetModel(model);
  const Bitmap again = GetSystem<RenderSystem>().TakePicture();
  EXPECT_EQ(again.Pixels, first.Pixels);
  EXPECT_FALSE(model->Meshes.front()->HasGeometry()) << "let go again once this driver holds it too";
}

TEST(DrawingInBands, ASmoothedWorldTooLargeForOneBandOfSamplesIsDrawnInTwoThatMeetWithoutASeam) {
  test::TestEngine game({1280, 720});
  game.Build(R"(<Object><Camera/><ModelRenderer model="cube" lit="false" color="#FF8040" position="0 0 5"/></Object>)");
  const Bitmap picture = GetSystem<RenderSystem>().TakePicture();
  constexpr std::int64_t Pixels = std::int64_t{4} * 1280 * 720;
  // The frame and the resolved world, and four samples of colour and depth over half of the rows: each half is
  // resolved into the frame's bottom rows, which the finished picture then replaces.
  EXPECT_EQ(MemoryUse::Bytes(Holding::DriverPictures), 2 * Pixels + 4 * Pixels);
  // The cube lies in the middle, where the bands meet: each band holds its own half, in its place.
  const std::string cube = Color::FromRgb(0xFF8040).ToHexRgb();
  std::vector<int> rows;
  for (int row = 0; row < 720; ++row) {
    if (picture.At(640, row).ToColor().ToHexRgb() == cube) rows.push_back(row);
  }
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back() - rows.front() + 1, int(rows.size())) << "no row of it is missing";
  EXPECT_LT(rows.front(), 300);
  EXPECT_NEAR(rows.front() + rows.back(), 719, 2) << "as far above the middle as below";
}

TEST(DrawingInBands, AModelWhollyOutsideABandIsLeftOutOfItAndTheFrameCountsWhatTheWholePictureDraws) {
  test::TestEngine game({1280, 720});
  game.Build(R"(<Object><Camera backdrop="Color"/>
    <ModelRenderer model="cube" lit="false" color="#FF8040" position="0 3 10"/>
    <ModelRenderer model="cube" lit="false" color="#40FF80" position="0 -3 10"/></Object>)");
  RenderSystem& renders = GetSystem<RenderSystem>();
  FrameRenderer& renderer = renders.GetFrameRenderer();
  renderer.Draw(renders.Plan(), Antialiasing::None);
  const Bitmap plainPicture = renderer.ReadPicture();
  // Both draw the world and then finish the picture in one more draw.
  const FrameStatistics filtered = renderer.Draw(renders.Plan(), Antialiasing::Filter);
  const FrameStatistics smoothed = renderer.Draw(renders.Plan(), Antialiasing::Multisampling);
  const Bitmap smoothedPicture = renderer.ReadPicture();
  EXPECT_EQ(smoothed.DrawCalls, filtered.DrawCalls);
  EXPECT_EQ(smoothed.Triangles, filtered.Triangles);

  // Each cube lies in one half, and shows there as it does without samples.
  for (const auto& [rgb, top] : {std::pair{0xFF8040u, true}, {0x40FF80u, false}}) {
    const auto count = [&](const Bitmap& picture, bool inTop) {
      int shown = 0;
      for (int y = inTop ? 0 : picture.Height / 2; y < (inTop ? picture.Height / 2 : picture.Height); ++y) {
        for (int x = 0; x < picture.Width; ++x) {
          const Color32 pixel = picture.At(x, y);
          shown += std::abs(pixel.R - int(rgb >> 16)) + std::abs(pixel.G - int(rgb >> 8 & 255)) +
                       std::abs(pixel.B - int(rgb & 255)) <
                   8;
        }
      }
      return shown;
    };
    const int shown = count(plainPicture, top);
    EXPECT_GT(shown, 1000) << std::hex << rgb;
    EXPECT_EQ(count(plainPicture, !top), 0) << std::hex << rgb;
    EXPECT_NEAR(count(smoothedPicture, top), shown, shown / 20.0) << std::hex << rgb;
  }
}

TEST(DrawingInBands, AModelDrawsOnlyThePiecesThatReachWhatIsDrawnAndShowsTheSameAsDrawnWhole) {
  test::TestEngine game({1280, 720});
  // Where the bands meet, one guard in each paintwork of one model, and a third that the picture's edge cuts.
  SceneObject& scene = game.Build(R"(<Object><Camera backdrop="Color" position="0 1.3 -6"/>
    <ModelRenderer name="own" model="guard_sentinel" position="-1.2 0 0"/>
    <ModelRenderer name="second" model="guard_sentinel" position="1.2 0 0"/>
    <ModelRenderer name="cut" model="guard_sentinel" position="-6 0 0" rotation="0 40 0"/></Object>)");
  const std::array renderers = {scene.Find("own")->GetComponent<ModelRenderer>(),
                                scene.Find("second")->GetComponent<ModelRenderer>(),
                                scene.Find("cut")->GetComponent<ModelRenderer>()};
  const ModelPtr pieces = renderers[0]->GetModel();
  ASSERT_GT(pieces->Meshes.front()->Pieces.size(), 2U);
  // The same model without its pieces is drawn whole, as every model was drawn before it had them.
  auto whole = std::make_shared<Model>(*pieces);
  for (std::shared_ptr<ModelMesh>& mesh : whole->Meshes) {
    mesh = std::make_shared<ModelMesh>(*mesh);
    mesh->Pieces.clear();
  }

  RenderSystem& renders = GetSystem<RenderSystem>();
  FrameRenderer& renderer = renders.GetFrameRenderer();
  // Smoothed, then plain: a geometry drawn in part in both paintworks is drawn whole after, from its own indices.
  const auto frames = [&](const ModelPtr& model) {
    for (const Ref<ModelRenderer>& guard : renderers) guard->SetModel(model);
    renderers[1]->WearSecondPaintwork(true);
    std::vector<std::pair<Bitmap, FrameStatistics>> drawn;
    for (const Antialiasing smoothing :
         {Antialiasing::Multisampling, Antialiasing::None, Antialiasing::Multisampling}) {
      const FrameStatistics statistics = renderer.Draw(renders.Plan(), smoothing);
      drawn.emplace_back(renderer.ReadPicture(), statistics);
    }
    return drawn;
  };
  const auto cut = frames(pieces);
  const auto drawnWhole = frames(whole);
  for (size_t frame = 0; frame < cut.size(); ++frame) {
    EXPECT_TRUE(cut[frame].first.Pixels == drawnWhole[frame].first.Pixels) << "frame " << frame;
    EXPECT_EQ(cut[frame].second.DrawCalls, drawnWhole[frame].second.DrawCalls) << "frame " << frame;
    EXPECT_EQ(cut[frame].second.Triangles, drawnWhole[frame].second.Triangles) << "frame " << frame;
  }
  EXPECT_FALSE(cut[0].first.Pixels == cut[1].first.Pixels) << "the smoothing shows";
}

TEST(DrawingInBands, BlendedTrianglesShowInTheBandsTheyReachAndThoseThatAddNothingChangeNoPixelYetAllAreCounted) {
  test::TestEngine game({1280, 720});
  // One mark in each band, one across the rows where they meet, and one so faint that it adds nothing at all.
  SceneObject& scene = game.Build(R"(<Object><Camera backdrop="Color" background="#000000"/>
    <SpriteRenderer name="top" position="-2 1.5 10" size="2 2"/>
    <SpriteRenderer name="bottom" position="0 -1.5 10" size="2 2" blend="Additive"/>
    <SpriteRenderer name="across" position="2 0 10" size="2 2"/>
    <SpriteRenderer name="faint" position="0 0 9" size="6 6"/></Object>)");
  const auto white = Filled(PixelFormat::Rgba, 1, {255, 255, 255, 255});
  for (const auto& [name, color] : {std::pair{"top", Color::Green.WithAlpha(0.5f)},
                                    {"bottom", Color::Red.WithAlpha(0.5f)},
                                    {"across", Color::Blue.WithAlpha(0.6f)},
                                    {"faint", Color::White.WithAlpha(0.001f)}}) {
    auto& mark = *scene.Find(name)->GetComponent<SpriteRenderer>();
    mark.Picture = Sprite::FromTexture(white);
    mark.Tint = color;
    mark.Blend = name == std::string_view("bottom") ? BlendMode::Additive : BlendMode::Alpha;
  }
  RenderSystem& renders = GetSystem<RenderSystem>();
  FrameRenderer& renderer = renders.GetFrameRenderer();
  const FrameStatistics filtered = renderer.Draw(renders.Plan(), Antialiasing::Filter);
  const Bitmap plain = renderer.ReadPicture();
  const FrameStatistics smoothed = renderer.Draw(renders.Plan(), Antialiasing::Multisampling);
  const Bitmap banded = renderer.ReadPicture();
  EXPECT_EQ(smoothed.DrawCalls, filtered.DrawCalls);
  EXPECT_EQ(smoothed.Triangles, filtered.Triangles);

  scene.Find("faint")->GetComponent<SpriteRenderer>()->SetEnabled(false);
  const FrameStatistics withoutFaint = renderer.Draw(renders.Plan(), Antialiasing::Multisampling);
  EXPECT_TRUE(renderer.ReadPicture().Pixels == banded.Pixels);
  EXPECT_EQ(withoutFaint.Triangles + 2, smoothed.Triangles) << "the faint mark is counted where it is drawn";

  // Each mark's column of pixels, from the top: its rows lie together, where they lie without samples.
  for (const int x : {384, 640, 896}) {
    const auto rows = [&](const Bitmap& picture) {
      std::vector<int> shown;
      for (int row = 0; row < 720; ++row) {
        if (picture.At(x, row) != picture.At(0, 0)) shown.push_back(row);
      }
      return shown;
    };
    const std::vector<int> drawn = rows(banded);
    const std::vector<int> expected = rows(plain);
    ASSERT_GT(expected.size(), 100U) << x;
    ASSERT_FALSE(drawn.empty()) << x;
    EXPECT_EQ(drawn.back() - drawn.front() + 1, int(drawn.size())) << x << ": no row of it is missing";
    EXPECT_NEAR(drawn.front(), expected.front(), 1) << x;
    EXPECT_NEAR(drawn.back(), expected.back(), 1) << x;
  }
}

// A block as wide as a field, whose top is its ground. Where that surely hides every sample of a band, the sky is left
// out of it, and the picture and what the frame counts come out as with the sky drawn; where the rule cannot show it,
// the sky is drawn and shows.
TEST(DrawingInBands, TheSkyIsLeftOutOnlyWhereTheGroundSurelyHidesItAndThePictureStaysTheSame) {
  test::TestEngine game({1280, 720});
  SceneObject& scene = game.Build(R"(<Object><Camera name="eye" position="0 20 -30"/>
    <ModelRenderer name="field" model="cube" lit="false" fogged="false" color="#806040" position="0 -50 0"
                   scale="100"/></Object>)");
  ModelRenderer& field = *scene.Find("field")->GetComponent<ModelRenderer>();
  Transform& eye = scene.Find("eye")->GetTransform();
  const ModelPtr plain = field.GetModel();
  auto ground = std::make_shared<Model>(*plain);
  ModelMesh& mesh = *(ground->Meshes.front() = std::make_shared<ModelMesh>(*plain->Meshes.front()));
  mesh.Grounds.push_back({.Least = glm::vec2(-0.49f), .Most = glm::vec2(0.49f), .Lowest = 0.49f, .Highest = 0.51f});

  RenderSystem& renders = GetSystem<RenderSystem>();
  FrameRenderer& renderer = renders.GetFrameRenderer();
  const auto draw = [&](const ModelPtr& model, Antialiasing smoothing) {
    field.SetModel(model);
    const FrameStatistics statistics = renderer.Draw(renders.Plan(), smoothing);
    return std::pair(renderer.ReadPicture(), statistics);
  };
  // Looking down, it hides all; looking further, it hides the bottom band, and the top band sees past its edge.
  for (const auto& [pitch, bottom, top] : {std::tuple{80.f, true, true}, {25.f, true, false}}) {
    eye.SetLocalRotation(Euler(pitch, 0, 0));
    field.SetModel(ground);
    const RenderQueue& queue = renders.Plan().Shots.front().Queue;
    ASSERT_EQ(queue.Grounds().size(), 1U);
    EXPECT_EQ(queue.GroundHides(glm::vec2(-1, 0)), bottom) << pitch;
    EXPECT_EQ(queue.GroundHides(glm::vec2(0, 1)), top) << pitch;
    EXPECT_EQ(queue.GroundHides(), bottom && top) << pitch;
    for (const Antialiasing smoothing : {Antialiasing::Multisampling, Antialiasing::None}) {
      const auto left = draw(ground, smoothing);
      const auto drawn = draw(plain, smoothing);
      EXPECT_TRUE(left.first.Pixels == drawn.first.Pixels) << pitch;
      EXPECT_EQ(left.second.DrawCalls, drawn.second.DrawCalls) << pitch;
      EXPECT_EQ(left.second.Triangles, drawn.second.Triangles) << pitch;
      EXPECT_EQ(left.first.At(640, 10) != left.first.At(640, 710), !top) << pitch << ": the sky shows at the top";
    }
  }
}

TEST(Bitmap, ResizingAveragesWhatANewPixelCoversAndRepeatsWhatItLiesIn) {
  Bitmap checks(2, 2);
  checks.Pixels = {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255};
  const Bitmap one = checks.Resized(1, 1);
  EXPECT_EQ(std::vector<uint8_t>(one.Pixels), (std::vector<uint8_t>{128, 0, 128, 255}));

  const Bitmap four = checks.Resized(4, 4);
  EXPECT_EQ(four.At(0, 0).R, 255);
  EXPECT_EQ(four.At(1, 1).R, 255);
  EXPECT_EQ(four.At(2, 0).B, 255);
  EXPECT_EQ(four.At(3, 3).R, 255);

  Bitmap coverage(3, 1, PixelFormat::Coverage);
  coverage.Pixels = {0, 90, 255};
  EXPECT_EQ(coverage.Resized(1, 1).Pixels, std::vector<uint8_t>{115});
  EXPECT_THROW(checks.Resized(0, 2), std::invalid_argument);
}

}  // namespace
}  // namespace corvane::engine
