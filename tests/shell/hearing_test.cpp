// What a player hears along the way, through the game's own mixer with no audio device.

#include <fstream>

#include "core/tags.h"
#include "platform/sdl/mixer.h"
#include "support/ear.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

using Samples = std::vector<std::int16_t>;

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

TEST_F(HearingTest, AVideoIsHeardAloneAndTheColonyComesBackAfterIt) {
  const auto silent = [&](std::size_t from) {
    return std::all_of(ear.recording().begin() + static_cast<std::ptrdiff_t>(from), ear.recording().end(),
                       [](std::int16_t sample) { return sample == 0; });
  };
  NewColony();
  Play("wait 35\npress DeschideCanvasMonetizare\npress ShowAd\nwait 0.5");  // the first ambient loop plays at 30 s
  const std::size_t watching = Now();
  manager().Play(Sound::SoundSirenaTrezireCulcare);
  Play("wait 3");
  EXPECT_TRUE(silent(watching));
  Play("press SkipVideo\nwait 0.5");
  EXPECT_FALSE(silent(Now() - kMixRate / 4));
}

std::vector<std::filesystem::path> Journeys() {
  std::vector<std::filesystem::path> journeys;
  for (const auto& entry : std::filesystem::directory_iterator(DUSTWELL_JOURNEYS)) journeys.push_back(entry.path());
  std::ranges::sort(journeys);
  return journeys;
}

class EveryJourney : public testing::TestWithParam<std::filesystem::path> {};

/// What a tap on the map opens or picks up in silence, as the rules have it: a tap on it must be heard as nothing.
struct SilentTap {
  std::string_view name;
  std::string_view tag;
};
constexpr SilentTap kSilentTaps[] = {
    {"Marketplace(Clone)", tags::kMarket},       // the market's menu opens without a sound
    {"LookoutPost(Clone)", tags::kLookoutPost},  // and so does the lookout post's
    {"obiect_drop_fum(Clone)", ""},              // a crate's goods are taken in silence; their message sounds later
};

/// Whether the script's command is a tap on one of them.
bool TapsInSilence(std::string_view command) {
  return std::ranges::any_of(kSilentTaps, [&](const SilentTap& silent) {
    const std::string_view target = command.substr(command.find(' ') + 1);
    return target == silent.name || (!silent.tag.empty() && target == "tag:" + std::string(silent.tag));
  });
}

TEST_P(EveryJourney, SoundsEachPressAndTapOnceAndEachClickWhole) {
  const TempFolder folder;
  Driver game{{.dataFolder = folder.path()}};
  Ear ear{game};
  ear.solo = "click";
  std::vector<std::string> lines;
  for (std::ifstream file(GetParam()); lines.emplace_back(), std::getline(file, lines.back());) {
  }
  // Each line that presses a button or taps the map, and the starts that its command made.
  struct Press {
    int line;
    std::size_t from, to;
    bool silent;
  };
  std::vector<Press> presses;
  std::size_t heard = 0;
  const ScriptOptions options{.afterCommand = [&](int line) {
    const std::size_t now = ear.starts().size();
    const std::string& command = lines[static_cast<std::size_t>(line - 1)];
    if (command.starts_with("press ") || command.starts_with("tap ")) {
      presses.push_back({line, heard, now, command.starts_with("tap ") && TapsInSilence(command)});
    }
    heard = now;
  }};
  std::ifstream script(GetParam());
  std::ostringstream said;
  RunScript(game, script, said, options);
  game.Steps(30);

  const auto& starts = ear.starts();
  for (const Press& press : presses) {
    const bool sounded = std::any_of(starts.begin() + static_cast<std::ptrdiff_t>(press.from),
                                     starts.begin() + static_cast<std::ptrdiff_t>(press.to),
                                     [](const Ear::Start& start) { return !start.loop; });
    EXPECT_NE(sounded, press.silent) << "line " << press.line << (sounded ? " is heard" : " is not heard");
  }
  // A click with an effect at the same moment is one tap heard twice.
  for (auto start = starts.begin(); start != starts.end(); ++start) {
    for (auto other = std::next(start); other != starts.end() && other->sample == start->sample; ++other) {
      EXPECT_FALSE(!start->loop && !other->loop && start->clip != other->clip)
          << start->clip << " and " << other->clip << " at " << static_cast<double>(start->sample) / kMixRate << " s";
    }
  }

  std::vector<Ear::Start> clicks;
  std::ranges::copy_if(ear.starts(), std::back_inserter(clicks),
                       [](const Ear::Start& start) { return start.clip.starts_with("click"); });
  // Each is checked from where the clicks before it have ended to where another starts or a sound on its own source
  // cuts it.
  std::size_t earlierEnd = 0;
  for (auto click = clicks.begin(); click != clicks.end();) {
    const auto together =
        std::find_if(click, clicks.end(), [&](const Ear::Start& start) { return start.sample != click->sample; });
    SCOPED_TRACE(testing::Message() << click->clip << " at " << static_cast<double>(click->sample) / kMixRate << " s");
    EXPECT_TRUE(std::all_of(click, together, [&](const Ear::Start& start) { return start.clip == click->clip; }))
        << "two clicks at once";
    const Mixer::Samples samples = ear.Clip(click->clip);
    std::size_t sounds = click->sample + samples.size();
    for (const Ear::Start& later : ear.starts()) {
      if (later.sample > click->sample && later.source == click->source) sounds = std::min(sounds, later.sample);
    }
    const std::size_t from = std::max(click->sample, earlierEnd);
    const std::size_t to = together == clicks.end() ? sounds : std::min(sounds, together->sample);
    if (from < to) {
      const Samples rest(samples.begin() + static_cast<std::ptrdiff_t>(from - click->sample), samples.end());
      EXPECT_GT(ShareHeard(ear.recording(), rest, from, to - from, GainOf(click->volume)), 0.9);
    }
    earlierEnd = std::max(earlierEnd, sounds);
    click = together;
  }
}

INSTANTIATE_TEST_SUITE_P(Journeys, EveryJourney, testing::ValuesIn(Journeys()),
                         [](const testing::TestParamInfo<std::filesystem::path>& journey) {
                           return journey.param.stem().string();
                         });

}  // namespace
}  // namespace dustwell
