#pragma once

#include "chart/SceneAccess.h"
#include "support/Harness.h"

namespace test {

/// One scene of the harness's window, with its points in window coordinates.
class ChartView
{
public:
    explicit ChartView(const Harness &harness, const QString &name = qorvanta::ecs::gui::kMainScene)
        : m_item(static_cast<IScene &>(harness.item(name)))
    {}

    IScene &item() const { return m_item; }
    ISDKScene &engine() const { return *m_item.sdkScene(); }
    template <class Interface>
    Interface &layer(Layer index) const
    {
        return dynamic_cast<Interface &>(*engine().getLayer(index));
    }

    /// So many pixels right of and below the scene's middle.
    QPoint at(int dx = 0, int dy = 0) const { return Harness::centerOf(m_item) + QPoint(dx, dy); }
    QGeoCoordinate placeAt(QPoint point) const;
    QPoint pointOf(const QGeoCoordinate &place) const;

    QGeoCoordinate center() const;
    double scale() const;
    void show(const QGeoCoordinate &center, double scale) const;

private:
    IScene &m_item;
};

/// While it exists, a harness that starts opens a window with a main and an overview scene.
class TwoSceneWindow
{
public:
    TwoSceneWindow();
    ~TwoSceneWindow();
};

/// Within that many pixels, both ways together.
MATCHER_P2(IsNearPoint, expected, pixels, "")
{
    *result_listener << "(" << arg.x() << ", " << arg.y() << ") for (" << expected.x() << ", " << expected.y() << ")";
    return (arg - expected).manhattanLength() <= pixels;
}

} // namespace test
