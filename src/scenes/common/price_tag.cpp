/*
 * Builds a hidden figure for each resource once, so that a new price only fills in and shows the
 * ones it needs. Colours are worked out again at each draw from the colony's state, so they follow
 * the stocks without a call to Show.
 */
#include "scenes/common/price_tag.h"

#include "platform/base/numbers.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

/// Fills a row with an amount for every resource, and shows those of one price.
class PriceTag final : public Component {
 public:
  PriceTag(Widget& row, const ColonyState& colony, Threshold threshold) : colony_(colony), threshold_(threshold) {
    // Filled by position in kResources but read by enum value in FigureOf, so the table must keep
    // the order of the enum.
    for (std::size_t i = 0; i < kResources.size(); ++i) {
      Quantity(kResources[i].resource, Number().Bind(figures_[i])).Hidden().BuildIn(row);
    }
  }

  void Show(const Cost& price) {
    // Hiding comes first: a resource that is in both prices is shown again below.
    for (const Amount& old : price_) FigureOf(old.resource).parent()->Hide();
    price_ = price;
    for (const auto& [resource, quantity] : price_) {
      FigureOf(resource).text = FormatGeneral(quantity);
      FigureOf(resource).parent()->Show();
    }
  }

  void Render() override {
    for (const Amount& amount : price_) {
      // Each amount is tested alone, so only the short ones turn kBad.
      FigureOf(amount.resource).color = CanAfford(colony_, {amount}, threshold_) ? palette::kText : palette::kBad;
    }
  }

 private:
  Label& FigureOf(Resource resource) const { return *figures_[static_cast<std::size_t>(resource)]; }

  const ColonyState& colony_;
  Threshold threshold_;
  Cost price_;
  std::array<Label*, kResources.size()> figures_{};
};

}  // namespace

Node FixedPrice(const ColonyState& colony, const Cost& price, Threshold threshold) {
  return Row().Gap(kGap).With(
      [&colony, price, threshold](Widget& row) { row.object().Add<PriceTag>(row, colony, threshold).Show(price); });
}

Node VaryingPrice(const ColonyState& colony, std::function<void(const Cost&)>& show, Threshold threshold) {
  return Row().Gap(kGap).With([&colony, &show, threshold](Widget& row) {
    // The function refers to the component, so it must not be called once the row is gone.
    show = [&tag = row.object().Add<PriceTag>(row, colony, threshold)](const Cost& price) { tag.Show(price); };
  });
}

}  // namespace dustwell
