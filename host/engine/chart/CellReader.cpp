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

/// Gathers the files of a cell, checking that each follows on the one before.
class CellFiles
{
public:
    CellFiles(const CellSource &source, const FileReader &reader) : m_source(source), m_reader(reader) {}

    bool addBase()
    {
        const std::optional<FileIdentity> base = add(m_source.path);
        if (!base)
            return false;
        m_info.name = QFileInfo(m_source.path).completeBaseName();
        m_info.edition = base->edition;
        m_info.baseUpdateNumber = m_info.updateNumber = base->updateNumber;
        m_info.editionDate = m_info.updateDate = base->issueDate;
        return true;
    }

    bool addUpdate(const QString &path)
    {
        const int number = QFileInfo(path).suffix().toInt();
        if (number <= m_info.baseUpdateNumber || number > m_source.lastUpdate)
            return true;
        if (number != m_info.updateNumber + 1)
            return fail(QStringLiteral("Update %1 of %2 is missing.").arg(m_info.updateNumber + 1).arg(m_info.name));

        const std::optional<FileIdentity> update = add(path);
        if (!update)
            return false;
        if (update->edition == 0)
            return fail(QStringLiteral("Update %1 cancels %2.").arg(number).arg(m_info.name));
        if (update->edition != m_info.edition || update->updateNumber != number)
            return fail(QStringLiteral("%1 is not update %2 of edition %3.")
                            .arg(QFileInfo(path).fileName())
                            .arg(number)
                            .arg(m_info.edition));
        // GDAL would trust what the update says of the records it changes, and read past them where that is wrong.
        if (!m_check)
            m_check = std::make_unique<UpdateCheck>(m_files.front(), std::move(m_baseRecords));
        if (const QString fault = m_check->faultOf(m_files.back()); !fault.isEmpty())
            return fail(QStringLiteral("%1 is damaged: %2.").arg(QFileInfo(path).fileName(), fault));
        for (const QString &warning : m_check->takeWarnings())
            warn(QStringLiteral("%1 is applied, though %2.").arg(QFileInfo(path).fileName(), warning));
        m_info.updateNumber = number;
        m_info.updateDate = update->issueDate;
        return true;
    }

    CellReading assemble()
    {
        m_check.reset();
        m_baseRecords.reset();
        CellReading reading = assembleCell(m_info, m_files);
        reading.warnings = m_warnings;
        return reading;
    }
    CellReading failure() const { return {nullptr, m_error, m_warnings}; }

private:
    std::optional<FileIdentity> add(const QString &path)
    {
        std::optional<QByteArray> bytes = m_reader(m_source, path, m_error);
        if (!bytes)
            return {};
        // The records of the base are taken apart once, for its identity and for the check of its updates.
        std::optional<std::vector<iso8211::Record>> records = iso8211::readRecords(*bytes);
        std::optional<FileIdentity> identity = records ? identify(*bytes, *records) : std::nullopt;
        const QString fault =
            identity ? nameMismatchOf(*identity, path)
                     : QStringLiteral("%1 is cut short, damaged or not an S-57 file.").arg(QFileInfo(path).fileName());
        if (!fault.isEmpty()) {
            fail(fault);
            return {};
        }
        if (identity->featureRecords < identity->countedFeatureRecords)
            warn(QStringLiteral("%1 holds %2 feature records where it counts %3: it may be cut short.")
                     .arg(QFileInfo(path).fileName())
                     .arg(identity->featureRecords)
                     .arg(identity->countedFeatureRecords));
        m_files.push_back(std::move(*bytes));
        if (m_files.size() == 1)
            m_baseRecords = std::move(records);
        return identity;
    }

    void warn(const QString &warning)
    {
        HOST_LOG(Warning) << warning;
        m_warnings << warning;
    }

    bool fail(const QString &error)
    {
        m_error = error;
        return false;
    }

    const CellSource &m_source;
    const FileReader &m_reader;
    CellInfo m_info;
    std::vector<QByteArray> m_files;
    std::optional<std::vector<iso8211::Record>> m_baseRecords; ///< views into the base, until its first update
    std::unique_ptr<UpdateCheck> m_check;
    QString m_error;
    QStringList m_warnings;
};

} // namespace

std::optional<QByteArray> readPlainFile(const CellSource &, const QString &path, QString &error)
{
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
        return files.failure();
    for (const QString &update : updateFilesOf(source.path)) {
        if (!files.addUpdate(update))
            return files.failure();
    }
    return files.assemble();
}

QString faultOfFiles(const CellSource &source, const FileReader &reader)
{
    CellFiles files(source, reader);
    if (!files.addBase())
        return files.failure().error;
    for (const QString &update : updateFilesOf(source.path)) {
        if (!files.addUpdate(update))
            return files.failure().error;
    }
    return {};
}

bool isUpdateFileOf(const QString &path, const QString &cellName)
{
    constexpr int kSuffixLength = 3;
    const QFileInfo file(path);
    return file.suffix().size() == kSuffixLength && file.suffix().toInt() > 0 &&
           file.completeBaseName().compare(cellName, Qt::CaseInsensitive) == 0;
}

QStringList updateFilesOf(const QString &basePath)
{
    const QFileInfo base(basePath);
    QStringList updates;
    // A link is no file of the cell's, wherever it leads.
    for (const QString &name : base.dir().entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (isUpdateFileOf(name, base.completeBaseName()))
            updates << base.dir().filePath(name);
    }
    return updates;
}

} // namespace host
