/*
 * Reads materials, characters, drawings and items from the YAML under media/ when a Library is
 * built, then answers lookups by name from sorted maps. Lookups go through Take, which reports an
 * unknown name through the Source that asked for it; drawings and items enter through Put, which
 * refuses conflicting definitions. The icon package is left unread until an icon is first wanted.
 * Colours written in hex skip the maps and become plain paint.
 */
#include "tools/bake/paint/library.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tools/bake/paint/noise.h"

namespace ashenveil::bake {
namespace {

namespace fs = std::filesystem;

constexpr char kIconFile[] = "node_modules/@iconify-json/game-icons/icons.json";

// The reference points into the shelf; a std::map keeps it valid when Define adds more names
// later.
template <class Value>
const Value& Take(const Library::Shelf<Value>& shelf, const Source& name, const std::string& kind) {
  const auto found = shelf.find(name.Text());
  if (found == shelf.end()) name.Fail("unknown " + kind + " '" + name.Text() + "'");
  return found->second;
}

// The first definition stays. Repeating a name with the same canonical content is accepted;
// different content fails, naming the file that had it first.
void Put(Library::Shelf<Source>& shelf, const std::string& name, const Source& value) {
  const auto [place, fresh] = shelf.emplace(name, value);
  if (!fresh && place->second.Canonical() != value.Canonical()) {
    value.Fail("'" + name + "' is already drawn in " + place->second.file());
  }
}

std::vector<Source::Entry> EntriesIn(const fs::path& root, const fs::path& folder) {
  // Directory order is unspecified; the set sorts the files, so entries come out in the same order
  // on each run.
  std::set<fs::path> files;
  std::error_code no_folder;
  // With the error code, a folder that cannot be opened gives an empty list instead of throwing.
  for (const auto& file : fs::directory_iterator(root / folder, no_folder)) {
    if (file.path().extension() == ".yaml") files.insert(folder / file.path().filename());
  }
  std::vector<Source::Entry> entries;
  for (const fs::path& file : files) {
    const Source source = Source::Load(root / file, file.string());
    entries.insert(entries.end(), source.Entries().begin(), source.Entries().end());
  }
  return entries;
}

Rgba ReadHex(const Source& value) {
  std::string digits = value.Text().substr(1);
  if (digits.size() == 3 || digits.size() == 4) {
    // Doubles each digit in place, stepping over the pair just made: "f80" goes through "ff80" and
    // "ff880" to "ff8800".
    for (size_t i = 0; i < digits.size(); i += 2) digits.insert(i, 1, digits[i]);
  }
  if (digits.size() == 6) digits += "ff";
  uint32_t bits = 0;
  const char* const end = digits.data() + digits.size();
  // Parsing stops at the first character that is not a hex digit, so stopping short of the end
  // means a bad colour. Eight digits just fill the 32 bits.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    value.Fail("'" + value.Text() + "' is not a colour; write \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // The lowest byte is alpha: "ff880080" gives ff8800 at 128 / 255, about half opaque.
  return Hex(bits >> 8, (bits & 255) / 255.0);
}

Material ReadMaterial(const Source& source) {
  static const Library::Shelf<Texture> kTextures{
      {"paint", Texture::kPaint}, {"grain", Texture::kGrain},   {"bark", Texture::kBark},
      {"stone", Texture::kStone}, {"marble", Texture::kMarble}, {"metal", Texture::kMetal},
      {"gem", Texture::kGem},     {"paper", Texture::kPaper},   {"weave", Texture::kWeave},
      {"twist", Texture::kTwist}, {"fur", Texture::kFur},       {"ripple", Texture::kRipple},
      {"hair", Texture::kHair},   {"flame", Texture::kFlame},   {"smooth", Texture::kSmooth}};
  source.AllowOnly({"color", "texture", "shine"});
  return {ReadHex(source["color"]), Take(kTextures, source["texture"], "texture"),
          source["shine"].Number(0)};
}

}  // namespace

Library::Library(const fs::path& root) : root_(root) {
  const auto load = [&root](const char* file) { return Source::Load(root / file, file); };
  const Source materials = load("media/materials.yaml");
  materials_hash_ = HashOf(materials.Canonical());
  for (const auto& [name, material] : materials.Entries())
    materials_[name] = ReadMaterial(material);
  const Source characters = load("media/characters.yaml");
  characters_.insert(characters.Entries().begin(), characters.Entries().end());
  for (const auto& [name, art] : EntriesIn(root, "media/drawings")) Define(name, art);
  for (const auto& [name, item] : EntriesIn(root, "media/items")) {
    // Items without art are left out, so asking Item for one fails as unknown.
    if (item.IsMap() && item["art"]) Put(items_, name, item["art"]);
  }
}

void Library::Define(const std::string& name, const Source& art) { Put(drawings_, name, art); }

const Source& Library::Drawing(const Source& name) const {
  return Take(drawings_, name, "drawing");
}
const Source& Library::Item(const Source& name) const { return Take(items_, name, "item"); }

const Source& Library::Character(const Source& name) const {
  return Take(characters_, name, "character");
}

const Library::Shelf<std::string>& Library::icons() const {
  // Const callers on several threads may arrive together; one reads while the others wait. If
  // reading throws, the flag stays unset and the next call tries again.
  std::call_once(icons_read_, [this] {
    std::ifstream stream(root_ / kIconFile);
    if (!stream) throw SourceError(std::string(kIconFile) + ":1: cannot be read; run npm ci");
    const auto package = nlohmann::json::parse(stream);
    for (const auto& [name, icon] : package.at("icons").items()) icons_[name] = icon.at("body");
  });
  return icons_;
}

Path Library::Icon(const Source& name) const {
  // The leading space keeps the search from matching the end of another attribute, such as id=".
  // Only the first path's data is used.
  constexpr std::string_view kOpening = " d=\"";
  std::string_view body = Take(icons(), name, "icon");
  body.remove_prefix(body.find(kOpening) + kOpening.size());
  const std::optional<Path> path = ParseSvgPath(body.substr(0, body.find('"')));
  if (!path) name.Fail("the icon '" + name.Text() + "' cannot be read");
  return *path;
}

Material Library::MaterialOf(const Source& value) const {
  if (value.IsMap()) {
    value.AllowOnly({"material", "color"});
    // Both parts are resolved recursively, so either may itself be a name, a hex colour or a map.
    // The second gives only its colour; texture and shine stay those of the first.
    return MaterialOf(value["material"]).Dyed(MaterialOf(value["color"]).color);
  }
  if (value.Text().starts_with('#')) return {ReadHex(value), Texture::kPaint, 0.15};
  return Take(materials_, value, "material");
}

std::string Library::SvgOf(const Source& stroke) const {
  // A `file` wins over `text` when a stroke has both.
  if (!stroke["file"]) return stroke["text"].Text();
  const std::string& name = stroke["file"].Text();
  // The name is looked up relative to the folder of the YAML that holds the stroke, so
  // stroke.file() must be relative to the root: joining an absolute path would discard root_.
  std::ifstream stream(root_ / fs::path(stroke.file()).parent_path() / name);
  if (!stream) stroke.Fail("there is no '" + name + "' beside this file");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace ashenveil::bake
