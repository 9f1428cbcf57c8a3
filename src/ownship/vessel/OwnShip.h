#pragma once

#include "platform/sensors/SensorRecords.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

class IOwnShip;
enum class VesselAttributeCode : int;

namespace qorvanta::ecs::vessel {

class Odometer;
struct Outline;
struct SweptZone;

/// The own vessel. Its motion and dimensions are attributes of the chart engine's own ship, so that the chart and
/// everything else work from the same values; a value that is missing is not a number. It is changed on the GUI
/// thread; the position, the attributes, the fix quality and the swept zone may be read from any.
class OwnShip : public QObject
{
    Q_OBJECT

public:
    /// The HDOP and the source offsets before any was received.
    static constexpr float kNotReceived = 99999.0f;

    explicit OwnShip(QObject *parent = nullptr);

    /// Binds the engine's own ship, hands it the vessel's settings and puts it where the last fix of an earlier run
    /// left it, if any did.
    void initialize();

    /// Of the consistent common reference point (CCRP); invalid without a position.
    Q_INVOKABLE QGeoCoordinate position() const;
    /// Takes a fix of an antenna that lies `offsetX` metres forward and `offsetY` to starboard of the CCRP.
    void SetPosition(double latitude, double longitude, float offsetX, float offsetY, double deltaLat, double deltaLon);
    void setNoPosition();
    /// False while the position is only the one restored at start.
    bool hasHadFix() const { return m_hasHadFix; }
    /// Moves a coordinate `x` metres astern and `y` metres to port.
    void calcCoordOffset(double &latitude, double &longitude, int x, int y) const;

    // Degrees, knots, and degrees a minute. Every accepted write is signalled, changed or not.
    Q_INVOKABLE double cog() const;
    Q_INVOKABLE double sog() const;
    Q_INVOKABLE double hdg() const;
    Q_INVOKABLE double ctw() const;
    Q_INVOKABLE double stw() const;
    Q_INVOKABLE double rot() const;
    void setCog(double cog);
    void setSog(double sog);
    void setHdg(double heading, double delta);
    void setCtw(double ctw);
    void setStw(double stw, double delta);
    void setRot(double rot);

    // The operator's corrections that the values contain, and the place of the position source.
    Q_INVOKABLE double deltaLat() const { return m_deltaLat; }
    Q_INVOKABLE double deltaLon() const { return m_deltaLon; }
    Q_INVOKABLE double deltaHeading() const { return m_deltaHeading; }
    Q_INVOKABLE double deltaStw() const { return m_deltaStw; }
    Q_INVOKABLE float offsetX() const { return m_offsetX; }
    Q_INVOKABLE float offsetY() const { return m_offsetY; }

    // The quality of the sources.
    Q_INVOKABLE double hdop() const { return m_hdop; }
    Q_INVOKABLE double rms() const { return m_rms; }
    Q_INVOKABLE bool getIsHdgMagnetic() const { return m_isHdgMagnetic; }
    sensors::GnssModeIndicator gnssModeIndicator() const { return m_gnssMode; }
    sensors::GnssModeIndicator getCompassModeIndicator() const { return m_compassMode; }
    void setHdop(double hdop) { m_hdop = hdop; }
    void setRMS(double rms);
    void setIsHdgMagnetic(bool isMagnetic);
    void setGnssModeIndicator(sensors::GnssModeIndicator indicator);
    void setCompassModeIndicator(sensors::GnssModeIndicator indicator);
    void setTalker(const QString &talker);

    // Dimensions in metres, a barge included.
    double ccrpA() const; ///< From the CCRP to the bow,
    double ccrpB() const; ///< the stern,
    double ccrpC() const; ///< the port side,
    double ccrpD() const; ///< and the starboard side.
    /// The larger of length and beam.
    Q_INVOKABLE double overallSize() const;
    Q_INVOKABLE double safetyDepth() const;
    Q_INVOKABLE double safetyHeight() const;
    Q_INVOKABLE void updateVesselDimensions();
    Q_INVOKABLE void updateVesselVerticalDimensions();

    /// The zone that the vessel sweeps, with `accuracy` metres of further position uncertainty.
    /// False, and the result untouched, without any course or any speed.
    bool getManeurZoneWidth(int accuracy, double &width) const;
    bool getManeurZoneLength(int accuracy, double &length) const;

    /// Starts watching a circle around the place where the anchor is now. Needs a position and a heading.
    Q_INVOKABLE bool activateAnchorWatch(double radius);
    Q_INVOKABLE bool deactivateAnchorWatch();
    /// Only hands the circle to the main scene.
    bool startAnchorWatch(double latitude, double longitude, double radius);
    void processAnchorWatch();

    void setDatumData(std::shared_ptr<sensors::GnssDatumData> data, const std::string &sourceName);
    std::shared_ptr<sensors::GnssDatumData> getDatumData() const { return m_datum; }
    /// Warns while the position source works in another datum than the charts' WGS-84.
    void checkDatums();
    QString datumName() const;

    Odometer *odometer() const { return m_odometer; }
    Q_INVOKABLE void resetTripDistance();
    Q_INVOKABLE void resetTotalDistance();
    Q_INVOKABLE void resetPastTrack();

signals:
    /// Not-a-number twice when the position is lost.
    void positionChanged(double lat, double lon);
    void cogChanged(double cog);
    void sogChanged(double sog);
    void hdgChanged(double hdg);
    void stwChanged(double stw);
    void ctwChanged(double ctw);
    void rotChanged(double rot);
    void rmsChanged(double rms);
    void talkerChanged(QString talker);
    void gnssModeIndicatorChanged(qorvanta::sensors::GnssModeIndicator indicator);
    void isHdgMagneticChanged(bool isHdgMagnetic);
    void compassModeIndicatorChanged(qorvanta::sensors::GnssModeIndicator ind);
    void dimensionsChanged();
    void verticalDimensionsChanged();
    void anchorWatchEnabledChanged(bool enabled, bool hdg_valid);
    void gnssDataChanged(std::shared_ptr<qorvanta::sensors::GnssDatumData> gnssData);
    void datumChanged(bool good);

private:
    double attribute(VesselAttributeCode code) const;
    bool setAttribute(VesselAttributeCode code, const QVariant &value);

    void followVesselSettings();
    void onVesselSettingsChanged(int setting, const QVariant &value);
    void applyManualRms();
    void restoreLastPosition();
    void restoreAnchorWatch();
    Outline outline() const;
    std::optional<SweptZone> maneuverZone(int accuracy) const;

    std::weak_ptr<IOwnShip> m_ship;
    Odometer *const m_odometer;

    bool m_hasHadFix = false;
    float m_offsetX = kNotReceived;
    float m_offsetY = kNotReceived;
    double m_deltaLat = 0;
    double m_deltaLon = 0;
    double m_deltaHeading = 0;
    double m_deltaStw = 0;

    std::atomic<double> m_hdop = kNotReceived;
    std::atomic<double> m_rms = 0;
    std::atomic<sensors::GnssModeIndicator> m_gnssMode = sensors::GnssModeIndicator::Unknown;
    sensors::GnssModeIndicator m_compassMode = sensors::GnssModeIndicator::Unknown;
    bool m_isHdgMagnetic = false;
    QString m_talker;

    std::shared_ptr<sensors::GnssDatumData> m_datum;
    std::string m_datumSource;
};

} // namespace qorvanta::ecs::vessel
