// Reads one chart cell apart from the program, which hands over its files on standard input and learns from how this
// ends whether reading that cell stops whatever reads it. Started only by the program.
//   halcyra-read-cell BASE_FILE LAST_UPDATE

#include "host/engine/chart/ApartReader.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kWrongUsage = 2;

constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, NSIG> g_formerActions{};

void onFault(int signal, siginfo_t *info, void *)
{
    // A fault's signal that another program sends, as a watchdog does to one that it takes to hang, would pass for a
    // fault of the cell's.
    if (info->si_code <= 0 && info->si_pid != ::getpid())
        ::_exit(host::ApartReader::kStoppedFromOutside);
    // A fault of the reading's own ends the program by its signal: at once for one that it sent itself, and as the
    // faulting instruction runs again for one that it raised.
    ::sigaction(signal, &g_formerActions[signal], nullptr);
    if (info->si_code <= 0)
        ::raise(signal);
}

void hearFaults()
{
    for (const int signal : kFaultSignals) {
        struct sigaction action = {};
        action.sa_sigaction = onFault;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, &g_formerActions[signal]);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // A reading that outlives the program is of use to nobody.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    hearFaults();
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
