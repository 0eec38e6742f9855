/*
 * Checks the tables and small functions that colony data rests on, without running a game:
 * building names, prices, slots and sites, message texts and the names of saved fields. States are
 * built by hand, and a starting colony is read from a file in a temporary folder. Several tests
 * sit on a limit, such as slot 50, the tenth site or the price of a tower.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/building_slots.h"
#include "core/colony_fields.h"
#include "core/messages.h"
#include "platform/storage/settings.h"
#include "playtest/temp_folder.h"

namespace dustwell {
namespace {

TEST(InstanceNames, EveryNumberedNameParsesBackAndNothingElseDoes) {
  for (const BuildingInfo& info : BuildingTypes()) {
    for (int slot = 1; slot <= kBuildingSlots; ++slot) {
      // A type without numbers must not parse back, whatever the slot.
      const auto expected = info.numbered ? std::optional(BuildingInstance{info.type, slot}) : std::nullopt;
      EXPECT_EQ(ParseInstanceName(InstanceName(info.type, slot)), expected) << info.slug << slot;
    }
  }
  // Near misses: no number, zero, a leading zero, a slot past 50, signs, a trailing space, the
  // scene's suffix, the wrong case, a number too big for an int, and a number on a type that has
  // none.
  for (const char* name : {"", "Cantina", "Cantina0", "Cantina07", "Cantina51", "Cantina+7", "Cantina-7", "Cantina7 ",
                           "Cantina7(Clone)", "cantina7", "Cantina99999999999", "Cimitir1"}) {
    EXPECT_EQ(ParseInstanceName(name), std::nullopt) << name;
  }
}

TEST(Costs, AFractionShortBuysAHouseButTheExactPriceBuysNoTower) {
  const auto affords = [](const ColonyState& state, BuildingType type) {
    return CanAfford(state, InfoOf(type).cost, InfoOf(type).threshold);
  };
  ColonyState state;
  // 14 wood is too little, but 14.5 will do for a price of 15, so paying leaves -0.5. Stocks can
  // therefore go slightly below zero.
  Receive(state, {{Resource::Wood, 14}, {Resource::Metal, 20}});
  EXPECT_FALSE(affords(state, BuildingType::House1));
  state.Rlemn = 14.5f;
  EXPECT_TRUE(affords(state, BuildingType::House1));
  Pay(state, InfoOf(BuildingType::House1).cost);
  EXPECT_EQ(state.Rlemn, -0.5f);
  EXPECT_EQ(state.Rfier, 0);

  state.Rnisip = state.Runelte = state.Rarme = 100;
  state.Rcherestea = 30;
  EXPECT_FALSE(affords(state, BuildingType::DefenseTower));
  // The tower works the other way round: exactly 30 planks are refused, and anything over 30 is
  // enough.
  state.Rcherestea = 30.1f;
  EXPECT_TRUE(affords(state, BuildingType::DefenseTower));
}

TEST(BuildingSlots, AFreedSlotVoidsItsClaimsAndWaitsForItsUpgradeOrder) {
  ColonyState state;
  std::ranges::fill(state.NumeCladire, CodeOf(BuildingType::House1));
  EXPECT_EQ(FirstFreeBuildingSlot(state), std::nullopt);

  state.NumarAngajatiLocatari[7] = state.NumarAngajatiNecesari[7] = 1;
  // The generation changes when a slot is freed, so that a claim made on the old building can be
  // told from one on the next building in that slot.
  const int claimed = state.slotGeneration[7];
  FreeBuildingSlot(state, 7);
  FreeBuildingSlot(state, 50);
  EXPECT_EQ(state.NumarAngajatiLocatari[7] + state.NumarAngajatiNecesari[7], 0);
  EXPECT_NE(state.slotGeneration[7], claimed);
  // The lowest free slot is offered first, 7 before 50.
  EXPECT_EQ(FirstFreeBuildingSlot(state), 7);

  state.UpgradeCladire[7] = kUpgradeOrder;
  // Slot 7 is empty but still has an upgrade order, so it is passed over.
  EXPECT_EQ(FirstFreeBuildingSlot(state), 50);
}

TEST(BuildingSlots, TenSitesCanBeRecorded) {
  ColonyState state;
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_EQ(RecordUnfinishedBuilding(state, BuildingType::Canteen, {1, 2}), slot);
  EXPECT_EQ(RecordUnfinishedBuilding(state, BuildingType::Market, {3, 4}), std::nullopt);
  // The refused market must not overwrite the last site, which keeps the canteen's code, 31.
  EXPECT_EQ(state.cladireNeterminata[10], 31);
  EXPECT_EQ(state.LocatiecladireNeterminata[10], (Vec2{1, 2}));
}

TEST(Messages, EveryPieceOfNewsIsFoundByItsEnglishText) {
  const float end = CodeOf(Message::EndOfNews);
  // EndOfNews is one past the last piece of news, so the codes before it need a text and it has
  // none itself.
  for (float code = 1; code < end; ++code) EXPECT_FALSE(TextsOfCode(code).empty()) << code;
  EXPECT_TRUE(TextsOfCode(end).empty());
  // Comparing addresses and not contents means that two entries with the same English text would
  // fail here.
  for (const MessageText& text : MessageTexts()) EXPECT_EQ(FindMessageText(text.english), &text) << text.key;
  EXPECT_EQ(FindMessageText(" "), nullptr);
}

TEST(ColonyFields, AreFoundByTheirNamesInTheFile) {
  ColonyState state;
  // Deposits share one array but have names by kind in the file: Rfier1 is deposit 1, while the
  // fourth wood deposit is number 8, as RLemn1 is number 5.
  const std::pair<const char*, FieldPointer> kFields[] = {
      {"Rfier", &state.Rfier},
      {"Rfier1", &state.deposits[1].amount},
      {"numarAngajatiNecesariRLemn4", &state.deposits[8].hired},
      {"NumeCladire7", &state.NumeCladire[7]},
      {"LocatieCladire50.y", &state.LocatieCladire[50].y},
      {"misiune12Aflata", &state.misiuneAflata[12]},
      {"mesaj3vazut", &state.mesajVazut[3]},
      {"destinatieMisiune", &state.destinatieMisiune},
      {"textMesaj3", &state.textMesaj[3]},
      {"eFurtuna", &state.eFurtuna},
  };
  for (const auto& [name, pointer] : kFields) EXPECT_EQ(FindField(state, name), pointer) << name;
  // Not names of fields: the wrong case, a coordinate of a plain number, a place without its
  // coordinate or with one it lacks, and a slot past the end.
  for (const char* name : {"", "rapa", "Rapa.x", "LocatieCladire7", "LocatieCladire7.z", "NumeCladire51"}) {
    EXPECT_EQ(FindField(state, name), std::nullopt) << name;
  }
}

TEST(ColonyFields, AStartingColonyIsReadByFieldName) {
  const TempFolder temp;
  // Writes the fields common to all cases and adds the given lines. nrOameni is left out on
  // purpose, so that the empty case fails for want of it.
  const auto read = [&](std::string_view lines) {
    std::ofstream(temp.path() / "colony.toml")
        << "[start]\nversiuneJoc = 1\nversiuneJocNoua = 1\ninumaraZile = 1\ninumaraLuni = 1\ninumaraAni = 1\n"
           "spatiuDepozit = 300\nRfericire = 60\noreMunca = 8\n"
        << lines;
    // The stream above was a temporary, closed at the end of its statement, so the file is
    // complete by now.
    return ReadStartingColony(Settings(temp.path() / "colony.toml"), "start");
  };
  const ColonyState state = read("nrOameni = 6\nRLemn1 = 90\nmisiune1Aflata = true\nLocatieCladire2 = [3, 4]");
  EXPECT_EQ(state.nrOameni, 6);
  EXPECT_EQ(state.deposits[5].amount, 90);
  EXPECT_TRUE(state.misiuneAflata[1]);
  EXPECT_EQ(state.LocatieCladire[2], (Vec2{3, 4}));

  // In turn a missing field, one of the wrong type, and a name that no field has.
  for (const char* faulty : {"", "nrOameni = true", "nrOameni = 6\nRwater = 1"}) {
    EXPECT_THROW(read(faulty), std::runtime_error) << faulty;
  }
}

}  // namespace
}  // namespace dustwell
