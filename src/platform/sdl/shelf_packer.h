#pragma once

#include <optional>
#include <vector>

namespace dustwell {

/// A rectangle of whole pixels on a square page.
struct PackedArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PackedArea&) const = default;
};

/// Hands out places on a square page in rows ("shelves") of about one height, and takes them back for use again. Each
/// shelf keeps the stretches of its width that are free, so that pictures which come and go, such as the texts of
/// figures that change, keep reusing the same room.
class ShelfPacker {
 public:
  /// Shelves come in heights of whole steps, so that pictures of about one height share them.
  static constexpr int kShelfStep = 8;

  explicit ShelfPacker(int side) : side_(side) {}

  int side() const { return side_; }
  bool empty() const { return taken_ == 0; }

  std::optional<PackedArea> Take(int width, int height);
  /// Gives back what `Take` handed out.
  void Give(const PackedArea& area);

 private:
  struct Span {
    int left = 0;
    int width = 0;
  };
  struct Shelf {
    int top = 0;
    int height = 0;
    std::vector<Span> free;  ///< In order, and never touching.
  };

  int side_;
  int taken_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace dustwell
