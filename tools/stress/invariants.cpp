/*
 * Holds the checks that stop a stress run: one that fails throws `PlayError` with a text that says
 * which number, save or lock is wrong. The number and lock checks read the live colony, while the
 * save check works from bytes alone, by decoding them again. The lock check leans on the window
 * test, which searches the widget trees for something live that takes taps above the head-up
 * display. Drawing goes to a painter whose calls do nothing, so what gets exercised is the code
 * that leads up to them.
 */
#include "stress/invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/colony_fields.h"
#include "core/player_data.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

// Not `numarConstructori` and `nrOameniMergLaAtac`: those are allowances, which the rules overdraw on purpose.
#define COUNT(name) \
  { #name, &ColonyState::name }
// Each entry pairs a member's spelling, made by the macro's `#name`, with a pointer to that same
// member, so the name in a fault can't drift from the field that was read.
constexpr std::pair<std::string_view, float ColonyState::*> kCounts[] = {COUNT(nrOameni),
                                                                         COUNT(nrOameniCuCasa),
                                                                         COUNT(nuAuTotiCasa),
                                                                         COUNT(nrOameniMorti),
                                                                         COUNT(nrCaini),
                                                                         COUNT(oreMunca),
                                                                         COUNT(cateLocuriDeMunca),
                                                                         COUNT(numarDefenseTower),
                                                                         COUNT(cateUpgradeCasa2),
                                                                         COUNT(nivelCladireApa),
                                                                         COUNT(seraZilePlantate),
                                                                         COUNT(zileDeMisiune),
                                                                         COUNT(zilePanaLaDestinatie)};
#undef COUNT

// `number` joins the name only when it is above 0, so slot 3 reads as "NumarAngajatiLocatari3 is
// -1". A NaN fails `count >= 0` as well and throws here, while -0.0 passes.
void CheckCount(float count, std::string_view name, int number = 0) {
  if (count >= 0) return;
  throw PlayError(fmt::format("{}{} is {}", name, number > 0 ? std::to_string(number) : "", count));
}

// An inactive widget takes its whole subtree out of the search; an active one counts by its own
// style or through any descendant.
bool TakesTaps(const Widget* widget) {
  return widget->active() && (widget->style.blocksTaps || std::ranges::any_of(widget->children(), TakesTaps));
}

class BlindPainter final : public Painter {
 public:
  void BeginWorld(Color, float, float) override {}
  void EndWorld() override {}
  void DrawSprite(const Sprite&, const SpritePose&) override {}
  void DrawPicture(const Sprite&, Rect, PictureFit, Color, Blend, bool) override {}
  void DrawBox(Rect, const BoxPaint&) override {}
  void DrawText(const TextBlock&, Vec2, float, Color) override {}
  void SetClip(std::optional<Rect>) override {}
};

}  // namespace

void CheckNumbers(ColonyState& colony) {
  for (const auto& [name, count] : kCounts) CheckCount(colony.*count, name);
  // Slots, like the deposits below, are numbered from 1, so index 0 is passed over.
  for (int slot = 1; slot <= kBuildingSlots; ++slot) {
    CheckCount(colony.NumarAngajatiLocatari[slot], "NumarAngajatiLocatari", slot);
    CheckCount(colony.NumarAngajatiNecesari[slot], "NumarAngajatiNecesari", slot);
  }
  for (int number = 1; number <= kDepositCount; ++number) {
    CheckCount(colony.deposits[number].hired, "the workers hired at deposit ", number);
    CheckCount(colony.deposits[number].present, "the workers present at deposit ", number);
  }
  for (const ColonyField& field : SavedFields()) {
    const ColonyField::Pointer pointer = field.in(colony);
    const auto* number = std::get_if<float*>(&pointer);
    // `get_if` gives null for a field of another type, so the null test must come first. Positive
    // infinity passes the sign checks above and is caught here.
    if (number && !std::isfinite(**number)) throw PlayError(fmt::format("{} is {}", field.name, **number));
  }
}

void CheckSave(std::string_view bytes) {
  const std::optional<PlayerData> data = PlayerData::Decode(bytes);
  if (!data || !data->Playable()) throw PlayError("the game wrote a save that it can't load");
}

void CheckLock(Driver& game) {
  const ColonyState& colony = game.colony();
  // Either flag alone calls for a window. When both are set, the message names the building.
  if (!(colony.esteDeschisMeniu || colony.inConstructie) || WindowIsOpen(game.scene())) return;
  throw PlayError(colony.inConstructie ? "a building is being placed with no window to end it"
                                       : "the menu lock is held with no window to close");
}

bool WindowIsOpen(const Scene& scene) {
  return std::ranges::any_of(
      scene.canvases(), [](const Canvas* canvas) { return canvas->live() && InWindow(*canvas) && TakesTaps(canvas); });
}

// Only the root of a tree has an order to compare, so the walk climbs to it first. The cast relies
// on that root being a canvas; a detached widget of another type must not be passed in.
bool InWindow(const Widget& widget) {
  if (widget.parent()) return InWindow(*widget.parent());
  return static_cast<const Canvas&>(widget).order > static_cast<int>(CanvasOrder::Hud);
}

void DrawUnseen(Engine& engine) {
  BlindPainter painter;
  engine.Draw(painter);
}

}  // namespace dustwell
