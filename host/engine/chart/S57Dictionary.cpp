/*
 * Loads GDAL's S-57 tables once into hashes and answers from them what object classes, attributes
 * and coded values are called. The constructor fills the hashes, with readTable parsing the files,
 * and nothing changes them afterwards, so the one shared instance can be read from several threads
 * without a lock. Lookups go by number or by acronym, and valueText combines value type, meanings
 * and date handling into display text. A table that cannot be opened is logged and leaves its
 * hashes without those rows, and lookups then fall back to empty names, the Text type or the bare
 * number.
 */
#include "host/engine/chart/S57Dictionary.h"

#include "host/framework/Logger.h"

#include <QDate>
#include <QFile>
#include <QStringList>

#include <cpl_conv.h>
#include <cpl_string.h>

namespace host {

namespace {

using A = AttributeCode;
using Unit = S57Dictionary::Unit;
using ValueType = S57Dictionary::ValueType;

/// GDAL's table lacks the restrictions that later editions of the standard added.
constexpr struct {
    AttributeCode code;
    int value;
    const char *text;
} kLaterMeanings[] = {
    {A::RESTRN, 16, "discharging prohibited"},
    {A::RESTRN, 17, "discharging restricted"},
    {A::RESTRN, 18, "industrial or mineral exploration/development prohibited"},
    {A::RESTRN, 19, "industrial or mineral exploration/development restricted"},
    {A::RESTRN, 20, "drilling prohibited"},
    {A::RESTRN, 21, "drilling restricted"},
    {A::RESTRN, 22, "removal of historical artifacts prohibited"},
    {A::RESTRN, 23, "cargo transhipment (lightering) prohibited"},
    {A::RESTRN, 24, "dragging prohibited"},
    {A::RESTRN, 25, "stopping prohibited"},
    {A::RESTRN, 26, "landing prohibited"},
    {A::RESTRN, 27, "speed restricted"},
    {A::CATREA, 26, "water skiing area"},
    {A::CATREA, 27, "environmentally sensitive sea area"},
    {A::CATREA, 28, "particularly sensitive sea area"},
};

/// The rows of one of GDAL's tables that start with a code and have enough columns.
std::vector<QStringList> readTable(const char *name, int columns)
{
    // Only rows that pass the check on column count are returned, so callers may index up to
    // `columns` - 1 without testing again.
    std::vector<QStringList> rows;
    // CPLFindFile gives null when GDAL's data folder lacks the table; the name is then empty and
    // opening it fails below.
    QFile file(QString::fromUtf8(CPLFindFile("s57", name)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        HOST_LOG(Error) << "the S-57 dictionary lacks the table " << name;
        return rows;
    }
    while (!file.atEnd()) {
        // Quotes are honoured, so a comma inside a quoted name does not split it, and empty cells
        // are kept, so later columns do not shift to the left.
        const CPLStringList cells(CSLTokenizeStringComplex(file.readLine().trimmed(), ",", true, true));
        // The heading row goes here too, as atoi gives 0 for text. With no code of 0 in the
        // hashes, 0 can stand for "not found" in classOf and attributeOf.
        if (cells.size() < columns || atoi(cells[0]) <= 0)
            continue;
        QStringList &row = rows.emplace_back();
        for (int i = 0; i < cells.size(); ++i)
            row << QString::fromLatin1(cells[i]).simplified();
    }
    return rows;
}

ValueType typeOf(const QString &letter)
{
    // Letters other than these four, and an empty cell, count as Text, which valueText shows as it
    // stands.
    static const QHash<QString, ValueType> kTypes = {
        {"E", ValueType::Enumeration}, {"L", ValueType::List}, {"I", ValueType::Integer}, {"F", ValueType::Float}};
    return kTypes.value(letter, ValueType::Text);
}

bool isAmong(A code, std::initializer_list<A> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool isDate(A code)
{
    return isAmong(code, {A::CPDATE, A::DATEND, A::DATSTA, A::NMDATE, A::PEREND, A::PERSTA, A::RECDAT, A::SORDAT,
                          A::SUREND, A::SURSTA});
}

} // namespace

const S57Dictionary &S57Dictionary::instance()
{
    // The tables are read at the first call; the language makes other threads wait here until that
    // is done.
    static const S57Dictionary dictionary;
    return dictionary;
}

S57Dictionary::S57Dictionary()
{
    // The first of two rows with one acronym is the standard's own.
    const auto enter = [](const QStringList &row, QHash<int, Entry> &entries, QHash<QString, int> &codes) {
        // By code the last row wins, as insert replaces; by acronym the first one does, as the
        // check below keeps it.
        entries.insert(row[0].toInt(), {row[1], row[2], typeOf(row[3])});
        if (!codes.contains(row[2]))
            codes.insert(row[2], row[0].toInt());
    };
    for (const QStringList &row : readTable("s57objectclasses.csv", 4))
        enter(row, m_classes, m_classCodes);
    for (const QStringList &row : readTable("s57attributes.csv", 4))
        enter(row, m_attributes, m_attributeCodes);
    for (const QStringList &row : readTable("s57expectedinput.csv", 3))
        m_meanings.insert({row[0].toInt(), row[1].toInt()}, row[2]);
    // These go in after GDAL's rows, so for the same attribute and value the text here replaces
    // the one from the table.
    for (const auto &[code, value, text] : kLaterMeanings)
        m_meanings.insert({int(code), value}, text);
}

QString S57Dictionary::className(ObjectClass code) const
{
    return m_classes.value(int(code)).name;
}

QString S57Dictionary::classAcronym(ObjectClass code) const
{
    return m_classes.value(int(code)).acronym;
}

QString S57Dictionary::attributeName(AttributeCode code) const
{
    return m_attributes.value(int(code)).name;
}

std::optional<ObjectClass> S57Dictionary::classOf(const QString &acronym) const
{
    // An unknown acronym gives 0, which readTable never lets in as a code.
    const int code = m_classCodes.value(acronym);
    return code ? std::optional(ObjectClass(code)) : std::nullopt;
}

std::optional<AttributeCode> S57Dictionary::attributeOf(const QString &acronym) const
{
    const int code = m_attributeCodes.value(acronym);
    return code ? std::optional(AttributeCode(code)) : std::nullopt;
}

ValueType S57Dictionary::valueType(AttributeCode code) const
{
    // An unknown attribute gets the default of Entry, which is Text.
    return m_attributes.value(int(code)).type;
}

Unit S57Dictionary::unit(AttributeCode code)
{
    // The groups are fixed here and not read from the tables, so this works without an instance.
    // An attribute in none of them has no unit.
    if (isAmong(code, {A::BURDEP, A::DRVAL1, A::DRVAL2, A::SOUACC, A::VALDCO, A::VALSOU}))
        return Unit::Depth;
    if (isAmong(code, {A::ELEVAT, A::HEIGHT, A::VERACC, A::VERCCL, A::VERCLR, A::VERCOP, A::VERCSA, A::VERLEN}))
        return Unit::Height;
    if (isAmong(code, {A::HORACC, A::HORCLR, A::HORLEN, A::HORWID, A::POSACC, A::RADIUS}))
        return Unit::Metres;
    if (isAmong(code, {A::ESTRNG, A::VALMXR, A::VALNMR}))
        return Unit::NauticalMiles;
    if (isAmong(code, {A::ORIENT, A::SECTR1, A::SECTR2, A::VALMAG}))
        return Unit::Degrees;
    if (code == A::SIGPER)
        return Unit::Seconds;
    return code == A::CURVEL ? Unit::Knots : Unit::None;
}

QString S57Dictionary::valueText(const Attribute &attribute) const
{
    constexpr int kSignificantDigits = 10;
    const auto &[code, value] = attribute;
    // The form of the value is tested before the declared type, so a list is spelled out item by
    // item even where the table does not know the attribute.
    if (value.userType() == QMetaType::QVariantList) {
        QStringList meanings;
        for (const QVariant &item : value.toList())
            meanings << meaning(code, item.toInt());
        return meanings.join(", ");
    }
    if (valueType(code) == ValueType::Enumeration)
        return meaning(code, value.toInt());
    // Ten digits hide the noise of binary fractions: 0.1 + 0.2 reads "0.3" and 12.5 stays "12.5".
    if (value.userType() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', kSignificantDigits);

    // Only a full date is rewritten, "20240717" as "2024-07-17". One without a day, such as
    // "202407", does not parse and is shown unchanged.
    const QDate date = isDate(code) ? QDate::fromString(value.toString(), "yyyyMMdd") : QDate();
    return date.isValid() ? date.toString(Qt::ISODate) : value.toString();
}

QString S57Dictionary::meaning(AttributeCode code, int value) const
{
    // A value without a known meaning is shown as its number, so that it does not vanish from the
    // text.
    return m_meanings.value({int(code), value}, QString::number(value));
}

} // namespace host
