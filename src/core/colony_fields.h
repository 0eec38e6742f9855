#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/colony_state.h"

namespace dustwell {

class Settings;

/// What the save file does with a field.
enum class Persistence {
  Saved,
  SameVersion,  ///< Saved, and loaded only by the version that saved it.
  WriteOnly,    ///< Saved, never loaded.
  Blank,        ///< Has its place in the file, which always holds 0 or null.
  Unsaved,
};

/// A field of `ColonyState`, under the name that files and scripts know it by.
struct ColonyField {
  using Pointer = std::variant<float*, bool*, std::string*, Vec2*>;

  std::string name;
  Persistence persistence;
  std::function<Pointer(ColonyState&)> in;
};

/// The members of the save file, in its order.
std::span<const ColonyField> SavedFields();

/// A single value of a colony.
using FieldPointer = std::variant<float*, bool*, std::string*>;

/// The value of that name, saved or not: "Rapa", "NumeCladire7", "LocatieCladire7.x", "Rfier1", "textMesaj2".
std::optional<FieldPointer> FindField(ColonyState& state, std::string_view name);

/// A colony from a table of designers' values, whose keys are field names. Positions are written `[x, y]`. The
/// versions, the date, `nrOameni`, `spatiuDepozit`, `Rfericire` and `oreMunca` must be given; the rest start at 0.
ColonyState ReadStartingColony(const Settings& settings, std::string_view table);

}  // namespace dustwell
