#pragma once

#include <QQuickPaintedItem>

namespace qorvanta::ecs::gui {

/// The bearing scale and the range rings around own ship in radar mode. It paints while the GUI thread waits.
class DynamicPainter : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double range MEMBER m_range NOTIFY rangeChanged)
    Q_PROPERTY(bool isRRVisible MEMBER m_isRRVisible NOTIFY isRRVisibleChanged)
    Q_PROPERTY(double scaleFactor MEMBER m_scaleFactor NOTIFY scaleFactorChanged)

public:
    explicit DynamicPainter(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    /// A ring's distance in the operator's units: the small ones up to a mile.
    static QString distanceText(double distanceNm);
    /// How far beyond the range, in pixels, the labels of the bearing scale reach.
    static int reachBeyondRange(double scaleFactor);

signals:
    void rangeChanged();
    void isRRVisibleChanged();
    void scaleFactorChanged();

private:
    void paintBearingScale(QPainter *painter, QPoint centre, double radiusPixels, double upBearing) const;
    void paintRangeCircle(QPainter *painter, int centreX, int centreY, double radiusPixels, double distanceNm) const;

    double m_range = 0;
    bool m_isRRVisible = false;
    double m_scaleFactor = 1.0;
};

} // namespace qorvanta::ecs::gui
