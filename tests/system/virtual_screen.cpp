/*
 * Runs a private Xvfb and reads its pixels straight from the screen file the server keeps in the
 * temporary folder. The constructor starts the server and waits until its log holds a display
 * number, which becomes the DISPLAY setting given to each xdotool run. Looking at a pixel
 * therefore needs no X client, while clicks and window destruction each start an xdotool process
 * and wait for it to end.
 */
#include "system/virtual_screen.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/storage/data_folder.h"

namespace dustwell {
namespace {

// Xvfb keeps its screen in an XWD file: a header of big-endian words, a colour map, then rows of BGRX pixels.
constexpr int kHeaderSizeWord = 0;
constexpr int kBytesPerRowWord = 12;
constexpr int kColorCountWord = 19;
constexpr int kBytesPerMapColor = 12;
constexpr int kBytesPerPixel = 4;

template <typename T>
T ReadAt(std::istream& file, std::streamoff offset) {
  T value{};
  file.seekg(offset).read(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

/// With -displayfd the server picks a free display, and prints its number once it is ready.
std::string DisplayNumberIn(const std::string& output) {
  std::istringstream lines(output);
  // A last line without its newline sets eof and is passed over, so a number caught half written,
  // such as the 1 of 12, is never taken.
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) return line;
  }
  return "";
}

}  // namespace

VirtualScreen::VirtualScreen(Vec2 size)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder_.path(), "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y)},
              folder_.path() / "server.log") {
  const auto output = [&] { return ReadFile(folder_.path() / "server.log").value_or(""); };
  // A server that dies also ends the wait, so a failed start is reported from its log instead of
  // being waited out.
  Eventually([&] { return !server_.Running() || !DisplayNumberIn(output()).empty(); });
  const std::string number = DisplayNumberIn(output());
  if (number.empty()) throw std::runtime_error("Xvfb did not start: " + output());
  variable_ = "DISPLAY=:" + number;
}

VirtualScreen::~VirtualScreen() {
  server_.Signal(SIGTERM);  // So that it takes its socket away.
  // The folder is declared before the server and so is removed after it; waiting here means the
  // process has ended by then.
  server_.Wait();
}

bool VirtualScreen::Shows(Vec2 pixel, Color color) const {
  std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary);
  const auto word = [&](int index) -> std::streamoff { return ntohl(ReadAt<std::uint32_t>(file, index * 4)); };
  // The pixels follow the colour map: a 100-byte header and 256 colours would put them at 100 +
  // 256 * 12 = 3172.
  const std::streamoff pixels = word(kHeaderSizeWord) + word(kColorCountWord) * kBytesPerMapColor;
  // The row length comes from the header, since rows may be padded beyond four bytes a pixel.
  const std::streamoff row = pixels + static_cast<int>(pixel.y) * word(kBytesPerRowWord);
  const auto [blue, green, red] =
      ReadAt<std::array<std::uint8_t, 3>>(file, row + static_cast<int>(pixel.x) * kBytesPerPixel);

  // Allows for rounding of the channel: a wanted 0.5 is 127.5, so 126 to 129 pass.
  const auto same = [](float shown, float wanted) { return std::abs(shown - wanted * 255) <= 2; };
  return same(red, color.r) && same(green, color.g) && same(blue, color.b);
}

void VirtualScreen::Click(Vec2 pixel) const {
  Xdotool({"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1"});
}

void VirtualScreen::DestroyWindows(std::string_view title) const {
  // xdotool replaces %@ with all the windows its search found.
  Xdotool({"search", "--name", std::string(title), "windowclose", "%@"});
}

void VirtualScreen::Xdotool(std::vector<std::string> arguments) const {
  const std::filesystem::path log = folder_.path() / "xdotool.log";
  // Setting the display through env confines it to the tool and leaves the test's own environment
  // alone.
  arguments.insert(arguments.begin(), {"env", variable_, "xdotool"});
  Process tool(std::move(arguments), log);
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + ReadFile(log).value_or(""));
}

}  // namespace dustwell
