#pragma once

#include "platform/sensors/SensorEvents.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <list>
#include <vector>

struct DistanceMarkInfo;

namespace qorvanta::ecs::gui {

/// Tells the navigation displays which sensor feeds each row and how far its data can be trusted. The values
/// themselves come from own ship, the echogram and the wind model. GUI thread, unless said otherwise.
class NavigationWidgetModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isHdopGood READ isHdopGood WRITE setIsHdopGood NOTIFY isHdopGoodChanged)

public:
    enum E_NavDataRoles {
        COG_ROLE,
        HDG_ROLE,
        SOG_ROLE,
        STW_ROLE,
        DPT_ROLE,
        POS_ROLE,
        ROT_ROLE,
        WL_ROLE,
        RIV_ROLE,
        WIND_ROLE
    };
    Q_ENUM(E_NavDataRoles)

    enum E_DataTypeState { DataState_Normal, DataState_Warning, DataState_Error };
    Q_ENUM(E_DataTypeState)

    explicit NavigationWidgetModel(QObject *parent = nullptr);

    void initialize();

    bool isHdopGood() const { return m_isHdopGood; }
    Q_INVOKABLE QString getActiveSensorName(E_NavDataRoles role) const;

    /// Nautical miles; -1 without an own ship.
    Q_INVOKABLE double getTripDistance() const;
    Q_INVOKABLE double getTotalDistance() const;

    Q_INVOKABLE QString areaName() const { return m_areaName; }
    Q_INVOKABLE QString distanceMark() const { return m_distanceMark; }
    // These two may be called from any thread.
    void setAreaName(const QString &name);
    void setDistMark(const DistanceMarkInfo &mark);

    void sensorStatusAdded(const sensors::SensorTrouble &trouble);
    void sensorStatusRemoved(const sensors::SensorTrouble &trouble);
    /// The troubles that the sensors have now, the oldest first.
    Q_INVOKABLE QStringList sensorsStatusList() const;

public slots:
    void saveNavDataOrderAndVisible(const QVariantList &navData);
    void onSensorConfigChanged(const qorvanta::sensors::SensorConfig &config);
    void onSensorSwitched(const qorvanta::sensors::SwitchSensor &switchInfo);
    void onSensorDataReceived(const qorvanta::sensors::SensorDataEvent &event);
    /// The operator's choice of the position accuracy (RMS).
    void setSKP(double skp, bool from_sensor);
    void setIsHdopGood(bool isHdopGood);

signals:
    void areaNameChanged(QString name);
    void distanceMarkChanged(QString text);
    void odometerDistanceChanged(double tripDistance, double totalDistance);
    void dataTypeSensorChanged(E_NavDataRoles role, E_DataTypeState status, QString name);
    void dataTypeDataChanged(E_NavDataRoles role, E_DataTypeState status, QString info = QString());
    void skpStateChanged(E_DataTypeState state);
    void isHdopGoodChanged(bool isHdopGood);
    void sensorsStatusChanged();

private:
    void processHdop(const sensors::SensorDataEvent &event);
    void processSkp(const sensors::SensorDataEvent &event);
    /// The rows that the event's data type feeds, in the table's order.
    void processRows(const std::vector<E_NavDataRoles> &roles, const sensors::SensorDataEvent &event);
    void processSensor(E_NavDataRoles role, sensors::SensorType type, bool keepData);

    QString m_areaName;
    QString m_distanceMark;
    bool m_isHdopGood = true;
    std::list<sensors::SensorTrouble> m_troubles;
};

} // namespace qorvanta::ecs::gui
