#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace dustwell {

/// A fresh folder that is deleted with this object. It is in memory where the system allows, as saves are many.
class TempFolder {
 public:
  TempFolder() {
    for (const std::filesystem::path& base :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
      std::string name = base / "dustwell-XXXXXX";
      if (!mkdtemp(name.data())) continue;
      path_ = name;
      return;
    }
    throw std::runtime_error("No temporary folder could be made");
  }
  ~TempFolder() { Remove(); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// Takes the folder away with all it holds, as the end of this object does.
  void Remove() const {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace dustwell
