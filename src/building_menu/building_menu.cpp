// Opening and closing the building menu, and when it is redrawn.

#include "building_menu/building_menu.h"

#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"

namespace dustwell {
namespace {

constexpr float kWorkersNoteSeconds = 2;

}  // namespace

void CanvasMeniuCladire::Update(float dt) {
  cronReftxtAng_ += dt;
  if (nrAngajatiMaximScrisRefresh_ && cronReftxtAng_ > kWorkersNoteSeconds) {
    cronReftxtAng_ = 0;
    widgets.maximAngajati.Hide();
  }
}

void CanvasMeniuCladire::LateUpdate(float /*dt*/) { Refresh(); }

void CanvasMeniuCladire::Open() {
  // Dropping the panel makes the refresh below look the building up again. With the old panel
  // still set, it would neither play the sound nor lay out the sections for the new building.
  ForgetBuilding();
  canvasMeniuCladire_.SetEnabled(true);
  SetEnabled(true);
  DaRefreshMeniuCladiri();
}

void CanvasMeniuCladire::InchideMeniuCladire() {
  ForgetBuilding();
  state_.esteDeschisMeniu = false;
  canvasMeniuCladire_.SetEnabled(false);
  SetEnabled(false);
}

void CanvasMeniuCladire::ForgetBuilding() {
  panel_ = nullptr;
  widgets.showTowerRanges(false);
  widgets.maximAngajati.Hide();
}

std::optional<CanvasMeniuCladire::OpenBuilding> CanvasMeniuCladire::FindOpenBuilding() const {
  const std::optional<BuildingInstance> named = ParseInstanceName(numeCladireMeniuDeschis_);
  // The name is read again at every refresh, while the panel stays as chosen at opening, so the
  // two can differ. Requiring the same type keeps one type's panel from being filled from another
  // type's slot.
  if (!panel_ || !named || named->type != panel_->type) return std::nullopt;
  return OpenBuilding{*panel_, named->slot};
}

Object* CanvasMeniuCladire::FindOpenObject() const {
  return scene().Find(numeCladireMeniuDeschis_ + std::string(kCloneSuffix));
}

}  // namespace dustwell
