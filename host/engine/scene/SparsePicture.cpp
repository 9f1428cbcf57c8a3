#include "host/engine/scene/SparsePicture.h"

#include <cstring>

namespace host {

namespace {

constexpr int kTile = SparsePicture::kTileSize;
constexpr int kAtlasColumns = 64;
constexpr int kBytesPerPixel = 4;
constexpr int kTileRowBytes = kTile * kBytesPerPixel;

int tilesFor(int length, int tileLength)
{
    return (length + tileLength - 1) / tileLength;
}

bool isBlank(const QImage &sheet, QPoint tile)
{
    static constexpr uchar kBlankRow[kTileRowBytes] = {};
    const qsizetype stride = sheet.bytesPerLine();
    const uchar *row = sheet.constScanLine(tile.y()) + tile.x() * kBytesPerPixel;
    for (int y = 0; y < kTile; ++y, row += stride) {
        if (std::memcmp(row, kBlankRow, kTileRowBytes) != 0)
            return false;
    }
    return true;
}

void moveTile(QImage &sheet, QPoint from, QImage &atlas, QPoint to)
{
    for (int y = 0; y < kTile; ++y) {
        uchar *source = sheet.scanLine(from.y() + y) + from.x() * kBytesPerPixel;
        std::memcpy(atlas.scanLine(to.y() + y) + to.x() * kBytesPerPixel, source, kTileRowBytes);
        std::memset(source, 0, kTileRowBytes);
    }
}

} // namespace

QRect SparsePicture::atlasRect(size_t tile) const
{
    return {int(tile % kAtlasColumns) * kTile, int(tile / kAtlasColumns) * kTile, kTile, kTile};
}

QImage SparsePicture::makeSheet(QSize size)
{
    QImage sheet(tilesFor(size.width(), kTile) * kTile, tilesFor(size.height(), kTile) * kTile,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    return sheet;
}

SparsePicture SparsePicture::cutFrom(QImage &sheet)
{
    SparsePicture picture;
    for (int y = 0; y < sheet.height(); y += kTile) {
        for (int x = 0; x < sheet.width(); x += kTile) {
            if (!isBlank(sheet, {x, y}))
                picture.tiles.emplace_back(x, y);
        }
    }
    if (picture.tiles.empty())
        return picture;

    picture.atlas = makeSheet(QSize(kAtlasColumns, tilesFor(int(picture.tiles.size()), kAtlasColumns)) * kTile);
    for (size_t tile = 0; tile < picture.tiles.size(); ++tile)
        moveTile(sheet, picture.tiles[tile], picture.atlas, picture.atlasRect(tile).topLeft());
    return picture;
}

} // namespace host
