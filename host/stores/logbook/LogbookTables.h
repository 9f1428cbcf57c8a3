/*
 * Maps record classes to table names and columns at compile time, and offers the same as plain
 * data at run time. Each Table specialisation passes its columns, one after another, to a functor
 * that the caller supplies, so the functor decides what is done with them. layoutOf uses one that
 * gathers only the names, and allTables() collects the layouts for code that picks a table by its
 * LogRecordType. Period turns a pair of times into bounds for a query.
 */
#pragma once

#include "platform/logbook/LogRecordSettings.h"
#include "platform/logbook/LogRecords.h"

#include <QByteArrayList>

// How each kind of record lies in the database. Every table begins with the columns id, time, time_zone and type;
// `fields` names the rest once, for creating, writing, reading and exporting alike.

namespace host::logbook {

// Left undefined, so a record class without a specialisation does not compile. A new class with a
// table of its own also has to be added to allTables(), from which the tables are created.
template <class Record>
struct Table;

/// A field that holds a character code, and is stored as that character.
template <class T>
struct Letter {
    // A reference into the record, so a functor can write through it as well as read; for a const
    // record T is deduced as const. It must not outlive the record.
    T &code;
};
template <class T>
Letter(T &) -> Letter<T>;

template <>
struct Table<LogRecordTrack> {
    static constexpr char kName[] = "track";

    // The order of the calls is the order of the columns in the SQL and of the values in a row,
    // four places on: lat is at index 4.
    static void fields(auto &r, auto field)
    {
        field("lat", r.lat);
        field("lon", r.lon);
        // Letter is passed as a temporary, so a functor that takes its second argument as a plain
        // auto & does not compile.
        field("mode", Letter{r.modeIndicator});
        field("hdop", r.hdop);
        field("cog", r.cog);
        field("sog_mps", r.sog);
        field("stw_mps", r.stw);
        field("heading", r.hdt);
        field("rpm", r.rotation);
        field("pitch", r.wingRot);
        // The string names the column and the second argument the member; the two need not match,
        // and SQL written by hand has to use the column's name.
        field("rate_of_turn", r.circulation);
        field("depth_m", r.depth);
        field("rms_m", r.rms);
    }
};

/// A mark's number is its id.
template <>
struct Table<LogRecordOperationalMark> {
    // LogbookStore.cpp also writes this name, and the columns name, description, lat and lon,
    // literally in its updates and its delete. A change here has to be made there too.
    static constexpr char kName[] = "events";

    static void fields(auto &r, auto field)
    {
        field("lat", r.lat);
        field("lon", r.lon);
        field("mode", Letter{r.modeIndicator});
        field("hdop", r.hdop);
        field("cog", r.cog);
        field("sog_mps", r.sog);
        field("heading", r.hdt);
        field("rpm", r.rotation);
        field("pitch", r.wingRot);
        field("rate_of_turn", r.circulation);
        field("depth_m", r.depth);
        field("name", r.name);
        field("description", r.description);
        field("screenshot_path", r.screenshotPath);
    }
};

template <>
struct Table<LogRecordAlarm> {
    static constexpr char kName[] = "alerts";

    static void fields(auto &r, auto field)
    {
        field("lat", r.lat);
        field("lon", r.lon);
        field("alert_id", r.alertId);
        field("category", Letter{r.category});
        field("priority", Letter{r.priority});
        field("state", Letter{r.state});
        field("description", r.description);
    }
};

template <>
struct Table<LogRecordEnc> {
    static constexpr char kName[] = "enc";

    static void fields(auto &r, auto field)
    {
        field("lat", r.lat);
        field("lon", r.lon);
        field("cell_name", r.cellName);
        field("issue_date", r.issueDate);
        field("update_number", r.updateNumber);
        field("update_date", r.updateDate);
        field("edition_number", r.editionNumber);
    }
};

template <>
struct Table<LogRecordEncInstall> {
    static constexpr char kName[] = "installations";

    // These records have no position, so code that works on every table cannot count on lat and
    // lon.
    static void fields(auto &r, auto field)
    {
        field("install_action", r.action);
        field("results", r.text);
    }
};

template <>
struct Table<LogRecordManualObservation> {
    static constexpr char kName[] = "observations";

    static void fields(auto &r, auto field)
    {
        field("lat", r.lat);
        field("lon", r.lon);
        field("mode", Letter{r.modeIndicator});
        field("hdop", r.hdop);
        field("cog", r.cog);
        // Speeds lie in sog_kn and stw_kn here but in sog_mps and stw_mps in the track. Nothing is
        // converted in these lists, so the columns of the two tables are not to be mixed.
        field("sog_kn", r.sog);
        field("heading", r.hdg);
        field("stw_kn", r.stw);
        field("enc", r.enc);
        field("position_lines", r.positionLines);
        field("observed_lat", r.observedLat);
        field("observed_lon", r.observedLon);
        field("discrepancy_distance", r.discrepancyDistance);
        field("discrepancy_direction", r.discrepancyDirection);
        field("accepted", r.accepted);
    }
};

template <>
struct Table<LogRecordRawSensorData> {
    // The statement in LogbookStore.cpp that drops old sentences names this table literally.
    static constexpr char kName[] = "sentences";

    static void fields(auto &r, auto field)
    {
        field("sensor_id", r.sensorId);
        field("sensor_name", r.sensorName);
        field("sensor_priority", r.sensorPriority);
        field("is_primary", r.primary);
        field("datatype", r.datatype);
        field("content", r.content);
    }
};

template <>
struct Table<LogRecordSettings> {
    static constexpr char kName[] = "settings";

    static void fields(auto &r, auto field)
    {
        field("current_draught", r.currentDraught);
        field("designed_draught", r.designedDraught);
        field("under_keel_allowance", r.underKeelAllowance);
        field("water_level", r.waterLevel);
        field("safety_contour", r.safetyContour);
        field("safety_depth", r.safetyDepth);
        field("minimum_hazard_distance", r.minimumHazardDistance);
        field("hazard_detection_km", r.hazardDetectionKm);
        field("hazard_detection_seconds", r.hazardDetectionSeconds);
        field("target_activation_km", r.targetActivationKm);
        field("excluded_groups", r.excludedGroups);
        field("added_groups", r.addedGroups);
        field("scale", r.scale);
        field("orientation", r.orientation);
        field("true_motion", r.trueMotion);
        field("active_route", r.activeRoute);
        field("palette", r.palette);
        field("sound", r.sound);
        field("radar_image", r.radarImage);
        field("ais", r.ais);
        field("conditional_time", r.conditionalTime);
        field("sea_mode", r.seaMode);
        field("scamin", r.scamin);
        field("ccrp_to_bow", r.ccrpToBow);
        field("ccrp_to_stern", r.ccrpToStern);
        field("ccrp_to_port", r.ccrpToPort);
        field("ccrp_to_starboard", r.ccrpToStarboard);
        field("gps1_along", r.gps1Along);
        field("gps1_across", r.gps1Across);
        field("gps2_along", r.gps2Along);
        field("gps2_across", r.gps2Across);
        field("radar1_along", r.radar1Along);
        field("radar1_across", r.radar1Across);
        field("radar2_along", r.radar2Along);
        field("radar2_across", r.radar2Across);
        field("transducer_along", r.transducerAlong);
        field("transducer_across", r.transducerAcross);
        field("transducer_offset", r.transducerOffset);
        field("height_above_waterline", r.heightAboveWaterline);
        field("rms_input_mode", Letter{r.rmsInputMode});
        field("catzoc_input_mode", Letter{r.catzocInputMode});
        field("catzoc", r.catzoc);
    }
};

// Inherits both name and fields, so this class is read from the settings table and needs members
// of the same names. It has no entry in allTables(), which already lists that table through
// LogRecordSettings.
template <>
struct Table<LogRecordSettingsAll> : Table<LogRecordSettings> {
};

/// A table as code sees it that does not know its record class.
struct TableLayout {
    // The key by which eraseRecords finds a table; it takes the first match in allTables().
    LogRecordType type;
    QByteArray name;
    QByteArrayList columns; ///< those after the common four

    /// All columns, separated by commas.
    QByteArray columnList() const;
};

// Zero-based place of time in columnList(), after id. It must follow any change of order there.
inline constexpr int kTimeColumn = 1;
// Counts id, time, time_zone and type, which columnList() puts in front. Too low or too high a
// number gives an INSERT whose placeholders do not match its columns.
inline constexpr int kCommonColumnCount = 4;

template <class Record>
TableLayout layoutOf()
{
    // The type is taken from a default-constructed record, so the class has to set it by itself.
    // Being const, the record also requires fields to work without changing it.
    const Record record;
    TableLayout layout{record.type, Table<Record>::kName, {}};
    Table<Record>::fields(record, [&](const char *name, const auto &) { layout.columns.append(name); });
    return layout;
}

// Built at the first call and the same object ever after, so iterators from separate calls can be
// compared, as eraseRecords does with end().
const std::vector<TableLayout> &allTables();

/// Inclusive bounds as the database compares them; they may be given in either order.
struct Period {
    // Given 9000 and 4000, from is 4000 and to is 9000. Values above the largest qint64 become
    // that largest one, so neither bound is negative.
    Period(std::uint64_t first, std::uint64_t second);

    qint64 from;
    qint64 to;
};

} // namespace host::logbook
