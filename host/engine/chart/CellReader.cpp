/*
 * Reads a base file and its updates, checks them and has the sound ones assembled into a cell.
 * CellFiles does the work for each reading function: addBase must succeed before addUpdates runs,
 * and only then is a result asked for. Updates are taken by ascending number, and the first one
 * refused stops those after it from being applied. The reading functions differ in what a refused
 * update means: readCell fails, readCellToLastGoodUpdate returns what came before, and
 * faultOfFiles only tells, without assembling anything.
 */
#include "host/engine/chart/CellReader.h"

#include "host/engine/chart/FileIdentity.h"
#include "host/engine/chart/GdalCell.h"
#include "host/engine/chart/UpdateCheck.h"
#include "host/framework/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace host {

namespace {

/// Gathers the files of a cell, checking that each follows on the one before. Those past the last update asked for are
/// checked as well, without being applied, so that one that could never follow is named.
class CellFiles
{
public:
    using Fault = UnappliedUpdate::Fault;

    CellFiles(const CellSource &source, const FileReader &reader) : m_source(source), m_reader(reader) {}

    bool addBase()
    {
        std::optional<QByteArray> bytes = m_reader(m_source, m_source.path, m_error);
        if (!bytes)
            return false;
        // The records of the base are taken apart once, for its identity and for the check of its updates.
        std::optional<std::vector<iso8211::Record>> records = iso8211::readRecords(*bytes);
        // Bytes that cannot be taken apart leave no identity, which gives the same message as a
        // file cut short. Past the check below, `base` is therefore set.
        const std::optional<FileIdentity> base = records ? identify(*bytes, *records) : std::nullopt;
        const QString fault = base ? nameMismatchOf(*base, m_source.path) : cutShortText(m_source.path);
        if (!fault.isEmpty()) {
            m_error = fault;
            return false;
        }
        warnOfCount(*base, m_source.path);
        m_files.push_back(std::move(*bytes));
        // The records point into the bytes moved just before. Moving a QByteArray leaves its
        // buffer in place, so they stay valid, also when m_files grows.
        m_baseRecords = std::move(records);
        m_info.name = QFileInfo(m_source.path).completeBaseName();
        m_info.edition = base->edition;
        // A re-issue already holds its earlier updates. With a base at update 5, files 001 to 005
        // are skipped and 006 is the next expected.
        m_info.baseUpdateNumber = m_info.updateNumber = m_lastSound = base->updateNumber;
        m_info.editionDate = m_info.updateDate = base->issueDate;
        return true;
    }

    void addUpdates()
    {
        // The ascending order matters, as addUpdate compares each update with the one before.
        for (const QString &update : updateFilesOf(m_source.path))
            addUpdate(update);
    }

    CellReading strictReading() const
    {
        // Refused before any assembling. Updates that fail past the last one asked for do not
        // count here.
        if (const UnappliedUpdate *first = firstAskedFor())
            return {nullptr, first->reason, {}, m_warnings};
        CellReading reading = assembleCell(m_info, m_files);
        reading.warnings = m_warnings;
        return reading;
    }

    CellReading reading() const
    {
        // m_files ends before the first refused update, so this assembles just the part that could
        // be applied.
        CellReading reading = assembleCell(m_info, m_files);
        reading.unapplied = m_unapplied;
        reading.warnings = m_warnings;
        return reading;
    }

    const UnappliedUpdate *firstAskedFor() const
    {
        // The list ascends, so its first entry decides. With lastUpdate 3, a first fault at update
        // 5 gives null, and one at update 2 is returned.
        return !m_unapplied.empty() && m_unapplied.front().number <= m_source.lastUpdate ? &m_unapplied.front()
                                                                                         : nullptr;
    }

    const QString &error() const { return m_error; }
    const std::vector<UnappliedUpdate> &unapplied() const { return m_unapplied; }
    const QStringList &warnings() const { return m_warnings; }

private:
    static QString cutShortText(const QString &path)
    {
        return QStringLiteral("%1 is cut short, damaged or not an S-57 file.").arg(QFileInfo(path).fileName());
    }

    void addUpdate(const QString &path)
    {
        const QString name = QFileInfo(path).fileName();
        const int number = QFileInfo(path).suffix().toInt();
        // Updates up to the base's own number are part of it already, and nothing counts after a
        // cancellation.
        if (number <= m_info.baseUpdateNumber || m_ended)
            return;
        const auto refuse = [&](Fault fault, const QString &reason, int edition = 0) {
            m_unapplied.push_back({name, number, edition, fault, reason});
        };
        // Once one is refused, later files are listed unread, so their edition is given as 0. If
        // 003 fails, both 004 and 005 name 003 as the cause.
        if (!m_unapplied.empty())
            return m_unapplied.push_back(unappliedAfter(path, 0, m_unapplied.front().fileName));

        QString error;
        const std::optional<QByteArray> bytes = m_reader(m_source, path, error);
        if (!bytes)
            return refuse(Fault::Damaged, error);
        const std::optional<FileIdentity> update = identify(*bytes);
        if (!update)
            return refuse(Fault::Damaged, cutShortText(path));
        if (const QString mismatch = nameMismatchOf(*update, path); !mismatch.isEmpty())
            return refuse(Fault::Damaged, mismatch, update->edition);
        if (update->edition == 0) {
            // A cancelled cell stays as it was before the cancellation, which is told of it apart.
            m_ended = true;
            // With lastUpdate 4, a cancelling update 5 only ends the run, and the cell reads as
            // before. With lastUpdate 5 it is listed, which makes strictReading fail.
            if (number <= m_source.lastUpdate)
                refuse(Fault::OutOfSequence, QStringLiteral("Update %1 cancels %2.").arg(number).arg(m_info.name));
            return;
        }
        // Compared with m_lastSound and not with the last applied, as updates past lastUpdate are
        // checked too.
        if (std::optional<UnappliedUpdate> fault =
                sequenceFaultOf(*update, path, m_info.name, m_info.edition, m_lastSound))
            return m_unapplied.push_back(std::move(*fault));
        // GDAL would trust what the update says of the records it changes, and read past them where that is wrong.
        if (!m_check)
            m_check = std::make_unique<UpdateCheck>(m_files.front(), std::move(m_baseRecords));
        if (const QString fault = m_check->faultOf(*bytes); !fault.isEmpty())
            return refuse(Fault::Damaged, QStringLiteral("%1 is damaged: %2.").arg(name, fault), update->edition);
        // Taken before the return below, so that the warnings of an update that is not applied are
        // dropped.
        const QStringList warnings = m_check->takeWarnings();
        // Moves on even when the update is not applied. With lastUpdate 3, a sound 004 leaves
        // m_info.updateNumber at 3 but lets 005 follow on 4.
        m_lastSound = number;
        if (number > m_source.lastUpdate)
            return;
        for (const QString &warning : warnings)
            warn(QStringLiteral("%1 is applied, though %2.").arg(name, warning));
        warnOfCount(*update, path);
        m_files.push_back(*bytes);
        m_info.updateNumber = number;
        m_info.updateDate = update->issueDate;
    }

    // Only too few records are worth a warning: 118 found where 120 are counted warns, 120 found
    // for 118 does not. The file is used either way.
    void warnOfCount(const FileIdentity &identity, const QString &path)
    {
        if (identity.featureRecords < identity.countedFeatureRecords)
            warn(QStringLiteral("%1 holds %2 feature records where it counts %3: it may be cut short.")
                     .arg(QFileInfo(path).fileName())
                     .arg(identity.featureRecords)
                     .arg(identity.countedFeatureRecords));
    }

    void warn(const QString &warning)
    {
        HOST_LOG(Warning) << warning;
        m_warnings << warning;
    }

    // Both are references, so the source and the reader must outlive this object.
    const CellSource &m_source;
    const FileReader &m_reader;
    CellInfo m_info;
    // The base first, then the applied updates by ascending number. The update check is built from
    // the front one.
    std::vector<QByteArray> m_files;
    std::optional<std::vector<iso8211::Record>> m_baseRecords; ///< views into the base, until its first update
    // Made for the first update that passes the sequence check, taking over m_baseRecords.
    std::unique_ptr<UpdateCheck> m_check;
    int m_lastSound = 0; ///< the last update that follows on the ones before, applied or not
    bool m_ended = false;
    std::vector<UnappliedUpdate> m_unapplied;
    QString m_error;
    QStringList m_warnings;
};

} // namespace

std::optional<UnappliedUpdate> sequenceFaultOf(const FileIdentity &update, const QString &path, const QString &cellName,
                                               int edition, int after)
{
    using Fault = UnappliedUpdate::Fault;
    const QString name = QFileInfo(path).fileName();
    const int number = QFileInfo(path).suffix().toInt();
    const bool isOfEdition = update.edition == edition || update.edition == 0;
    // The edition is judged first: a file 005 that holds another edition is WrongEdition even if
    // its number is off as well. One of the right edition that holds update 6 is OutOfSequence.
    if (!isOfEdition || update.updateNumber != number)
        return UnappliedUpdate{name, number, update.edition, isOfEdition ? Fault::OutOfSequence : Fault::WrongEdition,
                               QStringLiteral("%1 is not update %2 of edition %3: it holds update %4 of edition %5.")
                                   .arg(name)
                                   .arg(number)
                                   .arg(edition)
                                   .arg(update.updateNumber)
                                   .arg(update.edition)};
    // With `after` 3, number 4 passes, and number 5 is refused with update 4 named as missing.
    if (number != after + 1)
        return UnappliedUpdate{
            name, number, update.edition, Fault::OutOfSequence,
            QStringLiteral("Update %1 of %2 is missing, so %3 is not applied.").arg(after + 1).arg(cellName, name)};
    return {};
}

UnappliedUpdate unappliedAfter(const QString &path, int edition, const QString &stoppedFileName)
{
    const QString name = QFileInfo(path).fileName();
    return {name, QFileInfo(path).suffix().toInt(), edition, UnappliedUpdate::Fault::OutOfSequence,
            QStringLiteral("%1 is not applied, as %2 before it is not.").arg(name, stoppedFileName)};
}

std::optional<QByteArray> readPlainFile(const CellSource &, const QString &path, QString &error)
{
    // The source is not used, so its `encrypted` flag changes nothing here. An empty file counts
    // as read and is left to the later checks.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    error = QStringLiteral("%1 cannot be read: %2.").arg(QFileInfo(path).fileName(), file.errorString());
    return {};
}

CellReading readCell(const CellSource &source, const FileReader &reader)
{
    CellFiles files(source, reader);
    if (!files.addBase())
        return {nullptr, files.error()};
    files.addUpdates();
    return files.strictReading();
}

CellReading readCellToLastGoodUpdate(const CellSource &source, const FileReader &reader)
{
    CellFiles files(source, reader);
    if (!files.addBase())
        return {nullptr, files.error()};
    files.addUpdates();
    return files.reading();
}

QString faultOfFiles(const CellSource &source, const FileReader &reader, std::vector<UnappliedUpdate> *unapplied,
                     QStringList *warnings)
{
    CellFiles files(source, reader);
    // When the base fails, `unapplied` and `warnings` are left as the caller passed them.
    if (!files.addBase())
        return files.error();
    files.addUpdates();
    if (warnings)
        *warnings = files.warnings();
    // Refused updates are no fault of the cell here, so the answer is empty even when the list is
    // not.
    if (unapplied) {
        *unapplied = files.unapplied();
        return {};
    }
    const UnappliedUpdate *first = files.firstAskedFor();
    return first ? first->reason : QString();
}

bool isUpdateFileOf(const QString &path, const QString &cellName)
{
    constexpr int kSuffixLength = 3;
    const QFileInfo file(path);
    // Text that is no number converts to 0, so it falls out together with the base: "US5CA72M.001"
    // passes, "US5CA72M.000" and "US5CA72M.1" do not.
    return file.suffix().size() == kSuffixLength && file.suffix().toInt() > 0 &&
           file.completeBaseName().compare(cellName, Qt::CaseInsensitive) == 0;
}

QStringList updateFilesOf(const QString &basePath)
{
    const QFileInfo base(basePath);
    QStringList updates;
    // A link is no file of the cell's, wherever it leads.
    for (const QString &name : base.dir().entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        // For names written alike, order by name is order by number, as suffixes are padded: 009
        // comes before 010.
        if (isUpdateFileOf(name, base.completeBaseName()))
            updates << base.dir().filePath(name);
    }
    return updates;
}

} // namespace host
