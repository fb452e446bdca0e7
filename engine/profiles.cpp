#include "engine/profiles.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <ranges>
#include <utility>

namespace ashenveil {
namespace {

constexpr char kListFile[] = "save/profiles.json";
constexpr char kChecksumKey[] = "checksum";

std::string StateFile(int id) { return "save/profile_" + std::to_string(id) + ".json"; }

// It is there to notice damage, not to stand up to a player who edits the file: a 64-bit FNV-1a of
// the content as it is written, so that the same content always gives the same sum.
std::string ChecksumOf(const Value& content) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : content.Dump()) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  }
  std::string digits(16, '0');
  for (char& digit : digits | std::views::reverse) {
    digit = "0123456789abcdef"[hash % 16];
    hash /= 16;
  }
  return digits;
}

// Nothing for a file that cannot be parsed. `altered` tells whether it has a checksum that does
// not match, which is then taken out.
std::optional<Value> ReadJson(const Files& files, const std::string& path, bool& altered) {
  const auto bytes = files.ReadAtMost(path, Profiles::kLargestFile);
  std::optional<Value> content = bytes ? Value::Parse(*bytes) : std::nullopt;
  altered = false;
  if (!content || !content->IsMap() || (*content)[kChecksumKey].IsNull()) return content;
  const Value checksum = (*content)[kChecksumKey];
  content->Erase(kChecksumKey);
  altered = checksum != Value(ChecksumOf(*content));
  return content;
}

bool WriteJson(Files& files, const std::string& path, const Value& content) {
  return files.Write(path, Profiles::FileOf(content));
}

}  // namespace

struct Profiles::Writing {
  int id = 0;
  Value state;
  std::future<bool> written;  // last, so that the thread ends before the state goes
};

std::string Profiles::FileOf(const Value& content) {
  if (!content.IsMap()) return content.Dump() + "\n";
  return Value(content).Set(kChecksumKey, ChecksumOf(content)).Dump() + "\n";
}

// At the start, before this game writes anything, what an earlier one left half-written goes.
void Profiles::ReadList() {
  profiles_.clear();
  current_.clear();
  files_.RemoveLeftovers();
  if (!files_.Exists(kListFile)) return;
  bool altered = false;
  const auto list = ReadJson(files_, kListFile, altered);
  list_damaged_ = !list || !ParseList(*list);
  if (list_damaged_) profiles_.clear();
  list_altered_ = altered && !list_damaged_;
}

bool Profiles::ParseList(const Value& list) {
  if (!list["profiles"].IsList()) return false;
  for (const Value& entry : list["profiles"].items()) {
    const Profile profile{.id = entry["id"].AsInt(), .name = entry["name"].AsString()};
    if (profile.id < 1 || HasId(profile.id) || profile.name.empty() || Find(profile.name)) {
      return false;
    }
    profiles_.push_back(profile);
  }
  current_ = list["current"].AsString();
  EnsureCurrent();
  return true;
}

std::vector<std::string> Profiles::names() const {
  std::vector<std::string> names;
  for (const Profile& profile : profiles_) names.push_back(profile.name);
  return names;
}

std::optional<std::string> Profiles::current() const {
  return current_.empty() ? std::nullopt : std::optional(current_);
}

bool Profiles::Add(const std::string& name) {
  if (name.empty() || Find(name)) return false;
  profiles_.push_back({.id = FreeId(), .name = name});
  EnsureCurrent();
  list_changed_ = true;
  return true;
}

bool Profiles::SetCurrent(const std::string& name) {
  if (!Find(name)) return false;
  list_changed_ |= name != current_;
  current_ = name;
  return true;
}

void Profiles::Delete(const std::string& name) {
  const Profile* profile = Find(name);
  if (!profile) return;
  const int id = profile->id;
  deleted_.push_back(id);
  std::erase_if(profiles_, [id](const Profile& other) { return other.id == id; });
  EnsureCurrent();
  list_changed_ = true;
}

Profiles::LoadResult Profiles::Load(const std::function<bool(const Value&)>& accept) {
  AwaitWriting();
  Profile* profile = Find(current_);
  if (!profile) return LoadResult::kAbsent;
  if (profile->unsaved && accept(*profile->unsaved)) return LoadResult::kLoaded;
  const std::string file = StateFile(profile->id);
  if (!files_.Exists(file)) return LoadResult::kAbsent;
  bool altered = false;
  const auto state = ReadJson(files_, file, altered);
  const bool accepted = state && accept(*state);
  profile->damaged = !accepted || altered;
  if (!accepted) return LoadResult::kDamaged;
  return altered ? LoadResult::kAltered : LoadResult::kLoaded;
}

void Profiles::MarkDamaged() {
  if (Profile* profile = Find(current_)) profile->damaged = true;
}

void Profiles::Commit(Value state) {
  if (Profile* profile = Find(current_)) profile->unsaved = std::move(state);
}

void Profiles::BeginSave() {
  AwaitWriting();
  Profile* profile = Find(current_);
  if (!profile || !profile->unsaved || profile->damaged) return;
  writing_ = std::make_shared<Writing>();
  writing_->id = profile->id;
  writing_->state = *std::exchange(profile->unsaved, std::nullopt);
  writing_->written = std::async(std::launch::async, WriteJson, std::ref(files_),
                                 StateFile(profile->id), std::cref(writing_->state));
}

bool Profiles::IsWriting() const {
  using namespace std::chrono_literals;
  return writing_ && writing_->written.wait_for(0s) != std::future_status::ready;
}

void Profiles::AwaitWriting() {
  const std::shared_ptr<Writing> writing = std::move(writing_);
  if (!writing || writing->written.get()) return;
  const auto profile = std::ranges::find(profiles_, writing->id, &Profile::id);
  if (profile != profiles_.end() && !profile->unsaved) profile->unsaved = std::move(writing->state);
}

bool Profiles::Save() {
  AwaitWriting();
  bool saved = true;
  // States go first, so that an interruption never leaves a listed profile without one.
  for (Profile& profile : profiles_) {
    if (!profile.unsaved) continue;
    if (Replace(StateFile(profile.id), *profile.unsaved, profile.damaged)) {
      profile.unsaved.reset();
    } else {
      saved = false;
    }
  }
  return SaveList() && saved;
}

bool Profiles::SaveList() {
  if (!list_changed_ && !list_damaged_ && !list_altered_) return true;
  Value entries = Value::List();
  for (const Profile& profile : profiles_) {
    entries.Push(Value::Map({{"id", profile.id}, {"name", profile.name}}));
  }
  const Value list = Value::Map({{"current", current_}, {"profiles", entries}});
  bool aside = list_damaged_ || list_altered_;
  list_changed_ = !Replace(kListFile, list, aside);
  if (!aside) list_damaged_ = list_altered_ = false;
  if (list_changed_) return false;
  for (const int id : deleted_) files_.Remove(StateFile(id));
  deleted_.clear();
  return true;
}

bool Profiles::Replace(const std::string& path, const Value& content, bool& damaged) {
  const std::string bytes = FileOf(content);
  if (damaged) {
    // Even a damaged file stays where it is for as long as there is no room for a better one.
    if (!files_.HasRoom(path, bytes) || !files_.MoveAside(path)) return false;
    damaged = false;
  }
  return files_.Write(path, bytes);
}

Profiles::Profile* Profiles::Find(const std::string& name) {
  const auto found = std::ranges::find(profiles_, name, &Profile::name);
  return found == profiles_.end() ? nullptr : &*found;
}

bool Profiles::HasId(int id) const { return std::ranges::count(profiles_, id, &Profile::id) > 0; }

void Profiles::EnsureCurrent() {
  if (!Find(current_)) current_ = profiles_.empty() ? "" : profiles_.front().name;
}

// A file that no profile claims belonged to a list that was lost, and is left alone. The search is
// bounded because in a folder that cannot be read every file seems to be there.
int Profiles::FreeId() const {
  constexpr int kMostFilesTried = 1000;
  for (int id = 1;; ++id) {
    if (HasId(id) || std::ranges::count(deleted_, id) > 0) continue;
    if (id > kMostFilesTried || !files_.Exists(StateFile(id))) return id;
  }
}

}  // namespace ashenveil
