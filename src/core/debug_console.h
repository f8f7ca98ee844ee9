// The in-game debug console: typed options that read and write the game's state, by name and
// category. It lives for the whole process once initialised; the stage-select screen shows it.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace slip {

class DebugConsole {
 public:
  struct IntOption {
    std::string name;
    std::string category;
    int sortOrder = 0;
    std::function<int()> get;
    std::function<void(int)> set;
  };

  bool Initialized() const { return initialized_; }
  void Initialize() { initialized_ = true; }
  // One option a name: adding it again replaces it.
  void AddInt(IntOption o) {
    std::erase_if(ints_, [&](const IntOption& i) { return i.name == o.name; });
    ints_.push_back(std::move(o));
    std::stable_sort(ints_.begin(), ints_.end(), [](const IntOption& a, const IntOption& b) {
      return a.category != b.category ? a.category < b.category : a.sortOrder < b.sortOrder;
    });
  }
  const std::vector<IntOption>& Ints() const { return ints_; }

 private:
  bool initialized_ = false;
  std::vector<IntOption> ints_;
};

}  // namespace slip
