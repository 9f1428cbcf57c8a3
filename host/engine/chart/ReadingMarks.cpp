#include "host/engine/chart/ReadingMarks.h"

#include "host/framework/Logger.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Removal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace host {

namespace {

constexpr qint64 kLongestMarkBytes = 16 * 1024;
const QString kMarkSuffix = QStringLiteral(".reading");

} // namespace

ReadingMarks::ReadingMarks(const QString &folder) : m_folder(folder), m_root(QFileInfo(folder).absolutePath())
{
    // Marks are written into the folder, and so never through a link in its place.
    const QFileInfo place(folder);
    if (place.isSymLink() || (place.exists() && !place.isDir()) || !QDir().mkpath(folder)) {
        HOST_LOG(Warning) << "Chart cells are read without reading marks, as " << folder
                          << " cannot be a folder of their own";
        return;
    }
    m_isUsable = true;
    support::removeUnfinishedWrites(folder);
    for (const QFileInfo &mark : QDir(folder).entryInfoList({'*' + kMarkSuffix}, QDir::Files | QDir::NoSymLinks)) {
        if (mark.size() > kLongestMarkBytes)
            continue;
        const QJsonObject told = QJsonDocument::fromJson(support::readFile(mark.filePath()).value_or("")).object();
        const QString path = told["path"].toString();
        if (told["name"].toString().isEmpty() || path.isEmpty())
            continue;
        const LeftOut cell{told["name"].toString(), QDir::cleanPath(m_root.absoluteFilePath(path)),
                           told["origin"].toString()};
        m_leftOut.emplace_back(cell, mark.filePath());
        HOST_LOG(Error) << "Reading chart " << cell.name << " stopped the program when it was last tried, from "
                        << cell.path << ": it is left out until it is installed again";
    }
}

std::vector<ReadingMarks::LeftOut> ReadingMarks::leftOut() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<LeftOut> cells;
    for (const auto &[cell, mark] : m_leftOut)
        cells.push_back(cell);
    return cells;
}

bool ReadingMarks::isLeftOut(const QString &path, const QString &origin) const
{
    const std::lock_guard lock(m_mutex);
    const QString cleanPath = path.isEmpty() ? QString() : QDir::cleanPath(m_root.absoluteFilePath(path));
    return std::ranges::any_of(m_leftOut, [&](const auto &entry) {
        return entry.first.path == cleanPath || (!origin.isEmpty() && entry.first.origin == origin);
    });
}

void ReadingMarks::forget(const QString &name, const QSet<QString> &listed)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_leftOut, [&](const auto &entry) {
        return entry.first.name.compare(name, Qt::CaseInsensitive) == 0 &&
               !listed.contains(QDir::cleanPath(entry.first.path)) && support::removeTree(entry.second);
    });
}

QString ReadingMarks::markOf(const QString &path) const
{
    const QByteArray hash =
        QCryptographicHash::hash(m_root.relativeFilePath(path).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(hash) + kMarkSuffix);
}

void ReadingMarks::begin(const QString &path, const QString &origin)
{
    if (!m_isUsable)
        return;
    const std::lock_guard lock(m_mutex);
    if (m_readings[path]++ > 0)
        return;
    // Relative, so that a home that is moved or restored elsewhere still knows its cells.
    const QJsonObject told{
        {"name", QFileInfo(path).completeBaseName()}, {"path", m_root.relativeFilePath(path)}, {"origin", origin}};
    // The rename puts the mark in the place of a link there, and never writes where that leads.
    const support::WriteResult written = support::writeFile(markOf(path), QJsonDocument(told).toJson());
    // Once, as on a full disk every reading would say it.
    if (!written && !std::exchange(m_markFailed, true))
        HOST_LOG(Warning) << "Chart cells are read without their reading marks: " << written.error;
}

void ReadingMarks::end(const QString &path)
{
    if (!m_isUsable)
        return;
    const std::lock_guard lock(m_mutex);
    if (--m_readings[path] > 0)
        return;
    m_readings.erase(path);
    // A cell that is read again once it was left out keeps the mark from before, which tells why it was.
    if (std::ranges::none_of(m_leftOut, [&](const auto &entry) { return entry.first.path == QDir::cleanPath(path); }))
        support::removeTree(markOf(path));
}

} // namespace host
