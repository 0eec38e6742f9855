#pragma once

namespace dustwell {

/// The sound effects of the colony scene.
enum class Sound {
  SoundNotice,  ///< A message bubble appears.
  SoundBuild,   ///< A repair, an upgrade or a recycling.
  SoundAlarm,   ///< An attack.
  SoundMoarte,  ///< A death.
  SoundStartGenerator,
  SoundStopGenerator,
  SoundMesajRadio,            ///< The explorers call in.
  SoundIngroapaMorti,         ///< A burial.
  SoundCladireCasa,           ///< A house.
  SoundCladireTamplarie,      ///< The carpentry.
  SoundCladireAdLemne,        ///< A wood outpost or deposit.
  SoundCladireFier,           ///< A metal outpost or deposit.
  SoundTools,                 ///< The toolsmaker.
  SoundCladireAdMancare,      ///< A food outpost.
  SoundCladireCanteen,        ///< The canteen.
  SoundSirenaTrezireCulcare,  ///< The siren for waking and for the end of work.
  SoundCladireCimitir,        ///< The graveyard.
  SoundCladireDepozit,        ///< A storage.
  SoundCladireGroapaNisip,    ///< The sand pit.
  SoundCladireLookoutPost,    ///< The lookout post.
  SoundCladireMarket,         ///< The market.
  SoundCladireAPA,            ///< The water generator.
  SoundClick1,
  SoundClick2,
  SoundNewTech,       ///< A message opens.
  SoundLansareObuz,   ///< A shot.
  SoundExplozieObuz,  ///< A shell bursts.
  SoundAvion,         ///< The air-drop plane.
  SoundDovleacSpart,  ///< The pumpkin breaks.
};

/// Whatever plays the colony's sound effects.
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;

  virtual void Play(Sound sound) = 0;
};

}  // namespace dustwell
