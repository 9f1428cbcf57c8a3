/*
 * Turns lines of position into the texts and values that a table shows. The rows come in through
 * setLOPs, and the functions in kColumns compute a cell from its row under a role name, with
 * kindName and cellText decoding the two coded fields.
 */
#include "logbook/LOPsModel.h"

#include "core/ecsUtils.h"
#include "logbook/LogbookFormat.h"

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

QString kindName(char kind)
{
    switch (kind) {
    case 'A': return LOPsModel::tr("Bearing and distance");
    case 'B': return LOPsModel::tr("Bearing");
    case 'D': return LOPsModel::tr("Distance");
    default: return noData();
    }
}

/// Makes "name:AB123456;issue_date:…;last_update_number:3;last_update_date:…" readable.
QString cellText(const std::string &enc)
{
    constexpr qint64 kMissing = 999;
    QString text;
    for (const QString &part : QString::fromStdString(enc).split(';')) {
        // A part without exactly one colon is dropped, such as the empty one after a trailing
        // semicolon.
        const QStringList pair = part.split(':');
        if (pair.size() != 2)
            continue;
        const QString &key = pair[0];
        // Text that is no number gives 0 here. That does not matter for a name, as its key is
        // tested before the number is looked at.
        const qint64 number = pair[1].toLongLong();

        // The order of the tests matters: update number 0 ends the loop, so an update date behind
        // it is not shown. "name:AB1;last_update_number:0;last_update_date:5" gives "AB1", while
        // number 3 gives "AB1,UPDN:3,UP DATE:" and the local date.
        if (key == "name")
            text += pair[1];
        else if (number == kMissing)
            continue;
        else if (key == "issue_date")
            text += ',' + LOPsModel::tr("ISSUE:") + localText(number, "dd.MM.yyyy");
        else if (key == "last_update_number" && number == 0)
            break;
        else if (key == "last_update_number")
            text += ',' + LOPsModel::tr("UPDN:") + pair[1];
        else if (key == "last_update_date")
            text += ',' + LOPsModel::tr("UP DATE:") + localText(number, "dd.MM.yyyy");
    }
    return text;
}

const Column<PositionLine> kColumns[] = {
    {"dateTimeRole", nullptr, [](const auto &r) { return localText(r.time, "hh:mm:ss dd/MM/yyyy"); }},
    {"sensorNameRole", nullptr, [](const auto &r) { return QString::fromStdString(r.sensorName); }},
    {"typeRole", nullptr, [](const auto &r) { return kindName(r.kind); }},
    {"bearingRole", nullptr, [](const auto &r) { return r.bearing; }},
    {"distanceRole", nullptr, [](const auto &r) { return r.distance; }},
    {"encRole", nullptr, [](const auto &r) { return cellText(r.enc); }},
    {"markRole", nullptr, [](const auto &r) { return QString::fromStdString(r.referenceName); }},
    {"markLatRole", nullptr, [](const auto &r) { return ecsUtils::latToStr(r.referenceLat); }},
    {"markLonRole", nullptr, [](const auto &r) { return ecsUtils::lonToStr(r.referenceLon); }},
};

} // namespace

LOPsModel::LOPsModel(QObject *parent) : TableModel(kColumns, parent) {}

} // namespace qorvanta::ecs::gui
