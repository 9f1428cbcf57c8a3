/*
 * Turns settings, times and chart lists into the image formats, slot times and texts meant for the
 * voyage data recorder. The functions keep no state, so they can be called in any order. Both
 * texts consist of lines that end in CR LF.
 */
#include "ownship/output/VdrFormat.h"

#include <QLocale>

#include <algorithm>

namespace qorvanta::ecs::vdr {

namespace {

constexpr char kLineEnd[] = "\r\n";

} // namespace

ImageFormat imageFormat(int setting)
{
    switch (setting) {
    case 1: return {".png", "image/png"};
    case 2: return {".bmp", "image/x-ms-bmp"};
    case 3: return {".jpeg", "image/jpeg"};
    default: return {".jpg", "image/jpg"};
    }
}

qint64 nextSlotS(qint64 lastImageS, qint64 intervalS, qint64 shiftS)
{
    intervalS = std::max<qint64>(intervalS, 1); // A hand-edited file may hold anything.
    // The quotient counts whole intervals since the shift, and adding one makes the result
    // strictly later: with an interval of 60 and a shift of 10, 125 gives 130, and 130 itself
    // gives 190.
    return ((lastImageS - shiftS) / intervalS + 1) * intervalS + shiftS;
}

std::string transferHeader(const QDateTime &utc, const std::string &source, const std::string &location,
                           std::optional<bool> active)
{
    std::string header = std::string("VDRI/1.0") + kLineEnd;
    const auto addLine = [&header](const char *name, const std::string &value) {
        // An empty value drops its whole line, name included.
        if (!value.empty())
            header += name + value + kLineEnd;
    };
    // The C locale keeps day and month names English, whatever the language of the workstation.
    addLine("Time: ", QLocale::c().toString(utc, QStringLiteral("ddd, d MMM yyyy hh:mm:ss")).toStdString());
    addLine("Time-ms: ", QLocale::c().toString(utc, QStringLiteral("zzz")).toStdString());
    addLine("Source: ", source);
    addLine("Location: ", location);
    if (active)
        addLine("Active: ", *active ? "yes" : "no");
    return header;
}

std::string chartsUsedText(const std::vector<CellInUse> &cells)
{
    std::string text = std::string("identifier=VDRI") + kLineEnd + "identifier.version=1.0" + kLineEnd;
    int number = 0;
    for (const CellInUse &cell : cells) {
        const std::string key = "chart.chart" + std::to_string(++number);
        text += key + "=" + cell.name.toStdString() + kLineEnd;
        text += key + ".edition=" + std::to_string(cell.edition) + kLineEnd;
        text += key + ".update=" + std::to_string(cell.update) + kLineEnd;
    }
    return text;
}

} // namespace qorvanta::ecs::vdr
