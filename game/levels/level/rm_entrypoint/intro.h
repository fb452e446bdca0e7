#pragma once

#include "game/frames/effects.h"

namespace ashenveil {

// The chapter's opening: the dove's note, which waits for a click, and then the film of the
// journey.
class Intro : public Service {
 public:
  using Service::Service;

  // `fading` runs as the last picture begins to fade, and `gone` when the square is in view.
  void OnEnd(Effect fading, Effect gone);
  void Play();

 private:
  void OfferContinue(bool offered);
  void PlayFilm();
  void End();

  Effect fading_;
  Effect gone_;
  bool playing_ = false;
};

}  // namespace ashenveil
