#pragma once

#include "host/demo/charts/s57/ExchangeSet.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QMap>

#include <memory>

struct evp_pkey_st;

namespace test {

/// A harbour around 10.05 N, 20.05 E with the wreck "Petrel", and that many of its updates: 1 adds the wreck "Gannet",
/// 2 renames "Petrel" to "Fulmar", 3 removes "Gannet".
host::demo::CellBuilder harbour(int updates = 0, int edition = 1, const char *name = "AA5HARBR");

/// The same file, counting one feature record more in its data set structure field than it holds, as some producers'
/// files do.
QByteArray miscounted(QByteArray file);

/// Writes an exchange set of the cell and gives its folder back.
QString writeSet(const QString &encRoot, const host::demo::CellBuilder &cell);

/// Everything below a folder, by relative path.
Files filesIn(const QString &folder);

/// A scheme administrator and a data server of its own, who issue certificates, permits and protected charts.
class Supplier
{
public:
    static inline const QByteArray kHardwareId = "A1B2C";
    static inline const QByteArray kCellKey = "\x11\x22\x33\x44\x55";

    Supplier();

    QByteArray certificate(const QDateTime &validUntil, const QByteArray &name = "Test Authority") const;
    static QByteArray permit(const QByteArray &cell, QDate lastDay, const QByteArray &cellKey = kCellKey,
                             const QByteArray &hardwareId = kHardwareId);
    /// Compresses, encrypts and signs the chart files of an exchange set in place.
    void protect(const QString &encRoot) const;
    /// Compresses, encrypts and signs one chart file in place.
    void protectFile(const QString &path) const;
    /// Signs a file as it stands, whatever it holds.
    void sign(const QString &path) const;

private:
    std::shared_ptr<evp_pkey_st> m_administrator;
    std::shared_ptr<evp_pkey_st> m_server;
};

} // namespace test
