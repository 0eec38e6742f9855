/*
 * Builds one menu for all the deposits, then makes each deposit on the map open it. The window's
 * widgets are bound into `menu.widgets`, and the menu writes the picked deposit's name, picture,
 * amounts and workers there. An opener carries its deposit's number, which is how the shared menu
 * can tell which one was tapped.
 */
#include "core/building_slots.h"
#include "facilities/deposit_looks.h"
#include "facilities/deposits_menu.h"
#include "platform/base/numbers.h"
#include "scenes/facilities/facility_screen.h"

namespace dustwell {
namespace {

Node AmountLeft(DepositWidgets& view) {
  const Node figures =
      Row({Heading("deposit.left").Grow(), Figure({Number().FontSize(20).Bind(view.cantitateResurseAfisat),
                                                   Number().Ink(palette::kMuted).Bind(view.cantitateResurseTotal)})})
          .Gap(1);
  return Well({Row({Picture().Size(32).Bind(view.imagResursa),
                    Column({figures, Bar(1, palette::kAccent).Bind(view.shareLeft)}).Gap(3).Grow()})
                   .Gap(kGap)
                   .MinSize(0, kTapSize)});
}

// The limit is put into the tally as text when the window is built; only the figure before the
// slash is bound for the menu to change.
Node Workers(ResurseFier& menu) {
  DepositWidgets& view = menu.widgets;
  const Node words =
      Column({Heading("building_menu.workers"),
              Caption("building_menu.workers.full").Ink(palette::kAccent).Hidden().Bind(view.LimitaMaxAngajatRt)})
          .Grow();
  const Node tally = Figure({Number().FontSize(20).Bind(view.angajatiExistentiAfisati),
                             Number("/" + FormatGeneral(kMaxWorkers)).Ink(palette::kMuted)})
                         .Width(kTapSize)
                         .Justify(Align::Center);
  // The button is bound so that the menu can switch it off. The stack around it keeps a square of
  // `kTapSize`, so the row doesn't shift when the button goes.
  const Node hire =
      IconButton("plus", Tone::Primary).Does(Call<&ResurseFier::AngajeazaPlus>(menu)).Bind(view.plusAngajatRt);
  return Well({Row({Icon("jobs", 32), words, IconButton("minus").Does(Call<&ResurseFier::AngajeazaMinus>(menu)), tally,
                    Stack({hire}).Size(kTapSize)})
                   .Gap(kGap)});
}

Node Window(ResurseFier& menu) {
  DepositWidgets& view = menu.widgets;
  const Node portrait = Row({Picture().Size(180, 156).Bind(view.imagcladire), Text().Grow().Bind(view.scrisResurse)});
  return FacilityWindow(470, Title().Bind(view.numeResurse), Call<&ResurseFier::InchideMeniul>(menu),
                        {Node(portrait).Gap(12), AmountLeft(view), Workers(menu)});
}

}  // namespace

void AddDepositsMenu(ColonyScene& colony) {
  auto& menu = NewFacilityMenu<ResurseFier>(colony, "canvasMeniuResurse");
  // Read once, here, so `colony.gatherHelp` has to be set before this function runs.
  menu.widgets.misiuneAdunaResurse = colony.gatherHelp;
  Window(menu).BuildIn(menu.canvas());

  // Deposits are numbered from 1 to `kDepositCount` inclusive. Each of those entries must already
  // point to an object that has a SpriteRenderer, since both are dereferenced without a check.
  for (int number = 1; number <= kDepositCount; ++number) {
    Object& deposit = *colony.deposits[number];
    deposit.Add<OpenRFier>(number, colony.manager, menu);
    deposit.Add<schimbaSpriteResurse>(number, *deposit.Get<SpriteRenderer>(), colony.manager.state);
  }
}

}  // namespace dustwell
