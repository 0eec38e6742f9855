#pragma once

namespace dustwell {

/// What the colony's start-up sets in the scene around it that is no figure of the colony: the sound's volume and the
/// menus' canvases. The colony scene connects it, and the core's tests record it.
class SceneSetup {
 public:
  virtual ~SceneSetup() = default;

  /// When the scene is created: the effects at full volume, the ambient sound at its share of it, and the volume
  /// slider at its top.
  virtual void SetFullVolume() = 0;
  /// On the first frame: closes the canvas of every menu that a tap on the map opens.
  virtual void CloseMapMenus() = 0;
};

}  // namespace dustwell
