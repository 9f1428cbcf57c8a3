/*
 * Joins the pages of chart management to the chart engine. Searches, reports and the installation
 * of charts and permits run as pool jobs, whose completion callbacks refresh the models and lower
 * the busy flags. Engine results pass through InstallationMessages into the logbook and then to
 * the window, as a showInfo signal or, for installations that the host made itself, as a message.
 * Each busy flag takes its value from the attempt to start a job and turns away a second request
 * while it is set.
 */
#include "chartdata/SencWidgetModel.h"

#include "chartdata/JournalTable.h"
#include "chartdata/SACertsModel.h"
#include "chartdata/SencAccess.h"
#include "chartdata/SencTreeModel.h"
#include "chartdata/SencUpdateListModel.h"
#include "chartdata/install/InstallationMessages.h"
#include "chartdata/install/MediaSearch.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"
#include "platform/support/SystemPaths.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QTextDocument>

namespace qorvanta::ecs::gui {

namespace {

constexpr int kUntilClosed = -1;

// Styles the scroll bars of the report on screen. getReportHtml inserts it, while exportReport
// prints the record's HTML without it.
constexpr char kReportStyle[] =
    "<head><style type=\"text/css\">"
    "::-webkit-scrollbar {width: 24px;}"
    "::-webkit-scrollbar-track {-webkit-box-shadow: inset 0 0 6px rgba(0,0,0,0.3);border-radius: 0px;"
    "background-color: #F8F8F8;}"
    "::-webkit-scrollbar-thumb {height: 24px;background-color: #0A4649;border-radius: 0px;}"
    "</style></head>";

std::shared_ptr<ISencManager> requireSenc()
{
    return requireSencManager("sencManager is nullptr", "sdkManager is nullptr");
}

// Start and end travel as the same event, told apart by the second member of the pair. Without a
// dispatcher the event is dropped silently.
void announceInstallation(bool finished)
{
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::ChartsInstalled, std::pair<unsigned long, bool>(1, finished));
}

// Asks the engine anew on each call, so the answer is the edition held at that moment. A missing
// manager leaves the list empty and ends like an unknown dataset, cell or attribute: with no
// value, which InstallationMessages takes as no edition to name.
std::optional<int> installedEdition(const QString &dataSetName, const QString &cellName)
{
    std::vector<std::shared_ptr<IChartDataSet>> dataSets;
    if (const auto senc = sencManager())
        senc->getDataSets(dataSets);
    const auto dataSet = std::ranges::find(dataSets, dataSetName, nameOf<IChartDataSet>);
    ChartCells cells;
    if (dataSet == dataSets.end() || !(*dataSet)->getCells({}, cells))
        return {};
    const auto cell = std::ranges::find(cells, cellName, nameOf<IChartCell>);
    QVariant edition;
    if (cell == cells.end() || !(*cell)->getAttributeValue(CellAttribute::Edition, edition))
        return {};
    return edition.toInt();
}

QByteArray printToPdf(const QString &html)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter printer(&pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
    // The painter that print uses has ended by the time it returns, so the buffer holds the
    // complete document although the writer still exists.
    return pdf.data();
}

} // namespace

// The four models are children of this object and go with its QObject base. m_jobs is the last
// member declared, so it is destroyed before the fields that its jobs use. Deletions made in the
// models come back as signals and take the same path to the logbook as installations.
SencWidgetModel::SencWidgetModel(QObject *parent)
    : QObject(parent),
      m_certificates(new SACertsModel(this)),
      m_tree(new SencTreeModel(this)),
      m_journal(new JournalTable(this)),
      m_updates(new SencUpdateListModel(this))
{
    connect(m_tree, &SencTreeModel::chartDeleted, this,
            [this](const QString &dataSet, const ChartInstallationResults &results) {
                processChartInstallResult(dataSet, results, DELETE_CHARTS);
            });
    connect(m_certificates, &SACertsModel::certificateDeleted, this, [this](const SACertInstallationResults &results) {
        processCertificateInstallResult(results, DELETE_SA_CERTIFICATE);
    });
    connect(m_certificates, &SACertsModel::permitDeleted, this, [this](const PermitInstallationResults &results) {
        processPermitsInstallResult(results, DELETE_PERMITS, chosenDateFormat());
    });
    connect(&m_mediaWatch, &MediaWatch::mediaChanged, this, &SencWidgetModel::mediaChanged);
}

void SencWidgetModel::initialize()
{
    m_certificates->initialize();
    const auto senc = sencManager();
    ECS_REQUIRE(senc, "sencManager is nullptr", return);
    loadDatasets();
    m_certificates->reloadCertificates(*senc);
    // The job gets the date pattern as a copy taken here, so it need not ask for it on the pool;
    // the model is touched in the callback.
    m_jobs.run([senc, dateFormat = chosenDateFormat()] { return SACertsModel::listPermits(*senc, dateFormat); },
               [this](SACertsModel::ListedPermits permits) { m_certificates->takePermits(std::move(permits)); });
    takeHostInstallations();
    if (QStringList refused = senc->takeRefusedCatalogueRows(); !refused.isEmpty()) {
        // Each row is as the catalogue stored it, so one may not break the list or read otherwise.
        for (QString &row : refused)
            row = support::shownNameOf(row);
        const QString reason =
            tr("The chart catalogue placed these charts outside the chart folder. Its rows for them were left out, "
               "and nothing there was touched:");
        showMessage((QStringList(reason) + refused).join('\n'), kUntilClosed);
    }
    if (QStringList leftOut = senc->takeLeftOutCells(); !leftOut.isEmpty()) {
        for (QString &name : leftOut)
            name = support::shownNameOf(name);
        const QString reason = tr("Reading these charts stopped the program when it last tried. They are left out, "
                                  "neither drawn nor checked for dangers, until they are installed again:");
        showMessage((QStringList(reason) + leftOut).join('\n'), kUntilClosed);
    }
}

void SencWidgetModel::setIsReportLoading(bool loading)
{
    support::setAndNotify(this, m_isReportLoading, loading, &SencWidgetModel::isReportLoadingChanged);
}

void SencWidgetModel::setIsSearching(bool searching)
{
    support::setAndNotify(this, m_isSearching, searching, &SencWidgetModel::isSearchingChanged);
}

void SencWidgetModel::setIsInstalling(bool installing)
{
    support::setAndNotify(this, m_isInstalling, installing, &SencWidgetModel::isInstallingChanged);
}

// If the manager is missing or the listing fails, setDatasets is not called and the tree keeps
// what it showed before.
void SencWidgetModel::loadDatasets()
{
    std::vector<std::shared_ptr<IChartDataSet>> dataSets;
    if (const auto senc = requireSenc(); senc && senc->getDataSets(dataSets))
        m_tree->setDatasets(dataSets);
}

// An index without a node, or a node without a cell, such as a dataset, changes nothing: the
// update list keeps the cell it had.
void SencWidgetModel::prepareDatasetUpdateHistory(const QModelIndex &index)
{
    if (const auto *node = m_tree->getNodeByIndex(index); node && node->cellPtr())
        m_updates->prepareDatasetUpdateHistory(node->cellPtr());
}

void SencWidgetModel::startSearch(SearchType type)
{
    if (m_isSearching)
        return;
    m_mediaWatch.takeAsSeen();
    // Has to be raised before the job starts, because the job polls it and would stop at once on
    // the false that cancelSearch left. A cancelled search keeps m_isSearching set until its
    // callback runs, so a new search cannot raise this flag again under the old job.
    m_searchActive = true;
    setIsSearching(m_jobs.run([this, type](std::stop_token stop) { searchFile(type, {support::mediaRoot()}, stop); },
                              [this] { setIsSearching(false); }));
}

void SencWidgetModel::searchFile(SearchType type, const QStringList &roots, const std::stop_token &stop)
{
    // Capturing by reference works here because the search runs within this call. The inner lambda
    // copies type and info, since the report may be delivered after they are gone.
    const MediaSearch search(
        roots, [&] { return m_searchActive && !stop.stop_requested(); },
        [&](const QString &info) { m_jobs.report([this, type, info] { emit fileFounded(type, info); }); });
    switch (type) {
    case SEARCH_CHARTS: return search.findChartSources();
    case SEARCH_PERMITS: return search.findFilesNamed("PERMIT.TXT");
    case SEARCH_CERTIFICATES: return search.findFilesNamed(".CRT");
    }
}

bool SencWidgetModel::installCharts(const QString &path, const QString &dsName)
{
    if (m_isInstalling)
        return false;
    // reachedEngine is what runInstallation returned, and it is true even when the engine reported
    // a failure, since some cells may have been installed by then. The tree is therefore reloaded,
    // and the end is announced to match the start that runInstallation posted. Without a manager
    // neither event is posted.
    const auto finish = [this](bool reachedEngine) {
        if (reachedEngine) {
            loadDatasets();
            announceInstallation(true);
        }
        setIsInstalling(false);
    };
    setIsInstalling(m_jobs.run([this, path, dsName] { return runInstallation(path, dsName); }, finish));
    // The flag now holds the answer of run, so false also tells the caller that no job was
    // started.
    return m_isInstalling;
}

bool SencWidgetModel::runInstallation(const QString &path, const QString &dataSet)
{
    const auto senc = requireSencManager("Senc manager nullptr", "Sdk manager nullptr");
    if (!senc) {
        inform(tr("Installation failed, internal error."));
        return false;
    }
    announceInstallation(false);
    ChartInstallationResults results;
    // A failure does not end the function: whatever results the engine filled in still go to the
    // logbook, and their summary follows this text.
    if (!senc->installCharts(path, dataSet, results))
        inform(tr("Installation failed (see installation log)."));
    processChartInstallResult(dataSet, results, INSTALL_CHARTS);
    return true;
}

bool SencWidgetModel::installPermit(const QString &path)
{
    // A running installation and a missing manager leave by the same exit; in the first case the
    // manager is not even asked for.
    const auto senc = m_isInstalling ? nullptr : requireSenc();
    if (!senc)
        return false;
    const auto install = [this, senc, path, dateFormat = chosenDateFormat()] {
        PermitInstallationResults results;
        // Stays without a value when the engine refuses the file, so the callback leaves the
        // permits on show alone. An empty list would be a value and would replace them.
        std::optional<SACertsModel::ListedPermits> installed;
        if (senc->installPermits(path, results))
            installed = SACertsModel::listPermits(*senc, dateFormat);
        processPermitsInstallResult(results, INSTALL_PERMITS, dateFormat);
        return installed;
    };
    setIsInstalling(m_jobs.run(install, [this](std::optional<SACertsModel::ListedPermits> installed) {
        if (installed)
            m_certificates->takePermits(std::move(*installed));
        setIsInstalling(false);
    }));
    return m_isInstalling;
}

// Runs on the calling thread, so the result is the engine's own answer and not, as with charts and
// permits, whether a job was started. A refusal is written to the logbook too.
bool SencWidgetModel::installCertificate(const QString &path)
{
    const auto senc = requireSenc();
    if (!senc)
        return false;
    SACertInstallationResults results;
    const bool installed = senc->installSACertificate(path, results);
    if (installed)
        m_certificates->reloadCertificates(*senc);
    processCertificateInstallResult(results, INSTALL_SA_CERTIFICATE);
    return installed;
}

QVariantMap SencWidgetModel::getCertificateInfo(const QString &path) const
{
    // Looks for the extension anywhere in the path, because the archive's name may stand before
    // that of the entry: media.zip/A.CRT gives an empty map without asking the engine.
    const auto senc = path.contains(".zip") || path.contains(".tar") ? nullptr : requireSenc();
    if (!senc)
        return {};
    std::vector<SACertificate> installed;
    // Not fatal: the certificate can still be read and described, with isInstalled judged from
    // what the list holds.
    if (!senc->getSACertificates(installed))
        ECS_ERROR << "failed to get installed certs";
    SACertificate certificate;
    if (!senc->readSACertificate(path, certificate))
        return {};
    return {
        {"name", support::shownNameOf(certificate.name)},
        {"start", chosenDateText(certificate.validFrom)},
        {"end", chosenDateText(certificate.validUntil)},
        {"isIHO", certificate.isIho},
        {"isInstalled", std::ranges::count(installed, certificate) > 0},
        {"isExpired", certificate.validUntil < support::Clock::nowMs()},
    };
}

void SencWidgetModel::processChartInstallResult(const QString &dataSet, const ChartInstallationResults &results,
                                                InstallActions action)
{
    // Called by InstallationMessages for cells refused with WrongEdition and not otherwise, so an
    // installation without such cells does not search the datasets here.
    const auto expectedEdition = [&dataSet](const QString &cell) { return installedEdition(dataSet, cell); };
    publish(action, action == INSTALL_CHARTS
                        ? InstallationMessages::ofChartInstallation(dataSet, results, expectedEdition)
                        : InstallationMessages::ofChartDeletion(dataSet, results));
}

void SencWidgetModel::takeHostInstallations()
{
    const auto senc = sencManager();
    ECS_REQUIRE(senc, "sencManager is nullptr", return);
    // Asked first: the host keeps each outcome before it says that it is done, so one kept after the outcomes were
    // taken is still to come.
    const bool isInstalling = senc->isInstallingOfItsOwnAccord();
    const std::vector<HostChartInstallation> installations = senc->takeHostInstallations();
    for (const HostChartInstallation &installation : installations)
        processHostInstallation(installation);
    // One reload serves the whole batch, after the outcomes have been reported.
    if (!installations.empty())
        loadDatasets();
    if (!isInstalling)
        return;
    // The outcome is told once the host is done.
    constexpr qint64 kHostInstallationCheckMs = 250;
    // The empty loop body is intended: the condition asks the host, then sleeps 250 ms, and the
    // loop ends when the host is done or the sleep answers false. The callback enters this
    // function again to take the outcomes kept meanwhile, and the chain ends at the first call
    // that finds the host idle.
    m_jobs.run(
        [senc](const std::stop_token &stop) {
            while (senc->isInstallingOfItsOwnAccord() && support::Clock::sleepFor(stop, kHostInstallationCheckMs)) {
            }
        },
        [this] { takeHostInstallations(); });
}

void SencWidgetModel::processHostInstallation(const HostChartInstallation &installation)
{
    const auto expectedEdition = [&](const QString &cell) { return installedEdition(installation.dataSet, cell); };
    const InstallationMessages messages =
        InstallationMessages::ofChartInstallation(installation.dataSet, installation.results, expectedEdition);
    writeInstallationResultToLogbook(INSTALL_CHARTS, messages.lines);

    // The panel may not be open, so the outcome goes where the operator sees it. The path and the engine's reasons
    // name folders and files as they came, and each is shown as one line that reads as it is stored.
    QStringList texts{tr("Charts of %1:").arg(support::shownNameOf(QDir::toNativeSeparators(installation.source)))};
    const auto &cells = installation.results.cells;
    // A refusal says why in the engine's log; cells refused one by one say it in their own lines. What was installed
    // beside something that was not, such as an update file that could not be applied, or with warnings, such as a
    // count that disagrees with the records, says it too.
    constexpr int kShownReasons = 3;
    const bool installed = std::ranges::any_of(cells, &CellInstallationResult::installed);
    // With something installed, the reasons come from the engine's log, even if it is empty, as
    // the summary covers the rest. With nothing installed, the composed lines stand in for an
    // empty log. Five log lines and no installed cell give six lines of text: the source, "Nothing
    // was installed.", three reasons and the pointer to the log.
    const QStringList &reasons = installed                            ? installation.results.log
                                 : installation.results.log.isEmpty() ? messages.lines
                                                                      : installation.results.log;
    texts << (installed ? messages.summary : tr("Nothing was installed."));
    if (!installed || messages.hasProblems()) {
        for (const QString &reason : reasons.mid(0, kShownReasons))
            texts << support::shownNameOf(reason);
        // The summary of an installation says where the rest is.
        if (reasons.size() > kShownReasons && !installed)
            texts << tr("(see installation log)");
    }
    // Goes away by itself when the installation ran and its messages count no problem; otherwise
    // the operator has to close it.
    showMessage(texts.join('\n'),
                installation.ran && !messages.hasProblems() ? gui::GuiBase::kMessageLifetimeS : kUntilClosed);
}

void SencWidgetModel::processPermitsInstallResult(const PermitInstallationResults &results, InstallActions action,
                                                  const QString &dateFormat)
{
    publish(action, action == INSTALL_PERMITS ? InstallationMessages::ofPermitInstallation(results, dateFormat)
                                              : InstallationMessages::ofPermitDeletion(results));
}

void SencWidgetModel::processCertificateInstallResult(const SACertInstallationResults &results, InstallActions action)
{
    publish(action, action == INSTALL_SA_CERTIFICATE ? InstallationMessages::ofCertificateInstallation(results)
                                                     : InstallationMessages::ofCertificateDeletion(results));
}

// The logbook gets the lines in either case. Deletions of permits and certificates leave the
// summary empty, so they are recorded without a notice in the window.
void SencWidgetModel::publish(InstallActions action, const InstallationMessages &messages)
{
    writeInstallationResultToLogbook(action, messages.lines);
    if (!messages.summary.isEmpty())
        inform(messages.summary);
}

// Called from the pool as well, so the signal is emitted through report, with the text copied for
// the later delivery.
void SencWidgetModel::inform(const QString &info)
{
    m_jobs.report([this, info] { emit showInfo(info); });
}

void SencWidgetModel::btnReportClicked(bool full)
{
    if (m_isReportLoading)
        return;
    const auto senc = requireSencManager("senc manager nullptr");
    if (!senc)
        return;
    // Does not capture this: the report is built in a local on the pool and copied into
    // m_reportRecord in the callback, away from getReportHtml and exportReport. A failed report
    // leaves the previous record in place.
    const auto compose = [senc, type = full ? ReportType::Full : ReportType::Short] {
        UpdateStatusReport report;
        const bool valid = senc->getUpdateStatusReport(type, App::getPreinstalledDatasets(), report);
        return valid ? std::optional(report) : std::nullopt;
    };
    setIsReportLoading(m_jobs.run(compose, [this](std::optional<UpdateStatusReport> report) {
        if (report)
            m_reportRecord = *report;
        // Lowered before the signal, so that a slot which asks for another report at once is not
        // turned away.
        setIsReportLoading(false);
        emit reportReceived(report.has_value());
    }));
}

QString SencWidgetModel::getReportHtml() const
{
    const QLatin1String tag("<html>");
    QString html = m_reportRecord.html;
    const int position = html.indexOf(tag);
    // Works on a copy, so the record stays unstyled for the export. With the tag at position 0 the
    // style goes in at 6, right behind it; HTML without that exact tag is returned unchanged.
    return position < 0 ? html : html.insert(position + tag.size(), kReportStyle);
}

void SencWidgetModel::exportReport(const QString &path)
{
    // The time is that of the report, not of the export, so exporting the same report twice gives
    // the same name. The last part is translated and follows the language.
    const QString name = QStringLiteral("senc_report_%1_%2.pdf")
                             .arg(QDateTime::fromMSecsSinceEpoch(m_reportRecord.time).toString("hh_mm_dd_MM_yy"),
                                  isReportFull() ? tr("full") : tr("short"));
    // An empty path, a missing report and a rendering without output all end as an empty array,
    // which the check below turns into one failure notice.
    const QByteArray pdf =
        path.isEmpty() || m_reportRecord.html.isEmpty() ? QByteArray() : printToPdf(m_reportRecord.html);
    const bool written = !pdf.isEmpty() && support::writeFile(QDir(path).filePath(name), pdf);
    emit showInfo(written ? tr("Export completed.") : tr("Export failed."));
}

} // namespace qorvanta::ecs::gui
