/*
 * Shows widgets built from inline QML on a driven stage and checks them by what a player would
 * meet: pixels of the grabbed window, taps, swipes and visible texts. Colours and markup are
 * tested first, as plain conversions without a stage. The fixture's driver must exist before a
 * widget is made and is used to tap, swipe and let time pass. The picture cache is static state
 * shared by the whole process, so the test that turns it on also turns it off.
 */
#include "engine/widgets/widgets.h"

#include <gmock/gmock.h>

#include <QDirIterator>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>

#include "engine/inline_template.h"
#include "engine/quick/raster_item.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/rich_text.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

TEST(Colors, HaveTheirAlphaLast) {
  // The last pair is the alpha, so this is red at alpha 0. Qt itself reads eight digits with the
  // alpha first.
  EXPECT_EQ(Color::Parse("#FF000000"), (Color{1, 0, 0, 0}));
  EXPECT_EQ(Color::Parse("#00FF"), (Color{0, 0, 1, 1}));
  EXPECT_FALSE(Color::Parse("#12"));
}

TEST(RichText, KeepsOnlyTheGamesOwnTags) {
  EXPECT_EQ(
      MarkupToHtml("<size=40><color=#FF000080>1 < 2</color></size>\n<img src=x>"),
      "<span style=\"font-size:40px\"><span style=\"color:#80ff0000\">1 &lt; 2</span></span><br>&lt;img src=x&gt;");
}

class Widgets : public testing::Test {
 protected:
  // Takes x and y from the centre of a window of 540 by 960, so (0, 0) reads pixel (270, 480).
  static QRgb PixelAt(int x, int y) { return StageDriver::TheStage().Window().grabWindow().pixel(270 + x, 480 + y); }

  StageDriver driver;
};

TEST_F(Widgets, ALinkIsTappedAndPlainTextIsLiteral) {
  const Label label = MakeInline("Label {}");
  QString opened;
  label.OnLink(&driver, [&](const QString& target) { opened = target; });
  label.SetText("<a href=terms>Regeln</a>");
  // Taps the centre, where the label lies. As plain text the markup is shown literally and there
  // is no link to hit.
  driver.TapAt({});
  EXPECT_EQ(opened, "");
  label.SetRichText("<a href=terms>Regeln</a>");
  driver.TapAt({});
  EXPECT_EQ(opened, "terms");
}

TEST_F(Widgets, ALinkInRichTextHasTheLabelsLinkColour) {
  const Label label = MakeInline("Label { size: 120; linkColor: \"#1F9D63\" }");
  label.SetRichText("<a href=terms>Regeln</a>");
  driver.Step();
  const QImage picture = StageDriver::TheStage().Window().grabWindow();
  int linkPixels = 0;
  int qtBluePixels = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Compares exactly, so the blended pixels at the edges of the letters do not count. The
      // large type leaves enough solid ones inside the strokes.
      linkPixels += picture.pixel(x, y) == qRgb(0x1F, 0x9D, 0x63);
      qtBluePixels += picture.pixel(x, y) == qRgb(0, 0, 255);
    }
  }
  EXPECT_GT(linkPixels, 20);
  EXPECT_EQ(qtBluePixels, 0);
}

TEST_F(Widgets, AnImageIsTintedFilledMaskedAndMadeFromBytes) {
  const Image image = MakeInline("Picture { width: 400; height: 400; sizing: Picture.Stretch }");
  // Read before the picture has a sprite, to compare with the unfilled half later.
  const QRgb background = PixelAt(0, 0);
  image.SetSprite(Sprite::FromBytes(Sprite::Load("kit/art/confetti").ToPng()));
  image.SetColor({1, 0, 0});
  image.SetFillAmount(0.5f);
  // Filled by half, the picture covers the left side of its centre and leaves the right side as it
  // was.
  EXPECT_EQ(PixelAt(-20, 0), qRgb(255, 0, 0));
  EXPECT_EQ(PixelAt(20, 0), background);
  EXPECT_FALSE(Sprite::FromBytes("<svg/>"));

  image.Set("source", "kit/art/nothing");
  EXPECT_EQ(driver.TakeFaults().size(), 1);
}

TEST_F(Widgets, ALargePictureIsKeptOnDiskAndADamagedCopyIsPaintedAgain) {
  const QTemporaryDir folder;
  RasterItem::KeepLargePicturesIn(folder.path());
  // Declared after the folder, so it runs first and the static setting never names a deleted
  // folder.
  const auto keepNone = qScopeGuard([] { RasterItem::KeepLargePicturesIn({}); });
  const auto kept = [&] {
    // Pool jobs must be done before the folder is listed, or a copy still being written could be
    // missed.
    QThreadPool::globalInstance()->waitForDone();
    QStringList files;
    for (QDirIterator file(folder.path(), {"*.raw"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
      files += file.next();
    }
    return files;
  };
  const auto show = [&] {
    // Without this the picture could come from memory, and the test would say nothing about the
    // disk.
    RasterItem::ForgetTextures();
    return MakeInline(R"(Picture { width: 1080; height: 1920; source: "kit/art/confetti"; opaque: true })");
  };
  Node picture = show();
  const QRgb painted = PixelAt(0, 0);
  const QStringList files = kept();
  ASSERT_EQ(files.size(), 1);
  QFile copy(files[0]);
  const qint64 bytes = copy.size();
  // The window shows the picture of 1080 by 1920 at half size, at four bytes a pixel: 2,073,600
  // bytes.
  EXPECT_EQ(bytes, qint64{540} * 960 * 4);

  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));  // A green copy shows that the kept one is read, not painted.
  // The length 4 is given because the bytes begin with a zero, which would end a plain C string at
  // once.
  copy.write(QByteArray("\x00\xFF\x00\xFF", 4).repeated(static_cast<int>(bytes / 4)));
  copy.close();
  picture.DestroyImmediate();
  picture = show();
  EXPECT_EQ(PixelAt(0, 0), qRgb(0, 255, 0));

  ASSERT_TRUE(copy.resize(100));  // Cut short, as by a full disk.
  picture.DestroyImmediate();
  picture = show();
  EXPECT_EQ(PixelAt(0, 0), painted);
  // The repaired copy takes the place of the damaged one under the same name, at its full size.
  EXPECT_EQ(kept(), files);
  EXPECT_EQ(QFileInfo(files[0]).size(), bytes);
}

TEST_F(Widgets, ALongListUsesFewCells) {
  const ScrollView view = MakeInline(R"(ScrollView { width: 600; height: 500
      RecyclingList { cell: row; cellSize: 90; spacing: 10 }
      Item { Prototype { id: row; Label {} } } })");
  auto* list = view.Get<RecyclingList>();
  list->Show(1000, [](const Label& cell, int index) { cell.SetText(QString::number(index)); });
  driver.Swipe({{0, -1}, {0, 1}}, 6);
  driver.WaitUntil([&] { return !view.IsMoving(); });
  EXPECT_GT(view.Offset(), 400);
  // Position 0 is the far end of the list and 1 its beginning.
  view.SetNormalizedPosition(0);
  EXPECT_THAT(StageDriver::VisibleTexts(view), testing::IsSupersetOf({"995", "999"}));
  EXPECT_FALSE(list->CellAt(0));
  // A row takes 90 + 10 = 100, so a view of 500 shows five rows, or six when the outer ones are
  // cut.
  EXPECT_LE(view.Content().ChildCount(), 6);

  list->Show(2, [](const Node&, int) {});
  // Two rows are shorter than the view, so the list returns to its beginning, although it stood at
  // the end.
  EXPECT_EQ(view.NormalizedPosition(), 1);
  EXPECT_TRUE(list->CellAt(1));
}

TEST_F(Widgets, ACarouselTurnsOneCellForAShortDrag) {
  const ScrollView view = MakeInline(R"(ScrollView { width: 1000; height: 500; horizontal: true
      RecyclingList { cell: card; cellSize: 800; spacing: 20; carousel: true }
      Item { Prototype { id: card; Card { width: 800; height: 400 } } } })");
  auto* list = view.Get<RecyclingList>();
  list->Show(3, [](const Node&, int) {});
  // Each pull goes on from the cell reached before. The third finds no cell after index 2 and must
  // settle there again.
  for (const auto [pull, expected] : {std::pair(-1.2f, 1), {-1.2f, 2}, {-1.2f, 2}, {1.2f, 1}}) {
    driver.Swipe({{0, 0}, {pull, 0}}, 12);
    // Leaves time for the turn to come to rest before the position is read.
    driver.Advance(1.5);
    ASSERT_EQ(list->CurrentIndex(), expected);
    EXPECT_NEAR(list->CellAt(expected).Position().x, 0, 0.01);
  }
}

}  // namespace
}  // namespace zg::test
