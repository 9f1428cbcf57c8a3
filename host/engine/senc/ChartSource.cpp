#include "host/engine/senc/ChartSource.h"

#include "host/engine/chart/CellFolder.h"
#include "host/engine/senc/Archives.h"
#include "host/engine/senc/S63.h"
#include "platform/support/AtomicFile.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace host {

namespace {

const QString kCatalogueName = QStringLiteral("CATALOG.031");
const QString kDamagedCatalogue = QStringLiteral("The catalogue of the exchange set is damaged.");
constexpr int kLeaderBytes = 24;
/// An exchange set keeps a file at most this far below its catalogue: producer, cell, edition, update.
constexpr int kDeepestFolder = 4;

/// A producer's code, the navigational purpose, a name, and the number of the file. Signature files have a letter for
/// the purpose.
bool isChartFileName(const QString &name)
{
    static const QRegularExpression kName("^\\w{2}\\d\\w+\\.\\d{3}$");
    return kName.match(name).hasMatch();
}

/// Whatever bears the catalogue's name counts, so that a folder or a link of that name cannot pass the set's cells off
/// as loose ones, which are installed without the catalogue's checksums.
bool holdsCatalogue(const QDir &folder)
{
    return !folder.entryList({kCatalogueName}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool isPlainFile(const QFileInfo &entry)
{
    return entry.isFile() && !entry.isSymLink();
}

/// The folder of the exchange set's catalogue, if the folder lies in one.
std::optional<QString> exchangeSetOf(QDir folder)
{
    for (int level = 0; level < kDeepestFolder && folder.cdUp(); ++level) {
        if (holdsCatalogue(folder))
            return folder.path();
    }
    return {};
}

bool liesInExchangeSet(const QDir &folder)
{
    return exchangeSetOf(folder).has_value();
}

/// Gathers a source. Catalogue paths are only looked up among the files that are really there, without regard to case
/// as on the media they come on, so none can lead anywhere else.
class SourceReader
{
public:
    explicit SourceReader(const QString &folder)
    {
        for (QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                  QDirIterator::Subdirectories);
             entries.hasNext();) {
            const QString path = QDir::cleanPath(entries.next());
            if (isPlainFile(entries.fileInfo()))
                m_files.insert(path.toUpper(), path);
            else if (entries.fileName().toUpper() == kCatalogueName)
                m_catalogueIsDamaged = true;
        }
    }

    ChartSource read()
    {
        if (m_catalogueIsDamaged)
            return {{}, kDamagedCatalogue};
        QStringList setFolders;
        for (const QString &path : std::as_const(m_files)) {
            if (QFileInfo(path).fileName().toUpper() != kCatalogueName)
                continue;
            if (const QString error = addExchangeSet(path); !error.isEmpty())
                return {{}, error};
            setFolders << QFileInfo(path).path() + '/';
        }
        for (const QString &path : std::as_const(m_files)) {
            const auto holdsIt = [&path](const QString &folder) { return path.startsWith(folder); };
            if (isChartFileName(QFileInfo(path).fileName()) &&
                std::none_of(setFolders.begin(), setFolders.end(), holdsIt))
                addChartFile(path, {});
        }
        for (auto &[name, cell] : m_source.cells) {
            for (const OfferedFile &file : cell.files)
                cell.damagedAttachments << m_damaged.value(QFileInfo(file.path).path());
            cell.damagedAttachments.removeDuplicates();
        }
        if (m_source.cells.empty())
            m_source.error = QStringLiteral("No chart cells were found.");
        return m_source;
    }

private:
    QString find(const QString &path) const { return m_files.value(QDir::cleanPath(path).toUpper()); }

    /// The reason for a failure, or nothing.
    QString addExchangeSet(const QString &cataloguePath)
    {
        const auto entries = readExchangeCatalogue(cataloguePath);
        if (!entries)
            return kDamagedCatalogue;
        for (const CatalogueEntry &entry : *entries) {
            if (!archives::staysInside(entry.path))
                return QStringLiteral("The catalogue is refused: its entry \"%1\" leads out of the exchange set.")
                    .arg(entry.path);
            const QString path = QFileInfo(cataloguePath).path() + '/' + entry.path;
            if (isChartFileName(QFileInfo(path).fileName()))
                addChartFile(path, entry.checksum);
            else if (entry.path.toUpper() == kCatalogueName)
                continue;
            else if (find(path).isEmpty())
                m_source.absentFiles << QString(entry.path).replace('\\', '/');
            else if (entry.checksum)
                checkAttachment(find(path), *entry.checksum);
        }
        return {};
    }

    void addChartFile(const QString &path, std::optional<quint32> checksum)
    {
        const QFileInfo file(path);
        const QString signature = file.path() + '/' + s63::SignatureFile::nameFor(file.fileName());
        m_source.cells[file.completeBaseName().toUpper()].files.push_back(
            {file.fileName().toUpper(), find(path), find(signature), checksum});
    }

    void checkAttachment(const QString &path, quint32 checksum)
    {
        if (!path.isEmpty() && s63::crc32Of(support::readFile(path).value_or(QByteArray())) != checksum)
            m_damaged[QFileInfo(path).path()] << QFileInfo(path).fileName();
    }

    bool m_catalogueIsDamaged = false;
    QMap<QString, QString> m_files;       ///< by their path in upper case
    QMap<QString, QStringList> m_damaged; ///< by folder
    ChartSource m_source;
};

} // namespace

ChartSource ChartSource::read(const QString &path)
{
    const QFileInfo given(path);
    if (!given.isFile())
        return SourceReader(path).read();

    const QString name = given.completeBaseName().toUpper();
    const QDir folder = given.absoluteDir();
    ChartSource source =
        SourceReader(holdsCatalogue(folder) ? folder.path() : exchangeSetOf(folder).value_or(folder.path())).read();
    if (!source.error.isEmpty())
        return source;
    const auto offer = source.cells.find(name);
    if (!isChartFileName(given.fileName()) || offer == source.cells.end())
        return {{}, QStringLiteral("%1 is not a chart cell.").arg(given.fileName())};
    return {{*offer}, {}};
}

bool ChartSource::isChartFile(const QString &path)
{
    return isChartFileName(QFileInfo(path).fileName());
}

std::optional<ChartSourceInfo> ChartSource::probe(const QString &folder)
{
    const auto depth = holdsCatalogue(folder) ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;
    for (QDirIterator files(folder, QDir::Files | QDir::NoSymLinks, depth); files.hasNext();) {
        QFile file(files.next());
        if (!isChartFileName(files.fileName()))
            continue;
        // The folders inside an exchange set are not sources, as installing one would bypass the checksums.
        if (depth == QDirIterator::NoIteratorFlags && liesInExchangeSet(folder))
            return {};
        ChartSourceInfo info{ChartSourceInfo::Enc};
        if (file.open(QIODevice::ReadOnly))
            info.encryption =
                looksEncrypted(file.read(kLeaderBytes)) ? ChartSourceInfo::Encrypted : ChartSourceInfo::Unencrypted;
        return info;
    }
    return {};
}

bool looksEncrypted(const QByteArray &chartFile)
{
    // The leader of a plain file is mostly digits.
    const QByteArray leader = chartFile.left(kLeaderBytes);
    const auto digits = std::count_if(leader.begin(), leader.end(), [](char c) { return c >= '0' && c <= '9'; });
    return leader.size() == kLeaderBytes && digits < kLeaderBytes / 2;
}

} // namespace host
