// SKELETON
#pragma once

#include "platform/radar/IRadarPlugin.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class RadarSensorSettingsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentRadarIndex READ currentRadarIndex CONSTANT)

public:
    explicit RadarSensorSettingsModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void setSettingsMap(const QMap<int, QVariantMap> &) {}
    void setInfo(const RadarSettingMsg &) {}
    void setRadarSetting(const RadarSettingMsg &) {}
    void setIsRadarLayerOn(bool) {}
    bool isRadarLayerOn() const { return false; }
    int currentRadarIndex() const { return -1; }

signals:
    void currentRadarIndexChanged(int currentRadarIndex);
    void isRadarLayerOnChanged(bool isRadarLayerOn);
    void settingSaved(int radarId, int radarEn, QVariant value);
};

} // namespace qorvanta::ecs::gui
