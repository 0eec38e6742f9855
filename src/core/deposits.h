#pragma once

#include "core/resources.h"

namespace dustwell {

struct DepositInfo {
  Resource kind;
  Vec2 walkPoint;  ///< Where its workers go.
  float regrowth;  ///< Added each night while the amount is below the cap.
  float cap;
};

/// By deposit number, like `ColonyState::deposits`.
inline constexpr Numbered<DepositInfo, kDepositCount> kDeposits{{{
    {Resource::Metal, {-13, 7}, 3, 100},
    {Resource::Metal, {8, -2}, 2, 70},
    {Resource::Metal, {9, -9}, 4, 100},
    {Resource::Metal, {-3, 10}, 3, 80},
    {Resource::Wood, {-14, -6}, 3, 130},
    {Resource::Wood, {13, 11}, 2, 120},
    {Resource::Wood, {16, 10}, 4, 90},
    {Resource::Wood, {-10, 3}, 3, 100},
}}};

}  // namespace dustwell
