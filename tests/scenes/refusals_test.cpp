// A press that the rules refuse says why, at the moment it is pressed: the button asks its operation's check, and
// shows the refusal as a notice beside itself. The operation still does nothing; and the check refuses nothing that
// the operation would do.

#include <fmt/core.h>

#include "core/building_types.h"
#include "platform/ui/canvases.h"
#include "shell/i18n.h"
#include "support/game_fixture.h"

namespace dustwell {
namespace {

/// One button that the stocks can refuse.
struct Refused {
  std::string name;
  /// The saved colony: plenty of everything, nobody in it, and what the case adds.
  std::function<void(ColonyState&)> colony;
  /// Brings the button on screen.
  std::string opening;
  /// Takes away what the button needs, after the screen is up, so that it has not caught up yet when pressed.
  std::string shortage;
  std::string button;
  std::string_view reason;  ///< The key of what the notice says.
  bool sidePanel = false;   ///< The button is in a window at the side of the screen.
  /// The button is offered only in the frames in which it may be used: the shortage takes it off the screen at once,
  /// and leaves no press to refuse.
  bool goesAtOnce = false;
};

std::string TapOn(BuildingType type) { return fmt::format("tap {}{}", InstanceName(type, 1), kCloneSuffix); }

std::function<void(ColonyState&)> With(BuildingType type, std::function<void(ColonyState&)> more = {}) {
  return [type, more = std::move(more)](ColonyState& colony) {
    PutBuilding(colony, 1, type, {-4, -3});
    if (more) more(colony);
  };
}

void Market(ColonyState& colony) {
  colony.existaMarket = true;
  colony.NumeCladireMarket = CodeOf(BuildingType::Market);
  colony.LocatieCladireMarket = {-19, 1};
  colony.viataCladireMarket = 100;
}

void LookoutPost(ColonyState& colony) {
  colony.existaLookoutPost = true;
  colony.LocatieCladireLookoutPost = {-4, -3};
  colony.nrOameni = 5;
}

const Refused kCases[] = {
    {"repair", With(BuildingType::Canteen, [](ColonyState& c) { c.viataCladire[1] = 50; }),
     TapOn(BuildingType::Canteen), "set Rlemn 0", "ReparaCladirea", kShortOfSupplies, true},
    {"bury", With(BuildingType::Graveyard, [](ColonyState& c) { c.nrOameniMorti = 3; }), TapOn(BuildingType::Graveyard),
     "set Rlemn 0", "IngroapaCadavre", kShortOfSupplies, true},
    {"install cooling", With(BuildingType::Canteen, [](ColonyState& c) { c.cercetareSistemRacire = true; }),
     TapOn(BuildingType::Canteen), "set Rfier 0", "SistemRacireActiveaza", kShortOfSupplies, true},
    {"extend storage", With(BuildingType::Storage), TapOn(BuildingType::Storage), "set Rcherestea 0",
     "MaresteSpatiuDepozit", kShortOfSupplies, true},
    {"upgrade a Shack", With(BuildingType::House1, [](ColonyState& c) { c.cercetareCasa2 = true; }),
     TapOn(BuildingType::House1) + "\npress AskUpgrade", "set Rcherestea 0", "UpgradeCladire", kShortOfSupplies},
    {"market order of a whole stock", Market,
     "tap tag:Market\npress btnVinde\npress btnApa\npress btnCumpara\npress btnMancareGatita\npress PlusResursa",
     "set Rapa 1", "PlaseazaComanda", "market.advice.whole_stock"},
    {"market repair",
     [](ColonyState& c) {
       Market(c);
       c.viataCladireMarket = 50;
     },
     "tap tag:Market", "set Rcherestea 0", "ReparaCladireMarket", kShortOfSupplies},
    {"exchange order",
     {},
     "press OpenExchange\npress EnergieResurse.btnCumpara\npress EnergieResurse.btnApa\n"
     "press EnergieResurse.PlusResursa",
     "set Rcurent 0",
     "EnergieResurse.PlaseazaComanda",
     "exchange.advice.energy"},
    {"research",
     {},
     "press OpenResearch\npress ButonAdMancare\nsteps 2",
     "set Rcurent 0",
     "ButonCerceteaza",
     "exchange.advice.energy",
     false,
     true},
    {"build the water generator", [](ColonyState& c) { c.cercetarePompaApa = true; }, "tap GeneratorApa", "set Rlemn 0",
     "ButonNiv1", kShortOfSupplies},
    {"start the water generator",
     [](ColonyState& c) {
       c.cercetarePompaApa = true;
       c.nivelCladireApa = 1;
     },
     "tap GeneratorApa\npress ButonNiv1", "set Rlemn 0\nset Rcherestea 0", "PornesteGenerator",
     "generator.status.no_fuel"},
    {"plant", With(BuildingType::Greenhouse), TapOn(BuildingType::Greenhouse), "set Rapa 0", "Planteaza",
     kShortOfSupplies},
    {"form a team", LookoutPost, "tap LookoutPost(Clone)", "set Runelte 0", "CerceteazaExploratoriBTN", "lookout.short",
     false, true},
    {"pack a day more", LookoutPost,
     "tap LookoutPost(Clone)\npress CerceteazaExploratoriBTN\npress OpenBigMap\npress ButonLostColonists\n"
     "press OpenSupplies",
     "set Rapa 6", "BTNadaugaZI", "supplies.no_more"},
    {"confirm a building",
     {},
     "press OpenConstructionMenu\npress RefreshOameni\npress CreazaCasa1\ndrag tag:build -3 -3",
     "set Rlemn 0",
     "ConstruiesteCasa1",
     "build.too_dear",
     false,
     true},
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

class RefusalTest : public GameTest, public testing::WithParamInterface<Refused> {
 protected:
  static constexpr float kPlenty = 500;

  /// Prepares the case's colony and brings its button on screen, with no notice in the way.
  void Open(const Refused& refused) {
    PreparedColony([&](ColonyState& colony) {
      colony.nrOameni = 0;
      for (const ResourceInfo& resource : kResources) Stock(colony, resource.resource) = kPlenty;
      if (refused.colony) refused.colony(colony);
    });
    Play(refused.opening);
    AwaitNoNotice();
  }

  const Widget& Bar() { return *game.FindObject("Notices").Get<NoticeBar>()->bar; }

  static const Widget& CanvasOf(const Widget& widget) { return widget.parent() ? CanvasOf(*widget.parent()) : widget; }

  /// The texts and buttons of the window that holds `pressed` that lie under the notice.
  std::vector<std::string> Covered(const Widget& pressed) {
    const std::vector<Widget*> shown = ShownWidgets(game.scene());
    const Rect notice = Bar().rect();
    std::vector<std::string> covered;
    for (Widget* widget : shown) {
      if (&CanvasOf(*widget) != &CanvasOf(pressed)) continue;
      if (auto* label = dynamic_cast<Label*>(widget); label && !label->text.empty()) {
        if (label->TextArea().Overlaps(notice)) covered.push_back(label->text);
      } else if (dynamic_cast<const Button*>(widget) && widget->rect().Overlaps(notice)) {
        covered.push_back(widget->object().name());
      }
    }
    return covered;
  }

  std::vector<float> Stocks() {
    std::vector<float> stocks;
    for (const ResourceInfo& resource : kResources) stocks.push_back(Stock(state(), resource.resource));
    return stocks;
  }
};

TEST_P(RefusalTest, APressThatIsRefusedSaysWhy) {
  const Refused& refused = GetParam();
  Open(refused);
  Play(refused.shortage);
  if (refused.goesAtOnce) {
    game.Steps(1);
    EXPECT_EQ(game.FindReachable(refused.button), nullptr) << "the button outlives what it needs";
    return;
  }

  const std::vector<float> before = Stocks();
  const Button* button = game.FindReachable(refused.button);
  ASSERT_NE(button, nullptr);
  game.Press(refused.button);
  game.Steps(1);
  EXPECT_EQ(NoticeOnScreen(), I18n::Text(refused.reason));
  EXPECT_EQ(Stocks(), before) << "the refused press has taken something";

  // Beside the button: level with it, or just above or below it. On the screen, and as wide as its text needs.
  ShownWidgets(game.scene());
  const Rect pressed = button->rect();
  const Rect notice = Bar().rect();
  const Rect screen = Bar().parent()->rect();
  const float gap = std::max(notice.origin.y - pressed.End().y, pressed.origin.y - notice.End().y);
  EXPECT_FALSE(notice.Overlaps(pressed));
  EXPECT_LT(gap, 10) << "the notice is " << gap << " units from the button";
  EXPECT_TRUE(screen.Encloses(notice));
  Label& label = *game.FindObject("Notices").Get<NoticeBar>()->label;
  EXPECT_TRUE(label.rect().size.x - label.TextArea().size.x < 1 || notice.size.x == NoticeBar::kNarrowest)
      << "the notice is " << notice.size.x << " units wide for a text of " << label.TextArea().size.x;
}

// A notice beside a window that leaves the world in view stands over the world, level with the button, and covers
// nothing that the window says.
using SidePanelRefusalTest = RefusalTest;

TEST_P(SidePanelRefusalTest, TheNoticeCoversNothingOfThePanel) {
  const Refused& refused = GetParam();
  Open(refused);
  Play(refused.shortage);
  for (const std::string_view language : {"en", "ar"}) {
    for (const Vec2 shape : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
      game.engine().typesetter.SetLanguage(language);
      game.engine().Resize(shape);
      const Button* button = game.FindReachable(refused.button);
      ASSERT_NE(button, nullptr);
      game.Press(refused.button);
      game.Steps(1);
      EXPECT_THAT(Covered(*button), testing::IsEmpty()) << language << " at " << shape.x;
    }
  }
}

TEST_P(RefusalTest, APressThatGoesAheadSaysNothing) {
  const Refused& refused = GetParam();
  Open(refused);
  game.Press(refused.button);
  game.Steps(1);
  EXPECT_EQ(NoticeOnScreen(), "") << "the check refuses what the operation allows";
}

TEST_F(RefusalTest, TheAnswerGoesFirstAndWhatItCutShortComesBack) {
  const Refused& repair = kCases[0];
  Open(repair);
  Play(repair.shortage);
  game.engine().notices.Post("notice.save_failed");
  game.Steps(1);
  ASSERT_EQ(NoticeOnScreen(), I18n::Text("notice.save_failed"));

  game.Press(repair.button);
  game.Steps(1);
  EXPECT_EQ(NoticeOnScreen(), I18n::Text(kShortOfSupplies));
  EXPECT_TRUE(game.WaitUntil([this] { return NoticeOnScreen() == I18n::Text("notice.save_failed"); }, 30));
}

INSTANTIATE_TEST_SUITE_P(Buttons, RefusalTest, testing::ValuesIn(kCases), NamedAfterCase());

std::vector<Refused> InSidePanels() {
  std::vector<Refused> cases;
  std::ranges::copy_if(kCases, std::back_inserter(cases), &Refused::sidePanel);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Buttons, SidePanelRefusalTest, testing::ValuesIn(InSidePanels()), NamedAfterCase());

}  // namespace
}  // namespace dustwell
