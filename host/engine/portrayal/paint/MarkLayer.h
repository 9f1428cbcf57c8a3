#pragma once

#include "host/engine/portrayal/paint/ScreenGeometry.h"

#include <functional>

namespace host::portrayal {

/// The symbols and texts of one picture. Dangers and aids are always drawn; soundings, shoalest first, and then lesser
/// symbols and labels take what room is left, so that nothing of them is overprinted.
class MarkLayer
{
public:
    MarkLayer(const Viewport &viewport, Sprites &sprites);

    /// `isHidden` tells, in Mercator metres, where another cell lies on top. The mark must last until it is painted.
    void add(const Mark &mark, const Projector &projector, const std::function<bool(QPointF)> &isHidden);
    void paint(QImage &picture);

private:
    struct Entry {
        const Mark *mark;
        QPoint position;
        double room; ///< pixels across the line or area that it describes
    };

    struct Placed {
        QImage image;
        QPoint corner;
    };

    /// What has claimed a place in the picture.
    enum Claim : quint8 { BySymbol = 1, BySounding = 2, ByLabel = 4, ByAny = 7, NearSounding = 8, ByArc = 16 };

    void place(const Entry &entry);
    std::vector<QRect> candidates(const Entry &entry, const QRect &box) const;
    bool repeats(const Entry &entry);
    QRect gridCells(const QRect &box) const;
    bool isFree(const QRect &box, int claims) const;
    void claim(const QRect &box, Claim claim);
    void claimArc(const Sector &sector, QPoint centre);
    void paintSector(QPainter &painter, const Sector &sector, QPointF centre) const;

    const Viewport &m_viewport;
    Sprites &m_sprites;
    std::vector<Entry> m_entries;
    std::vector<Placed> m_essential;
    std::vector<Placed> m_others;
    QMultiHash<QString, QPoint> m_written;
    QVector<QPoint> m_ringed; ///< the lights that have arcs
    QSize m_gridSize;
    std::vector<quint8> m_grid;
};

} // namespace host::portrayal
