#pragma once

#include "platform/sensors/ISensorManager.h"

#include <QObject>
#include <QVariantList>

namespace qorvanta::ecs::gui {

/// Hands the operator's manual values, drift and corrections to the host, which keeps them and does the reckoning.
/// It also keeps the dead-reckoning alert and the drift countdown up to date. Degrees, knots and hours. GUI thread.
class DeadReconingModel : public QObject
{
    Q_OBJECT

public:
    explicit DeadReconingModel(QObject *parent = nullptr);

    bool initialize();

public slots:
    void setManualPosition(double lat, double lon, bool enabled);
    void setManualHeading(double course, bool enabled);
    void setManualSTW(double speed, bool enabled);
    void setDriftData(double speed, double course, double timeout, bool enabled);
    void setPositionCorrection(double lat, double lon);
    void setHDGCorrection(double hdg);
    void setSpeedCorrection(double speed);

    /// Position in use, latitude, longitude; heading in use, course; speed in use, speed; drift in use, its speed,
    /// direction and timer. Empty without a sensor manager.
    QVariantList getManualParameters() const;
    /// Of latitude, longitude, heading and speed. Empty without a sensor manager.
    QVariantList getCorrections() const;

    void onSensorDataReceived(const qorvanta::sensors::SensorDataEvent &event);

signals:
    void positionReceived(double lat, double lon);
    void courseReceived(double course);
    void speedRecetived(double speed);
    void driftParametersChanged();
    /// The drift timer has run out.
    void driftDisabled();

private:
    enum class Reckoning { None, Estimated, Dead };

    void updateAlert(Reckoning reckoning);
    void updateDriftTimer(sensors::ISensorManager &manager, sensors::Drift drift);

    Reckoning m_reckoning = Reckoning::None;
};

} // namespace qorvanta::ecs::gui
