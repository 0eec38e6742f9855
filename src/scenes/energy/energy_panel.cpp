/*
 * Builds the panel of three cards that earn energy, by a video, by sharing and by rating, and the
 * HUD button that opens it. Vendo_ADS and ADSsiAltele sit on the panel's canvas and work on the
 * colony's state. Several widgets are bound both to ADSsiAltele and to ColonyPanels, so either can
 * switch the same widget. The amounts on the cards come from the constants of those classes, so
 * text and reward can't drift apart.
 */
#include "scenes/energy/energy_panel.h"

#include <fmt/core.h>

#include "scenes/colony/hud.h"
#include "scenes/common/live_nodes.h"
#include "scenes/energy/interlude.h"
#include "scenes/energy/sharing.h"
#include "scenes/energy/star_dialog.h"
#include "shell/rewarded_video.h"

namespace dustwell {
namespace {

constexpr float kPictureSide = 52;

// Takes ready text and not a number, because some rewards add and others multiply, as in "+{}" and
// "×{}".
Node Reward(std::string_view figure) {
  return Quantity(Resource::Energy, Number(figure).FontSize(20).Ink(palette::kGood)).Justify(Align::Center);
}

/// What an offer asks for, over what it gives.
Node Terms(std::string_view key, std::string_view reward) {
  // The text takes the spare height, which keeps the reward at the foot of the card however long
  // the translation is.
  return Column({Text(key).Centered().Grow(), Reward(reward)}).Gap(4).Grow();
}

/// An offer that has nothing more to give.
Node Spent(std::string_view key) {
  return Column({Icon("check", 36).Tint(palette::kGood), Text(key).Ink(palette::kMuted).Centered()})
      .Justify(Align::Center)
      .Gap(kGap)
      .Grow();
}

Node Offer(Nodes content) { return Column(std::move(content)).Gap(kGap).Grow(); }
// The least height keeps a card from shrinking when its offer gives way to the shorter spent note.
Node Card(Node content) { return Well({content.Grow()}).Pad(10, 12).MinSize(0, 236).Grow(); }

// Just the offer has a handle; Either pairs it with the spent note, so there is no second one to
// keep in step.
Node VideoCard(Vendo_ADS& ads) {
  const Node offer = Offer({Icon("video", kPictureSide), Terms("video.offer", fmt::format("+{}", Vendo_ADS::kReward)),
                            TextButton("video.watch", Tone::Primary).Does(Call<&Vendo_ADS::ShowAd>(ads))})
                         .Bind(ads.butonReclame);
  return Card(Either(offer, Spent("video.spent")));
}

// Unlike the other two cards, this one has no Either: the picture, terms, spent note and button
// each have their own handles. Code that ends the offer has to hide the first two and show the
// note itself, or the card would show both states at once.
Node ShareCard(ADSsiAltele& rewards, ColonyPanels& panels) {
  return Card(Offer({Icon("share", kPictureSide).Bind(rewards.imagineShare).Bind(panels.ascundeImagineButonShare),
                     Terms("share.offer", fmt::format("×{}", ADSsiAltele::kShareFactor))
                         .Bind(rewards.scrisShare)
                         .Bind(panels.ascundeBaniButonShare),
                     Spent("share.spent").Hidden().Bind(rewards.scrisInfoShare).Bind(panels.arataInfoButonShare),
                     ButtonOf({Heading("share.title").Centered().Bind(rewards.shareCaption)}, Tone::Primary)
                         .Does(Call<&ADSsiAltele::ShareSocialMedia>(rewards))
                         .Bind(rewards.BTNShare)
                         .Bind(panels.butonShare)}));
}

// Shows two rewards, an added amount for the store and a factor for the star dialog. The button
// only opens that dialog, whose handle is read at the tap, so the dialog can be built after the
// cards.
Node RateCard(ADSsiAltele& rewards, ColonyPanels& panels) {
  const Node offer =
      Offer({Icon("star_full", kPictureSide),
             Terms("rate.offer", fmt::format("+{} / ×{}", ADSsiAltele::kStoreReward, ADSsiAltele::kStarDialogFactor)),
             TextButton("rate.open", Tone::Primary).Does("OpenStarDialog", [&] { rewards.fereastraMerit.Show(); })})
          .Bind(rewards.BTNrateUs)
          .Bind(panels.ascundeButonRateUs);
  return Card(Either(offer, Spent("rate.spent")));
}

}  // namespace

void AddEnergyPanel(ColonyScene& colony) {
  GameManager& manager = colony.manager;
  Canvas& canvas = NewCanvas(colony.scene, "EnergyPanel", CanvasOrder::Dialogs);
  // AddInterlude builds the screen on which the video plays and gives the advertising service that
  // runs it, so it has to come before the component that uses it.
  auto& ads = canvas.object().Add<Vendo_ADS>(manager.state, AddInterlude(colony), colony.values.advertising);
  auto& rewards = canvas.object().Add<ADSsiAltele>(manager.state, AddShareSheet(colony.scene), colony.values.links);
  rewards.canvasSiglaJoc = &AddLogoOverlay(colony.scene);

  const Node title =
      Row({Title("resource.energy"), Icon("energy", 26), LiveNumber(manager.state.Rcurent).FontSize(21)});
  const Node cards = Row({VideoCard(ads), ShareCard(rewards, manager.panels), RateCard(rewards, manager.panels)})
                         .AlignItems(Align::Stretch)
                         .Gap(kGap);
  // The two handles serve two ways in: the HUD button opens the panel through `rewards`, and the
  // exchange through manager.panels. Closing has no menu lock to give back, as opening takes none.
  Modal(Dialog(640, Node(title).Gap(6), Dismissing(IconButton("close"), "CloseEnergy"),
               {cards, Caption("energy.hint").Centered()}))
      .Hidden()
      .Bind(rewards.canvasMonetizare)
      .Bind(manager.panels.canvasMonetizare)
      .BuildIn(canvas);
  // Goes into the same canvas after the panel, since the rating button leaves the panel open
  // beneath it.
  StarDialog(rewards).BuildIn(canvas);

  // sideButtons is dereferenced here, so the HUD has to be in place first.
  HudButton("energy", "resource.energy")
      .Does(Call<&ADSsiAltele::DeschideCanvasMonetizare>(rewards))
      .BuildIn(*colony.sideButtons);
}

}  // namespace dustwell
