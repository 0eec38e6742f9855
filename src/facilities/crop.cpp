/*
 * Works out the stage, quality and yield of the crop from its day and the second of that day,
 * without changing the state.
 */
#include "facilities/crop.h"

namespace dustwell {
namespace {

constexpr float kOverripeSecond = 500;
constexpr float kYieldPerPercent = 0.5f;
constexpr float kBaseYield = 10;

/// From this moment until the next one, a harvest is this good.
struct Ripeness {
  float day;
  float second;
  float percentage;
};

// Must stay in order of time, because the last step reached decides.
constexpr Ripeness kRipening[] = {
    {2, 0, 20},          {3, 0, 40},
    {kRipeDay, 0, 60},   {kRipeDay, 100, 75},
    {kRipeDay, 200, 90}, {kRipeDay, kBestHarvestSecond, 100},
    {kRipeDay, 400, 70}, {kRipeDay, kOverripeSecond, 50},
    {kRipeDay, 600, 40}, {5, 0, 30},
    {kSpoiledDay, 0, 0},
};

}  // namespace

CropStage StageOfCrop(const ColonyState& state) {
  if (!state.seraEplantata) return CropStage::Empty;
  if (state.seraZilePlantate < kRipeDay) return CropStage::Growing;
  const bool ripe = state.seraZilePlantate == kRipeDay && state.secundeFixe < kOverripeSecond;
  return ripe ? CropStage::Ripe : CropStage::Overripe;
}

float HarvestPercentage(float day, float second) {
  float percentage = 0;
  for (const Ripeness& step : kRipening) {
    // Pairs compare the day first, then the second: day 4 at second 250 is past {4, 200} but not
    // {4, 300}, so 90 stands.
    if (std::pair(day, second) >= std::pair(step.day, step.second)) percentage = step.percentage;
  }
  return percentage;
}

// 100 percent brings 60 and 20 percent brings 20, but 0 brings nothing, not even the base.
float HarvestYield(float percentage) { return percentage > 0 ? percentage * kYieldPerPercent + kBaseYield : 0; }

}  // namespace dustwell
