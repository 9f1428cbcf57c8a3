/*
 * Turns engine results for charts, permits and certificates into lines for the journal and, for
 * some operations, a summary for the window. Installations note errors and warnings in two flags
 * while they add lines, and summarised then picks one of four summaries from them, so the flags
 * have to be complete by that call. Deletions do not use the flags and end in cleaned directly.
 * Both ways pass each line through shownNameOf before the messages are handed out.
 */
#include "chartdata/install/InstallationMessages.h"

#include "chartdata/SencAccess.h"
#include "platform/support/FileNames.h"

#include <algorithm>
#include <unordered_map>

namespace qorvanta::ecs::gui {

using enum InstallationResult;

namespace {

// An edition with this value is treated like a failed lookup, so it is not printed as the expected
// one.
constexpr int kNoEdition = 999;

} // namespace

// Lists the results that count as warnings; the others up to Last are errors, so a newly added
// code is an error until it is listed here. A value beyond Last is not an error and countProblem
// files it as a warning. PermitInstalled and CertificateInstalled are not in the list, so callers
// have to sort out those successes first, as the functions below do.
bool isInstallationResultError(InstallationResult result)
{
    constexpr InstallationResult kHarmless[] = {
        SubscriptionExpired, SubscriptionExpiresSoon, NotAuthenticatedByIho, ChartInstalled,     ChartDeleted,
        CellCancelled,       CellAlreadyInstalled,    PermitDeleted,         CertificateDeleted,
    };
    return result <= Last && std::ranges::count(kHarmless, result) == 0;
}

InstallationMessages InstallationMessages::ofChartInstallation(const QString &dataSet,
                                                               const ChartInstallationResults &results,
                                                               const EditionLookup &expectedEdition)
{
    InstallationMessages messages;
    if (results.result != ChartInstalled) {
        // countProblem does two things here: it sets the flag for the summary and its answer picks
        // the header.
        const QString header = messages.countProblem(isInstallationResultError(results.result))
                                   ? tr("An error occurred while installing dataset %1.")
                                   : tr("A warning occurred while installing dataset %1.");
        // The result text is added after arg has run, so a place marker inside it is not filled in
        // by mistake.
        messages.lines << header.arg(dataSet) + resultText(results.result, dataSet);
    }
    for (const CellInstallationResult &cell : results.cells)
        messages.addCell(cell, expectedEdition);
    // The engine's own log goes last, behind the dataset and its cells. Its lines are copied for
    // the journal and do not touch the flags.
    messages.lines << results.log;
    return messages.summarised();
}

// Sorts a cell into three patterns. ChartInstalled is clean and sets no flag. ChartFailed with the
// cell installed all the same, or a result from the harmless list such as CellAlreadyInstalled,
// reads as installed with warnings. An error result reads as not installed. Reasons follow in the
// same line, so each cell takes one line.
void InstallationMessages::addCell(const CellInstallationResult &cell, const EditionLookup &expectedEdition)
{
    QString pattern = tr("Cell %1 edition %2 update %3 installed without warnings and errors.");
    if (cell.result != ChartInstalled) {
        const bool installedAnyway = cell.result == ChartFailed && cell.installed;
        pattern = countProblem(!installedAnyway && isInstallationResultError(cell.result))
                      ? tr("Cell %1 edition %2 update %3 not installed.")
                      : tr("Cell %1 edition %2 update %3 installed with warnings.");
    }
    // The three values are filled in by one call, so a marker such as %2 inside a cell name is not
    // replaced by the edition.
    QString line = pattern.arg(cell.cellName, QString::number(cell.edition), QString::number(cell.update));
    if (cell.result == WrongEdition) {
        line += ' ' + tr("Incorrect Edition Number %1 of update").arg(cell.edition);
        // Asks for the edition in place, and does so for this result alone, as the lookup may
        // search the datasets. An update of edition 5 for a cell held at edition 3 gives
        // "Incorrect Edition Number 5 of update expecting: 3"; with no edition found, the line
        // stops after "of update".
        if (const int expected = expectedEdition(cell.cellName).value_or(kNoEdition); expected != kNoEdition)
            line += ' ' + tr("expecting:") + ' ' + QString::number(expected);
    }
    lines << line + resultText(cell.result, cell.cellName);
}

InstallationMessages InstallationMessages::ofChartDeletion(const QString &dataSet,
                                                           const ChartInstallationResults &results)
{
    // The overall result decides between success and failure; the results of single cells are not
    // looked at.
    const bool deleted = results.result == ChartDeleted;
    InstallationMessages messages;
    if (results.cells.empty()) {
        const QString pattern =
            deleted ? tr("Dataset %1 successfully deleted") : tr("An error occurred while deleting dataset %1");
        messages.lines << pattern.arg(dataSet);
    } else {
        const QString pattern = deleted ? tr("Cell %1 successfully deleted from dataset %2")
                                        : tr("An error occurred while deleting cell %1 from dataset %2");
        // Writes one line whatever the number of cells, naming the last of them. back() needs a
        // cell, which the empty branch above ensures; an empty list stands for the dataset as a
        // whole.
        messages.lines << pattern.arg(results.cells.back().cellName, dataSet);
    }
    // Set here because the texts of summarised speak of an installation.
    messages.summary = deleted ? tr("Charts successfully deleted")
                               : tr("An error occurred while deleting chart. (see installation log)");
    return messages.cleaned();
}

// Takes the date pattern as a parameter because it is called from a pool job, while the pattern is
// read on the GUI thread.
InstallationMessages InstallationMessages::ofPermitInstallation(const PermitInstallationResults &results,
                                                                const QString &dateFormat)
{
    InstallationMessages messages;
    if (results.result != PermitInstalled) {
        // Set directly, not through countProblem, so a failure of the whole file is an error even
        // for a result that is harmless for a single permit.
        messages.m_errors = true;
        messages.lines << tr("An error occurred while installing permits.") + resultText(results.result);
    }
    for (const auto &[permit, result] : results.permits) {
        if (result == PermitInstalled) {
            messages.lines << tr("Cell Permit %1 Source %2 has been successfully installed. Expires at %3")
                                  .arg(permit.cellName, permit.source, dateText(permit.expiry, dateFormat));
            continue;
        }
        // Problems of single permits add up in the flags. If the file as a whole succeeded, with
        // one permit installed and another giving SubscriptionExpiresSoon, only the warning flag
        // is set and the summary speaks of warnings.
        messages.countProblem(isInstallationResultError(result));
        const QString text = resultText(result, permit.cellName);
        // A result found in neither table of resultText has no text, and the line would end at the
        // colon without this fallback.
        messages.lines << tr("Cell Permit %1 installation:").arg(permit.cellName) +
                              (text.isEmpty() ? QString(' ' + tr("unknown error.")) : text);
    }
    return messages.summarised();
}

// Leaves the summary empty, so SencWidgetModel records the lines without a notice in the window. A
// failure of the whole comes first, followed by one line for each permit.
InstallationMessages InstallationMessages::ofPermitDeletion(const PermitInstallationResults &results)
{
    InstallationMessages messages;
    if (results.result != PermitDeleted)
        messages.lines << tr("An error occurred while permits deletion.") + resultText(results.result);
    for (const auto &[permit, result] : results.permits) {
        const QString pattern = result == PermitDeleted ? tr("Cell Permit %1 Source %2 has been successfully deleted.")
                                                        : tr("Cell Permit %1 Source %2 has not been deleted.");
        messages.lines << pattern.arg(permit.cellName, permit.source);
    }
    return messages.cleaned();
}

InstallationMessages InstallationMessages::ofCertificateInstallation(const SACertInstallationResults &results)
{
    InstallationMessages messages;
    if (results.result != CertificateInstalled) {
        const QString line = messages.countProblem(isInstallationResultError(results.result))
                                 ? tr("An error occurred while installing SA certificate.")
                                 : tr("A warning occurred while installing SA certificate.");
        messages.lines << line + resultText(results.result);
        // Leaves before the certificate's name and dates are used; they are printed for a
        // successful installation.
        return messages.summarised();
    }

    const SACertificate &certificate = results.certificate;
    // A certificate that is not the IHO's is installed but counts as a warning, and the line below
    // gains the matching text. The summary then reads "passed with warnings" although the result
    // was CertificateInstalled.
    messages.m_warnings = !certificate.isIho;
    messages.lines << tr("SA Certificate %1 start: %2 end: %3 successfully installed.")
                              .arg(certificate.name, chosenDateText(certificate.validFrom),
                                   chosenDateText(certificate.validUntil)) +
                          (certificate.isIho ? QString() : resultText(NotAuthenticatedByIho));
    return messages.summarised();
}

InstallationMessages InstallationMessages::ofCertificateDeletion(const SACertInstallationResults &results)
{
    const SACertificate &certificate = results.certificate;
    InstallationMessages messages;
    if (results.result == CertificateDeleted)
        messages.lines << tr("SA Certificate %1 start: %2 end: %3 %4 successfully deleted.")
                              .arg(certificate.name, chosenDateText(certificate.validFrom),
                                   chosenDateText(certificate.validUntil),
                                   certificate.isIho ? tr("IHO") : tr("Non IHO"));
    else
        messages.lines << tr("An error occurred while SA certificate deletion.") + resultText(results.result);
    return messages.cleaned();
}

// The conditional yields the flag itself, so one assignment marks either of them. Nothing is
// cleared here: one error among many cells lasts until the summary is made.
bool InstallationMessages::countProblem(bool isError)
{
    (isError ? m_errors : m_warnings) = true;
    return isError;
}

// Has to run once the lines are complete, because the names in them come from charts and files.
// The summary is left out, as its texts contain no names. The reference returned is to a local of
// the caller, which copies it into its own return value.
InstallationMessages &InstallationMessages::cleaned()
{
    for (QString &line : lines)
        line = support::shownNameOf(line);
    return *this;
}

InstallationMessages &InstallationMessages::summarised()
{
    summary = getInstallationMessageText(m_warnings, m_errors);
    return cleaned();
}

QString InstallationMessages::getInstallationMessageText(bool warnings, bool errors)
{
    if (errors)
        return warnings ? tr("The installation passed with errors and warnings (see installation log).")
                        : tr("The installation passed with errors (see installation log).");
    return warnings ? tr("The installation passed with warnings (see installation log).")
                    : tr("The installation was successful.");
}

// The text starts with a space so that callers can append it directly to a sentence; a result
// without a text gives an empty string and leaves the sentence as it is.
QString InstallationMessages::resultText(InstallationResult result, const QString &cellName)
{
    // The enum value is the index, so the order here must follow the enum: value 0 gives SSE 01
    // and value 24 gives SSE 25. The entries are marked for translation and translated at each
    // call, so the static table is not bound to the language of its first use.
    static const char *const kSchemeTexts[] = {
        QT_TR_NOOP("SSE 01 - Self Signed Key is invalid."),
        QT_TR_NOOP("SSE 02 - Format of Self Signed Key file is incorrect."),
        QT_TR_NOOP("SSE 03 - SA Signed Data Server Certificate is invalid."),
        QT_TR_NOOP("SSE 04 - Format of SA Signed DS Certificate is incorrect."),
        QT_TR_NOOP("SSE 05 - SA Digital Certificate (X509) file is not available. A valid certificate can be obtained "
                   "from the IHO website or your data supplier."),
        QT_TR_NOOP("SSE 06 - The SA Signed Data Server Certificate is invalid. The SA may have issued a new public key "
                   "or the ENC may originate from another service. A new SA public key can be obtained from the IHO "
                   "website or from your data supplier."),
        QT_TR_NOOP("SSE 07 - SA Signed DS Certificate file is not available. A valid certificate can be obtained from "
                   "the IHO website or your data supplier."),
        QT_TR_NOOP("SSE 08 - SA Digital Certificate (X509) file incorrect format. A valid certificate can be obtained "
                   "from the IHO website or your data supplier."),
        QT_TR_NOOP("SSE 09 - ENC Signature is invalid."),
        QT_TR_NOOP("SSE 10 - Permits not available for this Data Server. Contact your data supplier to obtain the "
                   "correct permits."),
        QT_TR_NOOP("SSE 11 - Cell Permit not found. Load the permit file provided by the data supplier."),
        QT_TR_NOOP(
            "SSE 12 - Cell Permit format is incorrect. Contact your data supplier and obtain a new permit file."),
        QT_TR_NOOP("SSE 13 - Cell Permit is invalid (checksum is incorrect) or the Cell Permit is for a different "
                   "system. Contact your data supplier and obtain a new permit file."),
        QT_TR_NOOP("SSE 14 - Incorrect system date, check that the computer clock (if accessible) is set correctly or "
                   "contact your system supplier."),
        QT_TR_NOOP("SSE 15 - Subscription service has expired. Please contact your data supplier to renew the "
                   "subscription licence."),
        QT_TR_NOOP("SSE 16 - ENC CRC value is incorrect. Contact your data supplier as ENC(s) may be corrupted or "
                   "missing data."),
        QT_TR_NOOP("SSE 17 - Userpermit is invalid (checksum is incorrect). Check that the correct hardware device "
                   "(dongle) is connected or contact your system supplier to obtain a valid userpermit."),
        QT_TR_NOOP("SSE 18 - HW_ID is incorrect format."),
        QT_TR_NOOP("SSE 19 - Permits are not valid for this system. Contact your data supplier to obtain the correct "
                   "permits."),
        QT_TR_NOOP("SSE 20 - Subscription service will expire in less than 30 days. Please contact your data supplier "
                   "to renew the subscription licence."),
        QT_TR_NOOP("SSE 21 - Decryption failed no valid cell permit found. Permits may be for another system or new "
                   "permits may be required, please contact your supplier to obtain a new licence."),
        QT_TR_NOOP("SSE 22 - SA Digital Certificate (X509) has expired. A new SA public key can be obtained from the "
                   "IHO website or from your data supplier."),
        QT_TR_NOOP("SSE 23 - Non sequential update, previous update(s) missing try reloading from the base media. If "
                   "the problem persists contact your data supplier."),
        QT_TR_NOOP("SSE 24 - ENC Signature format incorrect, contact your data supplier."),
        QT_TR_NOOP("SSE 25 - The permit for ENC %1 has expired. This cell may be out of date and MUST NOT be used for "
                   "Primary NAVIGATION."),
        QT_TR_NOOP("SSE 26 - This ENC is not authenticated by the IHO acting as the Scheme Administrator."),
        QT_TR_NOOP("SSE 27 - ENC %1 is not up to date. A New Edition, Re-issue or Update for this cell is missing and "
                   "therefore MUST NOT be used for Primary NAVIGATION."),
    };
    static const std::unordered_map<InstallationResult, const char *> kOwnTexts = {
        {CellCancelled,
         QT_TR_NOOP("Cell has been cancelled and may not be up to date. Do not use for primary navigation.")},
        {CellAlreadyInstalled, QT_TR_NOOP("Cell already installed")},
        {PermitFailed, QT_TR_NOOP("An internal error occurred while installing permits.")},
        {PermitArchiveFailed, QT_TR_NOOP("An error occurred while extracting archive during permit installation.")},
        {PermitCopyFailed, QT_TR_NOOP("A file copy error occurred while installing permits.")},
        {CertificateFailed, QT_TR_NOOP("An internal error occurred while installing SA certificate.")},
        {CertificateAlreadyInstalled, QT_TR_NOOP("The SA certificate is already installed.")},
        {CertificateNotFound, ""},
    };

    // The cast turns a negative value into a huge one, which fails the bound and goes on to the
    // second table. replace is used because most entries have no %1: it leaves those alone, where
    // arg would warn about a missing marker.
    if (size_t(result) < std::size(kSchemeTexts))
        return ' ' + tr(kSchemeTexts[size_t(result)]).replace("%1", cellName);
    const auto own = kOwnTexts.find(result);
    return own == kOwnTexts.end() ? QString() : QString(' ' + tr(own->second));
}

} // namespace qorvanta::ecs::gui
