// The science store room. The anatomy model stands on a powered turntable; lift it off and the
// hero can take its place. With the turntable's plug in the socket the jolt leaves him stiff in
// the model's pose and the boss walks by; unplugged, he is only a boy on a stand. The crate by
// the shelves is no hiding place at all.
#include <string>

#include "stages/skeleton.h"

namespace slip {

class Stage8Manager final : public FormAStage {
 public:
  Stage8Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 8) {
    OnTap("TapPoint", &Stage8Manager::TapPoint);
    OnTap("TapCable", &Stage8Manager::TapCable);
    OnTap("TapModel2", [this] {
      PickUp(model2, "model2");
      point2.Show();
    });
    OnTap("TapPoint2", &Stage8Manager::TapPoint2);
  }

 private:
  void TapPoint() {
    Block(buka10);
    boss1.Show();
    Play(BossStop("normal"));
    Sound(Se::Place);
  }

  void TapCable() {
    cableNo = cableNo == 1 ? 2 : 1;
    cable1.SetShown(cableNo == 1);
    cable2.SetShown(cableNo == 2);
    Sound(Se::Place);
  }

  void TapPoint2() {
    Block(buka3);
    Sound(Se::Place);
    if (cableNo != 1) {
      After(Seconds(0.5), [this] { BukaChange(); });
      return;
    }
    boss1.Show().SetPos({-470, -200});
    boss2.SetPos({330, -211});
    Play(BossStop("moved"));
  }

  void BukaChange() {
    Swap(buka3, buka11);
    boss1.Show().SetPos({-300, -200});
    Play(BossAway(Passing{.to = {1200, -200}, .pose = buka11, .runTo = Vec2{-378, 72}}, [this] { Clear(1); }));
    Sound(Se::Zap);
  }

  // "normal": up to the crate in the left view; otherwise to the stand in the right view.
  Sequence BossStop(const std::string& type) {
    Vec2 to = type == "normal" ? Vec2{-300, -200} : Vec2{330, -200};
    return FormAStage::BossStop(Catch{.to = to, .walk = Seconds(1.6), .catcher = boss2}, [this] { Out(1); });
  }

  Object buka3 = Find("buka3");    // on the empty stand
  Object buka10 = Find("buka10");  // on the crate
  Object buka11 = Find("buka11");  // jolted stiff in the model's pose
  Object boss2 = Find("boss2");
  Object cable1 = Find("cable1");  // plug on the floor
  Object cable2 = Find("cable2");  // plug in the socket
  Object model2 = Find("model2");
  Object point2 = Find("point2");  // the stand's footprints, once the model is off it
  int cableNo = 1;
};

SLIP_STAGE(Stage8Manager)

}  // namespace slip
