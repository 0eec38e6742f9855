/*
 * Plays out fights between colonists, dogs, towers and enemies, and checks health, tags and the
 * colony's counters. A test usually empties the colony first, fixes random rolls with Rig, places
 * the fighters, and then either steps the game or calls Tick by hand to control the order of
 * events. Dead fighters take the corpse tag, so counting a living tag counts survivors.
 */
#include "agents/enemy.h"
#include "agents/legacy_raider.h"
#include "agents_fixture.h"
#include "core/save_system.h"
#include "playtest/full_colony.h"
#include "scenes/agents/figure.h"
#include "scenes/colony/layers.h"

namespace dustwell {
namespace {

// Outcomes for the rigged 1 to 11 roll of a clash: with the first the blows land, with the second
// the fighters pass each other unhurt.
constexpr int kWounds = 5;
constexpr int kMisses = 6;

class CombatTest : public AgentsTest {
 protected:
  Enemy& Send(const Template& kind, Vec2 where) { return *game.scene().Instantiate(kind, where).Get<Enemy>(); }
  Enemy& Raider(Vec2 where) { return Send(templates().raider, where); }

  /// A colonist whose next tick is an attack step.
  om& Defender() {
    om& colonist = Colonist();
    state().suntAtacati = true;
    // Uses up the ticks that come before an attack step. The flag has to be set first, as the
    // colonist must already know of the attack.
    for (int waited = 0; waited < 5; ++waited) colonist.Tick();
    return colonist;
  }

  /// How far an object goes in one step.
  float Stride(const Object& object) {
    const Vec2 from = object.position;
    game.Steps(1);
    return Distance(from, object.position);
  }
};

// Half a unit in stock is enough to arm one colonist: the stock goes from 0.5 to -0.5, and no
// second weapon follows.
TEST_F(CombatTest, ColonistsThrowWhatIsInStockAtEnemiesInReachAndSoundTheAllClear) {
  EmptyColony([](ColonyState& colony) { colony.Rarme = 0.5f; });
  Object& raider = Raider({4, 0}).object();
  om& colonist = Defender();
  EXPECT_EQ(state().Rarme, 0.5f);

  colonist.object().position = {};
  raider.position = {4, 0};
  colonist.Tick();
  EXPECT_EQ(colonist.directieMers(), raider.position);
  EXPECT_EQ(state().Rarme, -0.5f);
  EXPECT_EQ(Count("tag:Proiectil"), 0);

  // About 5.5 away in a straight line, and still in reach. Two ticks bring only one projectile,
  // since the colonist was armed once.
  raider.position = {3.9f, 3.9f};
  colonist.Tick();
  colonist.Tick();
  EXPECT_EQ(Count("tag:Proiectil"), 1);
  game.Wait(2);
  EXPECT_EQ(raider.tag(), tags::kCorpse);
  // The death of the last enemy doesn't clear the flag by itself; the colonist's next tick does.
  EXPECT_TRUE(state().suntAtacati);
  colonist.Tick();
  EXPECT_FALSE(state().suntAtacati);
}

// It takes a living colonist to end an attack, so in an empty colony the flag is still set after
// 100 seconds.
TEST_F(CombatTest, AnAttackThatLeavesNobodyAliveIsEndedByTheNextNewcomer) {
  EmptyColony();
  state().suntAtacati = true;
  game.Wait(100);
  ASSERT_TRUE(state().suntAtacati);
  Colonist();
  EXPECT_TRUE(game.WaitUntil([&] { return !state().suntAtacati; }, 90));
}

TEST_F(CombatTest, OnlyVeteransFightOnceTheBudgetIsSpent) {
  EmptyColony();
  const Object& raider = Raider({12, 0}).object();
  om& veteran = Defender();
  om& recruit = Defender();
  // One step short of the limit: the veteran's tick takes the budget to -5, and the recruit's
  // tick, which must come after it, finds it spent.
  state().nrOameniMergLaAtac = -4;
  veteran.Tick();
  game.Steps(1);
  veteran.Tick();
  recruit.Tick();
  EXPECT_EQ(state().nrOameniMergLaAtac, -5);
  EXPECT_EQ(veteran.directieMers(), raider.position);
  EXPECT_NE(recruit.directieMers(), raider.position);
}

TEST_F(CombatTest, AColonistDiesOfItsWoundsOnceAndItsBodyLiesForAWhile) {
  EmptyColony();
  Rig(1, 11, kWounds);
  // Fixes the damage of a blow at 33, so three raiders leave 100 - 99 = 1 and the next two are
  // sure to kill.
  Rig(30, 49, 33);
  om& colonist = Colonist();
  // A Ref can still be tested once its object is gone, which the last check needs.
  const Ref<Object> body = &colonist.object();
  for (int i = 0; i < 3; ++i) Raider(body->position);
  game.Steps(1);
  EXPECT_EQ(colonist.viata(), 1);
  EXPECT_FALSE(colonist.mort());

  for (int i = 0; i < 2; ++i) Raider(body->position);
  game.Steps(1);
  EXPECT_EQ(body->tag(), tags::kCorpse);
  // Two blows land in the fatal step, yet there must be one pool of blood and one death in the
  // count.
  EXPECT_EQ(Count("name:sange(Clone)"), 1);
  EXPECT_EQ(state().nrOameni, 0);
  EXPECT_EQ(state().nrOameniMorti, 1);
  EXPECT_EQ(state().nrOameniMergLaAtac, 1);
  game.Wait(299);
  EXPECT_TRUE(body);
  game.Wait(2);
  EXPECT_FALSE(body);
}

TEST_F(CombatTest, FightersWhoPassedEachOtherClashAgainAfterAMinute) {
  EmptyColony();
  Rig(1, 11, kMisses);
  const om& colonist = Defender();
  const Enemy& raider = Raider(colonist.object().position);
  game.Steps(1);
  // The miss is already settled, so this roll matters only when the two clash again. One second
  // before the stalemate runs out the raider is unhurt; a second after it both have lost health.
  Rig(1, 11, kWounds);
  game.Wait(Enemy::kStalemateSeconds - 1);
  EXPECT_EQ(raider.viata(), 100);
  game.Wait(2);
  EXPECT_LT(raider.viata(), 100);
  EXPECT_LT(colonist.viata(), 100);
}

TEST_F(CombatTest, BlowsAreDrawnOnlyWhileTheAttackLasts) {
  EmptyColony();
  Rig(1, 11, kMisses);
  om& colonist = Defender();
  Enemy& raider = Raider(colonist.object().position);
  game.Steps(1);
  ASSERT_TRUE(colonist.aAtinsInamic());
  const SpriteRenderer& picture = *colonist.object().Get<SpriteRenderer>();
  ColonistFigure& figure = *colonist.object().Get<ColonistFigure>();
  // Gives the largest tilt to either side over 120 frames, drawing the figure after each step
  // because the tilt is set for the picture.
  const auto widestLean = [&] {  // Over two seconds.
    float widest = 0;
    for (int frame = 0; frame < 120; ++frame) {
      game.Steps(1);
      figure.Render();
      widest = std::max(widest, std::abs(picture.tilt));
    }
    return widest;
  };
  EXPECT_GT(widestLean(), 10);

  // Sounded by another colonist: this one's flag stays set, as the rules keep it, but it only walks.
  raider.object().Destroy();
  state().suntAtacati = false;
  // The result is dropped: this run gives the lean of the last blows two seconds to fade before
  // the next one is measured.
  widestLean();
  EXPECT_TRUE(colonist.aAtinsInamic());
  EXPECT_LT(widestLean(), 5);
}

class SmallAttackTest : public CombatTest, public testing::WithParamInterface<int> {};

// Each parameter covers eight seeds in a row, so 0, 8 and 16 together cover 0 to 23. The seed also
// sets the sizes: seed 7 brings 3 + 2 = 5 colonists and calls Besiege with 1 + 3 = 4.
TEST_P(SmallAttackTest, AttacksOnAnUnarmedColonyComeToAnEnd) {
  for (int seed = GetParam(); seed < GetParam() + 8; ++seed) {
    SCOPED_TRACE(seed);
    EmptyColony([](ColonyState& colony) { colony.Rarme = 0; });
    game.engine().random = Random(seed);
    manager().AddColonists(3 + seed % 5, {});
    Besiege(game, 1 + seed % 4);
    // Either outcome counts as an end. If all the colonists die, the flag stays set, as nobody is
    // left to clear it.
    EXPECT_TRUE(game.WaitUntil([&] { return !state().suntAtacati || Count("tag:Om") == 0; }, 3 * kDaySeconds));
    // Without its save, the restarted game can't carry this seed's colony into the next round.
    std::filesystem::remove(folder.path() / SaveSystem::kFileName);
    game.Restart();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SmallAttackTest, testing::Values(0, 8, 16));

TEST_F(CombatTest, EnemiesMakeForTheCentreAndThenPreferATowerToAColonist) {
  EmptyColony([](ColonyState& colony) { PutBuilding(colony, 1, BuildingType::DefenseTower, {10, 15}); });
  Colonist({8, -1});
  const Object& raider = Raider({10, 0}).object();
  const Object& monster = Send(templates().monster, {-10, 0}).object();
  game.Wait(6);
  // Six seconds of 60 steps at 0.004 take the raider from 10 to 8.56, straight along the x axis
  // towards the centre.
  EXPECT_NEAR(raider.position.x, 10 - 6 * 60 * 0.004f, 0.01);
  EXPECT_NEAR(Stride(monster), 0.006f, 1e-5);
  game.Wait(10);
  // The tower stands far up the y axis and the colonist just below it, so a climbing raider has
  // chosen the tower, though the colonist is nearer.
  EXPECT_GT(raider.position.y, 1.5f);
  manager().VitezaX5();
  // Speed applies to each step: 0.004 times 5 is 0.02.
  EXPECT_NEAR(Stride(raider), 0.02f, 1e-5);
}

TEST_F(CombatTest, ADogFallsToOneBlowAndTheEnemyItMauledBleedsOut) {
  EmptyColony([](ColonyState& colony) { colony.nrCaini = 1; });
  Object& dog = game.FindObject("tag:Caine");
  state().suntAtacati = true;
  // The raider's blows miss while the dog's bites land for 45 each. The raider goes from 100 to
  // 55, and to 10 once the stalemate has passed and they clash again.
  Rig(1, 11, kMisses);
  Rig(1, 6, kWounds);
  Rig(40, 59, 45);
  const Enemy& raider = Raider(dog.position + Vec2{3, 0});
  ASSERT_TRUE(game.WaitUntil([&] { return raider.viata() == 55; }, 20));
  ASSERT_TRUE(game.WaitUntil([&] { return raider.viata() == 10; }, 2 * Enemy::kStalemateSeconds));
  // At 10 the raider is still standing but bleeding: it lives at 14.9 seconds and is dead at 15.1.
  game.Wait(14.9f);
  EXPECT_FALSE(raider.mort());
  game.Wait(0.2f);
  EXPECT_TRUE(raider.mort());

  // Now the raider's blow lands, for 49, and that one blow has to kill the dog.
  Rig(1, 11, kWounds);
  Rig(30, 49, 49);
  Raider(dog.position);
  game.Steps(1);
  EXPECT_EQ(dog.tag(), tags::kCorpse);
  EXPECT_EQ(state().nrCaini, 0);
}

TEST_F(CombatTest, ATowerFiresOncePerReloadAndAShellKillsAllInItsPath) {
  EmptyColony();
  PutBuilding(state(), 1, BuildingType::DefenseTower, {0, -1});
  const Object& tower = manager().CreateBuilding(BuildingType::DefenseTower, 1, {0, -1});
  Raider({4, 0});
  // Just behind the raider on the line of fire, so that one shell passes through both.
  Send(templates().monster, {4.05f, 0});
  // The first shot falls between 1.9 and 2.1 seconds.
  game.Wait(1.9f);
  EXPECT_EQ(Count("tag:Proiectil"), 0);
  game.Wait(0.2f);
  EXPECT_EQ(Count("tag:Proiectil"), 1);
  game.Wait(1);
  EXPECT_EQ(Count("tag:Inamic"), 0);
  EXPECT_EQ(Count("tag:Proiectil"), 0);

  Raider({-4, 0});
  Raider({20, 0});
  // After 8 seconds the tower is still reloading and both raiders live; 14 seconds later the near
  // one has been shot.
  game.Wait(8);
  EXPECT_EQ(Count("tag:Inamic"), 2);
  game.Wait(14);
  EXPECT_EQ(Count("tag:Inamic"), 1) << "the far one is out of range";

  const SpriteRenderer& circle = *tower.FindChild(tags::kRangeCircle)->Get<SpriteRenderer>();
  EXPECT_EQ(circle.color.a, 0);
  // The range circle is always there and only its alpha changes: 0.2 while the tower's menu is
  // open, 0 otherwise.
  game.Tap(game.FindObject("tag:DefenseTower"));
  EXPECT_EQ(circle.color.a, 0.2f);
  game.Press("InchideMeniuCladire");
  EXPECT_EQ(circle.color.a, 0);
}

TEST_F(CombatTest, AProjectileWithNothingToAimAtVanishesWithoutExploding) {
  EmptyColony();
  game.scene().Instantiate(templates().glont, {});
  game.Steps(1);
  EXPECT_EQ(Count("tag:Proiectil"), 0);
  // The dust cloud is what an explosion would leave behind.
  EXPECT_EQ(Count("name:prafProiectil(Clone)"), 0);
}

TEST_F(CombatTest, TheLegacyRaiderChasesAtOnceAndLeavesNoCorpse) {
  static constexpr std::string_view kLooks[] = {"people/raider_1"};
  EmptyColony();
  Collider& colonist = *Colonist({10, 10}).object().Get<Collider>();
  Object& raider = game.scene().Create("Legacy", {5, 10});
  auto& legacy = raider.Add<Inamic_vechi>(
      Fighter::Def{manager(), templates(), raider.Add<Collider>(ColliderDef{.layer = layers::kEnemy})},
      Wardrobe{raider.Add<SpriteRenderer>(""), kLooks});
  // The first step is at walking pace; from the second, the chase is on and the stride grows to
  // 0.007.
  EXPECT_NEAR(Stride(raider), 0.004f, 1e-5);
  EXPECT_NEAR(Stride(raider), 0.007f, 1e-5);
  EXPECT_GT(raider.position.x, 5);

  Rig(1, 11, 1);
  // Collisions are called by hand, each costing one point of health: 99 leave the raider alive and
  // the hundredth removes it.
  for (int scratch = 1; scratch < 100; ++scratch) legacy.OnCollisionEnter(colonist);
  EXPECT_FALSE(raider.doomed());
  legacy.OnCollisionEnter(colonist);
  EXPECT_TRUE(raider.doomed());
}

TEST_F(CombatTest, TheFullColonyBeatsOffAnAttackAndGoesBackToWork) {
  StartFullColony(game);
  ASSERT_EQ(Count("tag:Om"), kFullColonists);
  // Keeps random attacks away, so that the flag can only stand for the siege started here.
  state().atacuriRandomLuna = 0;
  Besiege(game);
  ASSERT_TRUE(game.WaitUntil([&] { return !state().suntAtacati; }, kDaySeconds));
  // The counters must match the people and dogs still alive, whatever the losses were.
  EXPECT_EQ(Count("tag:Om"), state().nrOameni);
  EXPECT_EQ(Count("tag:Caine"), state().nrCaini);
  // A full set of deposits shows that the survivors went back to work after the attack.
  EXPECT_TRUE(game.WaitUntil([&] { return state().deposits[kDepositCount].present == 3; }, kDaySeconds));
}

}  // namespace
}  // namespace dustwell
