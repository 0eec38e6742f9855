#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace dustwell {

/// Where a press was made, in canvas units, as the screen showed it.
struct PressedPlace {
  Rect button;
  Rect window;                 ///< That holds the button; the button itself when none does.
  std::vector<Rect> readable;  ///< The texts and buttons of the window.
};

/// A text for the player, by key.
struct Notice {
  std::string textKey;
  std::string figure;                   ///< What fills the place in its text ("{}"); "" for one that has none.
  std::optional<PressedPlace> answers;  ///< Where the press was made that it answers; nothing for any other.
};

/// What the player is to be told, whatever the scene, in the order it is to be shown: each text once, the answers to
/// presses first. The scene's notice bar takes them one at a time.
class Notices {
 public:
  /// Queues the text, once: one already waiting keeps its turn, and is no longer an answer.
  void Post(std::string_view textKey) { Post(textKey, ""); }
  /// The same for a text with a place for a figure, such as the name of a folder.
  void Post(std::string_view textKey, std::string_view figure);
  /// The answer to a press that came to nothing: it goes before every other notice, and is shown beside what was
  /// pressed.
  void Answer(std::string_view textKey, const PressedPlace& pressed);
  /// Puts a notice that was taken back at the end of the queue, with its figure.
  void PutBack(const Notice& notice) { Post(notice.textKey, notice.figure); }
  std::optional<Notice> Take();

  /// The next notice is the answer to a press.
  bool AnswerWaiting() const { return !queue_.empty() && queue_.front().answers; }

 private:
  std::deque<Notice> queue_;
};

}  // namespace dustwell
