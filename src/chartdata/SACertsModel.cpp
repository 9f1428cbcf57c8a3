#include "chartdata/SACertsModel.h"

#include "chartdata/CertificatesWatcher.h"
#include "chartdata/SencAccess.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"

#include <mutex>
#include <optional>
#include <tuple>

using namespace qorvanta::ecs;

namespace {

void showExpiryMessage(const SACertificate &certificate, CertificatesWatcher::CertificateStatus status)
{
    ECS_REQUIRE(app().GetGui(), "SACertsModel cert notification: gui is nullptr", return);
    const QStringList statusTexts = {
        SACertsModel::tr("expired"),
        SACertsModel::tr("will expire in less than 30 days"),
        SACertsModel::tr("will expire in less than 7 days"),
        SACertsModel::tr("will expire in less than 24 hours"),
    };
    showMessage(SACertsModel::tr("SA Certificate %1").arg(support::shownNameOf(certificate.name)) + ' ' +
                statusTexts.value(status));
}

QStringList permitLines(const std::vector<Permit> &permits, const QString &dateFormat)
{
    QStringList lines;
    lines.reserve(int(permits.size()));
    const qint64 nowMs = support::Clock::nowMs();
    for (const Permit &permit : permits) {
        const QString expiry = permit.expiry > nowMs
                                   ? QString(SACertsModel::tr("expires:") + ' ' + dateText(permit.expiry, dateFormat))
                                   : SACertsModel::tr("expired");
        lines << support::shownNameOf(permit.cellName) + " | " + SACertsModel::tr("source:") +
                     support::shownNameOf(permit.source) + " | " + expiry;
    }
    return lines;
}

} // namespace

bool SACertsModel::initialize()
{
    const CertificatesWatcher *watcher = app().certificatesWatcher();
    ECS_REQUIRE(watcher, "certificates watcher is nullpt", return true);
    connect(watcher, &CertificatesWatcher::notification, this, showExpiryMessage);
    return true;
}

void SACertsModel::setCertsInstalled(const std::vector<SACertificate> &certificates)
{
    if (certificates == m_certificates)
        return;
    m_certificates = certificates;
    QStringList lines;
    for (const SACertificate &certificate : certificates)
        lines << tr("%1 SA Certificate %2 begin: %3 end: %4")
                     .arg(certificate.isIho ? tr("IHO") : tr("Non IHO"), support::shownNameOf(certificate.name),
                          chosenDateText(certificate.validFrom), chosenDateText(certificate.validUntil));
    setCertsInstalledList(lines);
}

void SACertsModel::setPermitesInstalled(const std::vector<Permit> &permits)
{
    if (permits != m_permits)
        takePermits({permits, permitLines(permits, chosenDateFormat())});
}

void SACertsModel::takePermits(ListedPermits listed)
{
    if (listed.serial != 0 && listed.serial < m_shownSerial)
        return;
    m_shownSerial = std::max(m_shownSerial, listed.serial);
    if (listed.permits == m_permits)
        return;
    m_permits = std::move(listed.permits);
    setPermitsInstalledList(listed.lines);
}

SACertsModel::ListedPermits SACertsModel::listPermits(const ISencManager &senc, const QString &dateFormat)
{
    // The count and the reading go together, or two listings could be numbered the other way round.
    static std::mutex listing;
    static quint64 listings = 0;
    std::vector<Permit> permits;
    quint64 serial = 0;
    {
        const std::scoped_lock lock(listing);
        senc.getPermits(permits);
        serial = ++listings;
    }
    QStringList lines = permitLines(permits, dateFormat);
    return {std::move(permits), std::move(lines), serial};
}

void SACertsModel::reloadCertificates(const ISencManager &senc)
{
    std::vector<SACertificate> certificates;
    ECS_REQUIRE(senc.getSACertificates(certificates), "failed to get certs", return);
    setCertsInstalled(certificates);
}

void SACertsModel::reloadPermits(const ISencManager &senc)
{
    takePermits(listPermits(senc, chosenDateFormat()));
}

void SACertsModel::setCertsInstalledList(const QStringList &newCertsInstalledList)
{
    support::setAndNotify(this, m_certsInstalledList, newCertsInstalledList, &SACertsModel::certsInstalledListChanged);
}

void SACertsModel::setPermitsInstalledList(const QStringList &newPermitsInstalledList)
{
    support::setAndNotify(this, m_permitsInstalledList, newPermitsInstalledList,
                          &SACertsModel::permitsInstalledListChanged);
}

void SACertsModel::deleteCert(int index)
{
    const bool exists = index >= 0 && index < int(m_certificates.size());
    if (exists && !app().getSDKManager())
        return;
    const auto senc = exists ? requireSencManager("sencManager is nullptr") : nullptr;
    SACertInstallationResults results;
    if (!senc || !senc->deleteSACertificate(m_certificates[index], results)) {
        emit showDeletedCertPermInfo(tr("Failed to delete certificate"));
        return;
    }

    // The name came from removable media, so it must not be taken for markup.
    const QString info = tr("Certificate ") + support::shownNameOf(m_certificates[index].name).toHtmlEscaped() +
                         tr(" deleted successfully.");
    emit certificateDeleted(results);
    reloadCertificates(*senc);
    emit showDeletedCertPermInfo(info);
}

void SACertsModel::deletePermit(const QVariantList &indexes)
{
    std::vector<Permit> chosen;
    for (const QVariant &each : indexes) {
        bool isNumber = false;
        if (const size_t index = each.toInt(&isNumber); isNumber && index < m_permits.size())
            chosen.push_back(m_permits[index]);
    }
    if (chosen.empty())
        emit showDeletedCertPermInfo(tr("Select permits for delete"));
    else
        deletePermits(chosen);
}

void SACertsModel::deleteExpiredPermits()
{
    std::vector<Permit> expired = m_permits;
    std::erase_if(expired, [nowMs = support::Clock::nowMs()](const Permit &permit) { return permit.expiry >= nowMs; });
    deletePermits(expired);
}

void SACertsModel::deletePermits(const std::vector<Permit> &permits)
{
    if (!app().getSDKManager())
        return;
    const auto senc = requireSencManager("sencManager is nullptr");
    if (!senc) {
        emit showDeletedCertPermInfo(tr("An error occurred while deleting permits"));
        return;
    }
    const auto remove = [senc, permits, dateFormat = chosenDateFormat()] {
        PermitInstallationResults results;
        const bool deleted = senc->deletePermits(permits, results);
        return std::tuple(results, deleted ? std::optional(listPermits(*senc, dateFormat)) : std::nullopt);
    };
    m_jobs.run(remove, [this](std::tuple<PermitInstallationResults, std::optional<ListedPermits>> outcome) {
        auto &[results, remaining] = outcome;
        emit permitDeleted(results);
        if (remaining)
            takePermits(std::move(*remaining));
        emit showDeletedCertPermInfo(remaining ? tr("Selected permits deleted successfully")
                                               : tr("An error occurred while deleting permits"));
    });
}
