/*
 * Checks the settings store against real files in a temporary folder: what it reads back, and what
 * it does when a file is damaged, half written or can't be written. The fixture gives each test a
 * fresh folder and collects the errors of the stores made with Open(). A typical test writes
 * through one store, disturbs the folder, then opens another on it, which can know only what
 * reached the disk. One test works on the text format alone.
 */
#include "hosts/common/file_settings_store.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace slip {
namespace {

namespace fs = std::filesystem;

class SettingsFolder : public ::testing::Test {
 protected:
  // The process id and the test's name go into the path, so tests running at the same time don't
  // share a folder.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("slipaway-settings-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // A test can leave the folder read-only, and then its entries couldn't be removed.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }

  // The callback holds `this`, so a store must not outlive the fixture. Messages from successive
  // stores add up in `errors`; a test that reopens after damage clears the list first.
  FileSettingsStore Open() {
    return FileSettingsStore(folder, [this](std::string_view m) { errors.emplace_back(m); });
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Write(const std::string& name, std::string_view text) { std::ofstream(folder / name, std::ios::binary) << text; }

  fs::path folder;
  std::vector<std::string> errors;
};

TEST_F(SettingsFolder, ValuesSurviveReopening) {
  // Holds characters that a line-based, tab-separated format must escape, plus a literal
  // backslash-n that must not come back as a newline. The nul is added as a char because a C
  // string literal would end at it.
  const std::string odd = std::string("tab\there\nnew line \\n not escape \x01 \xe3\x81\x82 ") + '\0' + " after nul";
  {
    auto store = Open();
    store.SetInt("int.max", INT64_MAX);
    store.SetInt("int.min", INT64_MIN);
    store.SetFloat("volume", 0.1);
    store.SetFloat("tiny", 5e-324);
    store.SetString("odd", odd);
    store.SetString("key\twith\ntabs", "");
    store.SetInt("gone", 1);
    store.Delete("gone");
  }
  auto store = Open();
  EXPECT_EQ(store.GetInt("int.max"), INT64_MAX);
  EXPECT_EQ(store.GetInt("int.min"), INT64_MIN);
  // Exact equality is meant: the text form must keep enough digits to give back the same double,
  // down to 5e-324, the smallest one above zero.
  EXPECT_EQ(store.GetFloat("volume"), 0.1);
  EXPECT_EQ(store.GetFloat("tiny"), 5e-324);
  EXPECT_EQ(store.GetString("odd"), odd);
  EXPECT_EQ(store.GetString("key\twith\ntabs"), "");
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_EQ(store.GetString("volume"), std::nullopt) << "a value is read only as its own type";
  EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsFolder, ValuesOfUnknownTypesSurviveARewrite) {
  // Type `q` is one the store doesn't know. The end line says 2, so the unknown entry is counted
  // too.
  Write("settings",
        "slipaway-settings 1\n"
        "future\tq\tsome [new] value\n"
        "stage\ti\t3\n"
        "end\t2\n");
  {
    auto store = Open();
    EXPECT_EQ(store.GetInt("stage"), 3);
    store.SetInt("stage", 4);
  }
  std::string text = Read("settings");
  EXPECT_NE(text.find("future\tq\tsome [new] value\n"), std::string::npos) << text;
  EXPECT_EQ(Open().GetInt("stage"), 4);
}

// Each file is damaged in its own way; the store must keep it aside and fall back to the
// good copy made before the last write.
TEST_F(SettingsFolder, ADamagedFileIsKeptAsideAndThePreviousGoodOneUsed) {
  // Where a damaged text has a stage line it says 9 or nine, while the store wrote 5 and then 6,
  // so reading 5 shows that the value came from the previous copy. In the mid-line case the count
  // is right and only the last newline is missing.
  const std::vector<std::pair<std::string, std::string>> damages = {
      {"cut off before the end line", "slipaway-settings 1\nstage\ti\t9\n"},
      {"cut off mid-line", "slipaway-settings 1\nstage\ti\t9\nend\t1"},
      {"garbage", "\x89PNG\r\n\x1a\n"},
      {"empty", ""},
      {"bad number", "slipaway-settings 1\nstage\ti\tnine\nend\t1\n"},
      {"wrong count", "slipaway-settings 1\nend\t1\n"},
  };
  for (const auto& [what, text] : damages) {
    SCOPED_TRACE(what);
    // Each case starts from an empty folder, so the file kept aside gets the number 1 again.
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
      auto store = Open();
      store.SetInt("stage", 5);
      store.SetInt("stage", 6);  // settings.prev now holds stage 5
    }
    Write("settings", text);
    errors.clear();
    auto store = Open();
    EXPECT_EQ(store.GetInt("stage"), 5);
    EXPECT_EQ(Read("settings.bad-1"), text) << "the damaged file is kept as it was";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("settings.bad-1"), std::string::npos) << errors[0];
    EXPECT_EQ(Open().GetInt("stage"), 5) << "the recovered values are written back";
  }
}

// Random damage to a real file: the reader never trusts a file it cannot read whole, and what
// it does accept writes back to the same text.
TEST(SettingsText, RandomDamageIsRejectedOrReadExactly) {
  std::map<std::string, FileSettingsStore::Value, std::less<>> values = {
      {"CLEAR", std::int64_t{42}},
      {"volume", 0.5},
      {"name", std::string("tab\there\nand \xe3\x81\x82")},
      {"VIEW_HINT7", std::int64_t{1}},
      {"future", FileSettingsStore::Foreign{"q", "opaque"}}};
  const std::string good = SerializeSettings(values);
  ASSERT_EQ(ParseSettings(good), values);
  std::mt19937 rng(5);
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    // A cut drops at least one byte; the other cases overwrite or insert one. Overwriting can pick
    // the byte already there, so an accepted text is not in itself a failure.
    switch (rng() % 3) {
      case 0:
        text.resize(rng() % text.size());
        break;
      case 1:
        text[rng() % text.size()] = static_cast<char>(rng());
        break;
      default:
        // The literal has five characters and its closing nul, so index 5 inserts a nul byte.
        text.insert(rng() % text.size(), 1, "\t\n\\0x"[rng() % 6]);
    }
    if (auto read = ParseSettings(text)) {
      ++accepted;
      EXPECT_EQ(ParseSettings(SerializeSettings(*read)), read) << round;
    }
  }
  EXPECT_LT(accepted, 3000);
}

TEST_F(SettingsFolder, AWriteCutShortBeforeTheRenameLosesNothing) {
  {
    auto store = Open();
    store.SetInt("stage", 7);
    store.SetString("name", "hero");
  }
  Write("settings.tmp", "slipaway-settings 1\nstage\ti\t8\nna");  // killed mid-write
  {
    auto store = Open();
    EXPECT_EQ(store.GetInt("stage"), 7);
    EXPECT_EQ(store.GetString("name"), "hero");
    EXPECT_FALSE(fs::exists(folder / "settings.tmp"));
    store.SetInt("stage", 8);
  }
  EXPECT_EQ(Open().GetInt("stage"), 8);
  EXPECT_TRUE(errors.empty());
}

// A real kill -9 at some moment of a stream of writes: each time the store must open whole,
// with a state that was written as one, and never lose what an earlier round kept.
TEST_F(SettingsFolder, AKillAtAnyMomentLeavesTheOldOrTheNewState) {
  std::int64_t kept = 0;
  for (int round = 0; round < 16; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this block: it writes until SIGKILL, so it can't run on into the
    // parent's checks. It counts on from the stored n, which lets n grow over the rounds.
    if (child == 0) {
      FileSettingsStore store(folder, {});
      for (std::int64_t n = store.GetInt("n").value_or(0) + 1;; ++n) {
        store.SetString("pad", std::string(3000, char('a' + n % 26)));
        store.SetInt("n", n);
      }
    }
    ::usleep(2000 + round * 1500);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // waitpid has returned, so the child is dead and no longer writes to the folder. The delay
    // before the kill grows from 2 ms to 24.5 ms over the rounds, so kills fall at different
    // moments.
    errors.clear();
    auto store = Open();
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::int64_t n = store.GetInt("n").value_or(0);
    EXPECT_GE(n, kept);
    if (auto pad = store.GetString("pad")) {
      ASSERT_EQ(pad->size(), 3000u);
      // `pad` is written just before `n`, so it belongs to n or to the write after it.
      EXPECT_TRUE((*pad)[0] == char('a' + n % 26) || (*pad)[0] == char('a' + (n + 1) % 26));
    }
    kept = n;
  }
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".bad"), std::string::npos) << entry.path();
  EXPECT_GT(kept, 0) << "the writer never got a write done";
}

// A disk that takes no writes: play goes on from memory, and the failure is told once.
TEST_F(SettingsFolder, AnUnwritableFolderReportsAndKeepsValuesInMemory) {
  struct Case {
    const char* what;
    bool needsPermissions;
    std::function<void(const fs::path&)> block;
  };
  const std::vector<Case> cases = {
      {"read-only folder", true,
       [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec); }},
      {"folder replaced by a file", false,
       [](const fs::path& f) {
         fs::remove_all(f);
         std::ofstream(f) << "not a folder";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Root can write to a read-only folder anyway, so this case would fail there; the other case
    // runs for any user.
    if (c.needsPermissions && ::geteuid() == 0) {
      std::cout << "[  SKIPPED ] " << c.what << ": running as root, which ignores permissions\n";
      continue;
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    errors.clear();
    auto store = Open();
    store.SetInt("stage", 1);
    c.block(folder);
    store.SetInt("stage", 2);
    store.SetString("name", "hero");
    EXPECT_EQ(store.GetInt("stage"), 2);
    EXPECT_EQ(store.GetString("name"), "hero");
    EXPECT_FALSE(store.Saved());
    EXPECT_EQ(errors.size(), 1u);
    // Puts back a writable folder for the next case and for TearDown, which expects `folder` to
    // exist.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    if (fs::is_regular_file(folder)) {
      fs::remove(folder);
      fs::create_directories(folder);
    }
  }
}

}  // namespace
}  // namespace slip
