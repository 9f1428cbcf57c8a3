#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

namespace host {

/// A mostly transparent picture, kept as just its tiles that hold something. Blending a whole screen costs as much as
/// drawing the chart; this way a ship and a route cost what they cover.
struct SparsePicture {
    static constexpr int kTileSize = 32;

    QImage atlas;              ///< the tiles, row by row; null when there are none
    std::vector<QPoint> tiles; ///< where each lies in the picture

    bool operator==(const SparsePicture &) const = default;

    QRect atlasRect(size_t tile) const;

    /// A transparent image to paint on, of at least this size and made of whole tiles. Only what is painted on it
    /// takes memory. Null when there is no memory for it.
    static QImage makeSheet(QSize size);
    /// Moves what was painted out of a sheet from `makeSheet`, which is transparent again afterwards and takes no
    /// memory.
    static SparsePicture cutFrom(QImage &sheet);
};

} // namespace host
