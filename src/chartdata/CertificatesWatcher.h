#pragma once

#include "core/Jobs.h"
#include "platform/engine/SencRecords.h"

#include <QObject>

#include <optional>

namespace qorvanta::ecs {

/// Warns before and after an installed SA certificate runs out. It is called on the GUI thread, and checks and
/// signals on a thread of its own. Times are milliseconds since 1970.
class CertificatesWatcher : public QObject
{
    Q_OBJECT

public:
    enum CertificateStatus { Expired, ExpiresWithin30Days, ExpiresWithin7Days, ExpiresWithin24Hours };
    Q_ENUM(CertificateStatus)

    explicit CertificatesWatcher(QObject *parent = nullptr);

    /// Takes the installed certificates anew and examines them at once.
    void updateCertificates();
    void start();
    void stop();

    /// What to tell of a certificate now. Unless forced, the early warnings come only at certain hours of the day.
    static std::optional<CertificateStatus> checkCertificate(const SACertificate &certificate, qint64 now, bool force);
    static qint64 calculateNextCheckTime(qint64 now);

signals:
    void notification(SACertificate cert, qorvanta::ecs::CertificatesWatcher::CertificateStatus status);

private:
    void launch(bool forceFirstCheck);
    void monitorLoop(const std::stop_token &stop, const std::vector<SACertificate> &certificates);
    void checkAllCertificates(const std::vector<SACertificate> &certificates, bool force);

    std::vector<SACertificate> m_certificates;
    bool m_running = false;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs

Q_DECLARE_METATYPE(SACertificate)
