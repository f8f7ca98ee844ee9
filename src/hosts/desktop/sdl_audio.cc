/*
 * Plays one looping music track and overlapping effects from the mp3 files in the assets' audio
 * folder. The constructor opens the device; if that fails, open_ stays false and the playing
 * methods do nothing. Music is loaded when its name changes, effects on first use, and the effects
 * stay loaded until destruction.
 */
#include "hosts/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace slip {

SdlAudio::SdlAudio(std::filesystem::path assets, std::function<void(std::string_view)> log)
    : assets_(std::move(assets)), log_(std::move(log)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (log_) log_(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    return;
  }
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(16);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Everything is stopped before its memory is freed, and freed before the mixer closes.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  if (music_) Mix_FreeMusic(music_);
  for (auto& [clip, chunk] : effects_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudio::File(std::string_view clip) const {
  return assets_ / "audio" / (std::string(clip) + ".mp3");
}

void SdlAudio::PlayMusic(std::string_view clip) {
  if (!open_) return;
  // Asking for the same clip again skips the load and starts it from the beginning.
  if (clip != musicClip_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(File(clip).c_str());
    // Kept even if the load failed, so repeated calls neither retry nor log again.
    musicClip_ = clip;
    if (!music_ && log_)
      log_("music " + std::string(clip) + ": cannot play " + File(clip).string() + ": " + Mix_GetError());
  }
  if (music_) Mix_PlayMusic(music_, -1);
}

void SdlAudio::StopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
  // A volume of 0.5 becomes 64 of the mixer's 128.
  if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::PlayEffect(std::string_view clip) {
  if (!open_) return;
  auto it = effects_.find(clip);
  if (it == effects_.end()) {
    std::filesystem::path file = File(clip);
    std::error_code ec;
    Mix_Chunk* chunk = nullptr;
    // A missing effect is told once, not on every play.
    if (!std::filesystem::exists(file, ec)) {
      if (log_) log_("effect " + std::string(clip) + ": no file " + file.string());
    } else if (chunk = Mix_LoadWAV(file.c_str()); !chunk && log_) {
      log_("effect " + std::string(clip) + ": " + Mix_GetError());
    }
    it = effects_.emplace(std::string(clip), chunk).first;
  }
  // The -1 picks a free channel; when all sixteen are busy the effect is not heard.
  if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

void SdlAudio::SetPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_PauseMusic();
    Mix_Pause(-1);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }
}

}  // namespace slip
