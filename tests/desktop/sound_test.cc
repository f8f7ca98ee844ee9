// Sound really comes out of the desktop host: SDL's disk driver writes what the mixer plays to a
// file, so the test can read it back. Muting silences it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/audio.h"
#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "hosts/desktop/desktop_device.h"
#include "hosts/desktop/sdl_audio.h"

namespace slip {
namespace {

namespace fs = std::filesystem;

// The loudest sample written to the disk driver's file from byte `from` on.
int Loudest(const fs::path& file, std::uintmax_t from) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(from));
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int peak = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (bytes[i + 1] << 8));
    peak = std::max(peak, std::abs(s));
  }
  return peak;
}

void Play(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST(Sound, ComesOutOverTheMusicAndMutingSilencesIt) {
  fs::path file = fs::temp_directory_path() / ("slip-sound-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    SdlAudio out(SLIP_ASSETS, nullptr);
    ASSERT_TRUE(out.Open()) << SDL_GetError();
    MemorySettingsStore settings;
    DesktopDevice device(SLIP_ASSETS, "en");
    Runtime rt(settings, out, device, nullptr, nullptr);
    AudioManager audio(rt);
    audio.ChangeBGM("normal");
    for (int se : {1, 4, 38}) audio.SoundSE("STAGE", se);  // several short ones at once, over the music
    Play(0.6);
    EXPECT_GT(Loudest(file, 0), 2000) << "music and effects are heard";
    audio.ToggleMute();
    audio.SoundSE("STAGE", 8);  // muted: plays nothing
    Play(0.3);
    std::uintmax_t mark = fs::file_size(file);
    Play(0.5);
    EXPECT_LT(Loudest(file, mark), 50) << "muted, nothing is heard";
  }
  SDL_Quit();
  fs::remove(file);
}

}  // namespace
}  // namespace slip
