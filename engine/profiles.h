#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"
#include "engine/value.h"

namespace ashenveil {

// The players' profiles: a list of names, the current one, and a saved state for each. Files are
// named by number, never by what a player typed, and an unreadable one is never overwritten. A file
// carries a checksum, so that damage which still reads as a state is noticed too.
class Profiles {
 public:
  enum class LoadResult {
    kLoaded,
    kAbsent,   // there is no profile, or it has never been saved
    kDamaged,  // it was not accepted, and its file will be moved aside
    kAltered,  // it was accepted, but is not what was written: its file, too, will be moved aside
  };

  // A file that is larger is damaged, and is not even read: a state of the whole game takes a few
  // dozen kilobytes, and a file of a hundred megabytes would take gigabytes to parse.
  static constexpr uintmax_t kLargestFile = uintmax_t{2} << 20;

  // What a file that holds this looks like. A map carries the checksum of the rest as its member
  // "checksum"; a file without one, as earlier builds wrote them, is read as it stands. A state's
  // file also carries the name of its profile, which Load takes out again.
  static std::string FileOf(const Value& content, const std::string& profile = "");

  explicit Profiles(Files& files) : files_(files) {}

  void ReadList();
  // The list was there but unreadable. It is made again from the states that can be read, and is
  // damaged until it is next saved: then its file is moved aside.
  bool list_damaged() const { return list_damaged_; }
  // The list reads, but is not what was written. Its profiles stand; its file is moved aside when
  // the list is next saved.
  bool list_altered() const { return list_altered_; }

  std::vector<std::string> names() const;  // in order of creation
  std::optional<std::string> current() const;
  bool Add(const std::string& name);  // false for an empty name or one that is taken
  bool SetCurrent(const std::string& name);
  void Delete(const std::string& name);  // the first one left takes a current one's place

  // Hands the current profile's state to `accept`, which answers whether it makes sense.
  LoadResult Load(const std::function<bool(const Value&)>& accept);
  // For a state that made sense only in part: its file, too, will be moved aside.
  void MarkDamaged();
  // Takes the current profile's state for the next Save. Until that succeeds, Load gives this copy.
  void Commit(Value state);
  // Writes all that has changed; false when something could not be written.
  [[nodiscard]] bool Save();
  // Starts writing the committed state on another thread, since a disk may take many frames to
  // sync. The next Save or Load waits for it, and Save tries again if it failed.
  void BeginSave();
  // Whether what BeginSave hands to the disk is still being written.
  bool IsWriting() const;
  // Until it is written. A failed write stays for the next Save.
  void AwaitWriting();

 private:
  struct Profile {
    int id = 0;
    std::string name;
    std::optional<Value> unsaved;
    bool damaged = false;
  };

  struct Writing;

  Profile* Find(const std::string& name);
  bool ParseList(const Value& list);
  void Rebuild(std::string_view damaged_list);
  bool HasId(int id) const;
  int FreeId() const;
  void EnsureCurrent();
  bool SaveList();
  bool Replace(const std::string& path, const std::string& bytes, bool& damaged);

  Files& files_;
  std::vector<Profile> profiles_;
  std::string current_;
  std::vector<int> deleted_;          // their files go once the list no longer names them
  std::shared_ptr<Writing> writing_;  // since BeginSave; its end waits for the thread
  bool list_damaged_ = false;
  bool list_altered_ = false;
  bool list_changed_ = false;
};

}  // namespace ashenveil
