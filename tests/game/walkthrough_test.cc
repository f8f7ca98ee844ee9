// Every way every stage ends, played through the real game by pointer input only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "hosts/cairo/cairo_renderer.h"
#include "hosts/headless/replayer.h"
#include "stages/skeleton.h"

namespace slip {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Walkthroughs() {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(SLIP_WALKTHROUGHS))
    if (e.path().extension() == ".replay") out.push_back(e.path());
  // Directory iteration has no set order; sorting gives the test cases the same order on each run.
  std::sort(out.begin(), out.end());
  return out;
}

// "stage2-bench.replay" plays Stage2Manager; "stage24a-..." plays Stage24aManager.
std::string ScriptOf(const fs::path& p) {
  std::string s = p.stem().string();
  // Without a '-', find gives npos and the whole stem stays: "stage2-bench" and "stage2" both
  // become "stage2", then "Stage2Manager".
  s = s.substr(0, s.find('-'));
  if (s.rfind("stage", 0) != 0) return "";
  return "Stage" + s.substr(5) + "Manager";
}

TEST(Walkthroughs, EveryStageScriptHasOne) {
  std::set<std::string> covered;
  for (auto& p : Walkthroughs()) covered.insert(ScriptOf(p));
  // EXPECT rather than ASSERT, so one run lists each stage script that lacks a walkthrough.
  // Coverage goes by file name alone; PlaysThrough is what runs the commands.
  for (auto& [name, factory] : StageFactories()) EXPECT_TRUE(covered.count(name)) << name << " has no walkthrough";
}

class Walkthrough : public testing::TestWithParam<fs::path> {};

TEST_P(Walkthrough, PlaysThrough) {
  std::ifstream in(GetParam());
  ASSERT_TRUE(in) << GetParam();
  ReplayDevice device(SLIP_ASSETS, "en", "other", 1);
  MemorySettingsStore settings;
  PictureRelay pictures;
  CairoRenderer renderer(pictures, SLIP_ASSETS);
  std::ostringstream out;
  Replayer replay(device, settings, &renderer, pictures, {720, 1280, {}}, "en", out);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // The trace in `out` grows through the whole replay, so the mark limits the error search and
    // the failure message to what this command printed.
    size_t mark = out.str().size();
    bool ok = replay.Run(line);
    ASSERT_TRUE(ok) << GetParam().filename().string() << ":" << n << ": " << line << "\n" << out.str().substr(mark);
    // A healthy run logs no error.
    ASSERT_EQ(out.str().find(" error ", mark), std::string::npos)
        << GetParam().filename().string() << ":" << n << ": " << out.str().substr(mark);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, Walkthrough, testing::ValuesIn(Walkthroughs()),
                         [](const testing::TestParamInfo<fs::path>& p) {
                           std::string s = p.param.stem().string();
                           // Test names may hold only letters, digits and underscores:
                           // "stage2-bench" becomes "stage2_bench". File names that differ only in
                           // such characters would clash, and gtest needs each name to be unique.
                           for (char& c : s)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

}  // namespace
}  // namespace slip
