/*
 * Finds the font files and opens each on first use, once for HarfBuzz and once for FreeType. Both
 * go through Locate, so they read the same file and face, and a glyph index found in shaping names
 * the same glyph in drawing. The constructor checks just the main font; for another one that is
 * missing, shaping gets a font without glyphs and drawing gets null.
 */
#include "platform/text/fonts.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>
#include <stdexcept>

#include "platform/base/log.h"

namespace dustwell {
namespace {

struct FontFile {
  const char* name;
  unsigned index = 0;  ///< Within a collection.
};

/// In the order of `Face`.
constexpr std::array<FontFile, kFaceCount> kFiles{{
    {"NotoSans-Regular.ttf"},
    {"NotoSans-Bold.ttf"},
    {"NotoSansArabic-Regular.ttf"},
    {"NotoSansArabic-Bold.ttf"},
    {"NotoNastaliqUrdu-Regular.ttf"},
    {"NotoNastaliqUrdu-Bold.ttf"},
    {"NotoSansCJK-Regular.ttc", 0},
    {"NotoSansCJK-Bold.ttc", 0},
    {"NotoSansCJK-Regular.ttc", 2},
    {"NotoSansCJK-Bold.ttc", 2},
    {"NotoSansSymbols-Regular.ttf"},
    {"NotoSansSymbols2-Regular.ttf"},
    {"NotoSansMath-Regular.ttf"},
}};

std::size_t Slot(Face face) { return static_cast<std::size_t>(face); }

struct Located {
  std::string path;  ///< Empty when the font is not installed.
  unsigned index = 0;
};

Located Locate(const FontFile& file) {
#ifdef __EMSCRIPTEN__
  // The page carries the fonts itself, cut down to the game's characters, with each face of a collection in a file of
  // its own: "NotoSansCJK-Regular-2.otf" is face 2 of "NotoSansCJK-Regular.ttc".
  std::string name = file.name;
  if (name.ends_with(".ttc")) name = fmt::format("{}-{}.otf", name.substr(0, name.size() - 4), file.index);
  const std::filesystem::path path = std::filesystem::path("/fonts") / name;
  std::error_code error;
  return std::filesystem::exists(path, error) ? Located{path.string(), 0} : Located{};
#else
  constexpr std::array kFolders{"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                                "/usr/share/fonts/noto", "/usr/share/fonts/noto-cjk"};
  // The first folder that has the file wins. With an error code, a folder that can't be read
  // counts as lacking the file instead of throwing.
  for (const std::filesystem::path folder : kFolders) {
    std::error_code error;
    if (std::filesystem::exists(folder / file.name, error)) return {(folder / file.name).string(), file.index};
  }
  return {};
#endif
}

hb_font_t* OpenForShaping(const FontFile& file) {
  const Located found = Locate(file);
  if (found.path.empty()) LogError(fmt::format("The font {} is not installed", file.name));
  // For an empty path HarfBuzz returns its empty blob, not null. ForShaping caches the font made
  // from it too, so the message above is logged once for a face, not at each use.
  hb_blob_t* blob = hb_blob_create_from_file(found.path.c_str());
  hb_face_t* face = hb_face_create(blob, found.index);
  hb_font_t* font = hb_font_create(face);
  // The font holds its own reference to the face, and the face to the blob, so the local ones can
  // be given up.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

}  // namespace

Fonts::Fonts() {
  const FontFile& main = kFiles[Slot(Face::Sans)];
  if (Locate(main).path.empty()) {
    throw std::runtime_error(fmt::format("The font {} is missing: install fonts-noto-core", main.name));
  }
}

bool Fonts::Has(Face face, char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(ForShaping(face), character, &glyph);
}

hb_font_t* Fonts::ForShaping(Face face) {
  auto& font = shaping_[Slot(face)];
  if (!font) font.reset(OpenForShaping(kFiles[Slot(face)]));
  return font.get();
}

FT_Face Fonts::ForDrawing(Face face) {
  if (FT_Library library = nullptr; !library_ && FT_Init_FreeType(&library) == 0) library_.reset(library);

  auto& drawing = drawing_[Slot(face)];
  if (!drawing) {
    const Located found = Locate(kFiles[Slot(face)]);
    FT_Face opened = nullptr;
    // A failure leaves the slot empty, so the next call tries again. This also covers a library
    // that failed to start, since FreeType refuses a null one.
    if (FT_New_Face(library_.get(), found.path.c_str(), found.index, &opened) == 0) drawing.reset(opened);
  }
  return drawing.get();
}

void Fonts::Close::operator()(hb_font_t* font) const { hb_font_destroy(font); }
void Fonts::Close::operator()(FT_Face face) const { FT_Done_Face(face); }
// The header declares library_ before drawing_, and members are destroyed in reverse, so the faces
// close first. The other way round, the library would free its faces and FT_Done_Face would touch
// freed memory.
void Fonts::Close::operator()(FT_Library library) const { FT_Done_FreeType(library); }

}  // namespace dustwell
