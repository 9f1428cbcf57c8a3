/*
 * Resolves fixed and media paths from two environment variables, read anew at each call; an empty
 * one counts as unset.
 */
#include "platform/support/SystemPaths.h"

namespace support {

QString systemPath(const QString &absolutePath)
{
    return qEnvironmentVariable(kSysrootVariable) + absolutePath;
}

QString mediaRoot()
{
    return mediaAreFolders() ? qEnvironmentVariable(kMediaRootVariable) : QStringLiteral("/media");
}

bool mediaAreFolders()
{
    return !qEnvironmentVariableIsEmpty(kMediaRootVariable);
}

} // namespace support
