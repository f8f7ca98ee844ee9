// What the scenes around the stages share: title, opening, stage select and the endings.
// Each is one behaviour, named by its scene's `script = "..."`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "frame/context.h"
#include "frame/links.h"

namespace slip {

class ShellScript : public Behaviour {
 public:
  ShellScript(Scene& scene, GameContext& ctx) : scene(scene), ctx(ctx) {}

 protected:
  Object Find(const std::string& name);
  void OnTap(const std::string& handler, std::function<void()> f);
  void OnTap(const std::string& handler, std::function<void(const Arg&)> f);
  template <class T>
  void OnTap(const std::string& handler, void (T::*f)()) {
    OnTap(handler, std::function<void()>([this, f] { (static_cast<T*>(this)->*f)(); }));
  }
  void Sound(std::string_view type, int no) { ctx.audio().SoundSE(type, no); }
  // Music changes only while the game is not muted.
  void Music(std::string_view name) {
    if (!ctx.audio().pause) ctx.audio().ChangeBGM(name);
  }
  void Load(std::string name) { ctx.rt.LoadScene(std::move(name)); }
  void Play(Sequence s) { scene.Start(std::move(s)); }
  // A text of the player's language, in that language's font.
  void SetText(Object o, std::string_view key);

  Scene& scene;
  GameContext& ctx;
};

// The pulse of a "next" button: it grows, flips through its edge and back, for as long as the
// scene lives.
void Pulse(Scene& scene, Object button);

using ShellFactory = std::function<std::unique_ptr<Behaviour>(Scene&, GameContext&)>;
void RegisterShell(const std::string& name, ShellFactory f);
const std::map<std::string, ShellFactory>& ShellFactories();

#define SLIP_SHELL(Class)                                                                                             \
  namespace {                                                                                                         \
  const bool registered##Class =                                                                                      \
      (::slip::RegisterShell(#Class,                                                                                  \
                             [](::slip::Scene& s, ::slip::GameContext& c) { return std::make_unique<Class>(s, c); }), \
       true);                                                                                                         \
  }

}  // namespace slip

namespace slip {
// A copy of `pattern` and everything in it, under `parent`. The copies' names put `name` in
// place of the pattern's name where theirs begin with it ("StageBtnNo" becomes "Stage12BtnNo").
Object Clone(Scene& scene, const Object& pattern, const std::string& name, const Object& parent);
}  // namespace slip
