/*
 * Exports documents into a temporary folder and checks the paths returned and the bytes on disk.
 */
#include "engine/sdl/desktop.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "tests/engine/temporary_folder.h"

namespace ashenveil {
namespace {

TEST(DesktopPlatform, AnExportNeitherOverwritesNorLeavesTheDocumentsFolder) {
  const TemporaryFolder folder;
  DesktopPlatform desktop(folder / "documents");
  EXPECT_EQ(desktop.ExportDocument("Art/mill.jpg", "first"), folder / "documents/Art/mill.jpg");
  // A name already taken gets a number before its extension.
  EXPECT_EQ(desktop.ExportDocument("Art/mill.jpg", "again"), folder / "documents/Art/mill (2).jpg");
  EXPECT_EQ(Files("", folder.path()).Read("save/documents/Art/mill.jpg"), "first");
  EXPECT_FALSE(desktop.ExportDocument("../mill.jpg", "astray"));
  // Here mill.jpg is a file, so no folder of that name can be made.
  EXPECT_FALSE(desktop.ExportDocument("Art/mill.jpg/below", "unwritable"));
}

}  // namespace
}  // namespace ashenveil
