/*
 * Turns a large sheet that is painted on here and there into a small atlas of its painted tiles.
 * `makeSheet` maps the memory, the caller paints, and `cutFrom` copies the tiles that are not
 * blank and empties the sheet for the next round. Scanning and copying read whole tiles without
 * checking bounds, so a sheet's sides must be multiples of the tile size.
 */
#include "host/engine/scene/SparsePicture.h"

#include <cstring>

#include <sys/mman.h>

namespace host {

namespace {

constexpr int kTile = SparsePicture::kTileSize;
constexpr int kAtlasColumns = 64;
constexpr int kBytesPerPixel = 4;
constexpr int kTileRowBytes = kTile * kBytesPerPixel;

// Rounds up: 1080 pixels need 34 tiles of 32, which makes 1088.
int tilesFor(int length, int tileLength)
{
    return (length + tileLength - 1) / tileLength;
}

// In premultiplied format a fully transparent pixel is four zero bytes, so comparing with zeros is
// enough.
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

void copyTile(const QImage &sheet, QPoint from, QImage &atlas, QPoint to)
{
    for (int y = 0; y < kTile; ++y) {
        std::memcpy(atlas.scanLine(to.y() + y) + to.x() * kBytesPerPixel,
                    sheet.constScanLine(from.y() + y) + from.x() * kBytesPerPixel, kTileRowBytes);
    }
}

// Tells `unmap` the start and length that `munmap` needs; it is deleted there.
struct Pages {
    void *start;
    size_t bytes;
};

void unmap(void *pages)
{
    ::munmap(static_cast<Pages *>(pages)->start, static_cast<Pages *>(pages)->bytes);
    delete static_cast<Pages *>(pages);
}

} // namespace

QRect SparsePicture::atlasRect(size_t tile) const
{
    // Tile 70 lies in column 6 of row 1, at (192, 32).
    return {int(tile % kAtlasColumns) * kTile, int(tile / kAtlasColumns) * kTile, kTile, kTile};
}

QImage SparsePicture::makeSheet(QSize size)
{
    // Pages of its own, which take no memory until something is painted on them, and can be given back at once.
    const int width = tilesFor(size.width(), kTile) * kTile;
    const int height = tilesFor(size.height(), kTile) * kTile;
    const size_t bytes = size_t(width) * kBytesPerPixel * size_t(height);
    // `mmap` refuses a length of zero, so an empty size takes the same way out as a failure.
    void *start =
        bytes ? ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
    if (start == MAP_FAILED)
        return {};
    // The image does not own the pixels; Qt calls `unmap` when the last copy sharing them goes.
    return QImage(static_cast<uchar *>(start), width, height, width * kBytesPerPixel,
                  QImage::Format_ARGB32_Premultiplied, unmap, new Pages{start, bytes});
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
    if (!picture.tiles.empty()) {
        picture.atlas = QImage(QSize(kAtlasColumns, tilesFor(int(picture.tiles.size()), kAtlasColumns)) * kTile,
                               QImage::Format_ARGB32_Premultiplied);
        // A new `QImage` is uninitialised, and the last row may be partly unused: 70 tiles leave
        // 58 places free.
        picture.atlas.fill(Qt::transparent);
        for (size_t tile = 0; tile < picture.tiles.size(); ++tile)
            copyTile(sheet, picture.tiles[tile], picture.atlas, picture.atlasRect(tile).topLeft());
    }

    // What was painted is dropped with its pages, which read as transparent again.
    if (!sheet.isNull() && ::madvise(sheet.bits(), size_t(sheet.sizeInBytes()), MADV_DONTNEED) != 0)
        sheet.fill(Qt::transparent);
    return picture;
}

} // namespace host
