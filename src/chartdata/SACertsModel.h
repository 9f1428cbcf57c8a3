#pragma once

#include "core/Jobs.h"
#include "platform/engine/SencRecords.h"

#include <QObject>
#include <QVariantList>

class ISencManager;

/// The installed SA certificates and cell permits as lines of text, their deletion, and the certificates' expiry
/// messages. GUI thread; permits are deleted and their lines made on the pool.
class SACertsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList certsInstalledList READ certsInstalledList WRITE setCertsInstalledList NOTIFY
                   certsInstalledListChanged)
    Q_PROPERTY(QStringList permitsInstalledList READ permitsInstalledList WRITE setPermitsInstalledList NOTIFY
                   permitsInstalledListChanged)

public:
    /// Permits with their lines, made away from the GUI thread, since a supplier's file may hold a great many.
    struct ListedPermits {
        std::vector<Permit> permits;
        QStringList lines;
        /// Counts the listings, so that one taken before another is never shown after it. None for a list of its own.
        quint64 serial = 0;
    };

    explicit SACertsModel(QObject *parent = nullptr) : QObject(parent) {}

    /// The installed permits, their dates in the pattern given. Any thread.
    static ListedPermits listPermits(const ISencManager &senc, const QString &dateFormat);

    bool initialize();

    QStringList certsInstalledList() const { return m_certsInstalledList; }
    QStringList permitsInstalledList() const { return m_permitsInstalledList; }
    void setCertsInstalled(const std::vector<SACertificate> &certificates);
    void setPermitesInstalled(const std::vector<Permit> &permits);
    void reloadCertificates(const ISencManager &senc);
    /// Shows the list, unless a later one is shown already.
    void takePermits(ListedPermits listed);
    void reloadPermits(const ISencManager &senc);
    /// On the pool; the outcome is announced when it is done.
    void deletePermits(const std::vector<Permit> &permits);

public slots:
    void setCertsInstalledList(const QStringList &newCertsInstalledList);
    void setPermitsInstalledList(const QStringList &newPermitsInstalledList);
    void deleteCert(int index);
    void deletePermit(const QVariantList &indexes);
    void deleteExpiredPermits();

signals:
    void certsInstalledListChanged();
    void permitsInstalledListChanged();
    void certificateDeleted(SACertInstallationResults results);
    void permitDeleted(PermitInstallationResults results);
    /// Rich text.
    void showDeletedCertPermInfo(QString info);

private:
    std::vector<SACertificate> m_certificates;
    std::vector<Permit> m_permits;
    quint64 m_shownSerial = 0;
    QStringList m_certsInstalledList;
    QStringList m_permitsInstalledList;
    qorvanta::ecs::Jobs m_jobs;
};
