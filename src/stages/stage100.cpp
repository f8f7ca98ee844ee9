// The last stage. The view drifts across the campus at dusk to the games corner, where the two
// yans hog the console. They hand it over; plugged into the TV it brings the boss himself, and
// the screen goes black and comes back on everyone playing together, the thank-you sign and the
// way out. No clear panel and no out: the exit records the whole game and offers the maker's
// other game before the stage select.
#include "frame/links.h"
#include "stages/skeleton.h"

namespace slip {

class Stage100Manager final : public StageScript {
 public:
  Stage100Manager(Scene& scene, GameContext& ctx) : StageScript(scene, ctx, 100) {
    // All of this happens as the script is made, before anything of the scene starts.
    if (!ctx.audio().pause) ctx.audio().ChangeBGM("no");
    AnnounceNow();
    // The pan ends on the games corner, the left view, so it begins at the far right.
    bg.SetX(-360);

    OnTap("Yan", [this] { Play(TapGame()); });
    OnDropKeep("switch", "drop1", [this] {
      // The closing plays once, however often the console is dropped on the TV meanwhile.
      if (closing_) return;
      closing_ = true;
      Play(Ending());
    });
    OnTap("TapExitBtn", &Stage100Manager::TapExitBtn);
    OnTap("TapAppsExit", &Stage100Manager::AfterPromotion);
    // Each link button may name a design event of its own in its argument.
    auto link = [this](const char* handler, const char* which) {
      OnTap(handler, std::function<void(const Arg&)>([this, which](const Arg& arg) {
              OpenLink(this->ctx.rt, LinkOf(this->ctx.rt, which));
              if (arg.kind == Arg::Kind::Word) OnButtonClicked(arg.word);
            }));
    };
    link("TapHpBtn", "home");
    link("TapFollowBtn", "follow");
    link("OpenStore", "maker_android");
    link("OpenOtherGame", "other_android");
    link("OpenReview", "review_android");
    link("OpenAppleStore", "maker_ios");
    link("OpenAppleOtherGame", "other_ios");
    link("OpenAppleReview", "review_ios");
    OnTap("OnButtonClicked", std::function<void(const Arg&)>([this](const Arg& arg) { OnButtonClicked(arg.word); }));
    // `TapOneFunReview`, the in-app review request, is the frame's: it asks for the review flow
    // and launches it only if the request succeeded; a failed request shows nothing.
  }

 private:
  void OnStart() override {
    Play(StartGame());
    languageNo = ctx.resources().languageNo;
    CheckLanguage();
  }

  // The promotion texts in the player's language, the Chinese and Korean ones in their fonts and
  // with their own size of the panel's text; English is set a little smaller than the Japanese
  // the scene is laid out for.
  void CheckLanguage() {
    SetLabel(serifText, "apps_suggest");
    SetLabel(reviewText, "review_suggest");
    SetLabel(appsText, "apps_suggest");
    if (languageNo == 2 || languageNo == 3) {
      appsText.SetFontSize(45);
    } else if (languageNo == 4) {
      appsText.SetFontSize(40);
    } else if (languageNo == 1) {
      serifText.SetFontSize(50);
      reviewText.SetFontSize(45);
    }
  }

  Sequence StartGame() {
    co_await Wait(Seconds(0.9));
    canvas.Hide();
    bg.MoveTo({360, 0}, Seconds(10));
    co_await Wait(Seconds(3));
    Sound(Se::VideoGame);
    co_await Wait(Seconds(7));
    Swap(buka0, buka1);
    Sound(Se::Hop);
    co_await Wait(Seconds(1.5));
    Swap(buka1, buka2);
    canvas.Show();
    yanAB.SetTappable(true);
    Sound(Se::Place);
  }

  Sequence TapGame() {
    // Once the yans have gone there is nobody left to ask.
    yanAB.SetTappable(false);
    blockPanel.Show();
    Sound(Se::Place);
    Swap(buka2, buka3);
    Swap(yanA1, yanA2);
    Swap(yanB1, yanB2);
    co_await Wait(Seconds(1.5));
    Give("switch");
    for (Object o : {yanA2, buka3, yanB2}) o.Hide();
    buka2.Show();
    game1.Hide();
    blockPanel.Hide();
  }

  Sequence Ending() {
    Swap(buka2, bukaA);
    Swap(boss1, boss2);
    Sound(Se::Place);
    co_await Wait(Seconds(0.5));
    fadePanel.Show();
    fadeRect.FadeTo(1, Seconds(2));
    canvas.Hide();
    co_await Wait(Seconds(2));
    boss2.Hide();
    bukaA.Hide();
    // Nobody sees a frame held in the black: the closing's pictures are made ready now.
    scene.ReadyLaterPictures();
    co_await Wait(Seconds(2));
    // The black lifts on the closing picture and stays up, clear, beneath the exit.
    fadeRect.FadeTo(0, Seconds(2));
    Sound(Se::VideoGame);
    gameobj.Show();
    co_await Wait(Seconds(3));
    for (Object o : pieces) o.FadeTo(1, Seconds(3));
    co_await Wait(Seconds(1));
    Sound(Se::Fanfare);
    co_await Wait(Seconds(3));
    tyfp.Show().ScaleTo({1, 1}, Seconds(1), Ease::InBounce);
    co_await Wait(Seconds(2));
    exitBtn.Show();
  }

  void TapExitBtn() {
    if (RaiseClear(ctx.rt, thisStageNo)) ctx.hub.analytics.CompleteEvent("Stage" + std::to_string(thisStageNo));
    ctx.audio().SoundSE("SYSTEM", 0);
    appsPanel.Show();
    ctx.hub.adsManager.HideBanner();
  }

  void AfterPromotion() {
    appsPanel.Hide();
    ctx.rt.LoadScene("StageSelect");
    // The banner, the music and the sound outlive the change of scene.
    ctx.hub.ads.ShowBanner();
    if (!ctx.audio().pause) {
      ctx.audio().ChangeBGM("normal");
      ctx.audio().SoundSE("SYSTEM", 0);
    }
  }

  // Straight to the game-analytics service, not through the progression façade.
  void OnButtonClicked(const std::string& text) { ctx.hub.gameAnalytics.DesignEvent(text); }

  Object fadeRect = Find("fadeRect"), fadePanel = Find("fadePanel");
  std::vector<Object> pieces = FindAll({"obj1", "obj2", "obj3", "obj4", "obj5", "obj6"});  // of the closing picture
  Object buka1 = Find("buka1");                         // the hero sees the games corner
  Object buka2 = Find("buka2"), buka3 = Find("buka3");  // standing; asking the yans
  Object bukaA = Find("bukaA");                         // playing at last
  Object boss2 = Find("boss2");                         // right behind him
  Object canvas = Find("Canvas"), bg = Find("Background");
  Object yanA1 = Find("yanA1"), yanB1 = Find("yanB1");  // playing
  Object yanA2 = Find("yanA2"), yanB2 = Find("yanB2");  // handing it over
  Object yanAB = Find("yanAB");                         // where a tap asks them
  Object game1 = Find("game1");                         // the game on the TV, theirs
  Object gameobj = Find("gameobj");
  Object serifText = Find("serifText"), reviewText = Find("reviewText");
  Object exitBtn = Find("exitBtn"), appsPanel = Find("appsPanel"), appsText = Find("appsText");
  Object tyfp = Find("tyfp");  // "thank you for playing"
  int languageNo = 1;
  bool closing_ = false;
};

SLIP_STAGE(Stage100Manager)

}  // namespace slip
