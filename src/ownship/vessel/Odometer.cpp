#include "ownship/vessel/Odometer.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/WriteFailures.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/StoredFile.h"
#include "settings/ReadableMembers.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace qorvanta::ecs::vessel {

namespace {

constexpr int kSampleIntervalMs = 30000;
constexpr char kStoreName[] = "Odometer"; // Of both the folder and the file.
constexpr char kTripKey[] = "Trip";
constexpr char kTotalKey[] = "Full";
/// As long as what the settings say of a damaged file of theirs.
constexpr int kDamagedMessageSeconds = 60;

} // namespace

Odometer::Odometer(QObject *parent) : QObject(parent)
{
    connect(&m_sampleTimer, &support::Timer::timeout, this, &Odometer::calcDistance);
}

bool Odometer::initialize(OwnShip *ownShip)
{
    const auto *facade = app().GetSettings();
    ECS_REQUIRE(facade, "settings is nullptr", return false);

    const QDir folder(QDir(QString::fromStdString(facade->getAppPaths().data)).filePath(kStoreName));
    // Without room for it the distance is counted all the same, and the folder and the file are made as soon as the
    // disk has room again, with what has been counted by then.
    const bool hasFolder = folder.mkpath(".");
    if (!hasFolder)
        ECS_ERROR << "failed to create data dir";
    m_filePath = folder.filePath(kStoreName);
    ECS_REQUIRE(loadDistances(), "failed to read data file", return false);
    ECS_REQUIRE(ownShip, "ownship is nullptr", return false);
    if (!hasFolder)
        saveDistances();

    m_ownShip = ownShip;
    m_sampleTimer.start(kSampleIntervalMs);
    return true;
}

bool Odometer::loadDistances()
{
    // One cut short or damaged is kept whole beside the new one, and what it still holds counts on.
    const support::StoredFile file = support::StoredFile::readJson(m_filePath);
    if (file.isDamaged) {
        const QJsonObject counters = settings::readableMembersOf(QByteArray(file.content.constData())); // Up to a NUL.
        m_tripNm = counters.value(kTripKey).toDouble();
        m_totalNm = counters.value(kTotalKey).toDouble();
        emit distanceChanged(m_tripNm, m_totalNm);
        keepDamaged(file.content, file.error);
        return true;
    }
    // Counters that cannot be read now may be read at the next start, so they are never written over; the odometer is
    // off for this run.
    m_isFileKept = file.isUnreadable();
    reportKeptFile(m_filePath, file,
                   tr("the distance run is not counted until it can be read: make it readable and start again"));
    if (file.isAbsent)
        return true;
    if (m_isFileKept)
        return false;

    const QJsonObject counters = settings::readableMembersOf(QByteArray(file.content.constData())); // Up to a NUL.
    m_tripNm = counters.value(kTripKey).toDouble();
    m_totalNm = counters.value(kTotalKey).toDouble();
    emit distanceChanged(m_tripNm, m_totalNm);
    return true;
}

void Odometer::keepDamaged(const QByteArray &content, const QString &damage)
{
    QString error;
    const QString kept = support::keepDamaged(m_filePath, content, error);
    m_isFileKept = kept.isEmpty();
    // A disk without room keeps the copy from being made: it is made once the disk has room, and the file then takes
    // what has been counted by then.
    const QString copy = m_filePath + QStringLiteral(" (its damaged copy)");
    reportWrite(DataStore::Settings, copy, support::WriteResult{error},
                [odometer = QPointer<Odometer>(this), path = m_filePath, copy, content, damage] {
                    if (!odometer || odometer->m_filePath != path || !odometer->m_isFileKept)
                        return;
                    // One that the operator has put back meanwhile is read at the next start, and no copy is made.
                    if (support::StoredFile::read(path).content != content) {
                        reportWrite(DataStore::Settings, copy, support::WriteResult{});
                        reportKeptFile(path, {.error = tr("it was changed while it was kept")},
                                       tr("the distance run is not saved to it until the next start reads it"));
                        return;
                    }
                    odometer->keepDamaged(content, damage);
                });
    const support::StoredFile shown{.error = m_isFileKept ? damage : QString()};
    reportKeptFile(m_filePath, shown,
                   tr("no copy of it can be kept (%1), so the distance run is counted on from what could still be read "
                      "of it and saved once a copy can be kept")
                       .arg(error));
    if (m_isFileKept)
        return;
    const QString text = tr("%1 is damaged (%2). It is kept whole as %3, and the distance run is counted on from what "
                            "could still be read of it.")
                             .arg(QDir::toNativeSeparators(m_filePath), damage, QDir::toNativeSeparators(kept));
    ECS_ERROR << text;
    showMessage(text, kDamagedMessageSeconds);
    saveDistances();
}

void Odometer::saveDistances() const
{
    if (m_isFileKept)
        return;
    const QJsonObject counters{{kTripKey, m_tripNm}, {kTotalKey, m_totalNm}};
    if (const QString folder = QFileInfo(m_filePath).path(); !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    const auto written = support::writeStoredFile(m_filePath, QJsonDocument(counters).toJson());
    reportWrite(DataStore::Settings, m_filePath, written, [odometer = QPointer<const Odometer>(this)] {
        if (odometer)
            odometer->saveDistances();
    });
    if (!written)
        ECS_ERROR << "failed to write data file: " << written.error;
}

void Odometer::calcDistance()
{
    ECS_REQUIRE(m_ownShip, "odometer is uninitialized", return);
    if (!doCalcDistance(true))
        return;
    saveDistances();
    emit distanceChanged(m_tripNm, m_totalNm);
}

bool Odometer::doCalcDistance(bool useThreshold)
{
    // The way from the position restored at start to the first fix was not sailed now.
    if (!m_ownShip->hasHadFix())
        return false;

    const QGeoCoordinate position = m_ownShip->position();
    if (!m_lastPosition.isValid()) {
        m_lastPosition = position;
        return false;
    }

    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return false);
    ECS_REQUIRE(position.isValid(), "ownship coordinates is invalid", return false);
    double distanceNm = 0;
    double azimuth = 0;
    const bool measured =
        sdk->calculateGreatCircleDistance(m_lastPosition.latitude(), m_lastPosition.longitude(), position.latitude(),
                                          position.longitude(), distanceNm, azimuth, azimuth);
    ECS_REQUIRE(measured, "failed to calc inverseGC", return false);

    // A short move is not lost: the next sample measures from the same place again.
    if (useThreshold && distanceNm < settings::get(settings::EcsSettings::ODOMETER_TRASHHOLD).toDouble())
        return false;

    m_lastPosition = position;
    m_tripNm += distanceNm;
    m_totalNm += distanceNm;
    return true;
}

bool Odometer::resetTripDistance()
{
    return reset(m_tripNm);
}

bool Odometer::resetTotalDistance()
{
    return reset(m_totalNm);
}

bool Odometer::reset(double &counterNm)
{
    ECS_REQUIRE(m_ownShip, "odometer is uninitialized", return false);
    doCalcDistance(false);
    counterNm = 0;
    saveDistances();
    emit distanceChanged(m_tripNm, m_totalNm);
    return true;
}

} // namespace qorvanta::ecs::vessel
