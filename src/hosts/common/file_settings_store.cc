/*
 * Holds the settings in a map in memory and rewrites the whole text file after a change, so that a
 * kill at any moment leaves a complete file to start from. Load fills the map at construction,
 * from the main file or else from the previous one. Getters read only the map; setters go through
 * Put, which changes the map and then calls Save. Save syncs a temp file, keeps the current file
 * as the previous one and only then renames the temp file into place.
 */
#include "hosts/common/file_settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace slip {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, FileSettingsStore::Value, std::less<>>;

// The first line names the format; the last line counts the entries, so a file cut off at
// a line break is still seen to be incomplete.
constexpr std::string_view kHeader = "slipaway-settings 1";
constexpr std::string_view kEnd = "end";

// Tabs separate fields and newlines separate entries, so neither may appear raw in a key or
// string. The byte is unsigned so that UTF-8 bytes from 0x80 up are not taken for values below
// 0x20 and pass through as they are. Byte 0x1f becomes \x1f: 0x1f >> 4 is 1, and 0x1f & 15 is 15,
// the digit f.
void Escape(std::string_view in, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (unsigned char ch : in) {
    if (ch == '\\') {
      out += "\\\\";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch < 0x20 || ch == 0x7f) {
      out += "\\x";
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    } else {
      out += static_cast<char>(ch);
    }
  }
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// An unknown escape, a lone backslash at the end or a bad hex digit fails the whole text, so
// damage is not passed on as a changed value.
std::optional<std::string> Unescape(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i == in.size()) return std::nullopt;
    switch (in[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'x': {
        if (i + 2 >= in.size()) return std::nullopt;
        int hi = HexDigit(in[i + 1]);
        int lo = HexDigit(in[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

// from_chars stops at the first character that does not fit, so the end is compared too: 12x reads
// as 12 but is refused, as are an empty text and a number out of range for T.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Without a precision, to_chars gives the shortest text that from_chars reads back as the same
// double, so repeated saves do not make a float drift.
template <typename T>
std::string FormatNumber(T value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Writes `text` to `path` and forces it to the disk; false with `error` set if it could not.
bool WriteSynced(const fs::path& path, std::string_view text, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + ErrnoText(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + path.string() + ": " + ErrnoText(errno);
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = "cannot write " + path.string() + ": " + ErrnoText(errno);
    return false;
  }
  return true;
}

// A rename is only lasting once the folder that holds it has been synced.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

enum class FileState { Missing, Good, Bad };

FileState ReadSettingsFile(const fs::path& path, Values& values) {
  std::error_code ec;
  // exists also returns false when the check itself fails; ec tells that from a file that is not
  // there.
  if (!fs::exists(path, ec)) return ec ? FileState::Bad : FileState::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileState::Bad;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return FileState::Bad;
  auto parsed = ParseSettings(text.str());
  if (!parsed) return FileState::Bad;
  values = std::move(*parsed);
  return FileState::Good;
}

}  // namespace

std::string SerializeSettings(const Values& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    Escape(key, out);
    out += '\t';
    if (auto* i = std::get_if<std::int64_t>(&value)) {
      out += "i\t" + FormatNumber(*i);
    } else if (auto* f = std::get_if<double>(&value)) {
      out += "f\t" + FormatNumber(*f);
    } else if (auto* s = std::get_if<std::string>(&value)) {
      out += "s\t";
      Escape(*s, out);
    } else {
      const auto& foreign = std::get<FileSettingsStore::Foreign>(value);
      // This text was not unescaped on reading, so it goes out as it is; Escape would double its
      // backslashes on every save.
      out += foreign.type + '\t' + foreign.text;
    }
    out += '\n';
  }
  out += std::string(kEnd) + '\t' + FormatNumber(values.size()) + '\n';
  return out;
}

std::optional<Values> ParseSettings(std::string_view text) {
  Values values;
  bool header = false;
  while (!text.empty()) {
    std::size_t eol = text.find('\n');
    if (eol == std::string_view::npos) return std::nullopt;  // cut off mid-line
    std::string_view line = text.substr(0, eol);
    text.remove_prefix(eol + 1);
    if (!header) {
      if (line != kHeader) return std::nullopt;
      header = true;
      continue;
    }
    std::size_t tab1 = line.find('\t');
    std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab1 == std::string_view::npos) return std::nullopt;
    // The end line has a single tab, so it must be recognised before a missing second tab is
    // refused.
    if (line.substr(0, tab1) == kEnd) {
      auto count = ParseNumber<std::size_t>(line.substr(tab1 + 1));
      // The count is held against distinct keys: two lines with the same key and a count of 2
      // leave one entry in the map and are refused. Text after the end line is refused too.
      if (!count || *count != values.size() || !text.empty()) return std::nullopt;
      return values;
    }
    if (tab2 == std::string_view::npos) return std::nullopt;
    auto key = Unescape(line.substr(0, tab1));
    // For volume, tab, i, tab, 7 the tabs are at 6 and 8, so the type starts at 7 and is 8 - 6 - 1
    // = 1 long.
    std::string_view type = line.substr(tab1 + 1, tab2 - tab1 - 1);
    std::string_view raw = line.substr(tab2 + 1);
    if (!key || type.empty()) return std::nullopt;
    FileSettingsStore::Value value;
    if (type == "i") {
      auto i = ParseNumber<std::int64_t>(raw);
      if (!i) return std::nullopt;
      value = *i;
    } else if (type == "f") {
      auto f = ParseNumber<double>(raw);
      if (!f) return std::nullopt;
      value = *f;
    } else if (type == "s") {
      auto s = Unescape(raw);
      if (!s) return std::nullopt;
      value = std::move(*s);
    } else {
      value = FileSettingsStore::Foreign{std::string(type), std::string(raw)};
    }
    values[std::move(*key)] = std::move(value);
  }
  return std::nullopt;  // no end line
}

FileSettingsStore::FileSettingsStore(std::filesystem::path folder, ErrorSink onError, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)), onError_(std::move(onError)) {
  Load();
}

void FileSettingsStore::Report(std::string message) {
  // One failing disk would otherwise repeat the same line on every change.
  if (message == lastError_) return;
  lastError_ = message;
  if (onError_) onError_(message);
}

void FileSettingsStore::Load() {
  const fs::path main = folder_ / name_;
  const fs::path prev = folder_ / (name_ + ".prev");

  auto setAside = [&](const fs::path& bad) {
    std::error_code ec;
    // Takes the first free number, so that an earlier damaged file is not overwritten: with bad-1
    // there, this one becomes bad-2.
    for (int n = 1; n < 1000; ++n) {
      fs::path aside = folder_ / (name_ + ".bad-" + std::to_string(n));
      if (fs::exists(aside, ec)) continue;
      fs::rename(bad, aside, ec);
      Report(ec ? "settings file " + bad.string() + " is damaged and cannot be moved: " + ec.message()
                : "settings file " + bad.string() + " is damaged; kept as " + aside.string());
      return;
    }
  };

  std::error_code ec;
  fs::create_directories(folder_, ec);
  bool restored = false;
  FileState state = ReadSettingsFile(main, values_);
  if (state != FileState::Good) {
    if (state == FileState::Bad) setAside(main);
    values_.clear();
    FileState prevState = ReadSettingsFile(prev, values_);
    if (prevState == FileState::Bad) {
      setAside(prev);
      values_.clear();
    }
    restored = prevState == FileState::Good;
  }
  // A temp file left by a write that was cut short: the main file is still whole.
  fs::remove(folder_ / (name_ + ".tmp"), ec);
  // Makes the restored settings the main file again. Once a damaged main file has been moved away,
  // Save finds none to link as the previous one, so the good copy stays untouched while the new
  // file is written.
  if (restored) Save();
}

void FileSettingsStore::Save() {
  const fs::path main = folder_ / name_;
  const fs::path prev = folder_ / (name_ + ".prev");
  const fs::path tmp = folder_ / (name_ + ".tmp");
  std::string error;
  std::error_code ec;
  if (!WriteSynced(tmp, SerializeSettings(values_), error)) {
    fs::remove(tmp, ec);
    saved_ = false;
    Report(error + "; settings are kept only until the game closes");
    return;
  }
  // The current file becomes the previous good one without ever leaving the main name
  // empty: link it under a scratch name and rename that over the old copy.
  if (fs::exists(main, ec)) {
    const fs::path scratch = folder_ / (name_ + ".prev.tmp");
    // A scratch link may remain from a save that was cut short, and create_hard_link fails if the
    // name is taken.
    fs::remove(scratch, ec);
    fs::create_hard_link(main, scratch, ec);
    if (!ec) fs::rename(scratch, prev, ec);
    // Some file systems have no hard links, and a copy then serves. Failing here does not stop the
    // save, since the rename below sets ec anew.
    if (ec) fs::copy_file(main, prev, fs::copy_options::overwrite_existing, ec);
  }
  // rename replaces an existing target in one step, so the main name leads to the whole old file
  // or the whole new one.
  fs::rename(tmp, main, ec);
  if (ec) {
    fs::remove(tmp, ec);
    saved_ = false;
    Report("cannot replace " + main.string() + "; settings are kept only until the game closes");
    return;
  }
  SyncFolder(folder_);
  saved_ = true;
  // After a good save the same failure is news again, so Report must not hold it back.
  lastError_.clear();
}

// An equal value costs no write. Variants holding different types are unequal, so the integer 1
// put over the float 1.0 is a change and is saved.
void FileSettingsStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  Save();
}

// Types are not converted: an entry stored as a float gives nullopt here, although Has returns
// true for it. The other getters follow the same rule.
std::optional<std::int64_t> FileSettingsStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* i = std::get_if<std::int64_t>(&it->second)) return *i;
  return std::nullopt;
}

std::optional<double> FileSettingsStore::GetFloat(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* f = std::get_if<double>(&it->second)) return *f;
  return std::nullopt;
}

std::optional<std::string> FileSettingsStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::nullopt;
}

void FileSettingsStore::SetInt(std::string_view key, std::int64_t value) { Put(key, value); }
void FileSettingsStore::SetFloat(std::string_view key, double value) { Put(key, value); }
void FileSettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool FileSettingsStore::Has(std::string_view key) const { return values_.contains(key); }

void FileSettingsStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
}

// Writes a file with a header and a count of 0 rather than removing it: a missing main file would
// make the next Load bring the old entries back from the previous one.
void FileSettingsStore::DeleteAll() {
  values_.clear();
  Save();
}

}  // namespace slip
