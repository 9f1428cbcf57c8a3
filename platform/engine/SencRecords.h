#pragma once

#include <QByteArray>
#include <QGeoCoordinate>
#include <QStringList>

#include <string>
#include <tuple>
#include <vector>

// What the SENC manager tells of chart data, permits and certificates. Times are milliseconds since 1970.

/// The codes 0 to 26 are the messages SSE 01 to SSE 27 of the S-63 data protection scheme.
enum class InstallationResult : int {
    SaCertificateMissing = 4,
    ServerCertificateInvalid = 5,
    ServerCertificateMissing = 6,
    SaCertificateMalformed = 7,
    SignatureInvalid = 8,
    PermitNotFound = 10,
    PermitMalformed = 11,
    PermitInvalid = 12,
    SubscriptionExpired = 14,
    ChecksumWrong = 15,
    HardwareIdMalformed = 17,
    SubscriptionExpiresSoon = 19,
    DecryptionFailed = 20,
    SaCertificateExpired = 21,
    UpdateOutOfSequence = 22,
    SignatureMalformed = 23,
    PermitExpired = 24,
    NotAuthenticatedByIho = 25,
    CellNotUpToDate = 26,

    ChartInstalled = 27,
    ChartFailed = 28,
    ChartDeleted = 29,
    WrongEdition = 31,
    CellCancelled = 32,
    CellAlreadyInstalled = 33,

    PermitInstalled = 34,
    PermitFailed = 35,
    PermitArchiveFailed = 36,
    PermitCopyFailed = 37,
    PermitDeleted = 39,

    CertificateInstalled = 40,
    CertificateFailed = 41,
    CertificateAlreadyInstalled = 42,
    CertificateNotFound = 43,
    CertificateDeleted = 44,

    Last = 46,
    /// The rest are warnings without a text of their own; the log names what they are about.
    ExchangeSetIncomplete = 47, ///< its catalogue lists files that are not there
};

/// The certificate of an S-63 scheme administrator.
struct SACertificate {
    QString issuer;
    QString name;
    QByteArray p, q, g, y; ///< its DSA public key, as big-endian numbers
    qint64 validFrom = 0;
    qint64 validUntil = 0;
    bool isIho = false;
};

/// The issuer takes no part.
inline bool operator==(const SACertificate &a, const SACertificate &b)
{
    const auto identity = [](const SACertificate &c) {
        return std::tie(c.name, c.p, c.q, c.g, c.y, c.validFrom, c.validUntil, c.isIho);
    };
    return identity(a) == identity(b);
}

/// The right to use one encrypted cell.
struct Permit {
    QString cellName;
    QString source; ///< the data server that issued it
    qint64 expiry = 0;

    bool operator==(const Permit &) const = default;
};

struct CellInstallationResult {
    QString cellName;
    quint32 edition = 0;
    quint32 update = 0;
    InstallationResult result = InstallationResult::ChartFailed;
    bool installed = false;
};

struct ChartInstallationResults {
    QStringList log; ///< the engine's own explanations
    InstallationResult result = InstallationResult::ChartFailed;
    std::vector<CellInstallationResult> cells;
};

struct PermitInstallationResults {
    InstallationResult result = InstallationResult::PermitFailed;
    std::vector<std::pair<Permit, InstallationResult>> permits;
};

struct SACertInstallationResults {
    InstallationResult result = InstallationResult::CertificateFailed;
    SACertificate certificate;
};

/// An installation that the host made of its own accord, as for its command line.
struct HostChartInstallation {
    QString source;
    QString dataSet;
    bool ran = false; ///< false when the source was refused as a whole
    ChartInstallationResults results;
};

/// What a folder offers for installation.
struct ChartSourceInfo {
    /// The first three combine.
    enum Kind { None = 0, Enc = 1, Aio = 2, Senc = 4, AmlV2 = 8, AmlV3 = 16 };
    enum Encryption { Unknown, Unencrypted, Encrypted };

    int kind = None;
    Encryption encryption = Unknown;
};

enum class ReportType : int { Full = 0, Short = 1 };

struct UpdateStatusReport {
    ReportType type = ReportType::Short;
    qint64 time = 0;
    QString html;
};

/// What an update did to one object.
struct UpdateRecordInfo {
    std::string operation; ///< "NOP", "INSERT", "DELETE", "MODIFY" or "MOVE"
    quint32 updateNumber = 0;
    qint64 issueDate = 0;
    QString objectName;
    std::vector<QGeoCoordinate> geometry;
};

/// One update of a cell.
struct DatasetUpdateInfo {
    quint32 updateNumber = 0;
    quint32 edition = 0;
    qint64 date = 0;
    QString information;
    bool rejected = false;
    bool canceled = false; ///< it withdraws the cell
    std::vector<UpdateRecordInfo> records;
};
