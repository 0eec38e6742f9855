/*
 * Keeps a colony as one encoded file in a data folder. Open reads that file and sorts what it
 * finds into the SaveFile states, and Delete uses the same verdict to choose between erasing and
 * setting aside. Nothing is remembered between calls, so each one looks at the folder afresh.
 */
#include "core/save_system.h"

#include "platform/base/log.h"
#include "platform/storage/data_folder.h"

namespace dustwell {

bool SaveSystem::Exists(const DataFolder& folder) { return folder.Exists(kFileName); }

std::error_code SaveSystem::SavePlayer(const DataFolder& folder, const ColonyState& player) {
  return folder.Write(kFileName, PlayerData(player).Encode());
}

// Playable is not asked here, so this can return a record that Open would call damaged.
std::optional<PlayerData> SaveSystem::LoadPlayer(const DataFolder& folder) {
  if (!Exists(folder)) {
    LogError("Save file not found in " + folder.PathOf(kFileName).string());
    return std::nullopt;
  }
  const std::optional<std::string> bytes = folder.Read(kFileName, kLargestFile);
  return bytes ? PlayerData::Decode(*bytes) : std::nullopt;
}

SaveFile SaveSystem::Open(const DataFolder& folder) {
  std::error_code error;
  const std::optional<std::string> bytes = folder.Read(kFileName, kLargestFile, error);
  if (!bytes) {
    // What is no file of a save's size will be none however often it is asked for.
    if (IsRefusal(error)) return {.state = SaveFile::State::Damaged};
    // Asked only after the read has failed, to tell an absent file from one whose bytes were
    // withheld.
    if (!folder.Exists(kFileName)) return {};
    return {.state = SaveFile::State::Unreadable, .error = error};
  }
  std::optional<PlayerData> data = PlayerData::Decode(*bytes);
  // Bytes that decode but give no playable colony count as damaged too, so Delete keeps them.
  if (!data || !data->Playable()) return {.state = SaveFile::State::Damaged};
  return {.state = SaveFile::State::Playable, .data = std::move(data)};
}

std::error_code SaveSystem::Delete(const DataFolder& folder) {
  if (Open(folder).state == SaveFile::State::Damaged) return SetAsideAsDamaged(folder);
  return folder.Delete(kFileName);
}

std::error_code SaveSystem::SetAsideAsDamaged(const DataFolder& folder) {
  return folder.MoveAside(kFileName, std::string(kFileName) + ".damaged");
}

}  // namespace dustwell
