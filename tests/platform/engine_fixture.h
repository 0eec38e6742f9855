#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "playtest/temp_folder.h"

namespace dustwell {

/// A headless engine with an empty scene. The screen is 800 by 450, so that a pixel is a canvas unit.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(Safeguards safeguards = {})
      : engine{host, {.dataFolder = folder.path(), .viewport = {800, 450}, .safeguards = safeguards}} {}

  using Kind = PointerEvent::Kind;
  using Events = std::vector<std::string>;

  Scene& scene() { return engine.scene(); }

  /// Runs a step, and gives what was noted since the last one.
  Events Step() {
    engine.Step();
    return std::exchange(events, {});
  }

  void Tap(Vec2 pixel) {
    engine.Send({Kind::Down, pixel});
    engine.Send({Kind::Up, pixel});
  }

  TempFolder folder;
  Host host;
  Events events;
  Engine engine;
};

}  // namespace dustwell
