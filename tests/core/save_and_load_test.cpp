/*
 * Drives a colony through entering, saving and loading, and checks what comes back in the state,
 * the scene, the display and the notices. Values put in `starting` have to be there before
 * Enter(), while changes to state() need a running game and reach the next one through the file
 * qx.plm. SaveAndReload() and a second Enter() are the two ways into a loaded colony. The later
 * tests put damaged, unreadable or oversized files in the save's place, or fill the disk, and
 * check which file survives and which notice the player gets.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <limits>
#include <tuple>

#include "colony_fixture.h"
#include "core/building_slots.h"
#include "core/colony_fields.h"
#include "core/day_times.h"
#include "core/text_salvare.h"
#include "platform/base/numbers.h"
#include "platform/storage/record_stream.h"
#include "support/full_disk.h"
#include "system/process.h"

namespace dustwell {
namespace {

using SaveAndLoad = CoreTest;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST_F(SaveAndLoad, ANewColonyGetsItsEnergyAndIsSavedAtOnce) {
  // A fraction of a colonist gets no figure: 2.7 puts 2 in the scene, while 3 dogs give 3.
  starting.nrOameni = 2.7f;
  starting.nrCaini = 3;
  starting.TutorialInceputJoc = false;
  Enter();
  EXPECT_EQ(OnDisk().Rcurent, 50);
  EXPECT_EQ(Colonists(), 2);
  EXPECT_EQ(Named("caine(Clone)"), 3);
  EXPECT_TRUE(game().panels.PincepeTutorial.active());
  // With the tutorial panel up no menu opens. Once it is dismissed below, Cantina1 opens, and it
  // then keeps Cantina2 out because one menu is open already.
  EXPECT_FALSE(game().TryOpenMenu("Cantina1"));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(TakeNotice(), std::nullopt);

  game().TutorialInceputulJocului();
  EXPECT_TRUE(game().TryOpenMenu("Cantina1"));
  EXPECT_FALSE(game().TryOpenMenu("Cantina2"));
  EXPECT_EQ(state().numeCladireMeniuDeschis, "Cantina1");
}

TEST_F(SaveAndLoad, BringsBackTheFieldsAndTheObjects) {
  Enter();
  const std::pair<float, const char*> kBuildings[] = {
      {11, "Casa1_1"},      {12, "Casa12_2"},          {13, "Casa13_3"},       {14, "Cimitir"},
      {20, "Depozit5"},     {21, "BaracaLemne6"},      {22, "BaracaMancare7"}, {23, "BaracaFier8"},
      {24, "GroapaNisip9"}, {31, "Cantina10"},         {32, "Atelier11"},      {33, "Tamplarie12"},
      {34, "Greenhouse13"}, {40, "WeaponsWorkshop14"}, {41, "DefenceTower15"}};
  int slot = 0;
  // Slots count from 1, hence the increment before use. The code doubles as the x coordinate, so a
  // building restored in another's place shows: Casa1_1 goes to slot 1 at (11, 1), Cantina10 to
  // slot 10 at (31, 1).
  for (const auto& [code, name] : kBuildings) {
    state().NumeCladire[++slot] = code;
    state().LocatieCladire[slot] = {code, 1};
  }
  // No building in the table above has code 99. Such a slot must not keep the others from being
  // restored.
  state().NumeCladire[50] = 99;
  // The ten values belong to sites 1 to 10, and a site's object is named after its number. Site 1
  // holds code 13 and site 10 code 15, while site 2 holds 14, the graveyard, which puts nothing in
  // the scene.
  state().cladireNeterminata = {{13, 14, 0, 0, 0, 0, 0, 0, 0, 15}};
  state().LocatiecladireNeterminata[10] = {4, 5};
  state().inumaraSecunde = 400;
  state().inumaraLuni = 7;
  state().nivelCladireApa = 3;
  state().nrOameni = 9;
  game().VitezaX5();
  SaveAndReload();

  for (const auto& [code, name] : kBuildings) {
    const Object* building = engine.scene().Find(std::string(name) + "(Clone)");
    ASSERT_TRUE(building) << name;
    EXPECT_EQ(building->position, (Vec2{code, 1}));
  }
  EXPECT_EQ(Named("cort_depozit(Clone)") + Named("MarketPlace(Clone)") + Named("LookoutPost(Clone)"), 0);
  EXPECT_EQ(Named("1(Clone)"), 1);
  EXPECT_EQ(Named("2(Clone)"), 0) << "a graveyard has no site";
  ASSERT_EQ(Named("10(Clone)"), 1);
  EXPECT_EQ(engine.scene().Find("10(Clone)")->position, (Vec2{4, 5}));
  EXPECT_EQ(Colonists(), 9);

  EXPECT_EQ(state().Rcurent, 49);
  // The chosen speed comes back in the state, but the engine itself runs at normal speed after the
  // load.
  EXPECT_EQ(state().vitezaJoc, 5);
  EXPECT_EQ(engine.timeScale, 1);
  EXPECT_EQ(display.night, 0.7f);
  EXPECT_EQ(display.month, 7);
  EXPECT_EQ(Named("iarba_generator(Clone)"), 1);
  // The pictures count from 0 and the levels from 1, so level 3 shows picture 2 and leaves picture
  // 3 hidden.
  EXPECT_TRUE(game().world.imagApa[2].active());
  EXPECT_FALSE(game().world.imagApa[3].active());
  EXPECT_FALSE(TakeSavedLabel()) << "the same version has nothing to write";
}

TEST_F(SaveAndLoad, AnotherVersionKeepsBuildingsAndDropsSites) {
  Enter();
  // The same house code goes into a building slot and a site, so the change of version alone
  // decides that one returns and the other does not.
  state().NumeCladire[1] = state().cladireNeterminata[1] = 11;
  starting.versiuneJocNoua = 2;
  SaveAndReload();
  EXPECT_EQ(Named("Casa1_1(Clone)"), 1);
  EXPECT_EQ(Named("1(Clone)"), 0);
  EXPECT_EQ(OnDisk().versiuneJoc, 2);
}

TEST_F(SaveAndLoad, AMarketOrLookoutPostOnAnAxisIsNotLost) {
  Enter();
  state().existaMarket = state().existaLookoutPost = true;
  // One coordinate of each place is 0. A load that took a zero coordinate for "not built" would
  // lose both buildings.
  state().LocatieCladireMarket = {5, 0};
  state().LocatieCladireLookoutPost = {0, -3};
  SaveAndReload();
  EXPECT_EQ(Named("MarketPlace(Clone)"), 1);
  EXPECT_EQ(Named("LookoutPost(Clone)"), 1);
}

TEST_F(SaveAndLoad, WorkThatTheSaveHoldsIsNotDoneAgain) {
  starting.nrOameniCuCasa = 0;
  starting.inumaraZile = starting.inumaraLuni = 1;
  starting.nuAuTotiCasa = 3;
  starting.suntPlecatiInMisiune = true;
  starting.zilePanaLaDestinatie = starting.nrZileResurseNecesareMisiune = 6;
  // Fixes the roll between 3 and 5 at 4, which makes the market's daily loss predictable: 0 to -4
  // after the first day, -8 after the second.
  rolls[{3, 5}] = 4;
  Enter();

  // PassSecond() leaves a save made within that very second. Entering again without another save
  // and running on takes the loaded colony through the same second, where work whose guard was not
  // saved would be done twice.
  for (const float second : {200.0f, 300.0f, 600.0f}) {
    PassSecond(second);
    ASSERT_NEAR(OnDisk().inumaraSecunde, second, 0.5f);
    Enter();
    Run(2);
  }
  EXPECT_EQ(state().zilePanaLaDestinatie, 5);
  EXPECT_EQ(state().mesajeInJoc, 0) << "the question of second 200 is not asked again";
  EXPECT_FALSE(state().mesajVazut[3]) << "nor marked as seen before it is read";
  EXPECT_FALSE(state().mesajVazut[4]);
  EXPECT_EQ(state().nrOameni, 4);
  EXPECT_EQ(state().viataCladireMarket, -4);

  // The next morning has to arm the guards again, so every counter moves exactly one more step:
  // the journey from 5 to 4 days, the colonists from 4 to 3, the market from -4 to -8.
  PassSecond(700);
  PassMorning();
  for (const float second : {200.0f, 300.0f, 600.0f}) PassSecond(second);
  EXPECT_EQ(state().zilePanaLaDestinatie, 4);
  EXPECT_EQ(state().nrOameni, 3);
  EXPECT_EQ(state().viataCladireMarket, -8);
}

/// What the guarded work of the day leaves behind.
struct DayTraces {
  float happiness = 0;
  float homelessDays = 0;
  float journeyDays = 0;
  std::vector<float> deposits;
  int sirens = 0;
  std::vector<bool> guards;
  // Compares every field, floats exactly, since a loaded value must equal the live one and not
  // merely come near it.
  bool operator==(const DayTraces&) const = default;
  // GoogleTest finds this by argument-dependent lookup and prints the fields by name when two
  // traces differ.
  friend void PrintTo(const DayTraces& traces, std::ostream* out) {
    *out << fmt::format("happiness {}, homeless days {}, journey days {}, deposits {}, sirens {}, guards {}",
                        traces.happiness, traces.homelessDays, traces.journeyDays, fmt::join(traces.deposits, " "),
                        traces.sirens, fmt::join(traces.guards, ""));
  }
};

TEST_F(SaveAndLoad, ASaveInTheSecondOfAnyTriggerDoesNoWorkTwice) {
  // These values give the guarded work something to change: the dead, the homeless, a team on its
  // way and stocked deposits. With them at zero, work done twice could leave no trace.
  starting.nrOameniMorti = 2;
  starting.nrOameniCuCasa = 0;
  starting.suntPlecatiInMisiune = true;
  starting.zilePanaLaDestinatie = starting.nrZileResurseNecesareMisiune = 6;
  for (Deposit& deposit : starting.deposits) deposit.amount = 10;
  std::vector<DailyFlag> guards;
  std::vector<const SecondTrigger*> triggers;
  // Gathers every flag that a trigger tests, sets or rearms, so a flag lost in the save is noticed
  // even where its work left no other mark.
  for (const SecondTrigger& trigger : GameManager::SecondTriggers()) {
    triggers.push_back(&trigger);
    guards.push_back(trigger.guard);
    for (const DoneMark& mark : trigger.marks) guards.push_back(mark.flag);
    guards.insert(guards.end(), trigger.rearms.begin(), trigger.rearms.end());
  }
  // A trigger may have no guard. Its null member pointer has to go before traces() applies the
  // list to the state, as that would be undefined behaviour.
  std::erase(guards, nullptr);
  const auto traces = [&] {
    DayTraces now{.happiness = state().Rfericire,
                  .homelessDays = state().nuAuTotiCasa,
                  .journeyDays = state().zilePanaLaDestinatie,
                  .sirens = Heard(Sound::SoundSirenaTrezireCulcare)};
    for (const Deposit& deposit : state().deposits) now.deposits.push_back(deposit.amount);
    for (const DailyFlag flag : guards) now.guards.push_back(state().*flag);
    return now;
  };
  Enter();
  // Sorted by second, so that the clock moves forward through one day. The second is asked of the
  // state, which is why this comes after Enter().
  std::ranges::sort(triggers, {}, [&](const SecondTrigger* trigger) { return trigger->SecondOf(state()); });

  for (const SecondTrigger* trigger : triggers) {
    const float second = trigger->SecondOf(state());
    SCOPED_TRACE(testing::Message() << "second " << second);
    // Half a second of running ends about 0.1 short of the trigger, which already rounds to it:
    // for 200 the clock goes from 199.4 to about 199.9. The reload then happens inside the
    // trigger's second.
    state().inumaraSecunde = second - 0.6f;
    Run(0.5f);
    ASSERT_EQ(state().secundeFixe, second);
    const DayTraces live = traces();
    SaveAndReload();  // and runs two frames of the same second
    ASSERT_EQ(state().secundeFixe, second);
    EXPECT_EQ(traces(), live);
    EXPECT_FALSE(state().suntMesaje) << "its news again";
  }
}

TEST_F(SaveAndLoad, ALoadedDayHasTheWeatherOfItsMonth) {
  // The months' ranges: January, June, December.
  const std::tuple<float, float, float> kMonths[] = {{1, 20, 29}, {6, 50, 59}, {12, 25, 29}};
  for (const auto& [month, coolest, hottest] : kMonths) {
    Enter();
    state().inumaraLuni = month;
    SaveAndReload();
    // The exact temperature may differ after a load, so it is held to the month's range, 50 to 59
    // for June, and the display must agree with the state.
    EXPECT_GE(state().temperaturi, coolest) << month;
    EXPECT_LE(state().temperaturi, hottest) << month;
    EXPECT_EQ(display.temperature, state().temperaturi) << month;
  }

  // A hot June day shimmers after a load as it did before, through the morning's two spells and after midday.
  rolls[{50, 59}] = 55;
  Enter();
  state().inumaraLuni = 6;
  // The same 55 that the fixed June roll gives, so the loaded day is as hot as the live one and
  // the shimmer alone is compared.
  state().temperaturi = 55;
  state().inumaraSecunde = 95;
  for (const float second : {100.0f, 120.0f, 139.0f, 140.0f, 145.0f, 150.0f, 180.0f, 199.0f, 200.0f, 260.0f}) {
    while (state().secundeFixe < second) Run(0.25f);
    const float live = display.shimmer;
    SaveAndReload();
    EXPECT_EQ(display.shimmer, live) << "at " << second;
    // Heat shimmers before 140 and again from 150 up to 200. At 145 and at 200 there must be none.
    EXPECT_EQ(live > 0, second < 140 || (second >= 150 && second < 200)) << "at " << second;
  }
}

TEST_F(SaveAndLoad, RestoresWhatUnsavedFieldsKnew) {
  Enter();
  // The order in slot 20 is saved, and the `upgrade` flag is worked out from it on loading.
  // Clearing the slot below clears the flag too.
  state().UpgradeCladire[20] = kUpgradeOrder;
  state().fereastraEvenimentDeschisa = true;
  // The supplies are recomputed from the days: 4 days need 80 water and 40 food here, or 20 and 10
  // a day.
  state().nrZileResurseNecesareMisiune = 4;
  SaveAndReload();
  EXPECT_TRUE(state().upgrade);
  EXPECT_FALSE(state().fereastraEvenimentDeschisa);
  EXPECT_EQ(state().resurseApaNecesareMisiune, 80);
  EXPECT_EQ(state().resurseMancareNecesareMisiune, 40);

  state().UpgradeCladire[20] = 0;
  state().suntPlecatiInMisiune = true;
  SaveAndReload();
  EXPECT_FALSE(state().upgrade);
  EXPECT_EQ(state().resurseApaNecesareMisiune, 0) << "a team that is away has paid";
}

TEST_F(SaveAndLoad, AnUnusableSaveIsKeptAsideAndANewColonyBegins) {
  // An empty file, text that is no record, and a well-formed record of another kind. The loop
  // below adds records that decode but hold one impossible value.
  std::vector<std::string> files = {"", "not a save", WriteTextRecord("LimbaData", "limba", "en")};
  const std::pair<const char*, float> kFaults[] = {
      {"inumaraSecunde", kNan}, {"inumaraLuni", kInfinity}, {"nrOameni", 10'001}, {"nrOameni", -kInfinity},
      {"nrCaini", kNan},        {"nrCaini", 1e30f},         {"Rapa", kInfinity},  {"LocatieCladire9.y", kNan}};
  for (const auto& [name, value] : kFaults) {
    ColonyState colony = QuietColony();
    // A house that a new colony lacks. Finding it after Enter() would mean that part of a refused
    // save had been used.
    colony.NumeCladire[1] = 11;
    *std::get<float*>(FindField(colony, name).value()) = value;
    files.push_back(PlayerData(colony).Encode());
  }

  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    // Write() returns an error on failure, so false means success. It replaces the good save that
    // the previous round's new colony left behind.
    ASSERT_FALSE(folder().Write("qx.plm", files[i]));
    Enter();
    // Earlier damaged files are kept, so the names count on: the first is qx.plm.damaged, the
    // second qx.plm.damaged.2.
    EXPECT_EQ(folder().Read(i == 0 ? "qx.plm.damaged" : "qx.plm.damaged." + std::to_string(i + 1)), files[i]);
    EXPECT_EQ(TakeNotice(), "notice.save_damaged");
    EXPECT_EQ(Colonists(), 5);
    EXPECT_EQ(Named("Casa1_1(Clone)"), 0);
    EXPECT_EQ(OnDisk().Rcurent, 50);
  }
}

TEST_F(SaveAndLoad, ADamagedSaveThatCannotBeMovedIsNotOverwritten) {
  namespace fs = std::filesystem;
  ASSERT_FALSE(folder().Write("qx.plm", "precious"));
  // Renaming a file needs write permission on its folder, not on the file. Taking it from everyone
  // but the owner is what makes setting the save aside fail.
  fs::permissions(temp.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  // Read-only to the player, who is told that the file stays where it is, and nothing more: no save is tried.
  Process player([&] {
    // Root ignores permission bits, so the rights are given up first, and in a child process,
    // because the test itself still needs them.
    DropRoot();
    Enter();
    // The first call takes the notice and the second must find none, so exactly one was posted.
    const bool told = TakeNotice() == "notice.save_damaged_stuck" && !TakeNotice();
    // _exit ends the child without running the test program's exit handlers, and the exit code
    // carries the verdict to Wait().
    _exit(told && !TakeSavedLabel() ? 0 : 1);
  });
  EXPECT_EQ(player.Wait(), 0);
  EXPECT_EQ(folder().Read("qx.plm"), "precious");
}

TEST_F(SaveAndLoad, ASaveThatCannotBeReadIsNotTakenForDamageAndNotReplaced) {
  // A plain file as far as anyone can tell, whose read fails as a failing device's does.
  std::filesystem::create_symlink(kFailingFile, folder().PathOf("qx.plm"));
  // A failed read sends the player to the menu, so that scene has to exist. The change is complete
  // after the Step() below, when the manager is gone.
  engine.AddScene({"Menu", [](Scene& /*scene*/) {}});
  Enter();
  EXPECT_EQ(TakeNotice(), "notice.save_unreadable");
  engine.Step();
  EXPECT_EQ(GameManager::instance, nullptr) << "back to the menu";
  EXPECT_EQ(std::filesystem::read_symlink(folder().PathOf("qx.plm")), kFailingFile);
  EXPECT_FALSE(folder().Exists("qx.plm.damaged"));
}

TEST_F(SaveAndLoad, WhatIsNoFileOfASavesSizeIsSetAsideUnread) {
  namespace fs = std::filesystem;
  engine.AddScene({"Menu", [](Scene& /*scene*/) {}});
  const fs::path file = folder().PathOf("qx.plm");
  const std::string save = PlayerData(QuietColony()).Encode();
  // Lives outside the list because the pipe's writer has to outlast the lambda that starts it.
  std::optional<Process> writer;
  const std::pair<const char*, std::function<void()>> kKinds[] = {
      // The reader that opens it would wait for the writer, and get a whole colony. The writer has a name of its own
      // for it, which no new save takes.
      {"a pipe",
       [&] {
         const fs::path pipe = temp.path() / "pipe";
         fs::remove(pipe);
         ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
         fs::create_hard_link(pipe, file);
         // Opening a pipe for writing blocks until someone reads, so this runs in a process of its
         // own. `pipe` is captured by copy because it is local to this lambda.
         writer.emplace([&, pipe] { std::ofstream(pipe, std::ios::binary) << save; });
       }},
      {"a device that never ends", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a colony with more after it than any save holds",
       [&] { std::ofstream(file, std::ios::binary) << save << std::string(SaveSystem::kLargestFile, ' '); }},
  };
  for (const auto& [kind, make] : kKinds) {
    SCOPED_TRACE(kind);
    make();
    // symlink_status does not follow links, so for /dev/zero this is the link itself. The same
    // type after the move shows that the link was moved and not what it points to.
    const fs::file_type type = fs::symlink_status(file).type();
    Enter();
    EXPECT_EQ(TakeNotice(), "notice.save_damaged");
    ASSERT_EQ(SaveSystem::Open(folder()).state, SaveFile::State::Playable) << "the new colony is saved";
    EXPECT_EQ(OnDisk().Rcurent, 50);
    // Moving it out of the folder frees the plain .damaged name for the next kind. The new
    // colony's save is removed below for the same reason.
    fs::rename(folder().PathOf("qx.plm.damaged"), temp.path() / "kept");
    EXPECT_EQ(fs::symlink_status(temp.path() / "kept").type(), type) << "set aside as it was";
    fs::remove_all(temp.path() / "kept");
    fs::remove(file);
    writer.reset();
  }

  ColonyState longest = QuietColony();
  // The size limit that refused the padded file above must still leave room for a colony with the
  // longest text.
  longest.destinatieMisiune = std::string(kLongestSavedText, 'x');
  ASSERT_FALSE(SaveSystem::SavePlayer(folder(), longest));
  EXPECT_EQ(SaveSystem::Open(folder()).state, SaveFile::State::Playable) << "a save at its largest still loads";
}

TEST_F(SaveAndLoad, WildValuesThatNoRuleExpectsDoNoHarm) {
  for (const float wild : {-3e38f, 3e38f, 2.5f, kNan}) {
    ColonyState colony = QuietColony();
    colony.nrOameni = colony.nrCaini = -3e38f;
    // A month that is not finite would have the whole save set aside, as the infinite one above
    // is, so the NaN round uses 0 here and leaves NaN to the fields below.
    colony.inumaraLuni = std::isnan(wild) ? 0 : wild;
    colony.nivelCladireApa = colony.NumeCladire[1] = colony.cladireNeterminata[1] = colony.oreMunca = wild;
    ASSERT_FALSE(SaveSystem::SavePlayer(folder(), colony));
    Enter();
    PassSecond(200);
    PassMorning();
    EXPECT_EQ(TakeNotice(), std::nullopt);
    // No colonist, dog, building or site may come out of such values, so two root objects remain.
    EXPECT_EQ(engine.scene().roots().size(), 2u) << "only the manager and its parts";
  }
}

TEST_F(SaveAndLoad, AFailedSaveIsReportedAndLeavesTheOldOne) {
  Enter();
  // Takes the label of the save made on entering, so that the check below speaks for the failed
  // save alone.
  TakeSavedLabel();
  state().Rcurent = 1;
  {
    // The disk counts as full until the block ends. FinishSaving() belongs inside it, so that the
    // write is over before there is room again.
    const FullDisk full;
    game().SavePlayer();
    game().FinishSaving();
  }
  EXPECT_FALSE(TakeSavedLabel());
  EXPECT_EQ(TakeNotice(), "notice.save_failed");
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(OnDisk().Rcurent, 50);
}

TEST_F(SaveAndLoad, AFailedSaveWithNoneBeforeItPromisesNoLastSave) {
  {
    const FullDisk full;
    // Entering makes the colony's first save, and that one fails. With no older file to fall back
    // on, the notice is a different one.
    Enter();
    game().FinishSaving();
  }
  EXPECT_EQ(TakeNotice(), "notice.save_failed_none");
}

TEST_F(SaveAndLoad, OfTheSavesOfOneRoundedSecondTheLastIsWhatIsOnDisk) {
  Enter();
  state().inumaraSecunde = kNightSaveSecond - 0.5f;
  int frames = 0;
  // Looks one frame ahead and stops before the clock would round to another second, so the state
  // still holds the time of the last save in that second.
  for (; RoundHalfEven(state().inumaraSecunde + kStepSeconds) == kNightSaveSecond; ++frames) engine.Step();
  const float last = state().inumaraSecunde;
  game().FinishSaving();
  EXPECT_GT(frames, 30) << "the rules save on every frame of that second";
  EXPECT_EQ(OnDisk().inumaraSecunde, last);
}

TEST_F(SaveAndLoad, AMissingFileIsLogged) {
  // Nobody has entered, so the folder holds no save yet.
  EXPECT_FALSE(SaveSystem::LoadPlayer(folder()));
  EXPECT_EQ(log, std::vector{"Save file not found in " + temp.path().string() + "/qx.plm"});
}

TEST_F(SaveAndLoad, TheSavedLabelCountsFromTheFirstOfTwoSaves) {
  Enter();
  Object& label = *game().hud.textSalvare.object();
  // The label shows for 1.9 seconds. With saves at 0 and 1.5 it must be gone at 2.0; counting from
  // the second save would keep it until 3.4.
  label.Add<textSalvare>(1.9f);
  // The second round shows that the count starts afresh once the label has been hidden.
  for (int showing = 0; showing < 2; ++showing) {
    game().SavePlayer();
    game().FinishSaving();
    Run(1.5f);
    EXPECT_TRUE(label.active());
    game().SavePlayer();
    game().FinishSaving();
    Run(0.5f);
    EXPECT_FALSE(label.active());
  }
}

}  // namespace
}  // namespace dustwell
