/*
 * Converts a logbook record to a row of column values and back, choosing the conversion of a field
 * by its type. toRow and fromRow handle id, time, time zone and type themselves and leave the
 * other fields to Table<Record>::fields. Values are matched to fields by position, so both
 * directions depend on the same visiting order.
 */
#pragma once

#include "host/stores/logbook/LogbookTables.h"

#include <QVariantList>

// Records to rows and back. Lists are kept as JSON text.

namespace host::logbook {

using GroupList = std::vector<std::string>;

QVariant encode(const GroupList &groups);
QVariant encode(const std::vector<PositionLine> &lines);
void decode(const QVariant &value, GroupList &groups);
void decode(const QVariant &value, std::vector<PositionLine> &lines);

/// An empty optional and NaN are stored as NULL.
template <class T>
QVariant encode(const T &field)
{
    if constexpr (requires { field.has_value(); })
        return field ? encode(*field) : QVariant();
    else if constexpr (std::is_same_v<T, std::string>)
        return QString::fromStdString(field);
    else if constexpr (std::is_floating_point_v<T>)
        return field;
    else
        return qlonglong(field);
}

// Stores the code as a text of one character: a code of 65 becomes "A", not the number 65.
template <class T>
QVariant encode(Letter<T> letter)
{
    const std::optional code = letter.code;
    return code ? QVariant(QString(QChar::fromLatin1(char(*code)))) : QVariant();
}

template <class T>
void decode(const QVariant &value, T &field)
{
    // An invalid value leaves the optional as it is, which means empty in a fresh record.
    // Otherwise emplace makes the value first, so that the inner call has something to fill.
    if constexpr (requires { field.has_value(); }) {
        if (value.isValid())
            decode(value, field.emplace());
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = value.toString().toStdString();
    } else if constexpr (std::is_floating_point_v<T>) {
        field = value.isValid() ? value.toDouble() : std::numeric_limits<T>::quiet_NaN();
    } else {
        field = T(value.toLongLong());
    }
}

template <class T>
void decode(const QVariant &value, Letter<T> letter)
{
    // Empty or missing text leaves the code untouched.
    if (const QString text = value.toString(); !text.isEmpty())
        letter.code = text.front().toLatin1();
}

/// In the order of TableLayout::columnList, with the id left for the database to give.
template <class Record>
QVariantList toRow(const Record &record)
{
    QVariantList row{QVariant(), encode(record.time), encode(record.timeZone), encode(record.type)};
    Table<Record>::fields(record, [&](const char *, const auto &field) { row.push_back(encode(field)); });
    return row;
}

template <class Record>
Record fromRow(const QVariantList &row)
{
    Record record;
    int column = 0;
    // Takes the next column at each call and ignores the name. The calls below must therefore keep
    // the column order: id is column 0, type is column 3, and the fields of the table start at 4.
    const auto read = [&](const char *, auto &&field) { decode(row.at(column++), field); };
    read("id", record.auxData);
    read("time", record.time);
    read("time_zone", record.timeZone);
    read("type", record.type);
    Table<Record>::fields(record, read);
    // The number of such a mark is the id just read from the row, narrowed to 32 bits.
    if constexpr (std::is_same_v<Record, LogRecordOperationalMark>)
        record.number = std::uint32_t(record.auxData);
    return record;
}

} // namespace host::logbook
