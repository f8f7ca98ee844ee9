// The shoe rack at the entrance: shut the cockroach in the boss's box, top right, and hide. He
// comes for his shoes, opens it, and the cockroach sends him running. The bottom right box has
// someone in it already, and the high heels have an owner.
#include "stages/skeleton.h"

namespace slip {

class Stage48Manager final : public FormAStage {
 public:
  Stage48Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 48) {
    OnTap("Tap_Shoebox2", [this](const Arg& type) { Tap_Shoebox2(type.word); });
    OnTap("Tap_Shoebox3", [this](const Arg& type) { Tap_Shoebox3(type.word); });
    // The cockroach stays in the scene, hidden: it comes back out of the box at the end.
    OnTap("Tap_Cockroach", [this] {
      cockroach.Hide();
      Give("cockroach");
    });
    OnTap("Tap_Highheels", [this] {
      Swap(buka0, buka63);
      Sound(Se::Place);
      Play(Tap_Highheels_2());
    });
    OnDrop("cockroach", "drop1", &Stage48Manager::CockroachToShoebox3_R_Top);
  }

 private:
  // A box: element 0 shut, element 1 open.
  struct Box {
    Object shut, open;
  };

  Box* BoxOf(const std::string& type) {
    auto it = boxes.find(type);
    return it == boxes.end() ? nullptr : &it->second;
  }

  void Tap_Shoebox2(const std::string& type) {
    if (Box* b = BoxOf(type)) {
      Swap(b->shut, b->open);
      if (type == "R_Bottom") Play(Tap_R_Bottom_2());
    }
    Sound(Se::Clack);
  }

  // The bottom right box never shuts again: what is in it has been seen.
  void Tap_Shoebox3(const std::string& type) {
    if (Box* b = BoxOf(type); b && type != "R_Bottom") Swap(b->open, b->shut);
    Sound(Se::Clack);
  }

  void CockroachToShoebox3_R_Top() {
    Tap_Shoebox3("R_Top");
    Swap(buka0, buka96);
    Sound(Se::Hop);
    Play(BossStop());
  }

  // Not the catch: the boss comes for his shoes and gets the cockroach.
  Sequence BossStop() {
    Block();
    boss1.MoveXTo(-370, Seconds(1));
    co_await Wait(Seconds(1.5));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Swap(boss2, boss46);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Tap_Shoebox2("R_Top");
    cockroach.Show().SetPos({-286, 277});
    co_await Wait(Seconds(1));
    Swap(boss46, boss47);
    Sound(Se::Yelp);
    co_await Wait(Seconds(1));
    Swap(boss47, boss44);
    Sound(Se::Whoosh);
    boss44.MoveXTo(875, Seconds(1.5));
    co_await Wait(Seconds(2));
    Clear(1);
  }

  Sequence Tap_R_Bottom_2() {
    Block(buka16);
    co_await Wait(Seconds(1));
    Swap(buka16, buka17);
    Sound(Se::Thud);
    co_await Wait(Seconds(1));
    Out(27, Jingle::Eerie);
  }

  Sequence Tap_Highheels_2() {
    Block();
    okama4.MoveXTo(-370, Seconds(1.5));
    co_await Wait(Seconds(1.5));
    Out(34);
  }

  Object buka16 = Find("buka16");  // at the bottom right box
  Object buka17 = Find("buka17");  // frightened stiff
  Object buka63 = Find("buka63");  // with the high heels
  Object buka96 = Find("buka96");  // hidden behind the plant
  Object boss2 = Find("boss2");    // stopping at the rack
  Object boss44 = Find("boss44");  // fleeing
  Object boss46 = Find("boss46");  // opening his box
  Object boss47 = Find("boss47");  // face to face with the cockroach
  Object okama4 = Find("okama4");  // the heels' owner
  Object cockroach = Find("cockroach");
  std::map<std::string, Box> boxes = [this] {
    std::map<std::string, Box> m;
    for (const char* type : {"R_Top", "R_Center", "R_Bottom", "L_Top", "L_Center", "L_Bottom"}) {
      std::string n = std::string("shoebox_") + type;
      m[type] = {Find(n + "_0"), Find(n + "_1")};
    }
    return m;
  }();
};

SLIP_STAGE(Stage48Manager)

}  // namespace slip
