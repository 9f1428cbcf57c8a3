#include "shell/PasswordController.h"

#include "core/App.h"
#include "platform/support/AtomicFile.h"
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
    if (!QFile::exists(path)) {
        // A host that names no default must not end up with the empty password.
        const QString defaultPassword = qApp->property("defaultOperatorPassword").toString();
        if (defaultPassword.isEmpty() || !passwordChange(hashFile, defaultPassword))
            return Unavailable;
    }

    const auto stored = support::readFile(path);
    if (!stored)
        return Unavailable;
    return *stored == digestOf(passValue) ? Right : Wrong;
}

bool PasswordController::passwordChange(const QString &hashFile, const QString &passValue)
{
    const QString path = pathOf(hashFile);
    return !path.isEmpty() && support::writeFile(path, digestOf(passValue), support::FileAccess::OwnerOnly);
}

} // namespace qorvanta::ecs::gui
