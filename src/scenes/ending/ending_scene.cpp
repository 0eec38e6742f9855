/*
 * Builds the ending: a book of story pages, and a second canvas with the story map, the credits
 * and the loading panel. Each page's Next shows the following page, and the last one removes the
 * book and shows the map. Either choice on the map starts the credits, which end by themselves or
 * on Skip, while Back returns to the map. The components on the director hold the handles through
 * which these parts are switched.
 */
#include "scenes/ending/ending_scene.h"

#include <fmt/core.h>

#include "scenes/common/scene_parts.h"
#include "scenes/common/theme.h"
#include "scenes/ending/credits.h"
#include "shell/click_sounds.h"
#include "shell/sound_manager.h"

namespace dustwell {
namespace {

// The order counts twice: the name picks the text and the position picks the picture. Index 0
// gives "ending.page_departure.text" and "ending/page_1".
constexpr std::string_view kPages[] = {"departure", "pass", "valley"};
constexpr Color kDusk = Color::Hex(0x101c3c).WithAlpha(0.72f);
constexpr Color kShade = Color::Hex(0x140d09).WithAlpha(0.5f);

Node Page(std::size_t page, Node button) {
  const Node text = Text(fmt::format("ending.page_{}.text", kPages[page])).FontSize(18).Grow();
  const Node strip = Row({text, std::move(button)}).Gap(16).Pad(14, kGap).Fill(kShade).Radius(14).MinSize(0, 92);
  return Illustration(fmt::format("ending/page_{}", page + 1))
      .Add(Stack({Node(strip).MaxWidth(800).Anchor(kBottom)}).Pad(kGap));
}

void AddFirstPart(Scene& scene, inchide_scena1& ending) {
  Canvas& book = NewCanvas(scene, "FirstPart", CanvasOrder::Dialogs);
  ending.primaParte = &book.object();
  for (std::size_t page = 0; page < std::size(kPages); ++page) {
    Node next = TextButton("common.next", Tone::Primary).MinSize(90, kTapSize);
    next.Does(Call<&inchide_scena1::SunetClick>(ending));
    if (page + 1 < std::size(kPages)) {
      // The next page is looked up at the tap, since it is not yet built when this button is made.
      // The index works because the pages go into the book first and in order, so a widget built
      // in before them would shift it.
      next = Dismissing(next).Does("NextPage", [&book, page] { book.children()[page + 1]->Show(); });
    } else {
      // With three pages, index 2 comes here, as there is no child 3 to show. The whole book goes,
      // and the map takes its place.
      next.Does(Call<&inchide_scena1::DistrugePrimaParte>(ending)).Does(Call<&inchide_scena1::ArataHartaTibet>(ending));
    }
    Page(page, next).BuildIn(book).SetActive(page == 0);
  }

  // The wind plays from the book's own object, which ties it to the first part and not to the map
  // or credits.
  auto& wind = book.object().Add<AudioSource>();
  wind.volume = kAmbientShare;
  wind.loop = true;
  wind.Play("sunetBackGround1");
}

// `option` adds its step after the button's own, so the choice is made before the credits begin.
// CreditsRoll::End depends on that, as it shows the loading panel only once there is a choice.
// Begin sets the time back to zero, so choosing again after Back plays the credits from the start.
Node StoryMap(final_joc& choice, CreditsRoll& credits) {
  const auto option = [&credits](Node button, Node consequence) {
    return Column({Dismissing(std::move(button)).Does("", [&credits] { credits.Begin(); }), consequence.Centered()})
        .Gap(4);
  };
  const Node options =
      Column({option(TextButton("ending.continue.label", Tone::Primary).Does(Call<&final_joc::Continua>(choice)),
                     Text("ending.continue.text").Ink(palette::kMuted)),
              option(TextButton("ending.finish.label", Tone::Danger).Does(Call<&final_joc::Termina>(choice)),
                     Text("ending.finish.text").Ink(palette::kBad))})
          .Justify(Align::Center)
          .Gap(22)
          .Width(200);
  const Node map = Column({Title("ending.title").FontSize(26).Centered(), Picture("ending/story_map").Grow(),
                           Text("ending.map.caption").Centered()})
                       .Gap(kGap);
  return Row({Node(map).Grow(), options}).AlignItems(Align::Stretch).Gap(16).Pad(16).MaxWidth(860);
}

// The direct children of this column fade in one by one, each over a tenth of the time. A quarter
// of the way through, the count is 2.5: two lines are full, the third is at half and the rest are
// unseen. The five lines are all in by halfway; more than ten would never all appear.
Node Credits(CreditsRoll& credits, afiseazaTibet& storyMap) {
  const Node lines =
      Column({Picture("title/logo").Height(104), Heading("ending.credits.made_by").FontSize(20).Centered(),
              Text("ending.credits.roles").Ink(palette::kMuted).Centered(),
              Text("ending.credits.dedication").FontSize(18).Centered().Pad(0, 22),
              Title("ending.credits.thanks").Centered()});
  const Node back =
      Dismissing(TextButton("common.back").Does(Call<&afiseazaTibet::AfiseazaHartaTibet>(storyMap))).WayOut();
  const Node skip = TextButton("ending.credits.skip").Does("final_joc.TerminaCredite", [&credits] { credits.End(); });
  return Column({Node(lines).Gap(4).Justify(Align::Center).Grow().Bind(credits.lines),
                 Row({back, Bar(1, palette::kWater).Height(4).Grow().Bind(credits.progress), skip}).Gap(24)})
      .Pad(16)
      .Fill(kDusk);
}

}  // namespace

void BuildEndingScene(Scene& scene, const Values& values) {
  Object& director = scene.Create("Ending");
  auto& ending = director.Add<inchide_scena1>(director.Add<AudioSource>());
  auto& storyMap = director.Add<afiseazaTibet>();
  auto& choice = director.Add<final_joc>();

  Canvas& canvas = NewCanvas(scene, "SecondPart", CanvasOrder::Hud);
  canvas.style.paint.fill = palette::kPanel;
  Widget& roll = Illustration("ending/page_3").Hidden().BuildIn(canvas);
  auto& credits = roll.object().Add<CreditsRoll>(ending, choice, values.creditsSeconds);
  // Fills the `lines` and `progress` pointers of the roll, which its Render uses without a check,
  // so this has to happen before the credits are first drawn.
  Credits(credits, storyMap).BuildIn(roll);
  // Bound to two handles, since the last page shows the map through `ending` and Back shows it
  // through `storyMap`.
  StoryMap(choice, credits).Hidden().Bind(ending.hartaTibet).Bind(storyMap.hartaTibet).BuildIn(canvas);
  Title("menu.loading")
      .Centered()
      .Fill(palette::kPanel)
      .BlocksTaps()
      .Hidden()
      .Bind(ending.afiseazaLoadingPC)
      .BuildIn(canvas);

  // The buttons so far are pressed while the music plays, so they click on a channel of their own.
  Object& clicks = scene.Create("Clicks");
  AddClickSound(scene, Call<&Sunete2::SunetClick>(clicks.Add<Sunete2>(clicks.Add<AudioSource>())));
  // Stays after AddClickSound: the buttons of the pages already call SunetClick on `ending`, and
  // would otherwise click twice.
  AddFirstPart(scene, ending);
  AddNoticeBar(scene);
}

}  // namespace dustwell
