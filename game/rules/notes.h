#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/session.h"

namespace ashenveil {

struct NoteOptions {
  std::string remark;  // shown once the note has opened
  Callback func_preopen;
  Callback func_open;
  Callback func_preclose;
  Callback func_close;
  std::string open_sound = "reserved/aud_paper_open";  // "" for silence
  std::string close_sound = "reserved/aud_paper_close";
};

// Papers that can be read: a click on the small one in the scene flies the large one out of it.
class Notes : public Service {
 public:
  using Service::Service;
  void Init() override;

  // Declaring a note again only replaces its options.
  void NoteInit(const std::string& small, const std::string& large, NoteOptions options = {});
  // A note keeps its close-up from closing by itself until it is released.
  void NoteRelaseLock(const std::string& small);
  bool Holds(const std::string& place) const;
  // Releases it; from now on it does not come back after a reading, and `removed` runs instead.
  void NoteRemovable(const std::string& small, Callback removed = {});

  void NoteHide();
  const std::string& NoteOpened() const { return opened_; }  // the large note, or ""

 private:
  struct Note {
    Obj small;
    Obj large;
    Vec reading_pos;
    std::string place;  // the one that it keeps from closing
    NoteOptions options;
    bool holds_place = true;
    bool resets_with_place = false;
    std::optional<Callback> removed;
  };

  void Bind(Note& note, const Obj& object);
  void NoteMDown(Note& note);
  void Open(Note& note);
  void Close(Note& note);
  void Reset(Note& note);
  void ShowBack(const Note& note, const std::string& place);
  static void PutAway(const Note& note);
  void AfterFlight(Callback then);

  std::map<std::pair<std::string, std::string>, Note> notes_;  // by small and large note
  std::string opened_;
};

}  // namespace ashenveil
