/*
 * Copies extras out of the game's assets into the player's documents. Each public function works
 * out a source file and a target name, and the helper Export reads the one and writes the other.
 * The screensaver function falls back on the picture function when its program file is absent.
 */
#include "game/levels/menu/rm_extra/exports.h"

namespace ashenveil {
namespace {

constexpr char kExportFolder[] = "Ashenveil/";

void Export(Engine& engine, const std::string& file, const std::string& name) {
  const auto bytes = engine.files.Read(file);
  if (bytes && engine.platform.ExportDocument(kExportFolder + name, *bytes)) return;
  engine.trace.Warning("could not export " + name);
}

}  // namespace

void ExportPicture(Engine& engine, const std::string& name) {
  const Picture* picture = engine.assets.FindPicture(kExtrasContent + name);
  if (!picture) return engine.trace.Error("there is no picture to export named " + name);
  // The extension comes from the asset's own file: a picture "art_3" kept as "art_3.jpg" is
  // exported under that full name.
  Export(engine, picture->file, name + picture->file.substr(picture->file.rfind('.')));
}

void ExportSoundtrack(Engine& engine, int number) {
  const std::string name = "soundtrack_" + std::to_string(number) + ".ogg";
  Export(engine, kExtrasContent + name, name);
}

void ExportScreensaver(Engine& engine, int number) {
  const std::string digit = std::to_string(number);
  const std::string name = "Quillmark_Ashenveil_scr" + digit + ".scr";
  const std::string program = kExtrasContent + ("screensaver_" + digit) + "/" + name;
  if (engine.files.Exists(program)) return Export(engine, program, name);
  ExportPicture(engine, "wallpaperscreensaver_" + digit);
}

}  // namespace ashenveil
