#include "host/engine/senc/CellInstaller.h"

#include "host/engine/senc/Licences.h"
#include "platform/support/AtomicFile.h"

#include <QDateTime>

#include <algorithm>

namespace host {

using enum InstallationResult;

CellInstaller::CellInstaller(ChartLibrary &library, Licences &licences, QString dataSet, const QString &cellName)
    : m_library(library),
      m_licences(licences),
      m_dataSet(std::move(dataSet)),
      m_installed(library.snapshot().find(m_dataSet, cellName)),
      m_result{cellName}
{}

void CellInstaller::install(const OfferedCell &offer, ChartInstallationResults &results)
{
    m_result.installed = checkFiles(offer) && chooseBase() && chooseUpdates() && checkPermit() && store();
    if (m_result.installed)
        settle(m_state.withdrawn ? CellCancelled : m_warning.value_or(ChartInstalled));
    results.cells.push_back(m_result);
    if (!m_reason.isEmpty())
        results.log << m_reason;
    results.log << m_notes;
}

bool CellInstaller::checkFiles(const OfferedCell &offer)
{
    if (!std::ranges::all_of(offer.files, [this](const OfferedFile &file) { return check(file); }))
        return false;
    if (!offer.damagedAttachments.isEmpty())
        return settle(ChecksumWrong, QStringLiteral("%1 is damaged.").arg(offer.damagedAttachments.join(", ")));

    const auto age = [](const CheckedFile &file) {
        return std::pair(file.identity.edition, file.identity.updateNumber);
    };
    std::ranges::sort(m_bases, {}, age);
    std::ranges::sort(m_updates, {}, [](const CheckedFile &file) { return file.identity.updateNumber; });
    return true;
}

bool CellInstaller::check(const OfferedFile &file)
{
    m_result.update = file.number();
    std::optional<QByteArray> bytes = file.path.isEmpty() ? std::nullopt : support::readFile(file.path);
    if (!bytes)
        return settle(file.number() > 0 ? UpdateOutOfSequence : ChartFailed,
                      QStringLiteral("%1 is missing or cannot be read.").arg(file.name));

    // Bytes that are not mostly digits are a protected file only where a signature or a permit speaks for one; any
    // other such file is damaged or no cell at all, and is told so as a cut-short one is.
    const bool encrypted =
        looksEncrypted(*bytes) && (!file.signaturePath.isEmpty() || m_licences.permitFor(m_result.cellName));
    if (encrypted && !decrypt(file, *bytes))
        return false;
    const std::optional<FileIdentity> identity = identify(*bytes);
    if (identity)
        concern(*identity);
    if (file.checksum && s63::crc32Of(*bytes) != *file.checksum)
        return settle(ChecksumWrong, QStringLiteral("%1 is damaged.").arg(file.name));
    if (!identity)
        return settle(ChartFailed, QStringLiteral("%1 is cut short, damaged or not an S-57 file.").arg(file.name));
    if (const QString mismatch = nameMismatchOf(*identity, file.name); !mismatch.isEmpty())
        return settle(ChartFailed, mismatch);

    (file.number() == 0 ? m_bases : m_updates).push_back({file.path, *identity, encrypted});
    return true;
}

bool CellInstaller::decrypt(const OfferedFile &file, QByteArray &bytes)
{
    if (!m_licences.hasHardwareId())
        return settle(HardwareIdMalformed);
    if (!m_licences.permitFor(m_result.cellName))
        return settle(PermitNotFound);

    const QByteArray signature =
        file.signaturePath.isEmpty() ? QByteArray() : support::readFile(file.signaturePath).value_or(QByteArray());
    const InstallationResult authenticity = m_licences.authenticate(bytes, signature);
    if (authenticity == NotAuthenticatedByIho)
        m_warning = authenticity;
    else if (authenticity != ChartInstalled)
        return settle(authenticity);

    const std::optional<QByteArray> plain = m_licences.decrypt(m_result.cellName, bytes);
    if (!plain)
        return settle(DecryptionFailed);
    bytes = *plain;
    return true;
}

bool CellInstaller::chooseBase()
{
    if (m_installed) {
        m_source = m_installed->source;
        m_source.lastUpdate = m_installed->info.updateNumber;
        m_state = m_installed->state;
        m_edition = m_installed->info.edition;
    } else if (m_bases.empty()) {
        return settle(UpdateOutOfSequence,
                      QStringLiteral("Dataset %1 has no base cell %2 to update.").arg(m_dataSet, m_result.cellName));
    }
    if (m_bases.empty())
        return true;

    const CheckedFile &base = m_bases.back();
    m_hasNewBase = !m_installed || std::pair(base.identity.edition, base.identity.updateNumber) >
                                       std::pair(m_edition, m_source.lastUpdate);
    // Installing a cell again is also how the operator mends one whose stored files have been damaged.
    if (!m_hasNewBase && base.identity.edition == m_edition)
        m_hasNewBase = !m_library.snapshot().load(*m_installed);
    if (m_hasNewBase) {
        m_source = {base.path, base.identity.updateNumber, base.encrypted};
        m_state = {.visible = m_state.visible};
        m_edition = base.identity.edition;
        m_newestIssue = base.identity.issueDate;
    }
    return true;
}

bool CellInstaller::chooseUpdates()
{
    for (const CheckedFile &update : m_updates) {
        const FileIdentity &file = update.identity;
        const bool cancels = file.edition == 0;
        const bool isOfEarlierEdition = !cancels && file.edition < m_edition && !m_bases.empty();
        if (m_state.withdrawn || isOfEarlierEdition)
            continue;
        concern(file);
        if (!cancels && file.edition != m_edition)
            return settle(WrongEdition);
        if (file.updateNumber <= m_source.lastUpdate)
            continue;
        if (file.updateNumber != m_source.lastUpdate + 1)
            return settle(
                UpdateOutOfSequence,
                QStringLiteral("Update %1 of %2 is missing.").arg(m_source.lastUpdate + 1).arg(m_result.cellName));
        if (update.encrypted != m_source.encrypted)
            return settle(ChartFailed,
                          QStringLiteral("%1 cannot be updated with a mix of encrypted and unencrypted files.")
                              .arg(m_result.cellName));

        m_newUpdates << update.path;
        m_newestIssue = file.issueDate;
        // A cancelling update is kept for the history, and the chart stays as it was before it.
        if (cancels)
            m_state.withdrawn = true;
        else
            m_source.lastUpdate = file.updateNumber;
    }

    m_result.edition = m_edition;
    m_result.update = m_source.lastUpdate + (m_state.withdrawn ? 1 : 0);
    return m_hasNewBase || !m_newUpdates.isEmpty() || settle(CellAlreadyInstalled);
}

bool CellInstaller::checkPermit()
{
    if (!m_source.encrypted)
        return true;
    const std::optional<Permit> permit = m_licences.permitFor(m_result.cellName);
    if (!permit)
        return settle(PermitNotFound);
    if (m_newestIssue > QDateTime::fromMSecsSinceEpoch(permit->expiry).date())
        return settle(PermitExpired,
                      QStringLiteral("The data of %1 was issued after its permit ran out.").arg(permit->cellName));

    m_state.permitExpiryMs = permit->expiry;
    if (const auto warning = expiryWarning(*permit))
        m_warning = warning;
    return m_licences.retainKeys(permit->cellName) ||
           settle(ChartFailed, QStringLiteral("The permit of %1 cannot be stored.").arg(permit->cellName));
}

bool CellInstaller::store()
{
    const CellInstallation stored = m_library.installCell(m_dataSet, m_source, m_state, m_newUpdates);
    if (!stored.record)
        return settle(ChartFailed, stored.error);
    // The chart is complete without them, but the operator is not told what they would say.
    if (!stored.missingFiles.isEmpty()) {
        m_warning = m_warning.value_or(ChartFailed);
        m_notes << QStringLiteral("%1 refers to files that are not in the exchange set: %2.")
                       .arg(m_result.cellName, stored.missingFiles.join(", "));
    }
    return true;
}

bool CellInstaller::settle(InstallationResult result, const QString &reason)
{
    m_result.result = result;
    m_reason = reason;
    return false;
}

/// Makes the result speak of that file.
void CellInstaller::concern(const FileIdentity &file)
{
    m_result.edition = file.edition;
    m_result.update = file.updateNumber;
}

} // namespace host
