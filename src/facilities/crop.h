#pragma once

#include "core/resources.h"

// The colony's one crop, which all its greenhouses share.

namespace dustwell {

/// Must be in stock for planting, which takes none of it.
inline constexpr Cost kPlantingNeeds{{Resource::RawFood, 20}, {Resource::Water, 45}};
inline constexpr Threshold kPlantingThreshold = Threshold::AboveCostLessOne;

/// The day of planting is day 1.
inline constexpr int kRipeDay = 4;
inline constexpr int kSpoiledDay = 6;
inline constexpr float kBestHarvestSecond = 300;

enum class CropStage { Empty, Growing, Ripe, Overripe };

CropStage StageOfCrop(const ColonyState& state);
/// How good a harvest is, from 0 to 100, on that day of the crop and at that second of the day.
float HarvestPercentage(float day, float second);
/// The raw food that such a harvest brings.
float HarvestYield(float percentage);

}  // namespace dustwell
