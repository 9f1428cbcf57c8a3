// The chart picture and the overlays in the scene graph.

#include "host/engine/scene/SceneNode.h"
#include "support/TestSupport.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

/// Shows one picture through a scene node, for a view the size of the picture.
class PictureItem : public QQuickItem
{
public:
    explicit PictureItem(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

    void show(const QImage &picture)
    {
        m_picture = picture;
        m_viewport.centre = {20, 10};
        m_viewport.size = picture.size();
        update();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = old ? static_cast<host::SceneNode *>(old) : new host::SceneNode(window());
        if (!m_picture.isNull())
            node->setChart(std::exchange(m_picture, {}), m_viewport);
        node->show(m_viewport, true, Qt::red);
        return node;
    }

private:
    QImage m_picture;
    host::Viewport m_viewport;
};

/// Every row a colour of its own.
QImage rowsPicture(QSize size, int shade)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(picture.scanLine(y)), size.width(), qRgb(y % 256, y / 256 * 40, shade));
    return picture;
}

TEST(SceneNode, ShowsEveryRowOfTheChartPictureWhereItBelongs)
{
    QQuickWindow window;
    window.resize(700, 650);
    PictureItem item(window.contentItem());
    item.setSize(window.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The second picture has fewer rows and replaces the first in the same textures.
    for (const auto &[size, shade] : {std::pair(QSize(700, 650), 0), std::pair(QSize(700, 610), 200)}) {
        const QImage picture = rowsPicture(size, shade);
        item.show(picture);
        ASSERT_TRUE(test::waitFor([&] { return window.grabWindow().pixel(350, 5) == picture.pixel(350, 5); }));
        const QImage shown = window.grabWindow();
        for (int y = 0; y < size.height(); ++y)
            ASSERT_EQ(QColor(shown.pixel(350, y)), QColor(picture.pixel(350, y))) << "row " << y;
    }
}

} // namespace
