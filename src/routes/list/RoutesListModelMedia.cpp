// The route list's import from and export to removable media.

#include "routes/list/RoutesListModel.h"

#include "chartdata/install/Archiver.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "platform/routes/IRoutesDatabase.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"
#include "platform/support/SystemPaths.h"
#include "routes/Routes.h"

#include <QDirIterator>
#include <QPointer>

namespace qorvanta::ecs::gui {
namespace {

const QString kRouteFileFragment = QStringLiteral(".rtz");

/// A ZIP of routes need not be named as one: any that holds a route file at its top is offered, as the import reads it.
/// One that the import would refuse, being too large or having too many members, is not offered, nor listed further:
/// a file on a stick may be made to stall a listing.
bool holdsRoutes(const QFileInfo &file, const std::stop_token &stop)
{
    if (!file.isFile() || !file.fileName().endsWith(".zip", Qt::CaseInsensitive) ||
        file.size() > kLargestRouteFileBytes)
        return false;
    QFile opened(file.absoluteFilePath());
    if (!opened.open(QIODevice::ReadOnly) || opened.read(2) != "PK")
        return false;
    bool holds = false;
    int members = 0;
    Archiver().listArchive(file.absoluteFilePath().toStdWString(), [&](const std::wstring &entry) {
        const QString name = QString::fromStdWString(entry);
        holds = name.endsWith(kRouteFileFragment, Qt::CaseInsensitive) && !name.contains('/');
        return !holds && ++members < kLargestRouteMemberCount && !stop.stop_requested();
    });
    return holds;
}

void searchFile(const QString &root, const QString &fragment, const std::stop_token &stop,
                const std::function<void(const QString &)> &onFound)
{
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (!stop.stop_requested() && entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (!entry.isDir() && (entry.fileName().contains(fragment, Qt::CaseInsensitive) || holdsRoutes(entry, stop)))
            onFound(entry.absoluteFilePath());
    }
}

} // namespace

QString RoutesListModel::importResultText(int imported, int found, const std::vector<RefusedRoute> &refused)
{
    // A file of one route says no more than it always did.
    if (found <= 1)
        return imported > 0 ? tr("Import succeeded") : tr("Import failure");
    if (imported == found)
        return tr("Import succeeded") + ": " + tr("%1 routes").arg(imported);
    // Which routes were left out, and why: a bundle may hold hundreds, of which the first few say enough.
    constexpr int kNamedRoutes = 5;
    QStringList named;
    for (const RefusedRoute &route : refused) {
        if (named.size() == kNamedRoutes) {
            named << tr("and %1 more").arg(int(refused.size()) - kNamedRoutes);
            break;
        }
        const QString name = support::shownNameOf(route.name).trimmed();
        named << (name.isEmpty() ? tr("a route without a name") : name) + " (" + support::shownNameOf(route.reason) +
                     ")";
    }
    const QString which = named.isEmpty() ? QString() : ": " + named.join("; ");
    if (imported == 0)
        return tr("Import failure") + ": " + tr("none of the %1 routes could be read").arg(found) + which + '.';
    // No verb follows a count, so that one route reads as well as several.
    return tr("Import failure") + ": " +
           tr("%1 of the %2 routes imported, %3 could not be read").arg(imported).arg(found).arg(found - imported) +
           which + '.';
}

void RoutesListModel::btnScanRoutesClicked()
{
    if (std::exchange(m_isSearching, true))
        return;
    setImportRoutePathes({});
    emit startImportRoutesSearching();
    m_search.runNamed(
        "RoutesListM search",
        [this](const std::stop_token &stop) {
            searchFile(support::mediaRoot(), kRouteFileFragment, stop, [&](const QString &path) {
                m_search.report([this, stop, path] {
                    if (!stop.stop_requested())
                        setImportRoutePathes(m_importRoutePathes + QStringList{path});
                });
            });
        },
        [this] {
            m_isSearching = false;
            emit stopImportRoutesSearching();
            emit showInfo(tr("Route Search Succeeded"));
        });
}

void RoutesListModel::btnCancelScanRoutesClicked()
{
    m_search.cancel();
    if (std::exchange(m_isSearching, false))
        emit stopImportRoutesSearching();
}

void RoutesListModel::btnImportRouteClicked(int index)
{
    if (index < 0 || index >= m_importRoutePathes.size())
        return;
    Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return);
    store->importRoutes(m_importRoutePathes.at(index),
                        [model = QPointer(this)](int imported, int found, const std::vector<RefusedRoute> &refused) {
                            const QString text = importResultText(imported, found, refused);
                            // A route that was left out stays said, on the page and over the chart, until the
                            // operator closes it.
                            const bool isLeftOut = imported < found || imported == 0;
                            if (isLeftOut)
                                showMessage(text, GuiBase::kUntilClosed);
                            if (model && isLeftOut)
                                emit model->showStandingInfo(text.toHtmlEscaped());
                            else if (model)
                                emit model->showInfo(text.toHtmlEscaped());
                        });
}

void RoutesListModel::btnScanMedia()
{
    setMediaDirs(ecsUtils::getAvaliableFlashes());
}

void RoutesListModel::btnExportRouteClicked(int row, int routeIndex)
{
    ECS_REQUIRE(row >= 0 && row < m_mediaDirs.size(), "media dirs index invalid", return);
    const RouteSP route = requireRoute(routeIndex, "route index invalid");
    if (!route)
        return;
    const auto manager = app().getRoutesDatabaseManager();
    ECS_REQUIRE(manager, "routes db manager invalid", return);
    // A copy, since the operator may edit the route while a long one is written.
    m_jobs.run(
        [manager, directory = m_mediaDirs.at(row), basis = std::make_shared<const Route>(*route)] {
            return manager->exportRouteToMedia(directory, *basis, false);
        },
        [this](bool isExported) { emit showInfo(isExported ? tr("Export succeeded.") : tr("Export failed.")); });
}

void RoutesListModel::setImportRoutePathes(const QStringList &paths)
{
    support::setAndNotify(this, m_importRoutePathes, paths, &RoutesListModel::importRoutePathesChanged);
}

void RoutesListModel::setMediaDirs(const QStringList &directories)
{
    support::setAndNotify(this, m_mediaDirs, directories, &RoutesListModel::mediaDirsChanged);
}

void RoutesListModel::setExportRouteId(int row)
{
    support::setAndNotify(this, m_exportRouteId, row, &RoutesListModel::exportRouteIdChanged);
}

} // namespace qorvanta::ecs::gui
