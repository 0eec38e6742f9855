/*
 * Ties the names used by save files, scripts and designers' tables to the members of
 * `ColonyState`, and builds a starting colony from such a table. The `Add...` functions fill a
 * `FieldList`, which `SavedFields` builds once and keeps in save-file order. `FieldNamed` indexes
 * that list together with the unsaved fields, and both `FindField` and `ReadStartingColony` look
 * names up through it. An entry holds no address, only a function that finds the value in a given
 * colony, so the same static lists serve every `ColonyState`.
 */
#include "core/colony_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/player_data.h"
#include "platform/base/string_map.h"
#include "platform/storage/settings.h"

namespace dustwell {
namespace {

using enum Persistence;

/// Builds a list of fields in order.
struct FieldList {
  // The order of the `Add` calls is the order kept here, and `SavedFields` passes it on as the
  // order of the save file.
  std::vector<ColonyField> fields;

  // `T` must be float, bool, std::string or `Vec2`, the types that `ColonyField::Pointer` can
  // point to; a member of another type does not compile.
  template <typename T>
  void Add(std::string name, T ColonyState::*member, Persistence persistence = Saved) {
    fields.push_back({std::move(name), persistence, [member](ColonyState& state) { return &(state.*member); }});
  }

  /// Member `k` of a numbered family. The number takes the place of "{}" in the name, or else follows it.
  template <typename Family>
  void Add(std::string_view name, Family ColonyState::*family, int k, Persistence persistence = Saved) {
    // "NumeCladire" with 7 gives "NumeCladire7", while "misiune{}Completa" with 3 gives
    // "misiune3Completa". The pattern is an argument, not a constant, so fmt needs `fmt::runtime`
    // to accept it.
    std::string numbered =
        name.find("{}") == name.npos ? fmt::format("{}{}", name, k) : fmt::format(fmt::runtime(name), k);
    // `k` is also the index into the family, so callers must loop over the family's own range:
    // from 1 for building slots, but from 3 for `mesajVazut`.
    fields.push_back(
        {std::move(numbered), persistence, [family, k](ColonyState& state) { return &(state.*family)[k]; }});
  }

  // A deposit's value lies two steps into the colony, first the deposit and then its member, which
  // the other two `Add` forms cannot reach. `number` runs from 1 to `kDepositCount`.
  void AddDeposit(std::string name, int number, float Deposit::*member, Persistence persistence = Saved) {
    fields.push_back({std::move(name), persistence,
                      [number, member](ColonyState& state) { return &(state.deposits[number].*member); }});
  }
};

// A field under its own name.
#define FIELD(name) #name, &ColonyState::name

void AddClockAndStocks(FieldList& list) {
  // `FIELD` supplies both the name and the member pointer, so renaming a member of `ColonyState`
  // also renames it in the save file, in scripts and in designers' tables.
  list.Add(FIELD(versiuneJoc));
  list.Add(FIELD(vitezaJoc));
  list.Add(FIELD(limba), Blank);
  list.Add(FIELD(inumaraSecunde));
  list.Add(FIELD(inumaraZile));
  list.Add(FIELD(inumaraLuni));
  list.Add(FIELD(inumaraAni));
  list.Add(FIELD(nrOameni));
  list.Add(FIELD(nrOameniCuCasa));
  list.Add(FIELD(nuAuTotiCasa));
  list.Add(FIELD(nrOameniMorti));
  list.Add(FIELD(Rapa));
  list.Add(FIELD(Rlemn));
  list.Add(FIELD(Rcherestea));
  list.Add(FIELD(Rfier));
  list.Add(FIELD(RmancareBruta));
  list.Add(FIELD(Rmancare));
  list.Add(FIELD(Runelte));
  list.Add(FIELD(Rcurent));
  list.Add(FIELD(Rnisip));
  list.Add(FIELD(Rarme));
  list.Add(FIELD(spatiuDepozit));
  list.Add(FIELD(Rfericire));
  list.Add(FIELD(oreMunca));
  list.Add(FIELD(nrCaini));
}

void AddBuildings(FieldList& list) {
  // The file goes slot by slot: all seven values of slot 1, then those of slot 2, 350 entries in
  // all. One loop per family would give a different order.
  for (int k = 1; k <= kBuildingSlots; ++k) {
    list.Add(FIELD(LocatieCladire), k);
    list.Add(FIELD(NumeCladire), k);
    // Residents and workers present keep their place in the file but not their value; the beds or
    // hires in the next entry are saved.
    list.Add(FIELD(NumarAngajatiLocatari), k, Blank);
    list.Add(FIELD(NumarAngajatiNecesari), k);
    list.Add(FIELD(SistemRacireCladire), k);
    list.Add(FIELD(UpgradeCladire), k);
    list.Add(FIELD(viataCladire), k);
  }
  for (int k = 1; k <= kUnfinishedSlots; ++k) {
    list.Add(FIELD(cladireNeterminata), k, SameVersion);
    list.Add(FIELD(LocatiecladireNeterminata), k, SameVersion);
  }
  list.Add(FIELD(marketConstruit));
  list.Add(FIELD(nivelCladireApa));
  list.Add(FIELD(LocatieCladireMarket));
  list.Add(FIELD(NumeCladireMarket));
  list.Add(FIELD(viataCladireMarket));
  list.Add(FIELD(LocatieCladireLookoutPost));
  list.Add(FIELD(NumeCladireLookoutPost));
  list.Add(FIELD(suntExploratoriLookoutPost));
  list.Add(FIELD(numarDefenseTower));
}

void AddDeposits(FieldList& list) {
  int number = 0;
  // The position in this list is the deposit's index: "Rfier1" is 1, "RLemn1" is 5 and "RLemn4" is
  // 8. For "RLemn2" the loop adds "numarAngajatiNecesariRLemn2", "numarAngajatiExistentiRLemn2"
  // and "RLemn2", all for deposit 6.
  for (const std::string name : {"Rfier1", "Rfier2", "Rfier3", "Rfier4", "RLemn1", "RLemn2", "RLemn3", "RLemn4"}) {
    ++number;
    list.AddDeposit("numarAngajatiNecesari" + name, number, &Deposit::hired);
    list.AddDeposit("numarAngajatiExistenti" + name, number, &Deposit::present, Blank);
    list.AddDeposit(name, number, &Deposit::amount);
  }
}

void AddProgress(FieldList& list) {
  // `marketConstruit` is listed with the buildings but `existaMarket` here: the file's order
  // decides the place, not the subject.
  list.Add(FIELD(existaMarket));
  list.Add(FIELD(existaCimitir));
  list.Add(FIELD(existaLookoutPost));
  list.Add(FIELD(cercetareAdMancare));
  list.Add(FIELD(cercetareCimitir));
  list.Add(FIELD(cercetarePompaApa));
  list.Add(FIELD(cercetareAdLemne));
  list.Add(FIELD(cercetareAdFier));
  list.Add(FIELD(cercetareAdNisip));
  list.Add(FIELD(cercetareCantina));
  list.Add(FIELD(cercetareUnelte));
  list.Add(FIELD(cercetareCherestea));
  list.Add(FIELD(cercetareMarket));
  list.Add(FIELD(cercetareIluminat));
  list.Add(FIELD(cercetareCasa2));
  list.Add(FIELD(cercetareDepozit));
  list.Add(FIELD(cercetareExplorare));
  list.Add(FIELD(cercetareSistemRacire));
  list.Add(FIELD(cercetarePostMilitie));
  list.Add(FIELD(cercetareSera));
  list.Add(FIELD(cercetareWeaponsWokshop));
  list.Add(FIELD(cercetareCasa3));
  list.Add(FIELD(cercetareHambar));
  list.Add(FIELD(TutorialInceputJoc));
  list.Add(FIELD(prezentareOameniInTreacat));
  list.Add(FIELD(prezentareEnergieObtinutaDupaAtac));
  list.Add(FIELD(MtreiCase));
  list.Add(FIELD(MadunaLemne));
  list.Add(FIELD(Mcimitir));
  list.Add(FIELD(MoameniInTreacat));
  list.Add(FIELD(Matacuri));
  list.Add(FIELD(MhartaMare));
  list.Add(FIELD(MmutaCladirea));
  list.Add(FIELD(aDatRateUs));
  list.Add(FIELD(aDatSharePoza));
  list.Add(FIELD(aCumparatCuBani));
  list.Add(FIELD(aDatInvite));
}

void AddExpedition(FieldList& list) {
  list.Add(FIELD(nrZileResurseNecesareMisiune));
  list.Add(FIELD(destinatieMisiune));
  list.Add(FIELD(zileDeMisiune));
  list.Add(FIELD(zilePanaLaDestinatie));
  list.Add(FIELD(suntPlecatiInMisiune));
  list.Add(FIELD(seIntorcDinMisiune));
  list.Add(FIELD(suntEvenimenteMisiune));
  list.Add(FIELD(nrEveniment));
  list.Add(FIELD(auMuritInMisiune));
  list.Add(FIELD(fereastraEvenimentDeschisa));
  // All twelve "Completa" flags come before the first "Aflata" flag, unlike the building slots,
  // whose values alternate.
  for (int k = 1; k <= kDestinationCount; ++k) list.Add("misiune{}Completa", &ColonyState::misiuneCompleta, k);
  for (int k = 1; k <= kDestinationCount; ++k) list.Add("misiune{}Aflata", &ColonyState::misiuneAflata, k);
}

void AddOddsAndEnds(FieldList& list) {
  list.Add(FIELD(seraZilePlantate));
  list.Add(FIELD(seraEplantata));
  // Runs from "mesaj3vazut" to "mesaj20vazut", 18 flags.
  for (int k = kFirstStoryFlag; k <= kLastStoryFlag; ++k) list.Add("mesaj{}vazut", &ColonyState::mesajVazut, k);
  list.Add(FIELD(timpDrop));
  list.Add(FIELD(alaE));
  list.Add(FIELD(lemnOprit), WriteOnly);
  list.Add(FIELD(cheresteaOprit), WriteOnly);
  list.Add(FIELD(fierOprit), WriteOnly);
  list.Add(FIELD(unelteOprit), WriteOnly);
  list.Add(FIELD(nisipOprit), WriteOnly);
  list.Add(FIELD(armeOprit), WriteOnly);
  list.Add(FIELD(mancareOprit), WriteOnly);
  list.Add(FIELD(fericireOprit), WriteOnly);
  list.Add(FIELD(cadou));
}

/// The unsaved fields that designers set or scripts look at.
std::vector<ColonyField> ListUnsavedFields() {
  // Order has no effect here, since these entries are only looked up by name. A member in neither
  // list, such as `slotGeneration` or `aBagatUzura`, cannot be reached through `FindField` or set
  // from a designers' table.
  FieldList list;
  list.Add(FIELD(versiuneJocNoua), Unsaved);
  list.Add(FIELD(secundeFixe), Unsaved);
  list.Add(FIELD(eNoapte), Unsaved);
  list.Add(FIELD(noapteAlfa), Unsaved);
  list.Add(FIELD(timpDelay), Unsaved);
  list.Add(FIELD(temperaturi), Unsaved);
  list.Add(FIELD(cateLocuriDeMunca), Unsaved);
  list.Add(FIELD(punctIesitHarta), Unsaved);
  list.Add(FIELD(totalResurse), Unsaved);
  list.Add(FIELD(mesajeInJoc), Unsaved);
  list.Add(FIELD(suntMesaje), Unsaved);
  for (int k = 1; k <= kMessageSlots; ++k) list.Add(FIELD(textMesaj), k, Unsaved);
  list.Add(FIELD(esteDeschisMeniu), Unsaved);
  list.Add(FIELD(numeCladireMeniuDeschis), Unsaved);
  list.Add(FIELD(inConstructie), Unsaved);
  list.Add(FIELD(mergeConstruit), Unsaved);
  list.Add(FIELD(pozitieConstructie), Unsaved);
  list.Add(FIELD(numarConstructori), Unsaved);
  list.Add(FIELD(upgrade), Unsaved);
  list.Add(FIELD(cateUpgradeCasa2), Unsaved);
  list.Add(FIELD(tipResursaCumparata), Unsaved);
  list.Add(FIELD(cantitateResursaCumparata), Unsaved);
  list.Add(FIELD(numarCladireResurseDeschisa), Unsaved);
  list.Add(FIELD(suntAtacati), Unsaved);
  list.Add(FIELD(nrOameniMergLaAtac), Unsaved);
  list.Add(FIELD(eFurtuna), Unsaved);
  list.Add(FIELD(atacuriRandomLuna), Unsaved);
  list.Add(FIELD(atacuriRandomZi), Unsaved);
  list.Add(FIELD(atacuriRandomSecunda), Unsaved);
  list.Add(FIELD(ziuaCandAparOameniInTreacat), Unsaved);
  list.Add(FIELD(punctRandomOameniInTreacat), Unsaved);
  list.Add(FIELD(ziMesajCuRaspus101), Unsaved);
  list.Add(FIELD(resurseApaNecesareMisiune), Unsaved);
  list.Add(FIELD(resurseMancareNecesareMisiune), Unsaved);
  list.Add(FIELD(eventAnswered), Unsaved);
  list.Add(FIELD(aFostVazutaMisiunea), Unsaved);
  list.Add(FIELD(aCalculatZiuaDeMisiune), Unsaved);
  list.Add(FIELD(volumJoc), Unsaved);
  // A returned member is not moved by itself; without `std::move` the whole list would be copied.
  return std::move(list.fields);
}

#undef FIELD

// Null for an unknown name. Otherwise the pointer stays valid, because the map is static and is
// not changed once built.
const ColonyField* FieldNamed(std::string_view name) {
  static const StringMap<ColonyField> kByName = [] {
    StringMap<ColonyField> byName;
    for (const ColonyField& field : SavedFields()) byName.emplace(field.name, field);
    // The map holds its own copies, as this temporary list is gone after the loop.
    for (const ColonyField& field : ListUnsavedFields()) byName.emplace(field.name, field);
    return byName;
  }();
  const auto found = kByName.find(name);
  return found == kByName.end() ? nullptr : &found->second;
}

/// A position is reached one coordinate at a time, and anything else only as a whole.
std::optional<FieldPointer> PartOf(Vec2* position, std::string_view suffix) {
  if (suffix == ".x") return &position->x;
  if (suffix == ".y") return &position->y;
  return std::nullopt;
}

// Takes every type but `Vec2`, for which the overload above is the better match. A suffix on a
// plain value, as in "Rapa.x", finds nothing, just as a position without one does.
std::optional<FieldPointer> PartOf(auto* value, std::string_view suffix) {
  if (suffix.empty()) return value;
  return std::nullopt;
}

// The overloads let `std::visit` choose the reader by the member's type. A position is read whole
// here, not by coordinate as in `FindField`.
void ReadSetting(const Settings& settings, std::string_view key, float* value) { *value = settings.Number(key); }
void ReadSetting(const Settings& settings, std::string_view key, bool* value) { *value = settings.Flag(key); }
void ReadSetting(const Settings& settings, std::string_view key, std::string* value) { *value = settings.Text(key); }
void ReadSetting(const Settings& settings, std::string_view key, Vec2* value) { *value = settings.Point(key); }

}  // namespace

std::span<const ColonyField> SavedFields() {
  static const std::vector<ColonyField> kFields = [] {
    FieldList list;
    // These calls set the order of the sections in the save file, so swapping two of them moves
    // their members.
    AddClockAndStocks(list);
    AddBuildings(list);
    AddDeposits(list);
    AddProgress(list);
    AddExpedition(list);
    AddOddsAndEnds(list);
    return std::move(list.fields);
  }();
  return kFields;
}

std::optional<FieldPointer> FindField(ColonyState& state, std::string_view name) {
  // Without a dot, `find` gives `npos` and the stem is the whole name. "LocatieCladire7.x" splits
  // into "LocatieCladire7" and ".x", the dot staying with the suffix as `PartOf` expects.
  const std::string_view stem = name.substr(0, name.find('.'));
  const ColonyField* field = FieldNamed(stem);
  if (!field) return std::nullopt;
  // The result points into `state` itself, so writing through it changes the colony, and it must
  // not outlive that colony.
  return std::visit([suffix = name.substr(stem.size())](auto* value) { return PartOf(value, suffix); },
                    field->in(state));
}

namespace {

/// Whether the field counts whole things: people, dogs, builders, towers, days without a bed, orders, workers
/// hired.
bool IsCount(std::string_view name) {
  static constexpr std::string_view kCounts[] = {"nrOameni",          "nrOameniCuCasa",  "nuAuTotiCasa",
                                                 "nrOameniMorti",     "nrCaini",         "numarConstructori",
                                                 "numarDefenseTower", "cateUpgradeCasa2"};
  // Of the building slots and of the deposits.
  static constexpr std::string_view kNumberedCounts[] = {"NumarAngajatiNecesari", "numarAngajatiNecesari"};
  // The first list needs the exact name, the second only the beginning, so
  // "NumarAngajatiNecesari12" and "numarAngajatiNecesariRfier1" both count. The two stems differ
  // only in their first letter, and `starts_with` heeds case.
  return std::find(std::begin(kCounts), std::end(kCounts), name) != std::end(kCounts) ||
         std::any_of(std::begin(kNumberedCounts), std::end(kNumberedCounts),
                     [&](std::string_view stem) { return name.starts_with(stem); });
}

}  // namespace

ColonyState ReadStartingColony(const Settings& settings, std::string_view table) {
  std::vector<std::string> names = settings.Keys(table);
  // Asking for these whether or not they are there is what reports a missing one.
  names.insert(names.end(), {"versiuneJoc", "versiuneJocNoua", "inumaraZile", "inumaraLuni", "inumaraAni", "nrOameni",
                             "spatiuDepozit", "Rfericire", "oreMunca"});

  // A field that the table omits keeps its member initializer, which is 1 for `vitezaJoc`.
  ColonyState state;
  // A required name that the table also holds comes up twice; the second pass just reads the same
  // value again.
  for (const std::string& name : names) {
    const std::string key = fmt::format("{}.{}", table, name);
    const ColonyField* field = FieldNamed(name);
    // The lines below use `field` without another test, so they rely on `Reject` not returning.
    // The lookup takes the name whole, so a key with a coordinate suffix is rejected too.
    if (!field) settings.Reject(key, "is not a field of the colony");
    std::visit([&](auto* value) { ReadSetting(settings, key, value); }, field->in(state));
    if (!IsCount(name)) continue;
    // `std::get` throws if the field is not a float, so a name may be added to `IsCount` only for
    // a float member.
    const float count = *std::get<float*>(field->in(state));
    // 0 and 3 pass; -1 and 2.5 are rejected, and so is NaN, which is unequal even to itself.
    if (count < 0 || count != std::floor(count)) settings.Reject(key, "must be a whole number, 0 or more");
  }
  // Else every save of the colony would be refused as damaged.
  if (const std::optional<std::string_view> member = PlayerData(state).UnplayableMember()) {
    settings.Reject(fmt::format("{}.{}", table, *member), "is beyond what a save can hold");
  }
  return state;
}

}  // namespace dustwell
