#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/NullRenderer.h"
#include "engine/render/SnapshotWriter.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::DrawList;
using engine::SnapshotWriter;

TEST(SnapshotWriter, NullRendererWritesNothingAndSaysSo) {
  testsupport::TempDir dir;
  testsupport::LogCapture log;
  engine::NullRenderer renderer;
  int framesAsked = 0;
  SnapshotWriter writer(renderer, dir.path(), [&](DrawList&) { ++framesAsked; });
  EXPECT_FALSE(writer.shot("title"));
  EXPECT_EQ(framesAsked, 1);
  EXPECT_EQ(renderer.framesRendered(), 1u);
  EXPECT_TRUE(writer.writtenPaths().empty());
  EXPECT_TRUE(log.contains("title.png"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(SnapshotWriter, NamesThatAreNotPlainFileNamesAreRefused) {
  testsupport::TempDir dir;
  testsupport::LogCapture log;
  engine::NullRenderer renderer;
  SnapshotWriter writer(renderer, dir.path(), nullptr);
  for (const char* name : {"", "..", "a/b", "/etc/passwd"}) {
    EXPECT_FALSE(writer.shot(name)) << name;
  }
  EXPECT_EQ(renderer.framesRendered(), 0u) << "refused before painting";
  EXPECT_EQ(log.count("plain file name"), 4u);
}

#if KIVOTRA_HAS_DRAWING
#include <SDL_image.h>

#include "engine/render/sdl/SoftwareRenderer.h"

TEST(SnapshotWriter, WritesEachShotAsItsOwnPngOfTheCurrentFrame) {
  testsupport::TempDir dir;
  std::unique_ptr<engine::SoftwareRenderer> renderer = engine::SoftwareRenderer::create();
  ASSERT_TRUE(renderer);
  engine::DrawColor background{10, 20, 30, 255};
  SnapshotWriter writer(*renderer, dir.file("shots"), [&](DrawList& list) { list.background = background; });
  ASSERT_TRUE(writer.shot("first"));
  background = engine::DrawColor{200, 100, 0, 255};
  ASSERT_TRUE(writer.shot("second.png"));
  ASSERT_EQ(writer.writtenPaths().size(), 2u);
  EXPECT_EQ(writer.writtenPaths()[0], dir.file("shots/first.png"));
  EXPECT_EQ(writer.writtenPaths()[1], dir.file("shots/second.png"));
  const uint8_t expectedRed[] = {10, 200};
  for (size_t i = 0; i < 2; ++i) {
    SDL_Surface* loaded = IMG_Load(writer.writtenPaths()[i].c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    EXPECT_EQ(static_cast<const uint8_t*>(rgba->pixels)[0], expectedRed[i]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
  }
}
#endif
