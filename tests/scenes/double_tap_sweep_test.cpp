// The sweep: on every screen that the journeys and tours reach, a double tap on anything that a finger could tap does
// no more than one tap. It tries a fixed sample of each route's screens; DUSTWELL_SWEEP=all tries every one.

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/double_tap_sweep.h"

namespace dustwell {
namespace {

/// Probes tried on each route in an ordinary run, spread evenly along it.
constexpr std::size_t kSample = 12;

std::vector<Probe> Sampled(std::vector<Probe> probes) {
  const char* mode = std::getenv("DUSTWELL_SWEEP");
  if ((mode && std::string_view(mode) == "all") || probes.size() <= kSample) return probes;
  std::vector<Probe> sample;
  for (std::size_t i = 0; i < kSample; ++i) sample.push_back(probes[i * probes.size() / kSample]);
  return sample;
}

class DoubleTapSweep : public testing::TestWithParam<Route> {};

TEST_P(DoubleTapSweep, ASecondTapDoesNothingThatOneTapWouldNot) {
  const Route& route = GetParam();
  const std::vector<Probe> probes = Survey(route);
  ASSERT_FALSE(probes.empty());
  for (const Probe& probe : Sampled(probes)) {
    EXPECT_THAT(TryDoubleTaps(route, probe), testing::IsEmpty())
        << probe.screen << ": " << probe.target.what << " at " << probe.target.pixel.x << " " << probe.target.pixel.y;
  }
}

// Choosing a language closes the list where the button that opened it lies, so that a second tap opens it again.
TEST(DoubleTapSweepTest, FindsWhatASecondTapDoesWithoutTheGuard) {
  const Route languages{"languages", [](Driver& game, const ScreenVisitor& visit) {
                          game.Press("OpenLanguages");
                          visit("the list of languages");
                        }};
  std::vector<Probe> probes = Survey(languages);
  std::erase_if(probes, [](const Probe& probe) { return !probe.target.what.ends_with("MENIU.LimbaDE"); });
  ASSERT_EQ(probes.size(), 1);
  const std::vector<std::string> faults = TryDoubleTaps(languages, probes[0], {.guardsTaps = false});
  EXPECT_THAT(faults,
              testing::Contains("a double tap: button \"SuneteMeniu.SoundClick2 CloseLanguages\" after two only"));
  // The second tap is heard: it clicks in the menu that the first one built anew.
  EXPECT_THAT(faults, testing::Contains("a double tap: sound \"click1 played 1 times\" after two only"));
  EXPECT_THAT(TryDoubleTaps(languages, probes[0]), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sweep, DoubleTapSweep, testing::ValuesIn(AllRoutes()),
                         [](const testing::TestParamInfo<Route>& param) { return param.param.name; });

}  // namespace
}  // namespace dustwell
