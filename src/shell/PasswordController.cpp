#include "shell/PasswordController.h"

#include "core/App.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/StoredFile.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace qorvanta::ecs::gui {
namespace {

QByteArray digestOf(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8().toBase64(), QCryptographicHash::Sha256);
}

/// Empty when there is no password directory.
QString pathOf(const QString &hashFile)
{
    const auto *settings = app().GetSettings();
    if (!settings || settings->getAppPaths().passwords.empty())
        return {};
    return QString::fromStdString(settings->getAppPaths().passwords) + '/' + hashFile;
}

} // namespace

int PasswordController::passwordCheck(const QString &hashFile, const QString &passValue)
{
    const QString path = pathOf(hashFile);
    // Only a file that is truly absent takes the default: one that cannot be read holds a password of its own.
    support::StoredFile stored = support::StoredFile::read(path);
    if (stored.isAbsent) {
        // A host that names no default must not end up with the empty password.
        const QString defaultPassword = qApp->property("defaultOperatorPassword").toString();
        if (defaultPassword.isEmpty() || !passwordChange(hashFile, defaultPassword))
            return Unavailable;
        stored = support::StoredFile::read(path);
    }
    // The right password is refused meanwhile, and the operator is told why.
    reportKeptFile(path, stored,
                   tr("service privileges cannot be granted, nor the password changed, until it can be read"));
    if (stored.isAbsent || stored.isUnreadable())
        return Unavailable;
    return stored.content == digestOf(passValue) ? Right : Wrong;
}

bool PasswordController::passwordChange(const QString &hashFile, const QString &passValue)
{
    const QString path = pathOf(hashFile);
    return !path.isEmpty() && support::writeStoredFile(path, digestOf(passValue), support::FileAccess::OwnerOnly);
}

} // namespace qorvanta::ecs::gui
