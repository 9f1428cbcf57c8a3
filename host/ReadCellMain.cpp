// Reads one chart cell apart from the program, which hands over its files on standard input and learns from how this
// ends whether reading that cell stops whatever reads it. Started only by the program.
//   halcyra-read-cell BASE_FILE LAST_UPDATE

#include "host/engine/chart/ApartReader.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

namespace {

constexpr int kWrongUsage = 2;

} // namespace

int main(int argc, char *argv[])
{
    // A reading that outlives the program is of use to nobody.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const int lastUpdate = arguments.value(2).toInt(&isNumber);
    QFile input;
    if (arguments.size() != 3 || !isNumber || !input.open(stdin, QIODevice::ReadOnly)) {
        std::fprintf(stderr, "usage: halcyra-read-cell BASE_FILE LAST_UPDATE, with the files on standard input\n");
        return kWrongUsage;
    }
    const std::optional<QMap<QString, QByteArray>> files = host::unpackCellFiles(input.readAll());
    if (!files) {
        std::fprintf(stderr, "halcyra-read-cell: the files on standard input are cut short or damaged\n");
        return kWrongUsage;
    }
    const auto handed = [&](const host::CellSource &, const QString &path,
                            QString &error) -> std::optional<QByteArray> {
        if (const auto file = files->find(path); file != files->end())
            return *file;
        error = QStringLiteral("%1 was not handed over.").arg(path);
        return std::nullopt;
    };
    // Refused or read, the reading ended: that is all the program asks.
    (void)host::readCell({arguments[1], lastUpdate}, handed);
    return 0;
}
