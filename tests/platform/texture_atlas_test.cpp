#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/scene/sprite_renderer.h"
#include "platform/sdl/filled_parts.h"
#include "platform/sdl/shelf_packer.h"
#include "playtest/full_colony.h"
#include "playtest/temp_folder.h"
#include "support/pictures.h"

namespace dustwell {
namespace {

bool Overlap(const PackedArea& a, const PackedArea& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void ExpectApartAndOnThePage(const std::vector<PackedArea>& areas, int side) {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const PackedArea& area = areas[i];
    ASSERT_TRUE(area.x >= 0 && area.y >= 0 && area.x + area.width <= side && area.y + area.height <= side);
    for (std::size_t j = i + 1; j < areas.size(); ++j) ASSERT_FALSE(Overlap(area, areas[j])) << i << " and " << j;
  }
}

TEST(ShelfPacker, FillsThePageWithoutOverlapAndRefusesWhatDoesNotFit) {
  ShelfPacker page(256);
  std::vector<PackedArea> areas;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(1, 60);
  for (int refused = 0; refused < 50;) {
    const auto area = page.Take(side(random), side(random));
    if (area) {
      areas.push_back(*area);
    } else {
      ++refused;
    }
  }
  ExpectApartAndOnThePage(areas, 256);
  EXPECT_GT(areas.size(), 30u);
  EXPECT_FALSE(page.Take(257, 1));
  EXPECT_FALSE(page.Take(0, 10));
}

/// Texts of figures that change come and go every few frames: the room they give back must serve again, or the
/// atlas would grow for as long as the game runs.
TEST(ShelfPacker, RoomGivenBackServesAgainForever) {
  ShelfPacker page(512);
  std::vector<PackedArea> live;
  std::mt19937 random(3);
  std::uniform_int_distribution<int> width(8, 120);
  std::uniform_int_distribution<int> height(10, 40);
  for (int round = 0; round < 20000; ++round) {
    if (live.size() >= 40) {
      const std::size_t gone = random() % live.size();
      page.Give(live[gone]);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    const auto area = page.Take(width(random), height(random));
    ASSERT_TRUE(area) << "round " << round << " with " << live.size() << " pictures on the page";
    live.push_back(*area);
  }
  ExpectApartAndOnThePage(live, 512);
  for (const PackedArea& area : live) page.Give(area);
  EXPECT_TRUE(page.empty());
  EXPECT_EQ(page.Take(512, 512), (PackedArea{0, 0, 512, 512}));
}

TEST(ShelfPacker, NeighboursGivenBackJoinIntoOneStretch) {
  ShelfPacker page(300);
  const auto a = page.Take(100, 20);
  const auto b = page.Take(100, 20);
  const auto c = page.Take(100, 20);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->y, c->y);
  page.Give(*b);
  page.Give(*a);
  const auto wide = page.Take(200, 20);
  ASSERT_TRUE(wide);
  EXPECT_EQ(*wide, (PackedArea{0, a->y, 200, 20}));
}

TEST(FilledParts, LeaveOutClearCellsWithTheirBorderAndDrawSmallOrFullPicturesWhole) {
  constexpr int kSide = 160;  // five cells of 32 each way
  std::vector<std::uint8_t> alpha(kSide * kSide, 0);
  const auto dot = [&](int x, int y) {
    alpha[static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)] = 255;
  };
  dot(40, 40);  // inside the cell of columns 32..63, rows 32..63
  dot(96, 70);  // on the first pixel of a cell: its neighbour to the left reads it through its border
  EXPECT_EQ(FilledParts(kSide, kSide, alpha.data(), 1, kSide),
            (std::vector<PackedArea>{{32, 32, 32, 32}, {64, 64, 64, 32}}));
  EXPECT_TRUE(FilledParts(64, 64, alpha.data(), 1, 64).empty());
  std::fill(alpha.begin(), alpha.end(), 255);
  EXPECT_TRUE(FilledParts(kSide, kSide, alpha.data(), 1, kSide).empty());
}

/// Packed onto pages with a border around each picture, every picture, text and box of a busy night looks as it does
/// drawn from a texture of its own.
TEST(TextureAtlas, AFullColonyLooksTheSameDrawnFromTheAtlas) {
  const auto nightPicture = [](bool packed) {
    const TempFolder folder;
    Driver game({.dataFolder = folder.path()});
    game.offscreen().PackPictures(packed);
    StartFullColony(game);
    PlayIntoTheLitNight(game);
    return game.offscreen().Capture(game.engine());
  };
  const Offscreen::Picture packed = nightPicture(true);
  const Offscreen::Picture apart = nightPicture(false);
  ASSERT_EQ(packed.rgb.size(), apart.rgb.size());
  ASSERT_FALSE(packed.rgb.empty());
  EXPECT_LT(BytesApart(packed, apart, 2), static_cast<int>(packed.rgb.size() / 1000)) << "of " << packed.rgb.size();
  // Where a picture's edge falls on the middle of a row of pixels, the driver may draw that row in one and not in the
  // other: a few dozen bytes. A picture read from a place a row off on its page puts out some 150 000.
  EXPECT_LT(BytesApart(packed, apart, 24), 64);
}

/// Large pictures are drawn only where they hold something; mirrored either way, they look as they do drawn whole.
TEST(TextureAtlas, APictureDrawnInPartsLooksAsDrawnWhole) {
  const auto picture = [](bool inParts) {
    const TempFolder folder;
    Driver game({.dataFolder = folder.path()});
    game.offscreen().PackPictures(inParts);
    StartFullColony(game);
    const Vec2 middle = game.scene().camera.position;
    for (const Vec2 scale : {Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
      Object& dune = game.scene().Create("", middle + Vec2{3 * (scale.x - scale.y), 0});
      dune.scale = scale;
      dune.Add<SpriteRenderer>("ground/dune_5", DrawLayer::Air);
    }
    game.Wait(0.1f);
    return game.offscreen().Capture(game.engine());
  };
  const Offscreen::Picture parts = picture(true);
  const Offscreen::Picture whole = picture(false);
  ASSERT_EQ(parts.rgb.size(), whole.rgb.size());
  EXPECT_LT(BytesApart(parts, whole, 2), static_cast<int>(parts.rgb.size() / 1000)) << "of " << parts.rgb.size();
}

}  // namespace
}  // namespace dustwell
