// The overlays' picture, painted on a worker.

#include "SceneFixture.h"

#include "host/engine/layers/Overlay.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/scene/OverlayRepainter.h"

#include <QPainter>

namespace {

using namespace test;

/// Lines and text across the whole view.
class Crossing : public host::Overlay
{
public:
    Crossing() : Overlay(host::Stacking::Tools) {}

    // Reads nothing but the canvas, so painting on the worker and painting in the test must give
    // the same pixels. The lines run from edge to edge and the texts are spread down the whole
    // height, so a tile left out anywhere along them shows up as a difference.
    void paint(host::OverlayCanvas &canvas) const override
    {
        const QSizeF size = canvas.viewport.size;
        canvas.painter.setPen(QPen(Qt::magenta, 3));
        canvas.drawLine({size.width() / 3, 0}, {size.width() / 3 + 40, size.height()});
        canvas.drawLine({0, size.height() - 1}, {size.width(), 0});
        for (int y = 0; y < size.height(); y += 61)
            canvas.drawText({size.width() / 2, double(y)}, QStringLiteral("Band %1").arg(y), host::Colour::CHBLK);
    }
};

// Puts the tiles back where they belong in the view: tiles holds each one's place there,
// atlasRect() the part of the atlas with its pixels. Where there is no tile, the image stays
// transparent.
QImage assembled(const host::SparsePicture &picture, QSize size)
{
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    // Copies pixels together with their alpha instead of blending them, so the result matches the
    // atlas exactly.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t tile = 0; tile < picture.tiles.size(); ++tile)
        painter.drawImage(picture.tiles[tile], picture.atlas, picture.atlasRect(tile));
    return whole;
}

TEST_F(SceneFixture, KeepsEveryPaintedPixelOfTheOverlaysInItsTiles)
{
    host::OverlayRepainter repainter(scene);
    const auto crossing = std::make_shared<Crossing>();
    scene->addOverlay(crossing);
    // Waiting for tiles as well rules out a repainter that is settled but whose picture is still
    // empty.
    ASSERT_TRUE(waitFor([&] { return repainter.isSettled() && !repainter.picture().tiles.empty(); }));

    const host::Viewport viewport = scene->viewport();
    // Has the same format and transparent ground as the assembled picture, because the two are
    // compared pixel by pixel.
    QImage expected(viewport.size.toSize(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    const host::PortrayalSettings settings = scene->settings();
    host::OverlayCanvas canvas(painter, viewport, settings);
    crossing->paint(canvas);
    // Painting must be finished before the image is read.
    painter.end();

    EXPECT_EQ(repainter.viewport(), viewport);
    EXPECT_EQ(assembled(repainter.picture(), expected.size()), expected);
}

} // namespace
