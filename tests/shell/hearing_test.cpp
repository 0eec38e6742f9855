// What a player hears along the way, through the game's own mixer with no audio device.

#include "platform/sdl/mixer.h"
#include "support/ear.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

/// How much of `clip`, at `gain`, is heard without a break in the recording from `start` on for `count` samples:
/// 1 when all of it, 0 when none. A clip that goes on past its end is heard looping.
double ShareHeard(std::span<const std::int16_t> recording, Mixer::Samples clip, std::size_t start, std::size_t count,
                  float gain) {
  double wanted = 0;
  double missing = 0;
  for (std::size_t i = 0; i < count && start + i < recording.size(); ++i) {
    const double expected = gain * clip[i % clip.size()];
    wanted += expected * expected;
    const double off = recording[start + i] - expected;
    missing += off * off;
  }
  return wanted == 0 ? 0 : std::max(0.0, 1 - missing / wanted);
}

class HearingTest : public GameTest {
 protected:
  std::size_t Now() const { return ear.recording().size(); }

  Ear ear{game};
};

struct LeavingPress {
  const char* name;
  const char* way;  ///< Up to the press.
  const char* button;
};

TEST_F(HearingTest, TheButtonThatLeavesAScreenIsHeardClickingToTheEnd) {
  const LeavingPress presses[] = {
      {"a language, which builds the menu anew", "press OpenLanguages", "MENIU.LimbaUS"},
      {"the way back to the menu",
       "press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului\npress DeschideMeniu", "GoToMenu"},
  };
  for (const LeavingPress& press : presses) {
    SCOPED_TRACE(press.name);
    game.Restart();
    ear.solo = "click";
    Play(press.way);
    const std::size_t before = ear.starts().size();
    game.Press(press.button);
    game.Steps(30);
    const auto click = std::find_if(ear.starts().begin() + static_cast<std::ptrdiff_t>(before), ear.starts().end(),
                                    [](const Ear::Start& start) { return start.clip.starts_with("click"); });
    ASSERT_NE(click, ear.starts().end()) << "no click started";
    const Mixer::Samples samples = ear.Clip(click->clip);
    EXPECT_GT(ShareHeard(ear.recording(), samples, click->sample, samples.size(), 1), 0.8) << click->clip;
  }
}

struct SceneChange {
  const char* name;
  const char* way;  ///< Until the wind plays.
  const char* leave;
};

TEST_F(HearingTest, TheWindGoesOnWhereItWasIntoTheNextScreenThatPlaysIt) {
  constexpr std::string_view kWind = "sunetBackGround1";
  const SceneChange changes[] = {
      {"a language, which builds the menu anew", "steps 100", "press OpenLanguages\npress MENIU.LimbaUS"},
      {"the way back to the menu while the colony's first ambient loop plays",
       "press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului\nwait 35",
       "press DeschideMeniu\npress GoToMenu"},
  };
  for (const SceneChange& change : changes) {
    SCOPED_TRACE(change.name);
    game.Restart();
    ear.solo = kWind;
    Play(change.way);
    const auto found = std::find_if(ear.starts().rbegin(), ear.starts().rend(),
                                    [&](const Ear::Start& start) { return start.clip == kWind; });
    ASSERT_NE(found, ear.starts().rend());
    const std::size_t start = found->sample;
    Play(change.leave);
    game.Steps(60);
    ASSERT_EQ(Count("scene"), 0);
    // Both play it at a sixteenth of the volume.
    EXPECT_GT(ShareHeard(ear.recording(), ear.Clip(std::string(kWind)), start, Now() - start, 0.25f), 0.99);
  }
}

}  // namespace
}  // namespace dustwell
