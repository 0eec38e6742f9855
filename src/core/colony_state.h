#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "core/numbered.h"
#include "platform/base/math.h"

namespace dustwell {

inline constexpr int kBuildingSlots = 50;
inline constexpr int kUnfinishedSlots = 10;
inline constexpr int kDepositCount = 8;
inline constexpr int kTopGeneratorLevel = 5;
inline constexpr int kDestinationCount = 12;
inline constexpr int kMessageSlots = 3;
inline constexpr int kFirstStoryFlag = 3;
inline constexpr int kLastStoryFlag = 20;

// The calendar, in game seconds.
inline constexpr float kHourSeconds = 30;
inline constexpr float kNightfallSecond = 360;
inline constexpr float kDaySeconds = 720;
inline constexpr int kDaysPerMonth = 5;
inline constexpr int kMonthsPerYear = 12;
inline constexpr float kAirDropSeconds = 7200;

inline constexpr float kNormalSpeed = 1;
inline constexpr float kFastSpeed = 5;

/// More colonists or dogs than any colony reaches. A save that claims more is damaged.
inline constexpr float kMaxHeadCount = 10'000;

/// How many whole colonists or dogs a count stands for.
constexpr int HeadCount(float count) { return count > 0 ? static_cast<int>(std::min(count, kMaxHeadCount)) : 0; }

/// Sets a once-only flag, and says whether it was still clear.
constexpr bool FirstTime(bool& flag) { return !std::exchange(flag, true); }

/// One of the map's resource deposits. The save file calls the amounts `Rfier1`..`Rfier4` and `RLemn1`..`RLemn4`.
struct Deposit {
  float amount = 0;
  float hired = 0;    ///< Workers wanted, 0 to 3.
  float present = 0;  ///< Workers who have taken the job. Not saved.
};

/// Every number of a colony. All subsystems read and write it directly, as `GameManager::state`.
/// Counts and codes are floats because the save file holds them so; colony_fields.cpp says which fields are saved.
struct ColonyState {
  float versiuneJoc = 0;      ///< Version of the data held.
  float versiuneJocNoua = 0;  ///< Version of this build.

  // Clock.
  float inumaraSecunde = 0;  ///< Second of the day, 0 to 720.
  float secundeFixe = 0;     ///< That second, rounded.
  float inumaraZile = 0;     ///< Day of the month, from 1.
  float inumaraLuni = 0;     ///< Month, from 1.
  float inumaraAni = 0;      ///< Year.
  bool eNoapte = false;      ///< It is night.
  float noapteAlfa = 0;      ///< Opacity of the night overlay.
  float vitezaJoc = 1;       ///< Game speed, 1 or 5.
  float timpDelay = 0;       ///< Seconds to the next bookkeeping tick; below 0 brings it on the next frame.
  float timpDrop = 0;        ///< Seconds since the last air drop.
  float temperaturi = 0;     ///< Today's temperature, in degrees Celsius.

  // People.
  float nrOameni = 0;           ///< Colonists.
  float nrOameniCuCasa = 0;     ///< Housing capacity.
  float nuAuTotiCasa = 0;       ///< Days in a row on which somebody had no bed.
  float nrOameniMorti = 0;      ///< Unburied dead.
  float nrCaini = 0;            ///< Dogs.
  float oreMunca = 0;           ///< Working hours, 0 to 14.
  float cateLocuriDeMunca = 0;  ///< Jobs on offer, filled or not.
  float Rfericire = 0;          ///< Happiness; brought back into 0..100 each morning.
  Vec2 punctIesitHarta;         ///< Where food gatherers leave the map.

  // Stocks.
  float Rapa = 0;           ///< Water.
  float RmancareBruta = 0;  ///< Raw food.
  float Rmancare = 0;       ///< Meals.
  float Rlemn = 0;          ///< Wood.
  float Rcherestea = 0;     ///< Planks.
  float Rfier = 0;          ///< Metal.
  float Rnisip = 0;         ///< Sand.
  float Runelte = 0;        ///< Tools.
  float Rarme = 0;          ///< Weapons.
  float Rcurent = 0;        ///< Energy.
  float spatiuDepozit = 0;  ///< Storage capacity.
  float totalResurse = 0;   ///< What takes up storage: all stocks but weapons and energy, as of the last tick.

  // Message mailbox.
  float mesajeInJoc = 0;                           ///< The pending message code, 0 for none.
  bool suntMesaje = false;                         ///< Something has been posted.
  Numbered<std::string, kMessageSlots> textMesaj;  ///< The English text behind each bubble; "" is a free slot.

  // Menu lock.
  bool esteDeschisMeniu = false;        ///< A menu is open, so the map takes no taps.
  std::string numeCladireMeniuDeschis;  ///< Name of what opened it.

  // Placement and construction.
  bool inConstructie = false;   ///< A building is being placed.
  bool mergeConstruit = false;  ///< Its spot is free.
  Vec2 pozitieConstructie;      ///< Its spot.
  float numarConstructori = 0;  ///< How many more colonists may leave to build or demolish.
  float numarDefenseTower = 0;  ///< Defense towers and weapons workshops ever placed.
  bool upgrade = false;         ///< A house upgrade order waits.
  float cateUpgradeCasa2 = 0;   ///< House upgrades ordered and not yet completed.

  // Building slots.
  Numbered<Vec2, kBuildingSlots> LocatieCladire;          ///< Position.
  Numbered<float, kBuildingSlots> NumeCladire;            ///< Building type code; 0 is a free slot.
  Numbered<float, kBuildingSlots> NumarAngajatiLocatari;  ///< Residents, or workers present.
  Numbered<float, kBuildingSlots> NumarAngajatiNecesari;  ///< Free beds, or workers hired.
  Numbered<float, kBuildingSlots> SistemRacireCladire;    ///< Cooling: 0 none, 1 off, 2 on.
  Numbered<float, kBuildingSlots> UpgradeCladire;         ///< `kUpgradeOrder` while an upgrade waits here, else 0.
  Numbered<float, kBuildingSlots> viataCladire;           ///< Condition: 100 when new, with no lower bound.
  /// Rises each time the slot is freed. A job or bed claimed under an earlier number has nothing to give back.
  Numbered<int, kBuildingSlots> slotGeneration;

  // Construction sites.
  Numbered<float, kUnfinishedSlots> cladireNeterminata;        ///< Building type code; 0 is a free slot.
  Numbered<Vec2, kUnfinishedSlots> LocatiecladireNeterminata;  ///< Position.

  // Buildings that the colony has one of.
  bool existaMarket = false;            ///< There is a market.
  bool marketConstruit = false;         ///< The market's site has completed.
  Vec2 LocatieCladireMarket;            ///< Its position.
  float NumeCladireMarket = 0;          ///< Its building type code.
  float viataCladireMarket = 0;         ///< Its condition.
  float tipResursaCumparata = 0;        ///< Market code of the goods on order, 0 for none.
  float cantitateResursaCumparata = 0;  ///< The amount on order.
  bool existaLookoutPost = false;       ///< There is a lookout post.
  Vec2 LocatieCladireLookoutPost;       ///< Its position.
  float NumeCladireLookoutPost = 0;     ///< Its building type code.
  bool existaCimitir = false;           ///< There is a graveyard.
  float nivelCladireApa = 0;            ///< Level of the water generator, 0 (not built) to 5.
  bool seraEplantata = false;           ///< The greenhouse is planted.
  float seraZilePlantate = 0;           ///< Mornings since it was.

  // Deposits.
  Numbered<Deposit, kDepositCount> deposits;  ///< 1 to 4 hold metal, 5 to 8 wood.
  float numarCladireResurseDeschisa = 0;      ///< The deposit whose menu is open.

  // Research.
  bool cercetareAdMancare = false;       ///< Food gatherer outpost.
  bool cercetareCimitir = false;         ///< Graveyard.
  bool cercetarePompaApa = false;        ///< Water generator.
  bool cercetareAdLemne = false;         ///< Wood gatherer outpost.
  bool cercetareAdFier = false;          ///< Metal gatherer outpost.
  bool cercetareAdNisip = false;         ///< Sand pit.
  bool cercetareCantina = false;         ///< Canteen.
  bool cercetareUnelte = false;          ///< Toolsmaker.
  bool cercetareCherestea = false;       ///< Carpentry.
  bool cercetareMarket = false;          ///< Market.
  bool cercetareIluminat = false;        ///< Public lighting.
  bool cercetareCasa2 = false;           ///< Level-2 house.
  bool cercetareDepozit = false;         ///< Storage.
  bool cercetareExplorare = false;       ///< Lookout post.
  bool cercetareSistemRacire = false;    ///< Cooling.
  bool cercetarePostMilitie = false;     ///< Defense tower.
  bool cercetareSera = false;            ///< Greenhouse.
  bool cercetareWeaponsWokshop = false;  ///< Weapons workshop.
  bool cercetareCasa3 = false;           ///< Level-3 house.
  bool cercetareHambar = false;          ///< Barn; it unlocks nothing.

  // Help that the player has seen.
  bool TutorialInceputJoc = false;  ///< The start tutorial.
  bool MtreiCase = false;           ///< Building three houses.
  bool MadunaLemne = false;         ///< Gathering wood.
  bool Mcimitir = false;            ///< The graveyard.
  bool MoameniInTreacat = false;    ///< Passers-by.
  bool Matacuri = false;            ///< Attacks.
  bool MmutaCladirea = false;       ///< Moving a building into place.

  // Rewards.
  bool aDatRateUs = false;     ///< The rating reward is taken.
  bool aDatSharePoza = false;  ///< The share reward is taken.
  bool alaE = false;           ///< The star dialog got a low score.
  bool cadou = false;          ///< The pumpkin gift is taken.

  // Attacks, sandstorms, passers-by and questions.
  bool suntAtacati = false;               ///< The colony is under attack.
  float nrOameniMergLaAtac = 0;           ///< How many more colonists may join the fight.
  bool eFurtuna = false;                  ///< A sandstorm is blowing.
  float atacuriRandomLuna = 0;            ///< Month of the next attack or sandstorm.
  float atacuriRandomZi = 0;              ///< Its day.
  float atacuriRandomSecunda = 0;         ///< The second after which it starts.
  float ziuaCandAparOameniInTreacat = 0;  ///< Day of the month on which passers-by next camp.
  Vec2 punctRandomOameniInTreacat;        ///< Where they camp, and where attackers and newcomers appear.
  float ziMesajCuRaspus101 = 0;           ///< Roll that decides whether the water-day question comes.
  Numbered<bool, kLastStoryFlag, kFirstStoryFlag> mesajVazut;  ///< Story question 100 + k has been posted.

  // Expedition.
  bool suntExploratoriLookoutPost = false;  ///< There is an exploration team.
  bool suntPlecatiInMisiune = false;        ///< It is away.
  bool seIntorcDinMisiune = false;          ///< It is on its way back.
  bool auMuritInMisiune = false;            ///< It is lost.
  std::string destinatieMisiune;            ///< Name of its destination, "" for none.
  float zileDeMisiune = 0;                  ///< Days that the journey takes one way.
  float zilePanaLaDestinatie = 0;           ///< Days left on this leg.
  float nrZileResurseNecesareMisiune = 0;   ///< Days of supplies.
  float resurseApaNecesareMisiune = 0;      ///< Water that the supplies cost.
  float resurseMancareNecesareMisiune = 0;  ///< Meals that the supplies cost.
  bool suntEvenimenteMisiune = false;       ///< An event is pending, and the journey waits.
  float nrEveniment = 0;                    ///< Its number, 1 to 15.
  bool fereastraEvenimentDeschisa = false;  ///< Its window is open.
  bool eventAnswered = false;               ///< Its outcome has been applied, though its result is still showing.
  bool lossTold = false;                    ///< The answer that lost the team has said so; no notice follows.
  bool aFostVazutaMisiunea = false;         ///< New events hide the exclamation mark instead of showing it.
  Numbered<bool, kDestinationCount> misiuneCompleta;  ///< The destination has been visited.
  Numbered<bool, kDestinationCount> misiuneAflata;    ///< The destination has been discovered.

  // Guards of messages that show once a day. Only the mailbox sets them.
  bool mesajDistantaLemne = false;      ///< Wood too far away.
  bool aBagatMesajFier = false;         ///< Metal too far away.
  bool mesajResurseBagat = false;       ///< Storage full.
  bool mesajFoameBagat = false;         ///< Hunger.
  bool mesajSeteBagat = false;          ///< Thirst.
  bool mesajMancareBrutaBagat = false;  ///< Nothing to cook.
  bool mesajToolsBagat = false;         ///< Nothing to make tools from.
  bool mesajScanduriBagat = false;      ///< Nothing to make planks from.
  bool mesajArmeBagat = false;          ///< Nothing to make weapons from.

  // Guards of work that is done once a day or once a season.
  bool bagatEvenimenteOameni = false;      ///< The housing check.
  bool aBagatUzura = false;                ///< The night's wear.
  bool aFostViteza5Azi = false;            ///< The charge for speed 5.
  bool aBagatFericireCadavre = false;      ///< The unburied-dead check.
  bool aBagatFericireTemperatura = false;  ///< The change of mood with the season.
  bool regenerareResurse = false;          ///< The deposits' regrowth.
  bool aHranitCainii = false;              ///< Feeding the dogs.
  bool aFostDrop = false;                  ///< The air drop.
  bool aBagatAtac = false;                 ///< The attack trigger.
  bool aCalculatZiuaDeMisiune = false;     ///< The expedition's day.
  bool aBagatMesajRandom = false;          ///< The quarter's story question.
  bool aBagatMesajCuRaspuns101 = false;    ///< The water-day question.
  bool abagatMesajCuRaspuns102 = false;    ///< The public-lighting question.
  bool sunetAtac = false;                  ///< The attack alarm.
  bool sunetSirena = false;                ///< The siren.
  bool sunetRadio = false;                 ///< The expedition's radio call.

  float volumJoc = 0;  ///< Game volume, 0 to 1.

  // Held by the save file, and read by no rule.
  std::string limba;                               ///< Language; the choice itself is in the language file.
  bool prezentareOameniInTreacat = false;          ///< Passers-by introduced.
  bool prezentareEnergieObtinutaDupaAtac = false;  ///< Energy after an attack introduced.
  bool MhartaMare = false;                         ///< Big map introduced.
  float aCumparatCuBani = 0;                       ///< Purchases made.
  bool aDatInvite = false;                         ///< Invitation sent.
  float lemnOprit = 0;                             ///< Wood taken since the scene started.
  float cheresteaOprit = 0;                        ///< Planks taken.
  float fierOprit = 0;                             ///< Metal taken.
  float unelteOprit = 0;                           ///< Tools taken.
  float nisipOprit = 0;                            ///< Sand taken.
  float armeOprit = 0;                             ///< Weapons taken.
  float mancareOprit = 0;                          ///< Meals taken.
  float fericireOprit = 0;                         ///< Happiness taken.
};

}  // namespace dustwell
