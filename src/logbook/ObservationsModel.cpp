/*
 * Lists manual position observations from the logbook and draws them on their own chart layer. A
 * refresh replaces the rows, and showing them converts the loaded rows into the layer's form. The
 * lines of position of one chosen row go to a second model, which must be emptied whenever the
 * rows change, as its lines belong to a row that may be gone.
 */
#include "logbook/ObservationsModel.h"

#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "logbook/LogbookFormat.h"
#include "platform/engine/LogbookLayers.h"

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

using Record = LogRecordManualObservation;

constexpr int kColumnCount = 17;

/// How long a bearing without a distance is drawn.
constexpr float kBearingLineNm = 20;

// Date and time are two columns cut from the same timestamp. Missing values differ by column:
// hdop, the chart name and the observed position give the no-data text, while course, speeds and
// heading give the number kNoValue, which the view has to recognise.
const Column<Record> kColumns[] = {
    {"dateRole", nullptr, [](const auto &r) { return localText(r.time, "dd/MM/yyyy"); }},
    {"timeRole", nullptr, [](const auto &r) { return localText(r.time, "hh:mm:ss"); }},
    {"timeZoneRole", nullptr, [](const auto &r) { return zoneText(r.timeZone); }},
    {"latRole", nullptr, [](const auto &r) { return ecsUtils::latToStr(r.lat); }},
    {"lonRole", nullptr, [](const auto &r) { return ecsUtils::lonToStr(r.lon); }},
    {"modeIndicatorRole", nullptr,
     [](const auto &r) { return fullModeName(r.modeIndicator, ObservationsModel::tr("Estimated mode")); }},
    {"hdopRole", nullptr, [](const auto &r) { return r.hdop ? QVariant(*r.hdop) : QVariant(noData()); }},
    {"cogRole", nullptr, [](const auto &r) { return r.cog.value_or(kNoValue); }},
    {"sogRole", nullptr, [](const auto &r) { return r.sog.value_or(kNoValue); }},
    {"hdgRole", nullptr, [](const auto &r) { return r.hdg.value_or(kNoValue); }},
    {"stwRole", nullptr, [](const auto &r) { return r.stw.value_or(kNoValue); }},
    {"encRole", nullptr, [](const auto &r) { return r.enc.empty() ? noData() : QString::fromStdString(r.enc); }},
    {"observedLatRole", nullptr,
     [](const auto &r) {
         return r.observedLat == Record::kNotAvailable ? noData() : ecsUtils::latToStr(r.observedLat);
     }},
    {"observedLonRole", nullptr,
     [](const auto &r) {
         return r.observedLon == Record::kNotAvailable ? noData() : ecsUtils::lonToStr(r.observedLon);
     }},
    {"discrepancyRole", nullptr,
     [](const auto &r) {
         // One role carries two numbers, direction first and distance second, so the view must
         // read them in that order.
         return QVariantList{r.discrepancyDirection, r.discrepancyDistance};
     }},
    {"applyStatusRole", nullptr,
     [](const auto &r) {
         return r.accepted ? ObservationsModel::tr("Accepted") : ObservationsModel::tr("Not accepted");
     }},
};

// Gives the layer the observed position together with one point for each line of position, in the
// stored order. A distance of 0 stands for a line with only a bearing; it is replaced by the fixed
// 20, since a line of length 0 could not be seen.
Observation toObservation(const Record &record)
{
    Observation observation{record.observedLat, record.observedLon, {}};
    for (const PositionLine &line : record.positionLines) {
        observation.points.push_back({
            .position = {line.referenceLat, line.referenceLon},
            .name = QString::fromStdString(line.referenceName),
            .distance = line.distance == 0 ? kBearingLineNm : float(line.distance),
            .bearing = float(line.bearing),
            .time = line.time / 1000,
        });
    }
    return observation;
}

} // namespace

// The lines model is created with this object as its Qt parent, so it is deleted with it and the
// pointer holds for the whole lifetime.
ObservationsModel::ObservationsModel(QObject *parent) : TableModel(kColumns, parent), m_lopsModel(new LOPsModel(this))
{
    reportColumnCount(kColumnCount);
}

// The lines are cleared before the new rows arrive, so that a handler of the row change does not
// find lines from the old set.
void ObservationsModel::asyncRefresh()
{
    select("ObservationsM refresh", &ILogBook::getManualObservations, [this](auto records) {
        m_lopsModel->setLOPs({});
        setRows(std::move(records));
    });
}

// When the objects are hidden, an empty list is still sent, which is what takes earlier drawings
// off the layer. The list is captured by value, so the drawing step does not depend on the rows
// staying unchanged.
void ObservationsModel::asyncShow()
{
    std::vector<Observation> observations;
    if (isObjectsVisible())
        std::ranges::transform(rows(), std::back_inserter(observations), toObservation);
    draw("ObservationsM show", [observations] {
        if (auto *layer = requireMainLayer<IObservationLayer>(Layer::Observations))
            layer->setObservations(observations);
    });
}

// Returns false for a missing row and then leaves the lines of the earlier choice in place.
bool ObservationsModel::loadLOPs(int row)
{
    const Record *record = rowAt(row);
    if (record)
        m_lopsModel->setLOPs(record->positionLines);
    return record != nullptr;
}

void ObservationsModel::clear()
{
    setRows({});
    m_lopsModel->setLOPs({});
}

} // namespace qorvanta::ecs::gui
