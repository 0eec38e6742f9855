/*
 * Reads a TOML file once, on construction, and then answers typed lookups by key from the parsed
 * table. A lookup finds its node through `Document::At` and checks the node's kind before
 * converting it. Whatever is missing or of the wrong kind ends in `Document::Reject`, which throws
 * a `std::runtime_error` that names the file, the key and the problem.
 */
#include "platform/storage/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/storage/data_folder.h"

namespace dustwell {
namespace {

using NodeView = toml::node_view<const toml::node>;

std::optional<float> ToNumber(NodeView node) {
  const std::optional<double> value = node.is_number() ? node.value<double>() : std::nullopt;
  // Written as a negated `<=` so that NaN, which fails every comparison, is refused along with
  // infinities and numbers too large for a float, such as 1e39.
  if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<Vec2> ToPoint(NodeView node) {
  if (!node.is_array() || node.as_array()->size() != 2) return std::nullopt;
  const std::optional<float> x = ToNumber(node[0]);
  const std::optional<float> y = ToNumber(node[1]);
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

}  // namespace

struct Settings::Document {
  std::string file;
  toml::table root;

  [[noreturn]] void Reject(std::string_view key, std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}: {}", file, key, problem));
  }

  // The key may be a dotted path into nested tables. The view points into `root`, so it must not
  // outlive the document.
  NodeView At(std::string_view key) const {
    const NodeView node = root.at_path(key);
    if (!node) Reject(key, "is missing");
    return node;
  }
};

Settings::Settings(const std::filesystem::path& file) : document_(std::make_unique<Document>()) {
  // Set before anything can fail, since every message starts with it.
  document_->file = file.string();
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("{}: can't be read", document_->file));
  try {
    document_->root = toml::parse(*text);
  } catch (const toml::parse_error& error) {
    Reject(fmt::format("line {}", error.source().begin.line), error.description());
  }
}

// Defined here, where `Document` is a complete type that can be destroyed.
Settings::~Settings() = default;

float Settings::Number(std::string_view key) const {
  const std::optional<float> number = ToNumber(document_->At(key));
  if (!number) Reject(key, "must be a finite number");
  return *number;
}

float Settings::Positive(std::string_view key) const {
  const float number = Number(key);
  // Tested after the narrowing to float, so 1e-50, which becomes 0, is refused too.
  if (number <= 0) Reject(key, "must be above 0");
  return number;
}

bool Settings::Flag(std::string_view key) const {
  // Nothing is converted: 1 or "true" in quotes is refused.
  const auto* flag = document_->At(key).as_boolean();
  if (!flag) Reject(key, "must be true or false");
  return flag->get();
}

std::string Settings::Text(std::string_view key) const {
  const auto* text = document_->At(key).as_string();
  if (!text) Reject(key, "must be a text in quotes");
  return text->get();
}

Vec2 Settings::Point(std::string_view key) const {
  const std::optional<Vec2> point = ToPoint(document_->At(key));
  if (!point) Reject(key, "must be a point, [x, y]");
  return *point;
}

std::vector<Vec2> Settings::Points(std::string_view key) const {
  constexpr std::string_view kProblem = "must be a list of at least one point, [[x, y], ...]";
  const toml::array* list = document_->At(key).as_array();
  // A lone point such as [1, 2] gets past this check, but its first entry, 1, is no point and is
  // refused in the loop.
  if (!list || list->empty()) Reject(key, kProblem);

  std::vector<Vec2> points;
  for (const toml::node& entry : *list) {
    const std::optional<Vec2> point = ToPoint(NodeView(entry));
    if (!point) Reject(key, kProblem);
    points.push_back(*point);
  }
  return points;
}

std::vector<std::string> Settings::Keys(std::string_view table) const {
  const toml::table* entries = document_->At(table).as_table();
  if (!entries) Reject(table, "must be a table");

  std::vector<std::string> keys;
  // The table keeps its keys sorted, so they come in that order and not in the file's. Nested
  // tables give only their own name, and an empty table gives an empty list.
  for (const auto& entry : *entries) keys.emplace_back(entry.first.str());
  return keys;
}

void Settings::Reject(std::string_view key, std::string_view problem) const { document_->Reject(key, problem); }

}  // namespace dustwell
