#include "host/engine/senc/CellInstaller.h"

#include "host/engine/senc/Licences.h"
#include "platform/support/AtomicFile.h"

#include <QDateTime>

#include <algorithm>
#include <ranges>

namespace host {

using enum InstallationResult;

namespace {

InstallationResult resultOfFault(UnappliedUpdate::Fault fault)
{
    switch (fault) {
    case UnappliedUpdate::Fault::OutOfSequence: return UpdateOutOfSequence;
    case UnappliedUpdate::Fault::WrongEdition: return WrongEdition;
    case UnappliedUpdate::Fault::Damaged: break;
    }
    return ChartFailed;
}

} // namespace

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
    results.cells.insert(results.cells.end(), m_unappliedResults.begin(), m_unappliedResults.end());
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
    std::ranges::sort(m_updates, {}, &CheckedFile::number);
    return true;
}

bool CellInstaller::check(const OfferedFile &file)
{
    using Fault = UnappliedUpdate::Fault;
    m_result.update = file.number();
    const bool isUpdate = file.number() > 0;
    // An update that cannot be applied never takes the base or the updates before it along.
    const auto leftOut = [&](const QString &reason, Fault fault = Fault::Damaged, const FileIdentity &identity = {}) {
        m_updates.push_back({file.path, identity, false, file.number(),
                             UnappliedUpdate{file.name, file.number(), identity.edition, fault, reason}});
        return true;
    };
    std::optional<QByteArray> bytes = file.path.isEmpty() ? std::nullopt : support::readFile(file.path);
    const QString unreadable = QStringLiteral("%1 is missing or cannot be read.").arg(file.name);
    if (!bytes && isUpdate)
        return leftOut(unreadable, Fault::OutOfSequence);
    if (!bytes)
        return settle(ChartFailed, unreadable);

    // Bytes that are not mostly digits are a protected file where a signature or a permit speaks for one, or where they
    // come in whole cipher blocks, as an encrypted cell always does, so that one given without its permit is named so;
    // any other such file is damaged or no cell at all, and is told so as a cut-short one is.
    constexpr qsizetype kCipherBlockBytes = 8;
    const bool encrypted =
        looksEncrypted(*bytes) && (!file.signaturePath.isEmpty() || m_licences.permitFor(m_result.cellName) ||
                                   bytes->size() % kCipherBlockBytes == 0);
    if (encrypted && !canDecrypt(file))
        return false;
    // The scheme refuses a file alone: an update it refuses leaves the base and the updates before it installed.
    const auto refused = [&](InstallationResult result, const QString &reason = {}) {
        if (!isUpdate)
            return settle(result, reason);
        m_refusedWith[file.name.toUpper()] = result;
        return leftOut(QStringLiteral("%1 is not applied: it is refused with SSE %2.")
                           .arg(file.name)
                           .arg(int(result) + 1, 2, 10, QChar('0')));
    };
    if (encrypted) {
        if (const InstallationResult opened = decrypt(file, *bytes); opened != ChartInstalled)
            return refused(opened);
    }
    const std::optional<FileIdentity> identity = identify(*bytes);
    if (identity)
        concern(*identity);
    if (file.checksum && s63::crc32Of(*bytes) != *file.checksum) {
        const QString damaged = QStringLiteral("%1 is damaged.").arg(file.name);
        return encrypted ? refused(ChecksumWrong, damaged) : settle(ChecksumWrong, damaged);
    }
    const QString cutShort = QStringLiteral("%1 is cut short, damaged or not an S-57 file.").arg(file.name);
    if (!identity)
        return isUpdate ? leftOut(cutShort) : settle(ChartFailed, cutShort);
    if (const QString mismatch = nameMismatchOf(*identity, file.name); !mismatch.isEmpty())
        return isUpdate ? leftOut(mismatch, Fault::Damaged, *identity) : settle(ChartFailed, mismatch);

    (isUpdate ? m_updates : m_bases).push_back({file.path, *identity, encrypted, file.number()});
    return true;
}

bool CellInstaller::canDecrypt(const OfferedFile &file)
{
    if (!m_licences.hasHardwareId())
        return settle(HardwareIdMalformed,
                      QStringLiteral("%1 is encrypted, and this system has no well-formed HW_ID to open it with.")
                          .arg(file.name));
    if (!m_licences.permitFor(m_result.cellName))
        return settle(
            PermitNotFound,
            QStringLiteral("%1 is encrypted, and no permit for %2 is installed.").arg(file.name, m_result.cellName));
    return true;
}

InstallationResult CellInstaller::decrypt(const OfferedFile &file, QByteArray &bytes)
{
    const QByteArray signature =
        file.signaturePath.isEmpty() ? QByteArray() : support::readFile(file.signaturePath).value_or(QByteArray());
    const InstallationResult authenticity = m_licences.authenticate(bytes, signature);
    if (authenticity == NotAuthenticatedByIho)
        m_warning = authenticity;
    else if (authenticity != ChartInstalled)
        return authenticity;

    const std::optional<QByteArray> plain = m_licences.decrypt(m_result.cellName, bytes);
    if (!plain)
        return DecryptionFailed;
    bytes = *plain;
    return ChartInstalled;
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
    if (!m_hasNewBase && base.identity.edition == m_edition) {
        const ChartSnapshot charts = m_library.snapshot();
        m_hasNewBase = !charts.load(*m_installed) || !faultOfFiles(m_installed->source, charts.fileReader()).isEmpty();
    }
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
        const bool cancels = !update.fault && file.edition == 0;
        const bool isOfEarlierEdition = !update.fault && !cancels && file.edition < m_edition && !m_bases.empty();
        if (m_state.withdrawn || isOfEarlierEdition)
            continue;
        // One that is installed already.
        if (!update.fault && update.number <= m_source.lastUpdate && file.updateNumber == update.number &&
            file.edition == m_edition)
            continue;
        if (!m_unapplied.empty()) {
            leaveOut(update, unappliedAfter(update.path, file.edition, m_unapplied.front().second.fileName));
            continue;
        }
        if (update.fault) {
            leaveOut(update, *update.fault);
            continue;
        }
        if (std::optional<UnappliedUpdate> fault =
                sequenceFaultOf(file, update.path, m_result.cellName, m_edition, m_source.lastUpdate)) {
            leaveOut(update, *fault);
            continue;
        }
        if (update.encrypted != m_source.encrypted) {
            leaveOut(update,
                     {QFileInfo(update.path).fileName(), update.number, file.edition, UnappliedUpdate::Fault::Damaged,
                      QStringLiteral("%1 cannot be updated with a mix of encrypted and unencrypted files.")
                          .arg(m_result.cellName)});
            continue;
        }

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
    if (m_hasNewBase || !m_newUpdates.isEmpty())
        return true;
    if (m_unapplied.empty())
        return settle(CellAlreadyInstalled);
    // Nothing new is left: the first that cannot be applied is the reason, and the others follow it.
    const UnappliedUpdate first = m_unapplied.front().second;
    for (const auto &[path, update] : m_unapplied | std::views::drop(1))
        m_notes << update.reason;
    m_result.edition = first.edition != 0 ? first.edition : m_edition;
    m_result.update = first.number;
    return settle(resultOf(first), first.reason);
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
    // Those past the updates applied are kept beside the cell, so that they are named at every start; but one that the
    // scheme refused is never kept, as a later reading of the files beside the cell would take it unauthenticated.
    QStringList files = m_newUpdates;
    for (const auto &[path, update] : m_unapplied) {
        if (!path.isEmpty() && update.number > m_source.lastUpdate &&
            !m_refusedWith.contains(update.fileName.toUpper()))
            files << path;
    }
    std::vector<UnappliedUpdate> refused;
    for (const auto &[path, update] : m_unapplied) {
        if (m_refusedWith.contains(update.fileName.toUpper()))
            refused.push_back(update);
    }
    const CellInstallation stored = m_library.installCell(m_dataSet, m_source, m_state, files, refused);
    if (!stored.record)
        return settle(ChartFailed, stored.error);
    m_result.edition = stored.record->info.edition;
    m_result.update = stored.record->info.updateNumber + (m_state.withdrawn ? 1 : 0);
    nameUnapplied(stored.unapplied);
    // The chart is drawn as its files are read, though they do what S-57 does not allow, such as count their records
    // wrongly; the operator is told so.
    if (!stored.warnings.isEmpty()) {
        m_warning = m_warning.value_or(ChartFailed);
        m_notes << stored.warnings;
    }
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

void CellInstaller::leaveOut(const CheckedFile &file, UnappliedUpdate update)
{
    m_unapplied.emplace_back(file.path, std::move(update));
}

void CellInstaller::nameUnapplied(const std::vector<UnappliedUpdate> &unappliedInLibrary)
{
    // The scheme's refusal of a file says more than what a reading of it finds.
    std::vector<UnappliedUpdate> named;
    std::ranges::copy_if(unappliedInLibrary, std::back_inserter(named), [this](const UnappliedUpdate &update) {
        return !m_refusedWith.contains(update.fileName.toUpper());
    });
    for (const auto &[path, update] : m_unapplied) {
        const auto isNamed = [&](const UnappliedUpdate &each) {
            return each.fileName.compare(update.fileName, Qt::CaseInsensitive) == 0;
        };
        if (std::ranges::none_of(named, isNamed))
            named.push_back(update);
    }
    std::ranges::stable_sort(named, {}, &UnappliedUpdate::number);
    for (const UnappliedUpdate &update : named) {
        m_notes << update.reason;
        m_unappliedResults.push_back({m_result.cellName, quint32(update.edition != 0 ? update.edition : m_edition),
                                      quint32(update.number), resultOf(update), false});
    }
}

InstallationResult CellInstaller::resultOf(const UnappliedUpdate &update) const
{
    const auto refusal = m_refusedWith.find(update.fileName.toUpper());
    return refusal != m_refusedWith.end() ? refusal->second : resultOfFault(update.fault);
}

/// Makes the result speak of that file.
void CellInstaller::concern(const FileIdentity &file)
{
    m_result.edition = file.edition;
    m_result.update = file.updateNumber;
}

} // namespace host
