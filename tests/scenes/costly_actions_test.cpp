// A costly action checks its own condition at the moment it runs, so that two taps which reach the game in one step,
// before the screen has caught up with the first, do no more than one tap does. The router may well keep the second
// tap away; these rules must hold without it.

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <sstream>

#include "building_menu/building_panels.h"
#include "core/colony_fields.h"
#include "core/game_manager.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "support/game_fixture.h"
#include "support/outcome.h"

namespace dustwell {
namespace {

void Play(Driver& game, const std::string& lines) {
  std::istringstream script(lines);
  RunScript(game, script, std::cout);
}

/// A new colony as `change` leaves it, saved and loaded so that what it names stands on the map.
void Prepare(Driver& game, const std::function<void(ColonyState&)>& change) {
  Play(game, "press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului");
  change(game.colony());
  GameManager::instance->SavePlayer();
  Play(game, "restart\npress LoadGame\nuntil scene == 1 10");
}

/// One costly button, and how to bring it on screen.
struct CostlyCase {
  std::string name;
  std::function<void(Driver&)> setUp;
  std::string button;
};

/// The game after the button's actions have run `taps` times in one step, and it has settled.
Outcome AfterTaps(const CostlyCase& costly, int taps) {
  TempFolder folder;
  Driver game{{.dataFolder = folder.path()}};
  costly.setUp(game);
  Button* button = game.FindReachable(costly.button);
  if (!button) throw PlayError(fmt::format("{}: no button {} can be reached", costly.name, costly.button));
  for (int tap = 0; tap < taps; ++tap) button->Fire();
  game.Steps(3);
  return Observe(game);
}

const CostlyCase kCamp{"say hello",
                       [](Driver& game) {
                         Play(game,
                              "press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului\n"
                              "set ziuaCandAparOameniInTreacat 3\nset inumaraZile 2\nset inumaraSecunde 720\n"
                              "until name:oameni_in_treacat(Clone) == 1 1\ntap oameni_in_treacat(Clone)\n"
                              "rig 0 99 31\nrig 0 6 5");
                       },
                       "BTN_Contacteaza"};

const CostlyCase kQuestion{"answer a question",
                           [](Driver& game) {
                             Play(game,
                                  "press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului\n"
                                  "set suntMesaje true\nset mesajeInJoc 104\n"
                                  "until name:Mesaj1_cu_raspuns104(Clone) == 1 4\n"
                                  "tap Mesaj1_cu_raspuns104(Clone)\nrig 1 19 5");
                           },
                           "RaspunsDa"};

const CostlyCase kDismissal{"send one away",
                            [](Driver& game) {
                              Play(game,
                                   "press NewGame\nuntil scene == 1 10\npress TutorialInceputulJocului\n"
                                   "press OpenResearch\npress ShowLaws\npress AskDismissal");
                            },
                            "KickColonist"};

/// A lookout post with a team, and the big map open on a destination with four days of supplies packed.
void TeamReady(Driver& game) {
  Prepare(game, [](ColonyState& colony) {
    colony.existaLookoutPost = true;
    colony.LocatieCladireLookoutPost = {-4, -3};
    colony.Runelte = 70;
    colony.Rapa = 400;
    colony.Rmancare = 200;
  });
  Play(game,
       "tap LookoutPost(Clone)\npress CerceteazaExploratoriBTN\npress OpenBigMap\npress ButonLostColonists\n"
       "press OpenSupplies\npress BTNadaugaZI\npress BTNadaugaZI\npress BTNadaugaZI\npress BTNpregatesteResursele");
}

void TeamAway(Driver& game) {
  TeamReady(game);
  Play(game, "press BTNpleacaInMisiune");
}

const CostlyCase kSetOut{"set out", TeamReady, "BTNpleacaInMisiune"};
const CostlyCase kCallBack{"call back", TeamAway, "BTNcheamaInapoiDinMisiune"};
const CostlyCase kExpeditionAnswer{"answer an expedition event",
                                   [](Driver& game) {
                                     TeamAway(game);
                                     Play(game,
                                          "press CloseBigMap\nset inumaraSecunde 199\n"
                                          "until fereastraEvenimentDeschisa == true 3\npress OpenBigMap");
                                   },
                                   "ButonRaspuns2"};

/// A colony with one building, in slot 1, and plenty in stock; its menu is open, and the question, if any, asked.
CostlyCase AtBuilding(std::string name, BuildingType type, std::string button,
                      std::function<void(ColonyState&)> change = {}, std::string ask = {}) {
  return {std::move(name),
          [type, change = std::move(change), ask = std::move(ask)](Driver& game) {
            Prepare(game, [&](ColonyState& colony) {
              PutBuilding(colony, 1, type, {-4, -3});
              for (const ResourceInfo& info : kResources) Stock(colony, info.resource) = 200;
              colony.cercetareCasa2 = true;
              if (change) change(colony);
            });
            const std::string suffix(type == BuildingType::Tent ? "" : kCloneSuffix);
            game.Tap(game.FindObject(InstanceName(type, 1).append(suffix)));
            if (!ask.empty()) game.Press(ask);
          },
          std::move(button)};
}

std::vector<CostlyCase> AllCases() {
  std::vector<CostlyCase> cases;
  for (const BuildingPanel& panel : BuildingPanels()) {
    if (!panel.repairable()) continue;
    cases.push_back(AtBuilding(fmt::format("repair {}", panel.name), panel.type, "ReparaCladirea",
                               [](ColonyState& colony) { colony.viataCladire[1] = 50; }));
  }
  cases.insert(cases.end(), {AtBuilding("recycle", BuildingType::Canteen, "RecicleazaCladire", {}, "AskRecycle"),
                             AtBuilding("upgrade", BuildingType::House1, "UpgradeCladire", {}, "AskUpgrade"),
                             AtBuilding("bury", BuildingType::Graveyard, "IngroapaCadavre",
                                        [](ColonyState& colony) { colony.nrOameniMorti = 3; }),
                             kCamp, kQuestion, kDismissal, kSetOut, kCallBack, kExpeditionAnswer});
  return cases;
}

void PrintTo(const CostlyCase& costly, std::ostream* out) { *out << costly.name; }

class CostlyActionTest : public testing::TestWithParam<CostlyCase> {};

TEST_P(CostlyActionTest, TwoTapsInOneStepDoWhatOneDoes) {
  const CostlyCase& costly = GetParam();
  const Outcome before = AfterTaps(costly, 0);
  const Outcome once = AfterTaps(costly, 1);
  EXPECT_FALSE(Differences(before, once).empty()) << "one tap does nothing, so the case shows nothing";
  EXPECT_EQ(Differences(once, AfterTaps(costly, 2)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Costly, CostlyActionTest, testing::ValuesIn(AllCases()), NamedAfterCase());

}  // namespace
}  // namespace dustwell
