/*
 * Builds the hidden star window around an ADSsiAltele. While the nodes are made, picture names are
 * written into the component and its widget handles are bound; later the buttons call back into
 * it.
 */
#include "scenes/energy/star_dialog.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "scenes/common/theme.h"

namespace dustwell {
namespace {

// Texts are matched by index to the handles in rewards.questions. A larger kQuestionCount would
// still compile and leave empty keys at the end.
constexpr std::array<std::string_view, ADSsiAltele::kQuestionCount> kQuestions{"rate.fun", "rate.gameplay",
                                                                               "rate.graphics", "rate.overall"};

// The pages lie on top of each other in a box of fixed height, so a change of question doesn't
// move the stars.
Node Questions(ADSsiAltele& rewards) {
  Node questions = Stack().Height(72);
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    const Node number = Number(fmt::format("{}/{}", i + 1, kQuestions.size())).FontSize(13).Ink(palette::kMuted);
    Node question = Column({Node(number).Centered(), Heading(kQuestions[i]).FontSize(19).Centered()})
                        .Justify(Align::Center)
                        .Bind(rewards.questions[i]);
    questions.Add(i == 0 ? question : question.Hidden());
  }
  return questions;
}

// The picture names are set before the loop because the loop reads them: star 1 starts full, the
// others empty. The handles in img go by star number, from 1 to kStarCount.
Node Stars(ADSsiAltele& rewards) {
  rewards.steagoala = "icons/star_empty";
  rewards.steaplina = "icons/star_full";
  Node stars = Row().Justify(Align::Center);
  for (int star = 1; star <= ADSsiAltele::kStarCount; ++star) {
    stars.Add(Pressable({Picture(star == 1 ? rewards.steaplina : rewards.steagoala).Bind(rewards.img[star])})
                  .Size(64)
                  .Pad(6)
                  .Does(fmt::format("ADSsiAltele.BtnStea{}", star), [&rewards, star] { rewards.BtnStea(star); }));
  }
  return stars;
}

}  // namespace

Node StarDialog(ADSsiAltele& rewards) {
  const Node store = TextButton("rate.store", Tone::Plain, "store")
                         .Add(Quantity(Resource::Energy, Number("+" + FormatGeneral(ADSsiAltele::kStoreReward))))
                         .Does(Call<&ADSsiAltele::RateApp>(rewards));
  return Modal(Dialog(440, Title("rate.title"), Dismissing(IconButton("close"), "CloseStarDialog"),
                      {Well({Questions(rewards), Stars(rewards)}).Pad(kGap, 12), store}))
      .Hidden()
      .Bind(rewards.fereastraMerit);
}

}  // namespace dustwell
