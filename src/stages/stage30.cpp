// The library. Two books belong in the gaps of the tall shelf; with both in place the red book
// on the wall slides that shelf off a hole in the wall, and the hero slips through it. Pulled
// any sooner, it slides the other shelf instead, off a nook that should have stayed shut.
#include "stages/skeleton.h"

namespace slip {

class Stage30Manager final : public FormAStage {
 public:
  Stage30Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 30) {
    OnTap("Tap_Book_B", [this] { PickUp(book_B_canGet, "book_B"); });
    OnTap("Tap_Book_Y", [this] { PickUp(book_Y_canGet, "book_Y"); });
    OnTap("Tap_Locker1", [this] {
      locker1.Hide();
      Sound(Se::Clack);
    });
    OnTap("Tap_Locker2", [this] {
      locker1.Show();
      Sound(Se::Clack);
    });
    OnTap("Tap_Switch", &Stage30Manager::Tap_Switch);
    OnTap("Tap_Wallhole1", &Stage30Manager::Tap_Wallhole1);
    OnDrop("book_B", "drop1", [this] { SetBook(book_B_set, usedBook_B); });
    OnDrop("book_Y", "drop1", [this] { SetBook(book_Y_set, usedBook_Y); });
  }

 private:
  void SetBook(Object set, bool& used) {
    set.Show();
    used = true;
    Sound(Se::Place);
  }

  // Pressed again once the shelf is aside, it slides it to where it already stands.
  void Tap_Switch() {
    Sound(Se::Switch);
    if (usedBook_B && usedBook_Y) {
      Play(BookSetFix());
    } else {
      Block();
      Play(Tap_Book_R_2());
    }
  }

  // The arrows stay: play goes on.
  Sequence BookSetFix() {
    blockPanel.Show();
    Sound(Se::HeavyPanel);
    bookshelf2.MoveTo({-715, bookshelf2.Pos().y}, Seconds(1));
    co_await Wait(Seconds(1));
    blockPanel.Hide();
  }

  Sequence Tap_Book_R_2() {
    Sound(Se::HeavyPanel);
    bookshelf3.MoveTo({50, bookshelf3.Pos().y}, Seconds(1));
    co_await Wait(Seconds(2));
    Out(19);
  }

  void Tap_Wallhole1() {
    if (!usedBook_B) return;
    Block(buka85);
    Sound(Se::Hop);
    After(Seconds(1), [this] { Clear(14, Jingle::Sting); });
  }

  Object buka85 = Find("buka85");  // stepping into the hole
  Object book_B_canGet = Find("book_B_canGet"), book_B_set = Find("book_B_set");
  Object book_Y_canGet = Find("book_Y_canGet"), book_Y_set = Find("book_Y_set");
  Object locker1 = Find("locker1");
  Object bookshelf2 = Find("bookshelf2");  // the shelf with the gaps, over the hole
  Object bookshelf3 = Find("bookshelf3");
  bool usedBook_B = false, usedBook_Y = false;
};

SLIP_STAGE(Stage30Manager)

}  // namespace slip
