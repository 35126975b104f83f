#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/BlendFunc.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/SystemFontLabel.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NodePainters.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureInfoCache.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "support/AssetRootScope.h"
#include "support/HeadlessFixture.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace {

const char* FONT = R"(info face="digits" size=20
common lineHeight=24 base=20 scaleW=64 scaleH=32 pages=1
page id=0 file="font.png"
char id=65 x=0 y=0 width=10 height=18 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=0
char id=66 x=10 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=0
)";

// Picture files with real headers (sizes only), in a fresh asset folder.
class NodePaintersTest : public testsupport::HeadlessFixture {
 protected:
  NodePaintersTest() {
    dir_.write("images/hero.png", testsupport::pngHeader(64, 32));
    dir_.write("images/digits.png", testsupport::pngHeader(80, 40));  // 5 x 2 cells of 16 x 20
    dir_.write("fonts/font.png", testsupport::pngHeader(64, 32));
    dir_.write("fonts/small.fnt", FONT);
    TextureInfoCache::getInstance().clear();
    BitmapFont::clearCache();
  }
  ~NodePaintersTest() override {
    TextureInfoCache::getInstance().clear();
    BitmapFont::clearCache();
  }

  DrawList draw(Node* node) {
    scene()->addChild(node);
    DrawList list;
    SceneDrawer::collect(scene(), list);
    return list;
  }
  static Vec2 corner(const DrawCommand& drawn, float x, float y) {
    Vec2 out;
    drawn.transform.apply(x, y, out.x, out.y);
    return out;
  }

  testsupport::TempDir dir_;
  testsupport::AssetRootScope root_{dir_.path()};
};

}  // namespace

TEST_F(NodePaintersTest, SpriteDrawsItsSubRectangleByItsFoundPathWithItsBlend) {
  Sprite* sprite = Sprite::create("hero.png", Rect(32, 0, 32, 16));
  ASSERT_TRUE(sprite);
  sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
  sprite->setPosition(100, 100);
  sprite->setColor(Color3B(255, 0, 0));
  sprite->setOpacity(100);
  sprite->setBlendFunc(BlendFunc::additive());
  DrawList list = draw(sprite);
  ASSERT_EQ(list.size(), 1u);
  const DrawCommand& drawn = list.commands()[0];
  EXPECT_EQ(drawn.kind, DrawCommand::Kind::Image);
  EXPECT_EQ(drawn.text, dir_.file("images/hero.png"));
  EXPECT_EQ(drawn.source.x, 32);
  EXPECT_EQ(drawn.source.w, 32);
  EXPECT_EQ(drawn.source.h, 16);
  EXPECT_EQ(drawn.width, 32);
  EXPECT_EQ(drawn.height, 16);
  EXPECT_EQ(drawn.blend, DrawBlend::Additive);
  EXPECT_EQ(drawn.color, (DrawColor{255, 0, 0, 100}));
  EXPECT_EQ(corner(drawn, 0, 0), Vec2(84, 92));

  // A sprite without a picture shows nothing.
  list = draw(Sprite::create());
  EXPECT_EQ(list.size(), 1u);
}

// The hero window's stone bar: laid out 64 wide, cut to r x 64 from the left and moved by
// (r - 1) x 32 so that its left edge stays put.
TEST_F(NodePaintersTest, PicturePartOfASizedImageViewIsDrawnAtItsOwnSize) {
  ImageView* bar = ImageView::create("hero.png");
  bar->setContentSize(Size(64, 32));
  bar->setAnchorPoint(Vec2(0.5f, 0.5f));
  for (float r : {0.25f, 1.0f, 1.5f}) {
    SCOPED_TRACE(r);
    bar->setTextureRect(Rect(0, 0, r * 64, 32));
    bar->setPosition(200 - 32 + r * 32, 100);
    if (!bar->getParent()) scene()->addChild(bar);
    DrawList list;
    SceneDrawer::collect(scene(), list);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& drawn = list.commands()[0];
    EXPECT_EQ(drawn.source.w, static_cast<int>(r * 64));
    EXPECT_EQ(corner(drawn, 0, 0), Vec2(168, 84));
    EXPECT_EQ(corner(drawn, drawn.width, drawn.height), Vec2(168 + r * 64, 116));
    EXPECT_EQ(bar->getContentSize(), Size(64, 32)) << "the laid-out size stays the bar's full size";
  }
}

TEST_F(NodePaintersTest, SystemFontLabelBecomesOneTextInItsBox) {
  SystemFontLabel* label = SystemFontLabel::create("勇者 Lv.3", "Arial-BoldMT", 24, Size(200, 0), TextAlignH::Right,
                                                   TextAlignV::Top);
  label->setColor(Color3B(10, 20, 30));
  DrawList list = draw(label);
  ASSERT_EQ(list.size(), 1u);
  const DrawCommand& drawn = list.commands()[0];
  EXPECT_EQ(drawn.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(drawn.text, "勇者 Lv.3");
  EXPECT_EQ(drawn.style.fontName, "Arial-BoldMT");
  EXPECT_EQ(drawn.style.fontSize, 24);
  EXPECT_EQ(drawn.style.alignH, TextAlignH::Right);
  EXPECT_EQ(drawn.style.alignV, TextAlignV::Top);
  EXPECT_TRUE(drawn.style.wrap) << "a box width wraps";
  EXPECT_EQ(drawn.width, label->getContentSize().width);
  EXPECT_EQ(drawn.color, (DrawColor{10, 20, 30, 255}));

  label->setDimensions(Size());
  label->setString("");
  list.clear();
  SceneDrawer::collect(scene(), list);
  EXPECT_TRUE(list.empty()) << "empty text draws nothing";
}

TEST_F(NodePaintersTest, GlyphLabelsDrawOneCellPerCharacter) {
  AtlasLabel* digits = AtlasLabel::create("19x", "digits.png", 16, 20, '0');
  ASSERT_TRUE(digits);
  digits->setAnchorPoint(Vec2(0, 0));
  digits->setPosition(10, 10);
  DrawList list = draw(digits);
  // 'x' is past the strip's ten cells: it takes its place but draws nothing.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.commands()[0].source.x, 16);
  EXPECT_EQ(list.commands()[0].source.y, 0);
  EXPECT_EQ(list.commands()[1].source.x, 64);
  EXPECT_EQ(list.commands()[1].source.y, 20);
  EXPECT_EQ(corner(list.commands()[1], 0, 0), Vec2(26, 10));
  EXPECT_EQ(list.commands()[1].text, dir_.file("images/digits.png"));

  digits->removeFromParent();
  BitmapFontLabel* text = BitmapFontLabel::create("AB", "small.fnt");
  ASSERT_TRUE(text);
  text->setAnchorPoint(Vec2(0, 0));
  list = draw(text);
  ASSERT_EQ(list.size(), text->getGlyphs().size());
  ASSERT_EQ(list.size(), 2u);
  for (size_t i = 0; i < list.size(); ++i) {
    const BitmapFontLabel::Glyph& glyph = text->getGlyphs()[i];
    EXPECT_EQ(list.commands()[i].source.x, glyph.source.origin.x);
    EXPECT_EQ(list.commands()[i].width, glyph.source.size.width);
    EXPECT_EQ(corner(list.commands()[i], 0, 0), glyph.origin);
    EXPECT_EQ(list.commands()[i].text, dir_.file("fonts/font.png"));
  }
}

TEST_F(NodePaintersTest, OffScreenContentIsDroppedButItsChildrenAreNot) {
  Sprite* far = Sprite::create("hero.png");
  far->setPosition(2000, 100);
  Sprite* child = Sprite::create("hero.png");
  child->setPosition(-1600, 0);  // back inside the frame
  far->addChild(child);
  Sprite* edge = Sprite::create("hero.png");
  edge->setPosition(-20, 240);  // half out
  scene()->addChild(edge);
  DrawList list = draw(far);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NEAR(corner(list.commands()[0], 0, 0).x, -52, 1e-3);
  // The parent's lower-left corner (1968), the child's place in it (-1600), half its width (32).
  EXPECT_NEAR(corner(list.commands()[1], 0, 0).x, 1968 - 1600 - 32, 1e-3);
}

TEST_F(NodePaintersTest, BonesShowOnlyTheirSkinNeverTheHitAndBodyBoxes) {
  dir_.write("images/w10001.png", testsupport::pngHeader(60, 12));
  ArmatureDataCache& cache = ArmatureDataCache::getInstance();
  const std::string file = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/armature/fighter.ExportJson";
  ASSERT_TRUE(cache.addArmatureFile(file));
  Armature* fighter = Armature::create("fighter");
  ASSERT_TRUE(fighter);
  fighter->setPosition(400, 100);
  fighter->setScaleX(-1);
  fighter->setColor(Color3B(255, 0, 255));
  ASSERT_GT(fighter->getBone("block")->getContentSize().width, 0) << "the body box has a size to draw";
  DrawList list = draw(fighter);
  // "block" and "hit1" have no skin: only bone "0" draws.
  ASSERT_EQ(list.size(), 1u);
  const DrawCommand& skin = list.commands()[0];
  EXPECT_EQ(skin.kind, DrawCommand::Kind::Image);
  EXPECT_EQ(skin.text, dir_.file("images/w10001.png"));
  EXPECT_EQ(skin.color.g, 0) << "tinted by the armature's colour";
  EXPECT_GT(skin.color.r, 0);
  EXPECT_GT(corner(skin, 0, 0).x, corner(skin, skin.width, 0).x) << "mirrored with the armature";

  // Skins switched off show nothing: no picture and nothing in its place.
  for (int hidden : {-1, 5}) {
    fighter->getBone("0")->changeDisplayWithIndex(hidden, false);
    list.clear();
    SceneDrawer::collect(scene(), list);
    EXPECT_EQ(list.size(), 0u) << "display " << hidden;
  }
  cache.removeAll();
}

// The renderer draws an image it cannot load as missing, with its name: so a widget or a skin
// whose picture is missing asks for that picture over its own box instead of drawing nothing.
TEST_F(NodePaintersTest, MissingPicturesAreDrawnByNameOverTheBoxTheyWouldFill) {
  testsupport::LogCapture logs;
  Button* button = Button::create("absent_button.png", "", "");
  ImageView* image = ImageView::create("absent_image.png");
  LoadingBar* bar = LoadingBar::create("absent_bar.png");
  ASSERT_TRUE(button && image && bar);
  button->setContentSize(Size(80, 40));
  image->setContentSize(Size(30, 20));
  bar->setContentSize(Size(100, 10));
  bar->setPercent(50);
  struct Case {
    Node* node;
    const char* file;
    Size drawn;
  };
  for (const Case& missing : {Case{button, "absent_button.png", Size(80, 40)}, Case{image, "absent_image.png", Size(30, 20)},
                              Case{bar, "absent_bar.png", Size(50, 10)}}) {
    SCOPED_TRACE(missing.file);
    missing.node->setAnchorPoint(Vec2());
    missing.node->setPosition(100, 100);
    DrawList list = draw(missing.node);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& drawn = list.commands()[0];
    EXPECT_EQ(drawn.kind, DrawCommand::Kind::Image);
    EXPECT_EQ(drawn.text, missing.file);
    EXPECT_EQ(corner(drawn, 0, 0), Vec2(100, 100));
    EXPECT_EQ(corner(drawn, drawn.width, drawn.height), Vec2(100 + missing.drawn.width, 100 + missing.drawn.height));
    missing.node->removeFromParent();
    EXPECT_TRUE(logs.contains(missing.file));
  }
  EXPECT_EQ(button->getContentSize(), Size(80, 40)) << "a missing picture does not size its button";

  dir_.write("images/w10001.png", testsupport::pngHeader(60, 12));
  ArmatureDataCache& cache = ArmatureDataCache::getInstance();
  ASSERT_TRUE(cache.addArmatureFile(std::string(KIVOTRA_TESTDATA_DIR) + "/engine/armature/fighter.ExportJson"));
  Armature* fighter = Armature::create("fighter");
  ASSERT_TRUE(fighter);
  fighter->getBone("0")->addDisplay("absent_skin.png", 0);
  fighter->getBone("0")->changeDisplayWithIndex(0, true);
  DrawList list = draw(fighter);
  ASSERT_EQ(list.size(), 1u) << "a bone without skins still draws nothing";
  const DrawCommand& skin = list.commands()[0];
  EXPECT_EQ(skin.kind, DrawCommand::Kind::Image);
  EXPECT_EQ(skin.text, "absent_skin.png");
  const Size box = fighter->getBone("0")->getContentSize();
  EXPECT_EQ(skin.width, box.width);
  EXPECT_EQ(skin.height, box.height);
  cache.removeAll();
}

TEST_F(NodePaintersTest, ScrollViewsClipWhatTheyHoldToTheirBox) {
  ScrollView* view = ScrollView::create();
  view->setContentSize(Size(200, 100));
  view->setPosition(100, 100);
  view->setInnerContainerSize(Size(200, 400));
  // The view starts at the top of its content: the lower picture is scrolled out of its box.
  ImageView* inside = ImageView::create("hero.png");
  inside->setPosition(50, 350);
  view->getInnerContainer()->addChild(inside);
  ImageView* below = ImageView::create("hero.png");
  below->setPosition(50, 50);
  view->getInnerContainer()->addChild(below);
  DrawList list = draw(view);
  const auto drawsHero = [](const DrawCommand& drawn) { return drawn.kind == DrawCommand::Kind::Image; };
  ASSERT_EQ(std::count_if(list.commands().begin(), list.commands().end(), drawsHero), 1);
  for (const DrawCommand& drawn : list.commands()) {
    if (!drawsHero(drawn)) continue;
    EXPECT_TRUE(drawn.clip.active);
    EXPECT_EQ(drawn.clip.x, 100);
    EXPECT_EQ(drawn.clip.y, 100);
    EXPECT_EQ(drawn.clip.w, 200);
    EXPECT_EQ(drawn.clip.h, 100);
  }
  // Drawn alone, the picture keeps the clip of the view around it.
  list.clear();
  SceneDrawer::collect(inside, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.commands()[0].clip.active);
}

TEST_F(NodePaintersTest, TileLayersDrawTheirTilesAndTheHiddenBlockLayerStaysHidden) {
  const std::string fixtures = std::string(KIVOTRA_TESTDATA_DIR) + "/engine/tmx";
  std::filesystem::copy(fixtures, dir_.file("maps"), std::filesystem::copy_options::recursive);
  dir_.write("maps/room_tiles.png", testsupport::pngHeader(64, 32));
  dir_.write("maps/props.png", testsupport::pngHeader(32, 32));
  TMXTiledMap* map = TMXTiledMap::create("room.tmx");
  ASSERT_TRUE(map);
  map->setPosition(100, 100);
  DrawList list = draw(map);
  const TMXLayer* block = map->getLayer("block");
  ASSERT_TRUE(block);
  ASSERT_GT(block->getDrawnTileCount(), 0u);
  size_t shown = 0;
  for (const char* name : {"base", "ladder", "deco"}) shown += map->getLayer(name)->getDrawnTileCount();
  EXPECT_EQ(list.size(), shown);
  // The top-left tile of the base layer (gid 1: the tileset's first cell) sits on the third row up.
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(corner(list.commands()[0], 0, 0), Vec2(100, 132));
  EXPECT_EQ(list.commands()[0].source.x, 0);
  EXPECT_EQ(list.commands()[0].width, 16);
  size_t halfOpaque = 0;
  for (const DrawCommand& drawn : list.commands()) halfOpaque += drawn.color.a == 128 || drawn.color.a == 127 ? 1 : 0;
  EXPECT_EQ(halfOpaque, map->getLayer("ladder")->getDrawnTileCount()) << "the ladder layer's opacity cascades";
}

#if KIVOTRA_HAS_DRAWING
#include "engine/render/sdl/SoftwareRenderer.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/render/TestPictures.h"

// The whole path: nodes, walk and software backend, checked on the painted pixels.
TEST_F(NodePaintersTest, AMirroredTintedSpriteOverALayerLandsWhereTheNodesSay) {
  constexpr DrawColor RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
  ASSERT_TRUE(rendertest::writeQuadrantPng(dir_.file("images/real.png"), RED, GREEN, BLUE, WHITE, 16));
  scene()->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
  Node* holder = Node::create();
  holder->setCascadeColorEnabled(true);
  holder->setColor(Color3B(255, 255, 0));  // drops blue from everything below
  holder->setPosition(200, 100);
  scene()->addChild(holder);
  Sprite* sprite = Sprite::create("real.png");
  ASSERT_TRUE(sprite);
  sprite->setAnchorPoint(Vec2(0, 0));
  sprite->setScale(2);
  sprite->setScaleX(-2);  // mirrored about its left edge: spans x 136..200
  holder->addChild(sprite);
  SystemFontLabel* label = SystemFontLabel::create("Kivotra", "Arial-BoldMT", 30);
  label->setPosition(400, 400);
  scene()->addChild(label);

  std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::create();
  ASSERT_TRUE(renderer);
  DrawList list;
  SceneDrawer::collectDirector(director(), list);
  renderer->render(list);
  EXPECT_EQ(renderer->pixelAt(190, 150), RED) << "the picture's left half is on the right";
  EXPECT_EQ(renderer->pixelAt(140, 150), GREEN);
  EXPECT_EQ(renderer->pixelAt(190, 110), (DrawColor{0, 0, 0, 255})) << "blue tinted away";
  EXPECT_EQ(renderer->pixelAt(140, 110), (DrawColor{255, 255, 0, 255}));
  EXPECT_EQ(renderer->pixelAt(210, 110), (DrawColor{0, 0, 80, 255}));
  int textPixels = 0;
  for (int x = 330; x < 470; ++x) {
    for (int y = 385; y < 415; ++y) textPixels += renderer->pixelAt(x, y).r > 128 ? 1 : 0;
  }
  EXPECT_GT(textPixels, 100) << "the label's text is painted around its position";
}
#endif
