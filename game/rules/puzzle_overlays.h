#pragma once

#include <map>
#include <string>

#include "game/session.h"

namespace ashenveil {

struct Overlay {
  std::string zoom_in_sound;
  std::string zoom_out_sound;
  std::string last_event;  // the overlay serves until this is done; its win event when empty
  Callback preopen;
  Callback open;
  Callback preclose;
  Callback close;
};

// A puzzle of a close-up that is played on a larger picture laid over it. For "win_<x>" in
// "zz_<x>", a click on "gfx_<x>_win_<x>_zone" fades in "obj_<x>_win_<x>_zoom".
class PuzzleOverlays : public Service {
 public:
  using Service::Service;
  void Init() override;

  // The win event's hint record must be there.
  void mmgZoomInit(const std::string& win_event, Overlay overlay = {});
  void mmgZoomShow(const std::string& win_event);   // opens or closes
  void mmgZoomReset(const std::string& win_event);  // closes at once

 private:
  struct Puzzle {
    Overlay overlay;
    Obj picture;
    Obj zone;
  };

  void Open(const std::string& win_event, const Puzzle& puzzle);
  void Close(const std::string& win_event, const Puzzle& puzzle);
  void SetOpen(const Puzzle& puzzle, bool open);
  void AfterFade(Callback then);

  std::map<std::string, Puzzle> puzzles_;  // by win event
};

}  // namespace ashenveil
