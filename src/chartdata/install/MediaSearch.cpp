/*
 * Searches the given roots for chart sources or for files by name, looking inside archives as well
 * as folders. Both searches share walk, which visits each entry below the roots, and forEachEntry,
 * which lists the content of a file with an archive suffix. Results go out through the report
 * callback as they are found, so nothing is collected or returned. The activity callback is asked
 * before each step and inside archives, which lets a long search end early.
 */
#include "chartdata/install/MediaSearch.h"

#include "chartdata/SencAccess.h"
#include "chartdata/install/Archiver.h"

#include <QDirIterator>
#include <QSet>

namespace qorvanta::ecs::gui {

namespace {

/// Goes through the entries of an archive, as they are read, until `visit` answers false. Nothing for a file that is
/// not named like an archive.
void forEachEntry(const QFileInfo &file, const std::function<bool(const QString &)> &visit)
{
    // The complete suffix is everything after the first dot, so "charts.v2.tar.gz" gives
    // "v2.tar.gz" and still counts as an archive.
    const QString suffix = file.completeSuffix().toLower();
    if (!file.isFile() || !(suffix.contains("tar") || suffix.contains("zip")))
        return;
    Archiver().listArchive(file.absoluteFilePath().toStdWString(),
                           [&visit](const std::wstring &entry) { return visit(QString::fromStdWString(entry)); });
}

} // namespace

MediaSearch::MediaSearch(QStringList roots, std::function<bool()> isActive, std::function<void(const QString &)> report)
    : m_roots(std::move(roots)), m_isActive(std::move(isActive)), m_report(std::move(report))
{}

void MediaSearch::findChartSources() const
{
    const auto senc = requireSencManager("searchCharts: senc manager is nullptr", "searchCharts: sdk is nullptr");
    if (!senc)
        return;
    // The position in this list is the encryption value of the source: 2 gives "Encrypted", and a
    // value outside the list gives an empty text.
    const QStringList encryptionTexts = {tr("Unknown"), tr("Unencrypted"), tr("Encrypted")};
    const auto describe = [&](const QFileInfo &entry) -> QString {
        if (!entry.isDir()) {
            bool holdsCharts = false;
            // Returning false ends the listing, so the first matching entry settles the answer.
            // After a stop holdsCharts is still false and the archive is described as empty.
            forEachEntry(entry, [&](const QString &name) {
                if (!m_isActive())
                    return false;
                holdsCharts = name.contains("CATALOG.031") || name.contains("senc");
                return !holdsCharts;
            });
            return holdsCharts ? "Archive,Unknown" : "";
        }
        ChartSourceInfo source;
        if (!senc->probeChartSource(entry.absoluteFilePath(), source) || source.kind == ChartSourceInfo::None)
            return {};
        return kindText(source.kind) + ',' + encryptionTexts.value(source.encryption);
    };

    // Overlapping roots lead to the same path twice; only paths already reported are kept here, so
    // those are neither probed nor reported again.
    QSet<QString> reported;
    walk([&](const QFileInfo &entry) {
        const QString path = entry.absoluteFilePath();
        const QString description = reported.contains(path) ? QString() : describe(entry);
        // Activity is checked once more because describing an entry can take long; a result that
        // arrives after a stop is dropped.
        if (description.isEmpty() || !m_isActive())
            return;
        reported << path;
        m_report(path + ',' + description);
    });
}

void MediaSearch::findFilesNamed(const QString &part) const
{
    walk([&](const QFileInfo &file) {
        if (!file.isDir() && file.fileName().contains(part))
            m_report(file.absoluteFilePath());
        // An archive can be reported for its own name and again for each matching entry, as the
        // archive path, a slash and the entry. The match covers the whole entry text, folders
        // included.
        forEachEntry(file, [&](const QString &entry) {
            if (!m_isActive())
                return false;
            if (entry.contains(part))
                m_report(file.absoluteFilePath() + '/' + entry);
            return true;
        });
    });
}

void MediaSearch::walk(const std::function<void(const QFileInfo &)> &visit) const
{
    for (const QString &root : m_roots) {
        // Hidden entries are left out, since QDir::Hidden is not set, and linked folders are not
        // entered.
        QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (m_isActive() && entries.hasNext())
            visit(QFileInfo(entries.next()));
    }
}

QString MediaSearch::kindText(int kind)
{
    using enum ChartSourceInfo::Kind;
    // Enc, Aio and Senc combine as flags, so a folder with both ENC and SENC data arrives as Enc |
    // Senc. The AML kinds match only on their own.
    switch (kind) {
    case Enc: return tr("ENC");
    case Aio: return tr("AIO");
    case Enc | Aio: return tr("ENC AIO");
    case Senc: return tr("SENC");
    case Enc | Senc: return tr("ENC SENC");
    case Aio | Senc: return tr("AIO SENC");
    case Enc | Aio | Senc: return tr("ENC AIO SENC");
    case AmlV2: return tr("AML v.2");
    case AmlV3: return tr("AML v.3");
    default: return {};
    }
}

} // namespace qorvanta::ecs::gui
