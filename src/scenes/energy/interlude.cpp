#include "scenes/energy/interlude.h"

#include <numbers>

#include "platform/services/local_advertising.h"
#include "scenes/common/theme.h"
#include "shell/rewarded_video.h"

namespace dustwell {
namespace {

/// Canvas units per pixel of the art.
constexpr float kScale = 0.6f;
constexpr Vec2 kFrame{960, 540};

/// A picture that travels in a straight line while the video plays. Lengths are in pixels of the art.
struct Layer {
  std::string_view sprite;
  Vec2 size;
  Vec2 from;  ///< Of its top left corner.
  Vec2 to;
  float sway = 0;  ///< How far it rises with each stride.
};

constexpr float kStrides = 14;
constexpr Layer kLayers[] = {
    {"interlude/sky", kFrame, {0, 0}, {0, 0}},
    {"interlude/sun", {160, 160}, {400, 190}, {400, 90}},
    {"interlude/dunes", {1920, 260}, {0, 280}, {-420, 280}},
    {"interlude/caravan", {480, 130}, {-60, 282}, {400, 282}, 2.5f},
};

/// Puts the layers and the progress bar where the video has got to.
class Projector final : public Component {
 public:
  Widget* stage = nullptr;
  Slider* progressBar = nullptr;

  explicit Projector(const LocalAdvertising& video) : video_(video) {}

  void Render() override {
    const float progress = progressBar->value = video_.Progress();
    const float stride = std::abs(std::sin(progress * kStrides * std::numbers::pi_v<float>));
    for (std::size_t i = 0; i < std::size(kLayers); ++i) {
      const Layer& layer = kLayers[i];
      const Vec2 place = layer.from + (layer.to - layer.from) * progress - Vec2{0, layer.sway * stride};
      stage->children()[i]->style.offset = place * kScale;
    }
  }

 private:
  const LocalAdvertising& video_;
};

Node Sized(Node node, Vec2 pixels) { return node.Size(pixels.x * kScale, pixels.y * kScale); }

Node Stage() {
  // A film runs the same way in every language.
  Node stage = Sized(Stack(), kFrame).Clips().KeepsDirection();
  for (const Layer& layer : kLayers) stage.Add(Sized(Picture(Sprite(layer.sprite)), layer.size).Anchor(kTopLeft));
  return stage;
}

}  // namespace

Advertising& AddInterlude(ColonyScene& colony) {
  Canvas& canvas = NewCanvas(colony.scene, "Interlude", CanvasOrder::System);
  auto& video = canvas.object().Add<LocalAdvertising>(colony.values.videoSeconds);
  video.screen = &Stack().Fill(Color::Hex(0x140d09)).BlocksTaps().Hidden().BuildIn(canvas);
  auto& projector = video.screen->object().Add<Projector>(video);

  const Node controls = Row({Text("video.watch_on"), Quantity(Resource::Energy, Vendo_ADS::kReward), Spacer(),
                             TextButton("video.skip", Tone::Plain, "fast_forward")
                                 .Does("SkipVideo", [&video] { video.Skip(); })
                                 .WayOut()})
                            .Gap(kGap);
  Column(
      {Stage().Bind(projector.stage), Bar(1, palette::kAccent).KeepsDirection().Bind(projector.progressBar), controls})
      .Gap(10)
      .Width(kFrame.x * kScale)
      .Anchor(kCenter)
      .BuildIn(*video.screen);
  return video;
}

}  // namespace dustwell
