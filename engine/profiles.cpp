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
// A state's file also names its profile, so that a lost list can be made again from the states.
constexpr char kNameKey[] = "profile_name";
// For a profile found again whose name is nowhere to be read, followed by its number.
constexpr char kUnnamed[] = "PLAYER ";
constexpr int kHighestId = 1'000'000;

std::string StateFile(int id) { return "save/profile_" + std::to_string(id) + ".json"; }

// The number in a name that StateFile gives, or nothing.
std::optional<int> StateId(const std::string& name) {
  constexpr std::string_view kStart = "profile_";
  constexpr std::string_view kEnd = ".json";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return std::nullopt;
  const std::string digits = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
  if (digits.empty() || digits.size() > 7 || digits[0] == '0') return std::nullopt;
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int id = std::stoi(digits);
  return id <= kHighestId ? std::optional(id) : std::nullopt;
}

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
// not match; `name` is the profile's name that it holds. Both are then taken out.
std::optional<Value> ParseFile(const std::optional<std::string>& bytes, bool& altered,
                               std::string* name = nullptr) {
  std::optional<Value> content = bytes ? Value::Parse(*bytes) : std::nullopt;
  altered = false;
  if (!content || !content->IsMap()) return content;
  if (!(*content)[kChecksumKey].IsNull()) {
    const Value checksum = (*content)[kChecksumKey];
    content->Erase(kChecksumKey);
    altered = checksum != Value(ChecksumOf(*content));
  }
  if (name) {
    *name = (*content)[kNameKey].AsString();
    content->Erase(kNameKey);
  }
  return content;
}

std::optional<Value> ReadJson(const Files& files, const std::string& path, bool& altered,
                              std::string* name = nullptr) {
  return ParseFile(files.ReadAtMost(path, Profiles::kLargestFile), altered, name);
}

bool WriteJson(Files& files, const std::string& path, const Value& content,
               const std::string& name) {
  return files.Write(path, Profiles::FileOf(content, name));
}

// Reads what a damaged list still holds, piece by piece. Each looks for a key that the list's own
// writer puts there, and takes the value that follows it only when it reads in full.
class Salvage {
 public:
  explicit Salvage(std::string_view text) : text_(text) {}

  // Every {"id": N, "name": "..."} that is whole, in the order of the list.
  std::vector<std::pair<int, std::string>> Entries() const {
    std::vector<std::pair<int, std::string>> entries;
    for (size_t at = text_.find("\"id\""); at != std::string_view::npos;
         at = text_.find("\"id\"", at + 1)) {
      size_t next = at + 4;
      const auto id = NumberAt(Colon(next));
      if (!id) continue;
      next = Skip(next);
      if (next >= text_.size() || text_[next] != ',') continue;
      next = Skip(next + 1);
      if (text_.substr(next, 6) != "\"name\"") continue;
      next += 6;
      if (const auto name = TextAt(Colon(next))) entries.emplace_back(*id, *name);
    }
    return entries;
  }

  std::string Current() const {
    const size_t at = text_.find("\"current\"");
    if (at == std::string_view::npos) return "";
    size_t next = at + 9;
    return TextAt(Colon(next)).value_or("");
  }

 private:
  size_t Skip(size_t at) const {
    while (at < text_.size() &&
           (text_[at] == ' ' || text_[at] == '\n' || text_[at] == '\t' || text_[at] == '\r')) {
      ++at;
    }
    return at;
  }
  // Past the colon that follows a key; past the end when there is none.
  size_t& Colon(size_t& at) const {
    at = Skip(at);
    at = at < text_.size() && text_[at] == ':' ? Skip(at + 1) : text_.size();
    return at;
  }
  std::optional<int> NumberAt(size_t& at) const {
    const size_t start = at;
    while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9' && at - start < 8) ++at;
    if (at == start) return std::nullopt;
    const int number = std::stoi(std::string(text_.substr(start, at - start)));
    return number >= 1 && number <= kHighestId ? std::optional(number) : std::nullopt;
  }
  std::optional<std::string> TextAt(size_t at) const {
    if (at >= text_.size() || text_[at] != '"') return std::nullopt;
    for (size_t end = at + 1; end < text_.size(); ++end) {
      if (text_[end] == '\\') {
        ++end;
      } else if (text_[end] == '"') {
        const auto text = Value::Parse(text_.substr(at, end - at + 1));
        if (!text || !text->IsString() || text->AsString().empty()) return std::nullopt;
        return text->AsString();
      }
    }
    return std::nullopt;
  }

  std::string_view text_;
};

}  // namespace

struct Profiles::Writing {
  int id = 0;
  std::string name;
  Value state;
  std::future<bool> written;  // last, so that the thread ends before the state goes
};

std::string Profiles::FileOf(const Value& content, const std::string& name) {
  if (!content.IsMap()) return content.Dump() + "\n";
  Value file = content;
  if (!name.empty()) file.Set(kNameKey, name);
  const std::string checksum = ChecksumOf(file);
  return file.Set(kChecksumKey, checksum).Dump() + "\n";
}

// At the start, before this game writes anything, what an earlier one left half-written goes.
void Profiles::ReadList() {
  profiles_.clear();
  current_.clear();
  files_.RemoveLeftovers();
  if (!files_.Exists(kListFile)) return;
  bool altered = false;
  const auto bytes = files_.ReadAtMost(kListFile, kLargestFile);
  const auto list = ParseFile(bytes, altered);
  list_damaged_ = !list || !ParseList(*list);
  if (list_damaged_) Rebuild(bytes.value_or(""));
  list_altered_ = altered && !list_damaged_;
}

// The profiles are those whose states can be read, each under the name that its file holds, or
// else the one that the list still gives it. They come in the order of the list, and those that
// it has lost after them.
void Profiles::Rebuild(std::string_view damaged_list) {
  profiles_.clear();
  current_.clear();
  const Salvage salvage(damaged_list);
  std::vector<int> ids;
  std::map<int, std::string> listed;
  for (const auto& [id, name] : salvage.Entries()) {
    if (listed.emplace(id, name).second) ids.push_back(id);
  }
  std::vector<int> unlisted;
  for (const std::string& file : files_.Names("save/")) {
    const auto id = StateId(file);
    if (id && !listed.contains(*id)) unlisted.push_back(*id);
  }
  std::ranges::sort(unlisted);
  ids.insert(ids.end(), unlisted.begin(), unlisted.end());

  for (const int id : ids) {
    bool altered = false;
    std::string name;
    if (!ReadJson(files_, StateFile(id), altered, &name)) continue;
    if (name.empty() && listed.contains(id)) name = listed[id];
    if (name.empty()) name = kUnnamed + std::to_string(id);
    const std::string first_choice = name;
    for (int copy = 2; Find(name); ++copy) name = first_choice + " " + std::to_string(copy);
    profiles_.push_back({.id = id, .name = name});
  }
  current_ = salvage.Current();
  EnsureCurrent();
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
  std::string name;  // the list's is the one that counts
  const auto state = ReadJson(files_, file, altered, &name);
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
  writing_->name = profile->name;
  writing_->state = *std::exchange(profile->unsaved, std::nullopt);
  writing_->written =
      std::async(std::launch::async, WriteJson, std::ref(files_), StateFile(profile->id),
                 std::cref(writing_->state), std::cref(writing_->name));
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
    if (Replace(StateFile(profile.id), Profiles::FileOf(*profile.unsaved, profile.name),
                profile.damaged)) {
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
  list_changed_ = !Replace(kListFile, FileOf(list), aside);
  if (!aside) list_damaged_ = list_altered_ = false;
  if (list_changed_) return false;
  for (const int id : deleted_) files_.Remove(StateFile(id));
  deleted_.clear();
  return true;
}

bool Profiles::Replace(const std::string& path, const std::string& bytes, bool& damaged) {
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
