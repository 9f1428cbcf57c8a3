#include "host/framework/ModuleLibrary.h"

#include "host/framework/Options.h"

#include <QCoreApplication>
#include <QDir>

#include <dlfcn.h>

namespace host {
namespace {

StartError loaderError()
{
    return StartError(QStringLiteral("cannot load the module: %1").arg(QString::fromLocal8Bit(::dlerror())));
}

template <class Function>
void resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function)
        throw loaderError();
}

} // namespace

ModuleLibrary ModuleLibrary::load()
{
    const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/libhalcyra.so");
    void *library = ::dlopen(QFile::encodeName(qEnvironmentVariable(kPathVariable, beside)), RTLD_NOW | RTLD_NODELETE);
    if (!library)
        throw loaderError();

    ModuleLibrary module{};
    resolve(library, "initInterface", module.initInterface);
    resolve(library, "getInterface", module.getInterface);
    resolve(library, "getInterfaceInfo", module.getInterfaceInfo);
    resolve(library, "getInterfacePriority", module.getInterfacePriority);
    resolve(library, "finiInterface", module.finiInterface);
    return module;
}

} // namespace host
