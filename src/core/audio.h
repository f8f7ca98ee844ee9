// The one music source and the effects over it. Muting is process-wide and not stored; every
// music change is asked for only while not muted, and effects check the flag themselves.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace slip {

class Runtime;

class AudioManager {
 public:
  explicit AudioManager(Runtime& rt) : rt_(rt) {}

  void SoundSE(std::string_view type, int soundNo);  // "SYSTEM", "STAGE" or "RESULT"
  void ChangeBGM(std::string_view name);             // "normal", "no", "st0", "st24", "end"
  void SoundPause(int no);
  // The settings panel's sound button.
  void ToggleMute();
  // The music source's loudness, 0 to 1; it starts at 1. A fade lowers it, and whoever lowers it
  // sets it back.
  void SetVolume(float v);
  float Volume() const { return volume_; }
  // Starts the music of the first scene, once per process.
  void StartOnce();

  bool pause = false;  // muted
  std::string loadingBGM = "normal";

 private:
  bool HasClip(const std::string& clip);
  Runtime& rt_;
  std::map<std::string, bool> known_;  // whether each clip's file is there
  bool started_ = false;
  float volume_ = 1;
};

}  // namespace slip
