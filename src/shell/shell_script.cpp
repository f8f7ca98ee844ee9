#include "shell/shell_script.h"

#include <cctype>

namespace slip {

Object ShellScript::Find(const std::string& name) {
  Object o = scene.Find(name);
  if (!o) ctx.rt.Error("scene " + scene.Name() + " has no object '" + name + "'");
  return o;
}

void ShellScript::OnTap(const std::string& handler, std::function<void()> f) {
  scene.Bind(handler, [f = std::move(f)](const Arg&) { f(); });
}

void ShellScript::OnTap(const std::string& handler, std::function<void(const Arg&)> f) {
  scene.Bind(handler, std::move(f));
}

void ShellScript::SetText(Object o, std::string_view key) {
  o.SetText(ctx.resources().Text(key));
  o.SetFont(ctx.resources().Font());
}

bool IsWebLink(std::string_view url) {
  auto starts = [&](std::string_view p) {
    if (url.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  if (!starts("http://") && !starts("https://")) return false;
  // A control character or a space would let the address say more than one thing.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool OpenLink(Runtime& rt, std::string_view url) {
  if (!IsWebLink(url)) {
    rt.Error("refused to open '" + std::string(url) + "': only http and https links are opened");
    return false;
  }
  rt.Trace("link", url);
  rt.device.OpenUrl(url);
  return true;
}

namespace {
Sequence Pulsing(Object button) {
  for (;;) {
    button.ScaleTo({-1.2f, 1.2f}, Seconds(0.5), Ease::InOutSine);
    co_await Wait(Seconds(0.5));
    button.ScaleTo({1, 1}, Seconds(0.5), Ease::InOutSine);
    co_await Wait(Seconds(0.5));
  }
}
}  // namespace

void Pulse(Scene& scene, Object button) {
  button.Show();
  scene.Start(Pulsing(button));
}

namespace {
std::map<std::string, ShellFactory>& Registry() {
  static std::map<std::string, ShellFactory> r;
  return r;
}
}  // namespace

void RegisterShell(const std::string& name, ShellFactory f) { Registry()[name] = std::move(f); }
const std::map<std::string, ShellFactory>& ShellFactories() { return Registry(); }

}  // namespace slip

namespace slip {

Object Clone(Scene& scene, const Object& pattern, const std::string& name, const Object& parent) {
  Object o = scene.Create(name, parent);
  if (const auto* a = scene.AuthoringOf(pattern)) scene.Author(o, *a);
  o.SetPos(pattern.Pos()).SetScale(pattern.Scale()).SetRotation(pattern.Rotation()).SetOpacity(pattern.Opacity());
  o.SetShown(pattern.Shown());
  const std::string base = pattern.Name();
  for (const Object& c : pattern.Children()) {
    std::string n = c.Name();
    if (n.rfind(base, 0) == 0) n = name + n.substr(base.size());
    Clone(scene, c, n, o);
  }
  return o;
}

}  // namespace slip

#include <toml++/toml.h>

namespace slip {

std::string LinkOf(Runtime& rt, std::string_view which) {
  auto text = rt.device.ReadAsset("links.toml");
  if (!text) {
    rt.Error("missing assets/links.toml");
    return "";
  }
  try {
    toml::table t = toml::parse(*text, std::string("assets/links.toml"));
    if (auto s = t[which].template value<std::string>()) return *s;
  } catch (const toml::parse_error& e) {
    rt.Error("assets/links.toml: " + std::string(e.description()));
    return "";
  }
  rt.Error("assets/links.toml has no link '" + std::string(which) + "'");
  return "";
}

}  // namespace slip
