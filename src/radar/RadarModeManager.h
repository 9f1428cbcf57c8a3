#pragma once

#include "core/App.h"
#include "radar/IAppMode.h"
#include "radar/RadarRanges.h"
#include "settings/EcsSettings.h"

#include <QObject>

namespace qorvanta::ecs {

/// Turns the main scene into a radar display: own ship in the middle, dusk colours, and ranges for scales. GUI thread.
class RadarModeManager : public QObject, public IAppMode
{
    Q_OBJECT
    Q_PROPERTY(bool isRadarModeOn READ isRadarModeOn NOTIFY isRadarModeOnChanged)
    Q_PROPERTY(bool isChartVisible READ isChartVisible WRITE setIsChartVisible NOTIFY isChartVisibleChanged)
    Q_PROPERTY(bool isRRVisible READ isRRVisible WRITE setIsRRVisible NOTIFY isRRVisibleChanged)
    Q_PROPERTY(double range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(bool isTransmitEnabled READ isTransmitEnabled WRITE setIsTransmitEnabled NOTIFY isTransmitEnabledChanged)

public:
    explicit RadarModeManager(QObject *parent = nullptr) : QObject(parent) {}

    bool initialize(QQmlContext *context);

    AppModeManager::AppModeEnum type() const override { return AppModeManager::Radar; }
    bool activate() override;
    bool deactivate() override;

    bool isRadarModeOn() const { return m_isRadarModeOn; }
    bool isChartVisible() const { return m_isChartVisible; }
    void setIsChartVisible(bool visible);
    /// The range rings.
    bool isRRVisible() const { return m_isRRVisible; }
    void setIsRRVisible(bool visible);
    bool isTransmitEnabled() const;
    void setIsTransmitEnabled(bool enabled);

    /// Nautical miles.
    double range() const { return m_range; }
    /// A range outside the table leaves the scale as it is.
    void setRange(double range, bool save = false);
    /// To the next smaller range for `next`, else to the next larger; the current radar follows.
    Q_INVOKABLE void setRangeStep(bool next);
    RangeTable ranges() const { return m_ranges; }
    /// Fits the table's scales to the height of the main scene, so that the bearing scale is seen whole. The mode
    /// calls it as it starts and whenever that height, the dpi or the scale factor change.
    bool calcRanges();

    /// Per cent added to each scale, to leave room for the bearing scale.
    Q_INVOKABLE int marginOffset() const { return kMarginPercent; }
    /// With the margin; 0 for a range outside the table.
    int getRefScale(double range) const;
    /// The Mercator scale that is `refScale` at a latitude.
    int refScaleToScale(int refScale, double latitude) const;

    bool saveEcsSetting(settings::EcsSettings::E_EcsSettings id, const QVariant &value);
    bool changeMainScenePalette() const;

signals:
    void isRadarModeOnChanged();
    void isChartVisibleChanged();
    void isRRVisibleChanged();
    void rangeChanged();
    void isTransmitEnabledChanged();

private:
    static constexpr int kMarginPercent = 10;

    void centreOnFirstFix(const vessel::OwnShip &ship);
    void followPaletteAndTransmitter();
    void followSceneSize();

    RangeTable m_ranges = standardRanges();
    bool m_isChartVisible = false;
    bool m_isRRVisible = false;
    bool m_isRadarModeOn = false;
    double m_range = 0;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace qorvanta::ecs
