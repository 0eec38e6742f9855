#pragma once

#include <map>

namespace dustwell {

/// Remembers textures that are cheap to make again for as long as they keep being drawn.
template <typename Key, typename Value>
class TextureCache {
 public:
  template <typename Make>
  const Value& Find(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make()}).first;
    found->second.idleFrames = 0;
    return found->second.value;
  }

  void NextFrame() {
    for (auto& [key, entry] : entries_) ++entry.idleFrames;
    std::erase_if(entries_, [](const auto& item) { return item.second.idleFrames > kMaxIdleFrames; });
  }

 private:
  static constexpr int kMaxIdleFrames = 60;

  struct Entry {
    Value value;
    int idleFrames = 0;
  };

  std::map<Key, Entry> entries_;
};

}  // namespace dustwell
