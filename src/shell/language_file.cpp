/*
 * Keeps the language code as a text record with a single member. Writing and reading share the
 * class and member names, so changing either would cut off the files already saved.
 */
#include "shell/language_file.h"

#include "platform/base/log.h"
#include "platform/storage/record_stream.h"

namespace dustwell {
namespace {

constexpr std::string_view kClassName = "LimbaData";
constexpr std::string_view kMember = "limba";

}  // namespace

std::error_code SaveLimbaSystem::SavePlayer(const DataFolder& folder, const LimbaData& record) {
  return folder.Write(kFileName, WriteTextRecord(kClassName, kMember, record.limba));
}

std::optional<LimbaData> SaveLimbaSystem::LoadPlayer(const DataFolder& folder) {
  if (!Exists(folder)) {
    LogError("Save file not found in " + folder.PathOf(kFileName).string());
    return std::nullopt;
  }
  const std::optional<std::string> code = ReadTextRecord(folder.Read(kFileName).value_or(""), kClassName, kMember);
  if (!code) return std::nullopt;
  // An empty code is a valid record, distinct from the nothing returned for a failure.
  return LimbaData{*code};
}

}  // namespace dustwell
