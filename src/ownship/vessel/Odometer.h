#pragma once

#include "platform/support/StoredFile.h"
#include "platform/support/Timer.h"

#include <QGeoCoordinate>
#include <QObject>

namespace qorvanta::ecs::vessel {

class OwnShip;

/// Counts the trip and total distance run, in nautical miles, and keeps both in a file. GUI thread.
class Odometer : public QObject
{
    Q_OBJECT

public:
    explicit Odometer(QObject *parent = nullptr);

    /// Loads the counters and starts sampling the ship's position.
    bool initialize(OwnShip *ownShip);

    double tripDistance() const { return m_tripNm; }
    double totalDistance() const { return m_totalNm; }

    Q_INVOKABLE bool resetTripDistance();
    Q_INVOKABLE bool resetTotalDistance();

public slots:
    void calcDistance();

signals:
    void distanceChanged(double tripDistance, double totalDistance);

private:
    bool loadDistances();
    /// Keeps a file that is cut short or damaged whole beside the new one. Where no copy can be kept, the file is kept
    /// as it is, and the copy is made, and the counters saved, once it can be.
    void keepDamaged(const QByteArray &content, const QString &damage);
    void saveDistances() const;
    bool doCalcDistance(bool useThreshold);
    bool reset(double &counterNm);

    OwnShip *m_ownShip = nullptr; ///< Null until initialised.
    QGeoCoordinate m_lastPosition;
    double m_tripNm = 0;
    double m_totalNm = 0;
    QString m_filePath;
    bool m_isFileKept = false; ///< the file could not be read, and is not to be written over
    support::Timer m_sampleTimer;
};

} // namespace qorvanta::ecs::vessel
