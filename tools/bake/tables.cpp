/*
 * Collects the texts of a project's folders and items into one map, and turns YAML sources into
 * plain values. The constructor passes each text through Add, which throws on an unusable or
 * conflicting one, inside a Problems::Try of its own. Table later splits the map by the collectors
 * flag. Folders must be read before items, because an item's name is added only where its popup
 * key is still free.
 */
#include "tools/bake/tables.h"

namespace ashenveil::bake {
namespace {

bool IsCollectors(const Folder& folder) {
  return folder.Level() == "levelext" || folder.Level() == "levelscr" ||
         folder.path.find("rm_extra") != std::string::npos ||
         folder.path.ends_with("strategy_guide");
}

}  // namespace

StringTables::StringTables(const Project& project, Problems& problems) {
  for (const Folder& folder : project.folders) {
    for (const auto& [key, text] : folder.strings.Entries()) {
      problems.Try([&] { Add(key, {text, IsCollectors(folder)}); });
    }
  }
  for (const auto& [item, entry] : project.items) {
    const std::string key = "pop_inv_" + item;
    // With `part: true` an item gets no popup text from its name; an absent `part` counts as
    // false.
    problems.Try([&] {
      if (!Has(key) && !entry["part"].Flag(false)) Add(key, {entry["name"]});
    });
  }
}

void StringTables::Add(const std::string& key, const Text& text) {
  if (!text.source.IsScalar()) text.source.Fail("'" + key + "' needs a text; put it in quotes");
  // An empty one is nearly always a block whose lines went to the key written in after it.
  if (text.source.Text().find_first_not_of(" \t\n") == std::string::npos) {
    text.source.Fail("'" + key + "' has an empty text");
  }
  // The first text stays in the map. A repeated key is accepted if its text is the same, and
  // otherwise fails at the later place.
  Text& known = texts_.try_emplace(key, text).first->second;
  if (known.source.Text() != text.source.Text()) {
    text.source.Fail("'" + key + "' has another text at " + PlaceOf(known.source));
  }
  // One ordinary folder is enough to move a shared key out of the collectors' table: true, then
  // false, gives false.
  known.collectors = known.collectors && text.collectors;
}

std::string StringTables::Get(const std::string& key) const {
  return Has(key) ? texts_.at(key).source.Text() : key;
}

Value StringTables::Table(bool collectors) const {
  Value table = Value::Map();
  for (const auto& [key, text] : texts_) {
    if (text.collectors == collectors) table.Set(key, text.source.Text());
  }
  return table;
}

Value ToValue(const Source& source) {
  if (source.IsScalar()) {
    // Unquoted 12 is offered to Value::Parse, while '12' in quotes stays a text. Whatever does not
    // parse is kept as text too.
    const auto literal = source.IsQuoted() ? std::nullopt : Value::Parse(source.Text());
    return literal.value_or(source.Text());
  }
  if (source.IsList()) {
    Value list = Value::List();
    for (const Source& item : source.Items()) list.Push(ToValue(item));
    return list;
  }
  // Without this an absent source would become an empty map, since its Entries() are empty.
  if (!source) return {};
  Value map = Value::Map();
  for (const auto& [key, value] : source.Entries()) map.Set(key, ToValue(value));
  return map;
}

}  // namespace ashenveil::bake
