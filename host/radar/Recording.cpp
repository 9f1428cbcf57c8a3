/*
 * Writes raw sweeps into a new SQLite file, which the constructor creates with its single table;
 * append() then adds one row for each sweep. Callers look at isOpen() first, since a failure in
 * any step of the setup leaves it false.
 */
#include "host/radar/Recording.h"

#include "platform/support/Clock.h"

#include <QDateTime>
#include <QDir>

namespace host::radar {
namespace {

constexpr int kFastestCompression = 1;

QString unusedPath(const QDir &folder)
{
    // The name is only exact to the second, so a second recording begun within the same second
    // gets "_2" before the extension.
    const QString stem = support::Clock::nowUtc().toString("'radar_'yyyy-MM-dd_hh-mm-ss");
    QString name = stem + ".db";
    for (int number = 2; folder.exists(name); ++number)
        name = QString("%1_%2.db").arg(stem).arg(number);
    return folder.filePath(name);
}

} // namespace

Recording::Recording(const QString &folder, bool isCompressed)
    : m_path(unusedPath(folder)), m_isCompressed(isCompressed), m_database(m_path)
{
    // Without a write-ahead log the one file is the whole recording, even after a power cut.
    m_isOpen = m_database.isOpen() && m_database.execute("PRAGMA journal_mode = DELETE") &&
               m_database.execute("CREATE TABLE sweeps (time_ms INTEGER, latitude REAL, longitude REAL, range_nm REAL,"
                                  " spokes INTEGER, samples INTEGER, compressed INTEGER, video BLOB)");
}

bool Recording::append(const Sweep &sweep, qint64 timeMs)
{
    // Each row carries its own sizes and compression flag, so it can be decoded by itself.
    // Compressed video is in qCompress() format, with the length in front, and needs
    // qUncompress().
    return m_database.execute("INSERT INTO sweeps VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                              {timeMs, sweep.antenna.latitude(), sweep.antenna.longitude(), sweep.rangeNm,
                               Sweep::kSpokes, Sweep::kSamples, int(m_isCompressed),
                               m_isCompressed ? qCompress(sweep.video, kFastestCompression) : sweep.video});
}

} // namespace host::radar
