#pragma once

#include <QJsonObject>
#include <QString>

namespace qorvanta::ecs::gui {

/// One route sent to or received from another station. Each field is named as its key in the stored lists. Times are
/// seconds since the epoch; an SFI names a station.
struct RouteTranserStruct {
    enum Status : int { Incomplete = -1, Waiting, Received, Rejected, NotCompatible, Error, NoResponse };
    /// The `MessageId` of a sent route whose file has gone out.
    static constexpr qint64 kWritten = -1;

    int TransferStatus = Incomplete;
    QString RouteName;
    int RouteVersion = 1;
    qint64 RouteChangedTime = 0;
    QString SenderSfi;
    QString PathToFile;
    QString BlockId; ///< pairs a received file with the sentence that describes it
    QString ReceiverSfi;
    qint64 TimeSent = 0;
    qint64 TimeReceived = 0;
    bool IsMonitored = false; ///< the sender is sailing this route
    bool IsZipped = false;
    bool IsProcessed = false; ///< the sentence that describes the file has been sent or received
    qint64 MessageId = 0;

    bool operator==(const RouteTranserStruct &) const = default;
};

/// False when a key is missing or the status is unknown.
bool jsonToRTStruct(const QJsonObject &object, RouteTranserStruct &entry);
QJsonObject rtstructToJson(const RouteTranserStruct &entry);

} // namespace qorvanta::ecs::gui
