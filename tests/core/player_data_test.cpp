/*
 * Pins down the saved record from both sides: the bytes that Encode writes, and what Decode
 * accepts and ApplyTo puts back into a colony. Tests either encode a whole ColonyState or build a
 * record by hand with RecordWriter, which allows members to be missing, unknown or of the wrong
 * kind. SavedFields gives names, order and access to the members, so the general tests cover a
 * newly listed field without being changed.
 */
#include "core/player_data.h"

#include <gtest/gtest.h>

#include "core/colony_fields.h"
#include "platform/storage/record_stream.h"

namespace dustwell {
namespace {

using namespace std::string_literals;

// Kept apart from the other sizes because it shifts the total length and the offset of the class
// record by the same amount.
constexpr std::size_t kLibraryRecordSize = 5 + 1 + 8;

// A record that does not decode makes value() throw, which fails the calling test. The colony
// starts from defaults, so anything else in it came from the bytes or from ApplyTo.
ColonyState Loaded(std::string_view bytes) {
  ColonyState colony;
  PlayerData::Decode(bytes).value().ApplyTo(colony);
  return colony;
}

/// A record with nothing but the positions, last to first.
RecordWriter PositionsOnly(std::string_view without = {}) {
  RecordWriter writer("PlayerData");
  // Positions are the members Decode insists on, so this is the smallest record it accepts.
  // Writing them backwards also shows that order does not matter. The empty default leaves none
  // out, as it equals no field name.
  for (const ColonyField& field : std::vector(SavedFields().rbegin(), SavedFields().rend())) {
    if (field.name.starts_with("Locatie") && field.name != without)
      writer.AddFloats(field.name, std::array{1.0f, 2.0f});
  }
  return writer;
}

TEST(PlayerData, KeepsTheLayoutOfTheFile) {
  ColonyState colony;
  colony.LocatieCladire[1] = {1, -2};
  const std::string bytes = PlayerData(colony).Encode();
  EXPECT_EQ(bytes.size(), 13'712 + kLibraryRecordSize);
  // The s suffix is needed in these patterns: they contain zero bytes, and a plain literal would
  // end at the first of them.
  EXPECT_EQ(bytes.find("\x05\x01\0\0\0\x0APlayerData\x12\x02\0\0\x0BversiuneJoc"s), 17 + kLibraryRecordSize);
  // The last eight bytes are the position set above, 1 and -2 as little-endian floats.
  EXPECT_NE(bytes.find("\x0F\x03\0\0\0\x02\0\0\0\x0B\0\0\x80\x3F\0\0\0\xC0"s), std::string::npos);

  // Set only after the size check, because the text changes the length of the record.
  colony.destinatieMisiune = "Lake";
  EXPECT_NE(PlayerData(colony).Encode().find("\x06\x41\0\0\0\x04Lake"s), std::string::npos);

  const std::pair<int, const char*> kLandmarks[] = {{3, "limba"},
                                                    {25, "nrCaini"},
                                                    {26, "LocatieCladire1"},
                                                    {375, "viataCladire50"},
                                                    {376, "cladireNeterminata1"},
                                                    {396, "marketConstruit"},
                                                    {405, "numarAngajatiNecesariRfier1"},
                                                    {428, "RLemn4"},
                                                    {451, "cercetareHambar"},
                                                    {467, "destinatieMisiune"},
                                                    {488, "misiune1Aflata"},
                                                    {519, "mesaj20vazut"},
                                                    {530, "cadou"}};
  // The landmarks count from 1, the list from 0. A field inserted or removed anywhere before one
  // of them shifts it and fails here.
  for (const auto& [number, name] : kLandmarks) EXPECT_EQ(SavedFields()[number - 1].name, name);
}

TEST(PlayerData, EverySavedFieldComesBackAsItself) {
  // Visited with a pointer to the member, so the overload is picked by the kind of field.
  struct Fill {
    float number;
    void operator()(float* value) const { *value = number; }
    void operator()(bool* value) const { *value = true; }
    void operator()(std::string* value) const { *value = "Ghost City"; }
    void operator()(Vec2* value) const { *value = {number, -number}; }
  };
  ColonyState colony;
  float number = 0;
  // Numbers and positions get a different value per field, so two that are swapped show up as
  // lost. Flags and texts all get the same value and only reveal a member that is not restored.
  for (const ColonyField& field : SavedFields()) std::visit(Fill{number++}, field.in(colony));

  const std::string bytes = PlayerData(colony).Encode();
  ColonyState loaded = Loaded(bytes);
  std::vector<std::string> lost;
  for (const ColonyField& field : SavedFields()) {
    // Both colonies are asked for the same field, so the pointer kinds agree and std::get cannot
    // throw.
    const auto same = [&](auto* value) { return *value == *std::get<decltype(value)>(field.in(loaded)); };
    if (!std::visit(same, field.in(colony))) lost.push_back(field.name);
  }
  // These counts are written as 0 whatever the colony holds, as checked below for two of them, so
  // they are taken out of the comparison.
  std::erase_if(lost, [](const std::string& name) {
    return name.starts_with("NumarAngajatiLocatari") || name.starts_with("numarAngajatiExistenti");
  });
  // limba goes into the file as a null. The others are not restored on loading, although
  // lemnOprit, checked at the end, is in the file with its value.
  EXPECT_EQ(lost, (std::vector<std::string>{"limba", "lemnOprit", "cheresteaOprit", "fierOprit", "unelteOprit",
                                            "nisipOprit", "armeOprit", "mancareOprit", "fericireOprit"}));

  const Record record = ReadRecord(bytes, "PlayerData").value();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(record.at("limba")));
  EXPECT_EQ(std::get<float>(record.at("NumarAngajatiLocatari9")), 0);
  EXPECT_EQ(std::get<float>(record.at("numarAngajatiExistentiRLemn2")), 0);
  EXPECT_EQ(std::get<float>(record.at("lemnOprit")), colony.lemnOprit);
}

TEST(PlayerData, MembersAreReadByNameWhateverIsMissingExtraOrReordered) {
  RecordWriter writer = PositionsOnly();
  writer.AddFlag("cadou", true);
  // Names are case-sensitive: this is not Rapa, so Rapa counts as missing and the 7 set below
  // becomes 0 instead of being kept.
  writer.AddFloat("rapa", 1);
  writer.AddFloats("unheardOf", std::array{1.0f, 2.0f, 3.0f});
  writer.AddFloat("Rlemn", 42);
  writer.AddText("destinatieMisiune", std::nullopt);

  ColonyState colony;
  colony.Rapa = 7;
  colony.destinatieMisiune = "Lake";
  PlayerData::Decode(writer.Bytes()).value().ApplyTo(colony);
  EXPECT_TRUE(colony.cadou);
  EXPECT_EQ(colony.Rlemn, 42);
  EXPECT_EQ(colony.Rapa, 0);
  EXPECT_EQ(colony.destinatieMisiune, "");
  EXPECT_EQ(colony.LocatieCladireMarket, (Vec2{1, 2}));
}

TEST(PlayerData, AMissingOrShortPositionOrAMemberOfTheWrongKindIsNoRecord) {
  RecordWriter positionless = PositionsOnly("LocatieCladire7");
  EXPECT_FALSE(PlayerData::Decode(positionless.Bytes()));
  // Now the member exists but holds one number instead of two, which is refused just like its
  // absence.
  positionless.AddFloats("LocatieCladire7", std::array{1.0f});
  EXPECT_FALSE(PlayerData::Decode(positionless.Bytes()));

  RecordWriter mistyped = PositionsOnly();
  mistyped.AddText("Rapa", "plenty");
  EXPECT_FALSE(PlayerData::Decode(mistyped.Bytes()));
}

TEST(PlayerData, EveryTruncationIsRejected) {
  const std::string bytes = PlayerData(ColonyState{}).Encode();
  // Tries every proper prefix, from no bytes at all to one byte short of the whole.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    ASSERT_FALSE(PlayerData::Decode(std::string_view(bytes).substr(0, size))) << size;
  }
}

TEST(PlayerData, ATextLongerThanAnyTheGameWritesIsDamage) {
  // The limit itself is still playable, and one character more is not. Decode accepts all three
  // lengths, so a caller has to ask UnplayableMember as well.
  for (const std::size_t length : {kLongestSavedText, kLongestSavedText + 1, std::size_t{1} << 20}) {
    ColonyState colony;
    colony.destinatieMisiune = std::string(length, 'x');
    const std::optional<PlayerData> data = PlayerData::Decode(PlayerData(colony).Encode());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->UnplayableMember(),
              length > kLongestSavedText ? std::optional<std::string_view>("destinatieMisiune") : std::nullopt);
  }
}

TEST(PlayerData, HoldsTheGoodsOfAPendingOrder) {
  ColonyState colony;
  colony.Rcherestea = 5;
  colony.tipResursaCumparata = 5;
  colony.cantitateResursaCumparata = 12.5f;
  // The record already includes the goods on order: 5 + 12.5 = 17.5.
  EXPECT_EQ(Loaded(PlayerData(colony).Encode()).Rcherestea, 17.5f);

  colony.tipResursaCumparata = 0;
  EXPECT_EQ(Loaded(PlayerData(colony).Encode()).Rarme, 0) << "weapons have no market code";
}

TEST(PlayerData, AnAnsweredEventIsNoLongerPendingUnlessItIsTheLast) {
  // Sends one event through encoding and decoding and reports whether it is still open. An
  // answered event 6 comes back closed, while 15 stays open even when answered.
  const auto stillPending = [](float event, bool answered) {
    ColonyState colony;
    colony.suntEvenimenteMisiune = true;
    colony.nrEveniment = event;
    colony.eventAnswered = answered;
    return Loaded(PlayerData(colony).Encode()).suntEvenimenteMisiune;
  };
  EXPECT_TRUE(stillPending(6, false));
  EXPECT_FALSE(stillPending(6, true));
  EXPECT_TRUE(stillPending(15, true));
}

}  // namespace
}  // namespace dustwell
