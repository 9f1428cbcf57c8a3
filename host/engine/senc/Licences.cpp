/*
 * Keeps the installed permits and administrator certificates in memory and in one JSON file, and
 * answers from them whether a chart is genuine and with which keys it opens. The constructor loads
 * the file once, and later reads are served from the guarded contents. Each installation, deletion
 * or retention is an edit passed to change, which tries it on a copy, stores the copy and only
 * then makes it the current contents. Permits are kept as their original lines, and cell keys are
 * derived from these and the hardware id at the moment of decryption.
 */
#include "host/engine/senc/Licences.h"

#include "host/framework/Logger.h"
#include "host/framework/OwnFile.h"
#include "platform/support/Clock.h"
#include "platform/support/StoredFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace host {

namespace {

using enum InstallationResult;
using s63::CellPermit;

// Thirty days. A permit with exactly that much left gets no notice yet, and one with a millisecond
// less does.
constexpr qint64 kExpiryNoticeMs = 30LL * 24 * 3600 * 1000;

// Entries that are not strings or do not parse are skipped, so that one of them does not cost the
// rest. A missing member of the JSON object counts as an empty list.
std::vector<CellPermit> permitsIn(const QJsonValue &lines)
{
    std::vector<CellPermit> permits;
    for (const QJsonValue line : lines.toArray()) {
        if (const std::optional<CellPermit> permit = CellPermit::parse(line.toString().toLatin1()))
            permits.push_back(*permit);
    }
    return permits;
}

// Writes the lines as they were issued, since the checksum and the keys are read from that text
// again after loading.
QJsonArray linesOf(const std::vector<CellPermit> &permits)
{
    QJsonArray lines;
    for (const CellPermit &permit : permits)
        lines << QString::fromLatin1(permit.line());
    return lines;
}

/// One permit for each cell and data server, the later in the list replacing the earlier, in the order of names.
void keepLatest(std::vector<CellPermit> &permits)
{
    // The place in the list decides, not the expiry: of A/x until 2030 followed by A/x until 2028,
    // the one until 2028 stays. A/x and A/y both stay, since the source is part of the key.
    std::map<std::pair<QString, QString>, CellPermit> latest;
    for (const CellPermit &each : permits)
        latest.insert_or_assign({each.permit().cellName, each.permit().source}, each);
    permits.clear();
    for (const auto &[key, permit] : latest)
        permits.push_back(permit);
}

/// Four times the file of a permit list of 200,000 cells, more than any data server sells.
constexpr qint64 kLargestFileBytes = 64 << 20;

} // namespace

Licences::Licences(QString path, QByteArray hardwareId) : m_path(std::move(path)), m_hardwareId(std::move(hardwareId))
{
    // A file that cannot be read yields its error here, which save consults before each write.
    // Content that is empty or not JSON loads as empty contents.
    const OwnFile read = OwnFile::readJson(m_path, kLargestFileBytes);
    m_readError = read.error;
    m_contents.set(load(read.content));
}

std::vector<Permit> Licences::permits() const
{
    std::vector<Permit> records;
    for (const CellPermit &each : m_contents.get().permits)
        records.push_back(each.permit());
    return records;
}

std::optional<Permit> Licences::permitFor(const QString &cellName) const
{
    // Several data servers may each have a permit for the same cell. On equal expiry the earlier
    // in the list is kept, as the comparison is strict.
    return m_contents.with([&](const Contents &contents) {
        std::optional<Permit> best;
        for (const CellPermit &each : contents.permits) {
            if (each.permit().cellName == cellName && (!best || each.permit().expiry > best->expiry))
                best = each.permit();
        }
        return best;
    });
}

std::map<QString, Permit> Licences::longestPermits() const
{
    std::map<QString, Permit> longest;
    m_contents.with([&](const Contents &contents) {
        for (const CellPermit &each : contents.permits) {
            // One pass for all cells, where a call of permitFor for each would go through the
            // whole list every time. try_emplace leaves a permit already there alone, so the
            // expiry is compared only then.
            const auto [place, isNew] = longest.try_emplace(each.permit().cellName, each.permit());
            if (!isNew && each.permit().expiry > place->second.expiry)
                place->second = each.permit();
        }
    });
    return longest;
}

// Returns whether at least one permit was accepted and stored, which is not the same as a result
// without complaint: a file with one good line and one malformed line gives true together with
// PermitMalformed.
bool Licences::installPermits(const QByteArray &file, PermitInstallationResults &results)
{
    results = {HardwareIdMalformed, {}};
    if (!hasHardwareId())
        return false;

    std::vector<CellPermit> accepted;
    bool anyMalformed = false;
    // Made once for the whole file and passed to each check, so that the key schedule is not
    // worked out again for every line.
    s63::Blowfish permitKey = s63::permitKeyOf(m_hardwareId);
    for (const QByteArray &line : s63::permitLinesOf(file)) {
        const std::optional<CellPermit> parsed = CellPermit::parse(line);
        if (!parsed) {
            anyMalformed = true;
        } else if (!parsed->isIssuedFor(permitKey)) {
            // The line is well formed, but its checksum does not fit this hardware id. It is
            // reported and not stored.
            results.permits.emplace_back(parsed->permit(), PermitInvalid);
        } else {
            // An expired permit is accepted all the same, with the warning as its result in place
            // of PermitInstalled, as its keys still open the cell.
            results.permits.emplace_back(parsed->permit(), expiryWarning(parsed->permit()).value_or(PermitInstalled));
            accepted.push_back(*parsed);
        }
    }
    // Malformed lines have no permit to list, so they show only in the overall result and take
    // precedence there. PermitNotFound means that the file had no line meant as a permit.
    results.result = anyMalformed ? PermitMalformed : results.permits.empty() ? PermitNotFound : PermitInstalled;
    if (accepted.empty())
        return false;

    const bool stored = change([&accepted](Contents &contents) {
        // The new permits go to the end, because keepLatest lets the later of two for the same
        // cell and source win.
        contents.permits.insert(contents.permits.end(), accepted.begin(), accepted.end());
        keepLatest(contents.permits);
        return true;
    });
    // What was gathered for each permit no longer holds when nothing was stored, so it is dropped
    // with the result.
    if (!stored)
        results = {PermitCopyFailed, {}};
    return stored;
}

bool Licences::deletePermits(const std::vector<Permit> &permits, PermitInstallationResults &results)
{
    // A set, since all of many thousand expired permits may go at once.
    std::set<std::tuple<QString, QString, qint64>> doomed;
    for (const Permit &permit : permits)
        doomed.emplace(permit.cellName, permit.source, permit.expiry);
    const bool deleted = change([&doomed](Contents &contents) {
        // The expiry is part of the comparison, so a permit renewed since the caller read the list
        // is not deleted in place of the old one. The retained permits are left alone, which keeps
        // installed charts readable.
        std::erase_if(contents.permits, [&](const CellPermit &each) {
            const Permit &permit = each.permit();
            return doomed.contains({permit.cellName, permit.source, permit.expiry});
        });
        return true;
    });
    results = {deleted ? PermitDeleted : PermitFailed, {}};
    for (const Permit &permit : permits)
        results.permits.emplace_back(permit, results.result);
    return deleted;
}

std::vector<SACertificate> Licences::certificates() const
{
    return m_contents.with([](const Contents &contents) {
        std::vector<SACertificate> records;
        for (const Certificate &certificate : contents.certificates)
            records.push_back(certificate.record);
        return records;
    });
}

bool Licences::installCertificate(const QByteArray &file, SACertInstallationResults &results)
{
    const std::optional<SACertificate> record = s63::readCertificate(file);
    // Set before the checks, so that both early refusals already have their result: malformed
    // without a record, expired with the record that was read.
    results = {record ? SaCertificateExpired : SaCertificateMalformed, record.value_or(SACertificate())};
    if (!record || record->validUntil < support::Clock::nowMs())
        return false;

    bool known = false;
    const bool stored = change([&](Contents &contents) {
        // Counted before the new certificate is added, which would otherwise find itself. For a
        // known one the edit returns false, and the copy with the duplicate is thrown away
        // unsaved.
        known = std::ranges::count(contents.certificates, *record, &Certificate::record) > 0;
        contents.certificates.push_back({file, *record});
        return !known;
    });
    results.result = stored ? CertificateInstalled : known ? CertificateAlreadyInstalled : CertificateFailed;
    return stored;
}

bool Licences::deleteCertificate(const SACertificate &certificate, SACertInstallationResults &results)
{
    bool known = false;
    const bool deleted = change([&](Contents &contents) {
        known =
            std::erase_if(contents.certificates, [&](const Certificate &each) { return each.record == certificate; });
        // False when nothing matched, so that no file is written. Outside, known then tells a
        // certificate that was not there from one whose removal could not be stored.
        return known;
    });
    results = {deleted ? CertificateDeleted : known ? CertificateFailed : CertificateNotFound, certificate};
    return deleted;
}

// The checks run from what is missing on this system to what is wrong with the chart, and the
// first that fails names the reason. The list of administrators shrinks with each step to those
// who still vouch for the file.
InstallationResult Licences::authenticate(const QByteArray &chartFile, const QByteArray &signatureFile) const
{
    std::vector<SACertificate> administrators = certificates();
    if (administrators.empty())
        return SaCertificateMissing;
    if (signatureFile.isEmpty())
        return ServerCertificateMissing;
    const std::optional<s63::SignatureFile> signature = s63::SignatureFile::parse(signatureFile);
    if (!signature)
        return SignatureMalformed;

    // The server's key has to be certified before signs is asked, since that key comes from the
    // signature file itself and proves nothing alone.
    std::erase_if(administrators, [&](const SACertificate &each) { return !signature->isCertifiedBy(each); });
    if (administrators.empty())
        return ServerCertificateInvalid;
    // After the certification check, so that expiry is reported only when it concerns an
    // administrator who did sign this server's key.
    std::erase_if(administrators, [](const SACertificate &each) { return each.validUntil < support::Clock::nowMs(); });
    if (administrators.empty())
        return SaCertificateExpired;
    if (!signature->signs(chartFile))
        return SignatureInvalid;
    return std::ranges::any_of(administrators, &SACertificate::isIho) ? ChartInstalled : NotAuthenticatedByIho;
}

std::optional<QByteArray> Licences::decrypt(const QString &cellName, const QByteArray &chartFile) const
{
    QByteArrayList keys;
    m_contents.with([&](const Contents &contents) {
        // Present permits come first, then the retained ones, and decryptCell tries the keys in
        // that order. Each permit gives two keys, so one present and one retained permit make four
        // attempts at most.
        for (const auto *permits : {&contents.permits, &contents.retained}) {
            for (const CellPermit &each : *permits) {
                if (each.permit().cellName == cellName)
                    keys << each.cellKeys(m_hardwareId);
            }
        }
    });
    return s63::decryptCell(chartFile, keys);
}

bool Licences::retainKeys(const QString &cellName)
{
    return change([&cellName](Contents &contents) {
        for (const CellPermit &each : contents.permits) {
            // Compared by the whole line, so calling this again for the same permits adds nothing,
            // while a renewed permit is kept beside the older one.
            if (each.permit().cellName == cellName &&
                !std::ranges::count(contents.retained, each.line(), &CellPermit::line))
                contents.retained.push_back(each);
        }
        return true;
    });
}

Licences::Contents Licences::load(const QByteArray &file) const
{
    const QJsonObject stored = QJsonDocument::fromJson(file).object();
    Contents contents{permitsIn(stored["permits"]), permitsIn(stored["retainedPermits"]), {}};
    for (const QJsonValue text : stored["certificates"].toArray()) {
        // The certificate's fields are read again from the stored file, which is the only form
        // kept on disk.
        const QByteArray file = QByteArray::fromBase64(text.toString().toLatin1());
        if (const std::optional<SACertificate> record = s63::readCertificate(file))
            contents.certificates.push_back({file, *record});
    }
    return contents;
}

bool Licences::save(const Contents &contents) const
{
    // Overwriting a file that could not be read would lose the permits in it, so every change
    // fails while there is a read error.
    if (!m_readError.isEmpty()) {
        HOST_LOG(Error) << m_path << " is kept as it is, since it cannot be read: " << m_readError;
        return false;
    }
    QJsonArray certificates;
    for (const Certificate &certificate : contents.certificates)
        certificates << QString::fromLatin1(certificate.file.toBase64());
    const QJsonObject stored{{"permits", linesOf(contents.permits)},
                             {"retainedPermits", linesOf(contents.retained)},
                             {"certificates", certificates}};
    const auto written =
        support::writeStoredFile(m_path, QJsonDocument(stored).toJson(), support::FileAccess::OwnerOnly);
    if (!written)
        HOST_LOG(Error) << "The permits and certificates cannot be stored: " << written.error;
    return bool(written);
}

bool Licences::change(const std::function<bool(Contents &)> &edit)
{
    return m_contents.with([&](Contents &contents) {
        // The edit works on a copy, so a refused edit or a failed write leaves the contents in
        // memory equal to those on disk. Storing happens inside the same call, which keeps two
        // changes from overwriting each other.
        Contents edited = contents;
        if (!edit(edited) || !save(edited))
            return false;
        contents = std::move(edited);
        return true;
    });
}

std::optional<InstallationResult> expiryWarning(const Permit &permit)
{
    const qint64 leftMs = permit.expiry - support::Clock::nowMs();
    if (leftMs >= kExpiryNoticeMs)
        return {};
    // Less than nothing left is expired. With exactly nothing left the permit still counts as
    // expiring soon.
    return leftMs < 0 ? SubscriptionExpired : SubscriptionExpiresSoon;
}

} // namespace host
