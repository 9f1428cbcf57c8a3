#include "host/engine/scene/SceneNode.h"

#include "host/engine/scene/ChartTexture.h"
#include "host/engine/scene/Placement.h"

#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSGTextureMaterial>

#include <memory>
#include <optional>

namespace host {

/// Pieces of one texture, laid out as a picture of some viewport.
class PictureNode : public QSGTransformNode
{
public:
    struct Piece {
        QRect source; ///< in the texture
        QPoint target;
    };

    PictureNode() : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        m_pieces.setFlag(OwnedByParent, false);
        m_pieces.setGeometry(&m_geometry);
        m_pieces.setMaterial(&m_material);
    }

    void setPicture(QSGTexture *texture, const std::vector<Piece> &pieces, const Viewport &viewport)
    {
        constexpr int kVerticesPerPiece = 6;
        m_material.setTexture(texture);
        if (texture != m_texture.get())
            m_texture.reset(texture);
        m_viewport = viewport;
        m_geometry.allocate(int(pieces.size()) * kVerticesPerPiece);
        QSGGeometry::TexturedPoint2D *vertex = m_geometry.vertexDataAsTexturedPoint2D();
        for (const Piece &piece : pieces) {
            const QSize size = texture->textureSize();
            const int w = piece.source.width(), h = piece.source.height();
            for (const QPoint corner :
                 {QPoint(), QPoint(w, 0), QPoint(0, h), QPoint(w, 0), QPoint(w, h), QPoint(0, h)}) {
                const QPointF source = piece.source.topLeft() + corner;
                const QPointF target = piece.target + corner;
                (vertex++)->set(target.x(), target.y(), source.x() / size.width(), source.y() / size.height());
            }
        }
        m_pieces.markDirty(DirtyGeometry | DirtyMaterial);
    }

    QSGTexture *texture() const { return m_texture.get(); }

    /// Nothing when there is no picture to place.
    std::optional<Placement> place(const Viewport &view, bool shown)
    {
        shown = shown && m_texture;
        if (shown != (childCount() > 0))
            shown ? appendChildNode(&m_pieces) : removeChildNode(&m_pieces);
        if (!shown)
            return std::nullopt;
        const Placement placement(m_viewport, view);
        setMatrix(placement.transform);
        return placement;
    }

    void setFiltering(QSGTexture::Filtering filtering)
    {
        m_material.setFiltering(filtering);
        m_pieces.markDirty(DirtyMaterial);
    }

private:
    Viewport m_viewport;
    std::unique_ptr<QSGTexture> m_texture;
    QSGGeometry m_geometry;
    QSGOpaqueTextureMaterial m_material;
    QSGGeometryNode m_pieces;
};

SceneNode::SceneNode(QQuickWindow *window)
    : m_window(window),
      m_clip(QSGGeometry::defaultAttributes_Point2D(), 4),
      m_background(new QSGSimpleRectNode),
      m_chart(new PictureNode),
      m_overlays(new PictureNode)
{
    setGeometry(&m_clip);
    setIsRectangular(true);
    appendChildNode(m_background);
    appendChildNode(m_chart);
    appendChildNode(m_overlays);
}

void SceneNode::setChart(const QImage &picture, const Viewport &viewport)
{
    auto *texture = static_cast<ChartTexture *>(m_chart->texture());
    if (!texture)
        texture = new ChartTexture;
    texture->setPicture(picture);
    m_chart->setPicture(texture, {{picture.rect(), {}}}, viewport);
}

void SceneNode::setOverlays(const SparsePicture &picture, const Viewport &viewport)
{
    std::vector<PictureNode::Piece> pieces;
    for (size_t tile = 0; tile < picture.tiles.size(); ++tile)
        pieces.push_back({picture.atlasRect(tile), picture.tiles[tile]});
    m_overlays->setPicture(pieces.empty() ? nullptr : m_window->createTextureFromImage(picture.atlas), pieces,
                           viewport);
}

void SceneNode::show(const Viewport &view, bool withChart, const QColor &background)
{
    if (clipRect() != view.rect()) {
        setClipRect(view.rect());
        QSGGeometry::updateRectGeometry(&m_clip, view.rect());
        markDirty(DirtyGeometry);
    }

    const std::optional<Placement> chart = m_chart->place(view, withChart);
    m_overlays->place(view, true);
    // Smoothing a picture that is merely turned would make a course-up chart blur and clear with every new heading.
    m_chart->setFiltering(chart && chart->magnification != 1 ? QSGTexture::Linear : QSGTexture::Nearest);
    m_background->setRect(chart && chart->sparePx >= 0 ? QRectF() : view.rect());
    m_background->setColor(background);
}

} // namespace host
