/*
 * Draws a chart picture and an overlay picture as textured triangles inside a clip of the view's
 * size. `setChart` and `setOverlays` store a picture together with the viewport it was painted
 * for. `show` then only sets a matrix that carries each picture from its own viewport to the
 * current one, so a moving view needs no new textures. The chart is cut into strips and the
 * overlays into tiles of one atlas, and both go through the same `PictureNode`.
 */
#include "host/engine/scene/SceneNode.h"

#include "host/engine/scene/ChartTexture.h"
#include "host/engine/scene/Placement.h"

#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSGTextureMaterial>

#include <memory>
#include <optional>

namespace host {

/// Each strip of the chart picture is a texture of its own.
constexpr int kChartStripRows = 128;

/// Pieces of textures, laid out as a picture of some viewport.
class PictureNode : public QSGTransformNode
{
public:
    struct Piece {
        QRect source; ///< in the texture
        QPoint target;
    };
    /// A texture, taken over, and where its pieces go.
    struct Part {
        QSGTexture *texture;
        std::vector<Piece> pieces;
    };

    // The child nodes are members of `m_drawn`, which goes before the base class does, so they are
    // taken out of the tree first.
    ~PictureNode() override { show(false); }

    /// The textures of the parts that stay the same are kept.
    void setPicture(std::vector<Part> parts, const Viewport &viewport)
    {
        // A chart that shrinks from 1080 to 720 rows goes from nine strips to six. A node has to
        // leave the tree before `pop_back` destroys it.
        while (m_drawn.size() > parts.size()) {
            if (m_shown)
                removeChildNode(&m_drawn.back()->pieces);
            m_drawn.pop_back();
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i < m_drawn.size()) {
                m_drawn[i]->set(parts[i]);
                continue;
            }
            m_drawn.push_back(std::make_unique<Drawn>());
            m_drawn.back()->set(parts[i]);
            if (m_shown)
                appendChildNode(&m_drawn.back()->pieces);
        }
        m_viewport = viewport;
    }

    size_t partCount() const { return m_drawn.size(); }
    QSGTexture *texture(size_t part) const { return m_drawn[part]->texture.get(); }

    /// Nothing when there is no picture to place.
    std::optional<Placement> place(const Viewport &view, bool shown)
    {
        // A picture without parts counts as not shown, whatever the caller asks.
        show(shown && !m_drawn.empty());
        if (!m_shown)
            return std::nullopt;
        const Placement placement(m_viewport, view);
        setMatrix(placement.transform);
        return placement;
    }

    void setFiltering(QSGTexture::Filtering filtering)
    {
        for (const std::unique_ptr<Drawn> &drawn : m_drawn) {
            drawn->material.setFiltering(filtering);
            drawn->pieces.markDirty(DirtyMaterial);
        }
    }

private:
    struct Drawn {
        Drawn() : geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0)
        {
            geometry.setDrawingMode(QSGGeometry::DrawTriangles);
            // The node is a member of this struct, so the scene graph must not delete it along
            // with its parent.
            pieces.setFlag(OwnedByParent, false);
            pieces.setGeometry(&geometry);
            pieces.setMaterial(&material);
        }

        void set(const Part &part)
        {
            constexpr int kVerticesPerPiece = 6;
            material.setTexture(part.texture);
            // Resetting to the same pointer would delete the texture that is still in use. The
            // material already has the new texture when the old one is deleted.
            if (part.texture != texture.get())
                texture.reset(part.texture);
            geometry.allocate(int(part.pieces.size()) * kVerticesPerPiece);
            QSGGeometry::TexturedPoint2D *vertex = geometry.vertexDataAsTexturedPoint2D();
            const QSize size = part.texture->textureSize();
            for (const Piece &piece : part.pieces) {
                const int w = piece.source.width(), h = piece.source.height();
                // Two triangles that share a diagonal. Texture coordinates run from 0 to 1: in an
                // atlas 2048 pixels wide, x = 96 becomes 0.046875.
                for (const QPoint corner :
                     {QPoint(), QPoint(w, 0), QPoint(0, h), QPoint(w, 0), QPoint(w, h), QPoint(0, h)}) {
                    const QPointF source = piece.source.topLeft() + corner;
                    const QPointF target = piece.target + corner;
                    (vertex++)->set(target.x(), target.y(), source.x() / size.width(), source.y() / size.height());
                }
            }
            pieces.markDirty(DirtyGeometry | DirtyMaterial);
        }

        // Members are destroyed from the last to the first, so the node goes before the material,
        // geometry and texture it points to.
        std::unique_ptr<QSGTexture> texture;
        QSGGeometry geometry;
        QSGOpaqueTextureMaterial material;
        QSGGeometryNode pieces;
    };

    void show(bool shown)
    {
        // Appending a node twice, or removing one that is not a child, is an error in Qt, so only
        // a real change gets through.
        if (shown == m_shown)
            return;
        m_shown = shown;
        for (const std::unique_ptr<Drawn> &drawn : m_drawn)
            shown ? appendChildNode(&drawn->pieces) : removeChildNode(&drawn->pieces);
    }

    Viewport m_viewport;
    // Held by pointer because the nodes keep the addresses of their geometry and material, which
    // must not move when the vector grows.
    std::vector<std::unique_ptr<Drawn>> m_drawn;
    // The nodes in `m_drawn` are children of this node exactly while this is true.
    bool m_shown = false;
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
    // Children are drawn in the order they are appended: background, chart, overlays.
    appendChildNode(m_background);
    appendChildNode(m_chart);
    appendChildNode(m_overlays);
}

void SceneNode::setChart(const QImage &picture, const Viewport &viewport)
{
    // Copying a `QImage` shares its pixels, so all strips draw on one picture.
    const auto shared = std::make_shared<QImage>(picture);
    std::vector<PictureNode::Part> strips;
    for (int top = 0; top < picture.height(); top += kChartStripRows) {
        // The last strip takes what is left: 1080 rows make eight strips of 128 and one of 56.
        const int rows = std::min(kChartStripRows, picture.height() - top);
        const size_t strip = strips.size();
        // The cast holds because the textures of `m_chart` come only from here. A reused texture
        // goes back to `setPicture` under the same pointer, which is how it is kept.
        auto *texture =
            strip < m_chart->partCount() ? static_cast<ChartTexture *>(m_chart->texture(strip)) : new ChartTexture;
        texture->setRows(shared, top, rows);
        strips.push_back({texture, {{QRect(0, 0, picture.width(), rows), QPoint(0, top)}}});
    }
    m_chart->setPicture(std::move(strips), viewport);
}

void SceneNode::setOverlays(const SparsePicture &picture, const Viewport &viewport)
{
    std::vector<PictureNode::Piece> pieces;
    for (size_t tile = 0; tile < picture.tiles.size(); ++tile)
        pieces.push_back({picture.atlasRect(tile), picture.tiles[tile]});
    std::vector<PictureNode::Part> parts;
    // Each call makes a new texture, and `setPicture` deletes the one before. An empty picture
    // gives no parts, which removes the old overlays.
    if (!pieces.empty())
        parts.push_back({m_window->createTextureFromImage(picture.atlas), std::move(pieces)});
    m_overlays->setPicture(std::move(parts), viewport);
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
    // The background is left empty when the chart covers the whole view, which saves painting
    // those pixels twice.
    m_background->setRect(chart && chart->sparePx >= 0 ? QRectF() : view.rect());
    m_background->setColor(background);
}

} // namespace host
