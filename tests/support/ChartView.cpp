/*
 * Translates between window points and places on the chart, and reads or sets the view through the
 * scene's engine. A point passes through item coordinates on its way in both directions. The file
 * also chooses the window with two scenes through an application property.
 */
#include "support/ChartView.h"

#include "edition/Gui.h"

#include <QCoreApplication>

namespace test {

using namespace qorvanta::ecs::gui;

QGeoCoordinate ChartView::placeAt(QPoint point) const
{
    return toCoordinate(convertPoint(engine(), m_item.mapFromScene(point), {Transform::ItemToGeo}).value());
}

QPoint ChartView::pointOf(const QGeoCoordinate &place) const
{
    return m_item.mapToScene(convertPoint(engine(), toPoint(place), {Transform::GeoToItem}).value()).toPoint();
}

QGeoCoordinate ChartView::center() const
{
    QGeoCoordinate center;
    engine().getCenter(center);
    return center;
}

double ChartView::scale() const
{
    double scale = 0;
    engine().getScale(scale);
    return scale;
}

void ChartView::show(const QGeoCoordinate &center, double scale) const
{
    engine().setCenter(center);
    engine().setScale(scale);
    // Lets the scene take in the new view before the caller converts points with it.
    settle();
}

TwoSceneWindow::TwoSceneWindow()
{
    // The property has to be set before the harness starts, as it names the window to open.
    qApp->setProperty(Gui::kMainWindowProperty, QUrl::fromLocalFile(sourcePath("tests/support/TwoSceneWindow.qml")));
}

TwoSceneWindow::~TwoSceneWindow()
{
    // An invalid QVariant removes the dynamic property, so a harness started later gets the usual
    // window.
    qApp->setProperty(Gui::kMainWindowProperty, {});
}

} // namespace test
