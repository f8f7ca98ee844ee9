/*
 * Answers the game's questions about the machine and reads asset files below one folder. Language,
 * region and seed are settled once in the constructor, while the network answer is kept in mutable
 * fields that Online refreshes when it has grown old. Asset paths pass through Resolve first,
 * which gives a place below the assets folder or nothing; only listing the root itself skips it.
 */
#include "hosts/desktop/desktop_device.h"

#include "hosts/common/files.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "hosts/common/system_paths.h"

namespace slip {
namespace {

namespace fs = std::filesystem;

// Interfaces come and go rarely; a check a few times a second is plenty.
constexpr auto kOnlineCheckEvery = std::chrono::milliseconds(300);

// True at the first interface with an IPv4 or IPv6 address that is up, running and not loopback.
// It shows that a network is attached, not that the internet answers.
bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // An interface can be listed with no address, so this test must come before the family is
    // read.
    if (!i->ifa_addr) continue;
    int family = i->ifa_addr->sa_family;
    up = (family == AF_INET || family == AF_INET6) && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
         !(i->ifa_flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  return up;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    return url.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

DesktopDevice::DesktopDevice(fs::path assets, std::string language)
    : assets_(std::move(assets)), seed_(std::random_device{}()) {
  // random_device gives 32 bits a call, so two draws fill the 64.
  seed_ = seed_ << 32 | std::random_device{}();
  Locale locale = SystemLocale();
  language_ = language.empty() ? locale.language : std::move(language);
  // The region follows the system's country even when the caller chose the language.
  region_ = IsEuropeanCountry(locale.country) ? "eu" : "other";
}

bool DesktopDevice::Online() const {
  auto now = std::chrono::steady_clock::now();
  // A zero time point means never checked, so the first call looks at once.
  if (onlineCheckedAt_ == std::chrono::steady_clock::time_point{} || now - onlineCheckedAt_ >= kOnlineCheckEvery) {
    online_ = AnyInterfaceUp();
    onlineCheckedAt_ = now;
  }
  return online_;
}

void DesktopDevice::OpenUrl(std::string_view url) {
  if (!IsWebUrl(url)) return;
  // execvp needs a terminated string, which a string_view does not promise.
  std::string arg(url);
  // Fork twice so the browser opener is never left a zombie of ours; no shell is involved.
  pid_t child = ::fork();
  if (child == 0) {
    if (::fork() == 0) {
      ::setsid();
      char* argv[] = {const_cast<char*>("xdg-open"), arg.data(), nullptr};
      ::execvp(argv[0], argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  // The middle process exits at once, so this wait is short and does not last as long as the
  // browser opener.
  if (child > 0) ::waitpid(child, nullptr, 0);
}

std::optional<fs::path> DesktopDevice::Resolve(std::string_view path) const {
  fs::path relative(path);
  if (relative.empty() || relative.is_absolute()) return std::nullopt;
  // The comparison is by whole path parts: "a/../b" is refused, "a..b" is not.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return assets_ / relative;
}

std::optional<std::string> DesktopDevice::ReadAsset(std::string_view path) const {
  auto file = Resolve(path);
  std::error_code ec;
  if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
  return ReadFile(*file);
}

bool DesktopDevice::AssetExists(std::string_view path) const {
  auto file = Resolve(path);
  std::error_code ec;
  return file && fs::exists(*file, ec);
}

std::vector<std::string> DesktopDevice::ListAssets(std::string_view folder) const {
  std::vector<std::string> names;
  auto dir = folder.empty() ? std::optional<fs::path>(assets_) : Resolve(folder);
  std::error_code ec;
  if (!dir) return names;
  // A folder that cannot be opened gives an empty list, since the error code ends the loop instead
  // of throwing.
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace slip
