/*
 * Declares the rose as a QML item whose look is set through properties. Those bound to a member
 * without a WRITE function are stored by Qt's generated code, which also raises their signal,
 * while the wind and north angles and the wind speed go through setters. The two rectangles are
 * computed on each read and share one signal, so QML can place its own items in step with the
 * painting.
 */
#pragma once

#include "ownship/NavValues.h"

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

namespace qorvanta::ecs::gui {

/// The bow-up wind rose: a ring, the vessel, and a cross and a marker turned to north.
/// The wind itself is only held here, for the arrow that QML lays over the rose.
class WindPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double windAngle MEMBER m_windAngle WRITE setWindAngle NOTIFY windAngleChanged)
    Q_PROPERTY(double nordAngle MEMBER m_nordAngle WRITE setNordAngle NOTIFY nordAngleChanged)
    Q_PROPERTY(double windSpeed MEMBER m_windSpeed WRITE setWindSpeed NOTIFY windSpeedChanged)
    Q_PROPERTY(bool windAvailable MEMBER m_windAvailable NOTIFY windAvailableChanged)
    Q_PROPERTY(QRectF rect READ rect NOTIFY viewSettingsChanged)
    Q_PROPERTY(QRectF paintRect READ paintRect NOTIFY viewSettingsChanged)
    Q_PROPERTY(QColor circleBorderColor MEMBER m_circleBorderColor NOTIFY circleBorderColorChanged)
    Q_PROPERTY(QColor circleInnerColor MEMBER m_circleInnerColor NOTIFY circleInnerColorChanged)
    Q_PROPERTY(double circleWholeWidth MEMBER m_circleWholeWidth NOTIFY circleWholeWidthChanged)
    Q_PROPERTY(double circleBorderWidth MEMBER m_circleBorderWidth NOTIFY circleBorderWidthChanged)
    Q_PROPERTY(double vesselSize MEMBER m_vesselSize NOTIFY vesselSizeChanged)
    Q_PROPERTY(double vesselWidth MEMBER m_vesselWidth NOTIFY vesselWidthChanged)
    Q_PROPERTY(QColor vesselBorderColor MEMBER m_vesselBorderColor NOTIFY vesselBorderColorChanged)
    Q_PROPERTY(QColor vesselBackgroundColor MEMBER m_vesselBackgroundColor NOTIFY vesselBackgroundColorChanged)
    Q_PROPERTY(QColor windSectorColor MEMBER m_windSectorColor NOTIFY windSectorColorChanged)
    Q_PROPERTY(double vesselBorderWidth MEMBER m_vesselBorderWidth NOTIFY vesselBorderWidthChanged)
    Q_PROPERTY(double sectorArc MEMBER m_sectorArc NOTIFY sectorArcChanged)

public:
    explicit WindPaintedItem(QQuickItem *parent = nullptr);

    static void registerQml();

    void setWindAngle(double angle);
    void setNordAngle(double angle);
    void setWindSpeed(double speedKn);

    /// The largest square at the item's top left, and the square of the ring inside its margin.
    QRectF rect() const;
    // Takes the margin off all four sides: an item of 200 by 300 has the ring in the square from
    // 40 to 160 both ways.
    QRectF paintRect() const;

    // Rebuilds the north marker before it asks for a repaint; a bare update() would paint the old
    // marker.
    Q_INVOKABLE void updateData();
    void paint(QPainter *painter) override;

signals:
    void windAngleChanged();
    void nordAngleChanged();
    void windSpeedChanged();
    void windAvailableChanged();
    void circleBorderColorChanged();
    void circleInnerColorChanged();
    void circleWholeWidthChanged();
    void circleBorderWidthChanged();
    void vesselSizeChanged();
    void vesselWidthChanged();
    void vesselBorderColorChanged();
    void vesselBackgroundColorChanged();
    void windSectorColorChanged();
    void vesselBorderWidthChanged();
    void sectorArcChanged();
    // Raised on each change of geometry, for rect and paintRect together.
    void viewSettingsChanged();

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    double margin() const;
    QRectF vesselBox() const;
    void drawRing(QPainter &painter) const;
    void drawVessel(QPainter &painter) const;
    void drawNorth(QPainter &painter) const;

    double m_windAngle = kNoAngle;
    // While this is kNoAngle the cross and the marker are not drawn at all. The test is for
    // equality, so exactly that value has to be set.
    double m_nordAngle = kNoAngle;
    double m_windSpeed = kNoSpeed;
    bool m_windAvailable = false;
    QColor m_circleBorderColor = Qt::lightGray;
    // Colours the band of the ring and, through updateData, the north marker.
    QColor m_circleInnerColor = Qt::white;
    // The width of the whole band in item units, not a share of the size, so the ring does not
    // grow with the item.
    double m_circleWholeWidth = 8.0;
    double m_circleBorderWidth = 1.5;
    // The share by which the hull's box is inset from each side. The sides cross, so a larger
    // value makes a longer hull: in a ring 120 across, 0.7 gives about 37 and 0.8 about 60.
    double m_vesselSize = 0.8;
    // Below 0.5 a smaller value makes a broader hull: 0.34 leaves 0.32 of the length, 0.3 leaves
    // 0.4, and 0.5 leaves no width at all.
    double m_vesselWidth = 0.34;
    QColor m_vesselBorderColor = Qt::darkGray;
    QColor m_vesselBackgroundColor = Qt::white;
    QColor m_windSectorColor = Qt::blue;
    double m_vesselBorderWidth = 1.5;
    double m_sectorArc = 11.25;

    // Kept at its loaded size, so that each rescaling starts from the full picture and loses no
    // sharpness over repeated resizing.
    const QImage m_northPicture;
    // Derived from the picture, the margin and the ring's inner colour; empty when the item is too
    // small or the picture did not load.
    QImage m_northMarker;
};

} // namespace qorvanta::ecs::gui
