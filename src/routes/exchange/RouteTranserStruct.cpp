/*
 * Turns one exchange entry into a JSON object and back. Both directions walk the same list of
 * fields, so a key is read under the name it was written with, and a new field needs one new line
 * there.
 */
#include "routes/exchange/RouteTranserStruct.h"

#include <QVariant>

namespace qorvanta::ecs::gui {
namespace {

template <class Entry, class Visitor>
void forEachField(Entry &entry, Visitor visit)
{
    visit("TransferStatus", entry.TransferStatus);
    visit("RouteName", entry.RouteName);
    visit("RouteVersion", entry.RouteVersion);
    visit("RouteChangedTime", entry.RouteChangedTime);
    visit("SenderSfi", entry.SenderSfi);
    visit("PathToFile", entry.PathToFile);
    visit("BlockId", entry.BlockId);
    visit("ReceiverSfi", entry.ReceiverSfi);
    visit("TimeSent", entry.TimeSent);
    visit("TimeReceived", entry.TimeReceived);
    visit("IsMonitored", entry.IsMonitored);
    visit("IsZipped", entry.IsZipped);
    visit("IsProcessed", entry.IsProcessed);
    visit("MessageId", entry.MessageId);
}

} // namespace

bool jsonToRTStruct(const QJsonObject &object, RouteTranserStruct &entry)
{
    bool isComplete = true;
    // A missing key still sets the field, to the zero value of its type: a missing RouteVersion
    // gives 0, not 1.
    forEachField(entry, [&]<class T>(const char *key, T &field) {
        isComplete = isComplete && object.contains(key);
        field = object.value(key).toVariant().value<T>();
    });
    // Incomplete is -1 and NoResponse is 5, so a stored 6 is refused.
    return isComplete && entry.TransferStatus >= RouteTranserStruct::Incomplete &&
           entry.TransferStatus <= RouteTranserStruct::NoResponse;
}

QJsonObject rtstructToJson(const RouteTranserStruct &entry)
{
    QJsonObject object;
    forEachField(entry, [&](const char *key, const auto &field) { object.insert(key, field); });
    return object;
}

} // namespace qorvanta::ecs::gui
