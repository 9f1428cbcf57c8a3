// Pictures that hold memory only where and while they need it.

#include "host/engine/scene/SparsePicture.h"
#include "host/engine/scene/ChartTexture.h"
#include "support/Harness.h"

#include <QPainter>

namespace {

using host::SparsePicture;
using testing::ElementsAre;

double anonymousMegabytes()
{
    // RssAnon is given in kB, hence the division by 1024. It counts private memory actually in
    // use, so pages that were reserved but never touched do not show.
    const QString status = test::readFile("/proc/self/status");
    return QRegularExpression(R"(RssAnon:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

TEST(SparsePicture, KeepsThePaintedTilesAndTakesMemoryOnlyForThem)
{
    const double before = anonymousMegabytes();
    QImage sheet = SparsePicture::makeSheet({3990, 4000});
    ASSERT_EQ(sheet.size(), QSize(4000, 4000));
    QPainter painter(&sheet);
    painter.fillRect(QRect(40, 70, 10, 3), Qt::red);
    painter.fillRect(QRect(3990, 3990, 5, 5), Qt::blue);
    painter.end();

    const SparsePicture picture = SparsePicture::cutFrom(sheet);
    // Tiles start at multiples of 32: (40, 70) falls in the tile at (32, 64), and (3990, 3990) in
    // the one at (3968, 3968). The offsets read below are the remainders, (8, 6) and (22, 22).
    ASSERT_THAT(picture.tiles, ElementsAre(QPoint(32, 64), QPoint(3968, 3968)));
    EXPECT_EQ(picture.atlas.pixelColor(picture.atlasRect(0).topLeft() + QPoint(8, 6)), QColor(Qt::red));
    EXPECT_EQ(picture.atlas.pixelColor(picture.atlasRect(1).topLeft() + QPoint(22, 22)), QColor(Qt::blue));

    // The sheet is transparent again, and a 64 MB sheet looked at whole twice has cost next to nothing.
    EXPECT_EQ(sheet.pixelColor(45, 71), QColor(Qt::transparent));
    EXPECT_TRUE(SparsePicture::cutFrom(sheet).tiles.empty());
    EXPECT_LT(anonymousMegabytes() - before, 8);
}

TEST(ChartTexture, GivesBackTheRowsItHasCopiedUnlessThePictureIsShared)
{
    QImage picture(4000, 4000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QImage shared = picture;
    const double before = anonymousMegabytes();
    // The second reference still needs these pixels, so the call must neither drop them nor lower
    // the memory in use.
    host::releaseRows(picture, 0, picture.height());
    EXPECT_EQ(picture.pixelColor(100, 2000), QColor(Qt::blue));
    EXPECT_GT(anonymousMegabytes() - before, -1);

    picture = QImage(4000, 4000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const double filled = anonymousMegabytes();
    host::releaseRows(picture, 0, 2000);
    // 2000 rows of 4000 pixels at 4 bytes are about 30 MB, so a fall of more than 25 shows that
    // they really went back.
    EXPECT_LT(anonymousMegabytes() - filled, -25);
    EXPECT_EQ(picture.pixelColor(100, 3000), QColor(Qt::blue));
}

} // namespace
