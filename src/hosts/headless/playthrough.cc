#include "hosts/headless/playthrough.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/scene.h"

namespace slip {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(std::string line) {
  if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  size_t start = line.find_first_not_of(" \t");
  return start == std::string::npos ? "" : line.substr(start);
}

// The parts of a walkthrough file: each begins at a "scene" or "store" line after a "scene" part.
std::vector<std::vector<std::string>> Parts(const fs::path& file) {
  std::vector<std::vector<std::string>> parts(1);
  bool sawScene = false;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (line.empty()) continue;
    bool starts = line.rfind("scene ", 0) == 0 || line.rfind("store ", 0) == 0 || line == "boot";
    if (starts && sawScene) {
      parts.emplace_back();
      sawScene = false;
    }
    if (line.rfind("scene ", 0) == 0 || line == "boot") sawScene = true;
    parts.back().push_back(line);
  }
  return parts;
}

}  // namespace

std::optional<std::vector<std::string>> ClearingSteps(const fs::path& folder, const std::string& scene) {
  const std::string prefix = Lower(scene) + "-";
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".replay" && e.path().filename().string().rfind(prefix, 0) == 0)
      files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& file : files)
    for (auto part : Parts(file)) {
      // The progress a part stores first is the one a player has reached on his way here.
      while (!part.empty() && part[0].rfind("store CLEAR ", 0) == 0) part.erase(part.begin());
      if (part.empty() || part[0] != "scene " + scene) continue;
      bool leadsOn = std::any_of(part.begin(), part.end(), [&](const std::string& l) {
        return l.rfind("expect clear", 0) == 0 || (l.rfind("expect scene ", 0) == 0 && l != "expect scene " + scene);
      });
      if (leadsOn) return std::vector<std::string>(part.begin() + 1, part.end());
    }
  return std::nullopt;
}

namespace {

class Player {
 public:
  // Long enough for the longest scene without input (the cut-scene, the endings).
  static constexpr double kPatience = 120;

  Player(Replayer& replay, const fs::path& walkthroughs, PlaythroughResult& result)
      : replay_(replay), walkthroughs_(walkthroughs), result_(result) {}

  void Play() {
    replay_.onTrace = [this](const std::string& line) { Heard(line); };
    Do("boot");
    while (!result_.failure) {
      Scene* s = replay_.Active();
      std::string name = s ? s->Name() : "";
      if (name == "StageSelect") break;
      if (result_.scenes.size() == scenesSeen_) {
        // The scene was played and did not move on by itself.
        if (Waited(kPatience)) Fail("stays in " + name);
        continue;
      }
      scenesSeen_ = result_.scenes.size();
      waitedSince_ = replay_.Clock();
      if (name == "Opening") {
        WaitToTap("TapNextBtn");
      } else if (name == "Ending" || name == "Ending2") {
        WaitToTap("TapExitBtn");
      } else if (name.rfind("Stage", 0) == 0 && !NoInput(name)) {
        PlayStage(name);
      }
      // Boot, title and cut-scenes go on by themselves.
      Do("wait 0.1");
    }
    replay_.onTrace = nullptr;
    result_.gameSeconds = replay_.Clock();
  }

 private:
  // Scenes that only play to the player.
  static bool NoInput(const std::string& name) { return name == "Stage0" || name == "Stage24"; }

  void PlayStage(const std::string& name) {
    auto steps = ClearingSteps(walkthroughs_, name);
    if (!steps) return Fail("no walkthrough plays " + name + " on");
    // The steps start as the scene does, as in the walkthrough.
    for (const std::string& step : *steps) {
      if (result_.failure) return;
      Do(step);
    }
    // On to the next stage from the clear panel, once it offers the way; a chain's scene
    // moves on by itself.
    while (!result_.failure && result_.scenes.size() == scenesSeen_) {
      CloseAds();
      AnswerReview();
      if (replay_.CanTap("TapNextStage")) return Tap("TapNextStage");
      if (Waited(kPatience)) Fail("no way on after the walkthrough");
    }
  }

  // Runs a command; an ad that came up in the way is closed and the command tried again.
  void Do(const std::string& line) {
    if (result_.failure) return;
    if (replay_.Run(line)) return;
    if (CloseAds() && replay_.Run(line)) return;
    Fail(line);
  }

  void Tap(const std::string& handler) { Do("tap " + handler); }

  bool CloseAds() {
    bool closed = false;
    for (int i = 0; i < 3 && replay_.CanTap("CloseAd"); ++i) {
      replay_.Run("tap CloseAd");
      replay_.Run("wait 0.5");
      closed = true;
    }
    return closed;
  }

  void AnswerReview() {
    if (replay_.CanTap("TapOneCloseReview")) Tap("TapOneCloseReview");
    if (replay_.CanTap("TapNoBtn")) Tap("TapNoBtn");
  }

  void WaitToTap(const std::string& handler) {
    while (!result_.failure && !replay_.CanTap(handler)) {
      CloseAds();
      AnswerReview();
      if (Waited(120)) return Fail(handler + " never came");
      replay_.Run("wait 0.1");
    }
    Tap(handler);
  }

  bool Waited(double seconds) {
    if (replay_.Clock() - waitedSince_ > seconds) return true;
    replay_.Run("wait 0.1");
    return false;
  }

  void Heard(const std::string& line) {
    if (line.rfind("scene ", 0) == 0) result_.scenes.push_back(line.substr(6));
    if (line.rfind("event complete ", 0) == 0) ++result_.completes[line.substr(15)];
    if (line.rfind("error ", 0) == 0) result_.errors.push_back(line);
  }

  void Fail(const std::string& why) {
    if (result_.failure) return;
    Scene* s = replay_.Active();
    result_.failure = (s ? s->Name() : std::string("no scene")) + ": " + why;
  }

  Replayer& replay_;
  fs::path walkthroughs_;
  PlaythroughResult& result_;
  size_t scenesSeen_ = 0;  // scene loads heard when the scene on screen was taken up
  double waitedSince_ = 0;
};

}  // namespace

PlaythroughResult PlayThrough(Replayer& replay, const fs::path& walkthroughs) {
  PlaythroughResult result;
  Player(replay, walkthroughs, result).Play();
  return result;
}

}  // namespace slip
