#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dustwell {

/// A sheet doesn't tell whether anything was shared.
enum class ShareResult { Closed };

constexpr std::string_view NameOf(ShareResult /*result*/) { return "Closed"; }

struct SharedItems {
  std::string text;
  std::optional<std::filesystem::path> image;  ///< A PNG file; nothing when none could be made.
  std::string link;
};

/// The device's way of passing something on to other people.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  /// `onClosed` is called once, when the sheet closes.
  virtual void Show(const SharedItems& items, std::function<void(ShareResult)> onClosed) = 0;
};

}  // namespace dustwell
