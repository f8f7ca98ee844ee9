/*
 * Turns sound and music requests into asset names for the runtime's audio output and traces them.
 * The pause flag silences effects, and the last accepted track is remembered so that SoundPause
 * can resume it.
 */
#include "core/audio.h"

#include <algorithm>
#include <cstdio>

#include "core/runtime.h"

namespace slip {

void AudioManager::SoundSE(std::string_view type, int soundNo) {
  if (pause) return;
  const char* folder = type == "SYSTEM" ? "system" : type == "STAGE" ? "stage" : type == "RESULT" ? "result" : nullptr;
  if (!folder || soundNo < 0) return;
  char clip[48];
  // STAGE with number 3 becomes se/stage-03.
  std::snprintf(clip, sizeof clip, "se/%s-%02d", folder, soundNo);
  if (!HasClip(clip)) {
    rt_.Error("no sound " + std::string(type) + " " + std::to_string(soundNo) + " (assets/audio/" + clip + ".mp3)");
    return;
  }
  rt_.audioOut.PlayEffect(clip);
  rt_.Trace("sound", std::string(type) + " " + std::to_string(soundNo));
}

bool AudioManager::HasClip(const std::string& clip) {
  // The device is asked once per clip; a missing clip is remembered too.
  auto it = known_.find(clip);
  if (it == known_.end()) it = known_.emplace(clip, rt_.device.AssetExists("audio/" + clip + ".mp3")).first;
  return it->second;
}

void AudioManager::ChangeBGM(std::string_view name) {
  // An unknown name leaves the current music playing.
  if (name != "normal" && name != "no" && name != "st0" && name != "st24" && name != "end") return;
  rt_.audioOut.PlayMusic("music/" + std::string(name));
  loadingBGM = std::string(name);
  rt_.Trace("music", name);
}

void AudioManager::SoundPause(int no) {
  // 0 resumes and 1 silences; other values do nothing.
  if (no == 0) {
    SetVolume(1);
    pause = false;
    rt_.audioOut.PlayMusic("music/" + loadingBGM);
  } else if (no == 1) {
    rt_.audioOut.StopMusic();
    SetVolume(0);
    pause = true;
  }
}

void AudioManager::ToggleMute() {
  if (pause) {
    pause = false;
    // Unmuting starts the normal track, not the remembered one.
    ChangeBGM("normal");
  } else {
    pause = true;
    rt_.audioOut.StopMusic();
    rt_.Trace("music", "stop");
  }
}

void AudioManager::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  rt_.audioOut.SetMusicVolume(volume_);
}

void AudioManager::StartOnce() {
  if (started_) return;
  // Set even while muted, so a later call will not start the music.
  started_ = true;
  if (!pause) ChangeBGM("normal");
}

}  // namespace slip
