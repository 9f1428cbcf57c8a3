#pragma once

#include "host/engine/layers/Guarded.h"
#include "host/engine/senc/S63.h"

#include <functional>
#include <map>

namespace host {

/// The installed cell permits and SA certificates, kept in one file as they were issued, so that no cell key lies
/// there in the clear. A change that cannot be stored does not happen. Any thread.
class Licences
{
public:
    Licences(QString path, QByteArray hardwareId);

    std::vector<Permit> permits() const;
    /// Of the cell's permits, the one that lasts longest.
    std::optional<Permit> permitFor(const QString &cellName) const;
    /// The same for every cell that has a permit, by name.
    std::map<QString, Permit> longestPermits() const;
    bool installPermits(const QByteArray &file, PermitInstallationResults &results);
    bool deletePermits(const std::vector<Permit> &permits, PermitInstallationResults &results);

    std::vector<SACertificate> certificates() const;
    bool installCertificate(const QByteArray &file, SACertInstallationResults &results);
    bool deleteCertificate(const SACertificate &certificate, SACertInstallationResults &results);

    bool hasHardwareId() const { return s63::isHardwareId(m_hardwareId); }
    /// ChartInstalled or NotAuthenticatedByIho for a genuine file, and otherwise the reason to refuse it.
    InstallationResult authenticate(const QByteArray &chartFile, const QByteArray &signatureFile) const;
    std::optional<QByteArray> decrypt(const QString &cellName, const QByteArray &chartFile) const;
    /// Keeps the cell's present keys for good: an installed chart must stay readable when its permit is renewed,
    /// or has run out and is deleted.
    bool retainKeys(const QString &cellName);
    /// Why the file could not be read; empty when it was, or is absent. Nothing is then stored over it.
    const QString &readError() const { return m_readError; }
    const QString &path() const { return m_path; }

private:
    struct Certificate {
        QByteArray file;
        SACertificate record;
    };
    struct Contents {
        std::vector<s63::CellPermit> permits;
        std::vector<s63::CellPermit> retained;
        std::vector<Certificate> certificates;
    };

    Contents load(const QByteArray &file) const;
    bool save(const Contents &contents) const;
    /// Applies the edit and stores the outcome. False when the edit or the storing fails.
    bool change(const std::function<bool(Contents &)> &edit);

    const QString m_path;
    const QByteArray m_hardwareId;
    QString m_readError;
    Guarded<Contents> m_contents;
};

/// SubscriptionExpired, SubscriptionExpiresSoon or nothing.
std::optional<InstallationResult> expiryWarning(const Permit &permit);

} // namespace host
