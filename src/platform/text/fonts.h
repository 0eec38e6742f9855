#pragma once

#include <array>
#include <cstddef>
#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace dustwell {

enum class Face {
  Sans,
  SansBold,
  Arabic,
  ArabicBold,
  Urdu,  ///< Nastaliq, the hand that Urdu readers expect.
  UrduBold,
  Japanese,
  JapaneseBold,
  Chinese,
  ChineseBold,
  Symbols,
  MoreSymbols,
  Math,
};
inline constexpr std::size_t kFaceCount = static_cast<std::size_t>(Face::Math) + 1;

/// The installed Noto fonts. Each is mapped into memory when it is first needed; one that is missing has no glyphs.
class Fonts {
 public:
  /// Throws `std::runtime_error` when the main font is not installed.
  Fonts();

  bool Has(Face face, char32_t character);
  /// Measures in the font's own units.
  hb_font_t* ForShaping(Face face);
  /// Null when the font can't be read.
  FT_FaceRec_* ForDrawing(Face face);

 private:
  struct Close {
    void operator()(hb_font_t* font) const;
    void operator()(FT_FaceRec_* face) const;
    void operator()(FT_LibraryRec_* library) const;
  };

  std::array<std::unique_ptr<hb_font_t, Close>, kFaceCount> shaping_;
  std::unique_ptr<FT_LibraryRec_, Close> library_;
  std::array<std::unique_ptr<FT_FaceRec_, Close>, kFaceCount> drawing_;
};

}  // namespace dustwell
