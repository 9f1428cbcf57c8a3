#include "host/engine/scene/ScreenTest.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace host {

namespace {

constexpr int kGridStepPx = 50;
constexpr int kColumns = 12;
constexpr int kColourCount = int(Colour::MARWH) + 1;
constexpr double kSwatchShare = 0.7; ///< of the screen's height, the rest showing the grid alone

} // namespace

ScreenTest *ScreenTest::show(Palette palette, QWindow *window)
{
    auto *test = new ScreenTest(palette, window);
    // Without a window manager a full-screen window keeps its own size: it is given the screen's first.
    test->setGeometry(window ? window->screen()->geometry() : QRect(QPoint(), test->screen()->size()));
    test->showFullScreen();
    test->requestActivate();
    return test;
}

ScreenTest::ScreenTest(Palette palette, QWindow *window) : m_palette(palette), m_window(window)
{
    setObjectName("screenTest");
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setTitle(QStringLiteral("Screen test"));
}

void ScreenTest::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole(QPoint(), size());
    painter.fillRect(whole, Qt::black);

    const int rows = (kColourCount + kColumns - 1) / kColumns;
    const QSizeF swatch(double(width()) / kColumns, height() * kSwatchShare / rows);
    for (int index = 0; index < kColourCount; ++index) {
        const QPointF corner((index % kColumns) * swatch.width(), (index / kColumns) * swatch.height());
        painter.fillRect(QRectF(corner, swatch), colourOf(Colour(index), m_palette));
    }

    // Lines of the palette's brightest and middle ink, so that the grid shows sharpness and geometry at every hour.
    painter.setPen(QPen(colourOf(Colour::CHWHT, m_palette), 1));
    for (int x = 0; x < width(); x += kGridStepPx)
        painter.drawLine(x, 0, x, height() - 1);
    for (int y = 0; y < height(); y += kGridStepPx)
        painter.drawLine(0, y, width() - 1, y);
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(colourOf(Colour::CHGRD, m_palette), 1));
    painter.drawLine(whole.topLeft(), whole.bottomRight());
    painter.drawLine(whole.bottomLeft(), whole.topRight());
    const int radius = std::min(width(), height()) / 3;
    painter.drawEllipse(whole.center(), radius, radius);
}

// It ends when the click or the key is let go, so that no half of either is left to reach the window below.
void ScreenTest::mouseReleaseEvent(QMouseEvent *)
{
    end();
}

void ScreenTest::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        end();
}

void ScreenTest::end()
{
    close();
    if (m_window)
        m_window->requestActivate();
    deleteLater();
}

} // namespace host
