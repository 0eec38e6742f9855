/*
 * Builds the main menu: its buttons and links on one canvas, its dialogs and loading screen on
 * another above it, and the sounds. The `MENIU` component does the work behind the buttons, and
 * gets handles to the widgets that it has to change. The dialogs are built hidden before the
 * buttons, which keep references to them and just show them. Whether a saved colony exists and
 * which language is active are looked up during the build, so the scene reflects the state at that
 * moment.
 */
#include "scenes/menu/menu_scene.h"

#include "core/save_system.h"
#include "scenes/common/scene_parts.h"
#include "scenes/common/theme.h"
#include "shell/click_sounds.h"
#include "shell/i18n.h"
#include "shell/main_menu.h"
#include "shell/sound_manager.h"

namespace dustwell {
namespace {

Node Backdrop() { return Illustration("title/backdrop"); }
Node Logo() { return Picture("title/logo").Size(392, 104); }
Node Flag(Sprite sprite) { return Picture(std::move(sprite)).Size(33, 22); }

Node LanguagePanel(MENIU& menu) {
  Node grid = Grid(4).Gap(6);
  // The tap action keeps a reference to the language, so the loop must run over the table's own
  // entries and not over copies.
  for (const Language& language : kLanguages) {
    // A long name such as "Bahasa Indonesia" takes two lines rather than shrinking out of reach.
    Node name = Plain(language.ownName).Ink(palette::kText).Bold().FontSize(15);
    // The active language is compared once, as the tile is built, so the highlight does not follow
    // a later change by itself.
    grid.Add(Tile({Row({Flag(FlagOf(language)), std::move(name)}).Gap(6)})
                 .Pad(6, 2)
                 .With([&](Widget& tile) { Highlight(tile, language.code == I18n::ActiveCode()); })
                 .Does(std::string("MENIU.").append(language.operation), [&] { menu.ChooseLanguage(language); }));
  }
  return Modal(Dialog(620, Title("menu.language"), Dismissing(IconButton("close"), "CloseLanguages"), {grid})).Hidden();
}

// Both the close button and the keep button dismiss the question and leave the colony alone. Only
// the confirming button goes on to start a new game.
Node NewGameQuestion(MENIU& menu) {
  // High on the screen, clear of the New Game button that asks, so that a double tap can't delete the colony.
  return Modal(Dialog(400, Title("menu.new_game"), Dismissing(IconButton("close"), "KeepColony"),
                      {Text("menu.new_game.warning"),
                       Row({Dismissing(TextButton("menu.new_game.keep").Grow(), "KeepColony"),
                            Dismissing(TextButton("menu.new_game.confirm", Tone::Danger).Grow())
                                .Does(Call<&MENIU::NewGame>(menu))})
                           .Gap(kGap)})
                   .Anchor(kTop)
                   .Offset(0, 10))
      .Hidden();
}

/// The back key's way out of the game, which asks first.
Node LeaveQuestion(Engine& engine) {
  // Staying is the primary choice and shares its action name with the close button. The leaving
  // button need not dismiss the dialog, since it quits the engine.
  return Modal(Dialog(400, Title("menu.leave"), Dismissing(IconButton("close"), "StayInGame"),
                      {Row({Dismissing(TextButton("menu.leave.stay", Tone::Primary).Grow(), "StayInGame"),
                            TextButton("menu.leave.confirm").Grow().Does("LeaveGame", [&engine] { engine.Quit(); })})
                           .Gap(kGap)}))
      .Hidden();
}

Node LoadingScreen(MENIU& menu) {
  // Repeats the menu's backdrop and logo in the same place, so the picture seems to stay while the
  // loading panel replaces the buttons. It blocks taps to keep the menu beneath from being used
  // meanwhile.
  return Stack({Backdrop(), Logo().Anchor(kTop).Offset(0, 14),
                Panel({Heading("menu.loading").Centered(), Bar(1, palette::kWater).Height(12).Bind(menu.sliderLoad),
                       Caption("menu.loading.hint").Centered()})
                    .MaxWidth(380)
                    .Anchor(kBottom)
                    .Offset(0, -28)})
      .BlocksTaps()
      .Hidden()
      .Bind(menu.loadingScreen);
}

// Each link grows by the same share, so those in a row divide its width between them.
Node LinkButton(std::string_view icon, std::string_view key, Action action) {
  return ButtonOf({Icon(icon, 20), Text(key).FontSize(12).Centered()})
      .Flows(Flow::Column)
      .Gap(0)
      .Pad(4, 3)
      .Fill(palette::kPanel.WithAlpha(0.88f))
      .Grow()
      .Does(std::move(action));
}

Node LinkButtons(MENIU& menu) {
  // The last two look alike but open different stores. Each has a handle of its own, so that they
  // can be shown or hidden separately.
  return Row({LinkButton("story", "menu.story", Call<&MENIU::PovesteJoc>(menu)),
              LinkButton("globe", "menu.website", Call<&MENIU::DeschideWebsite>(menu)),
              LinkButton("social", "menu.social", Call<&MENIU::DeschideFacebook>(menu)),
              LinkButton("feedback", "menu.feedback", Call<&MENIU::FeedbackUser>(menu)),
              LinkButton("store", "menu.more_games", Call<&MENIU::DeschideGooglePlay>(menu)).Bind(menu.butonAndroid),
              LinkButton("store", "menu.more_games", Call<&MENIU::DeschideAppStore>(menu)).Bind(menu.butonApple)})
      .AlignItems(Align::Stretch)
      .Gap(6);
}

Node BigButton(std::string_view key, Tone tone) {
  return ButtonOf({Heading(key).FontSize(20).Centered()}, tone).Height(52);
}

}  // namespace

void BuildMenuScene(Scene& scene, const Values& values) {
  // First, because its first frame must come before those of the translated texts.
  auto& menu = scene.Create("MENIU").Add<MENIU>(values.links);

  Canvas& canvas = NewCanvas(scene, "MainMenu", CanvasOrder::Hud);
  Canvas& dialogs = NewCanvas(scene, "MenuDialogs", CanvasOrder::Dialogs);
  // The references made here go into the button actions and the back key below, so these dialogs
  // have to be built first and last as long as the scene.
  Widget& canvasLimba = LanguagePanel(menu).BuildIn(dialogs);
  Widget& question = NewGameQuestion(menu).BuildIn(dialogs);
  // Comes after the language panel and the question in the same canvas, so that it covers them.
  LoadingScreen(menu).BuildIn(dialogs);
  Widget& leave = LeaveQuestion(scene.engine()).BuildIn(dialogs);
  // The back key only brings up the question. Quitting takes a second, deliberate tap.
  scene.back = [&leave] { leave.Show(); };

  // With a saved colony the button is plain and asks first, because a new game would delete it.
  // Without one there is nothing to lose, so it is a primary button and starts at once.
  const Node newGame = SaveSystem::Exists(scene.engine().dataFolder())
                           ? BigButton("menu.new_game", Tone::Plain).Does("AskNewGame", [&] { question.Show(); })
                           : BigButton("menu.new_game", Tone::Primary).Does(Call<&MENIU::NewGame>(menu));
  // Null when the active code is not in the table, in which case the button shows the flag of the
  // first language.
  const Language* language = FindLanguage(I18n::ActiveCode());
  Stack({
            Backdrop(),
            Logo().Anchor(kTop).Offset(0, 14),
            Column(
                {BigButton("menu.load_game", Tone::Primary).Does(Call<&MENIU::LoadGame>(menu)).Bind(menu.butonLoadGame),
                 newGame,
                 ButtonOf({Flag(FlagOf(language ? *language : kLanguages[0])).Bind(menu.steagTara),
                           Heading("menu.language")})
                     .Does("OpenLanguages", [&] { canvasLimba.Show(); })})
                .Gap(10)
                .Width(210)
                .Anchor({0.5f, 0.6f}),
            LinkButtons(menu).MaxWidth(520).Anchor(kBottom).Offset(0, -10),
        })
      .BuildIn(canvas);

  // The wind has a source of its own, apart from the clicks, so its loop and volume do not affect
  // them.
  auto& wind = scene.Create("Ambience").Add<AudioSource>();
  wind.volume = kAmbientShare;
  wind.loop = true;
  wind.Play("sunetBackGround1");

  Object& speaker = scene.Create("SuneteMeniu");
  // The inner call adds the audio source first, because the click component is constructed with a
  // reference to it.
  auto& clicks = speaker.Add<SuneteMeniu>(speaker.Add<AudioSource>());
  AddClickSounds(scene, Call<&SuneteMeniu::SoundClick1>(clicks), Call<&SuneteMeniu::SoundClick2>(clicks));
  AddNoticeBar(scene);
}

}  // namespace dustwell
