/*
 * Gives the shell scenes their common tools: object lookup, tap binding, localised text, a pulsing
 * button, deep copies of objects and a table of scene scripts by name. `SLIP_SHELL` fills that
 * table during static initialisation, and `ShellFactories` hands it out for reading.
 */
#include "shell/shell_script.h"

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

namespace {
Sequence Pulsing(Object button) {
  for (;;) {
    // Going from 1 to -1.2 takes the width through zero, which makes the button seem to turn over;
    // the second half brings it back.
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
  // Built on first call, because registrations run from other source files' static initialisers,
  // whose order is not fixed.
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
  // The pose comes from the pattern as it stands now, hidden state included, so callers that need
  // a visible copy call `Show`.
  o.SetPos(pattern.Pos()).SetScale(pattern.Scale()).SetRotation(pattern.Rotation()).SetOpacity(pattern.Opacity());
  o.SetShown(pattern.Shown());
  const std::string base = pattern.Name();
  for (const Object& c : pattern.Children()) {
    std::string n = c.Name();
    // The prefix is compared with the direct parent's name at each depth; a child named otherwise
    // keeps its name.
    if (n.rfind(base, 0) == 0) n = name + n.substr(base.size());
    Clone(scene, c, n, o);
  }
  return o;
}

}  // namespace slip
