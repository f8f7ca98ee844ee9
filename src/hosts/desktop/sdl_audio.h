// Music and effects through SDL_mixer; with no sound device the game plays on silently.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/host.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace slip {

class SdlAudio final : public AudioOut {
 public:
  SdlAudio(std::filesystem::path assets, std::function<void(std::string_view)> log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(std::string_view clip) override;
  void SetPaused(bool paused) override;

  bool Open() const { return open_; }

 private:
  std::filesystem::path File(std::string_view clip) const;

  std::filesystem::path assets_;
  std::function<void(std::string_view)> log_;
  bool open_ = false;
  _Mix_Music* music_ = nullptr;
  std::string musicClip_;
  std::map<std::string, Mix_Chunk*, std::less<>> effects_;  // null: the clip failed to load
};

}  // namespace slip
