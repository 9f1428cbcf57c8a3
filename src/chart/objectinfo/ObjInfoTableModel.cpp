/*
 * Turns either a feature's attribute list or the facts of one chart cell into name and value rows,
 * with heights and depths converted to the unit chosen in the settings. setAtt and setCell switch
 * between the two sources inside a model reset, and a set attribute list takes precedence over the
 * cell rows. data() gets its text from shownValueAndUnit, which rounds what
 * defineAndTranslateUnits produced. showAtt follows an attribute to its text file, picture or
 * tidal panel, stores that content and changes the mode.
 */
#include "chart/objectinfo/ObjInfoTableModel.h"

#include "chart/CellAttributes.h"
#include "core/ecsUtils.h"
#include "platform/support/Notify.h"
#include "settings/EcsSettings.h"
#include "settings/SettingValues.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace qorvanta::ecs::gui {

namespace {

using settings::EcsSettings;
using settings::VerticalUnit;

// Must equal the number of rows cellRows() returns. rowCount() gives it whenever there is no
// attribute list, even before the first cell is set, and data() then answers with empty values.
constexpr int kCellRowCount = 5;

/// How a height or depth in some unit becomes metres and feet; null keeps the text.
struct Conversion {
    double (*toMetres)(double);
    double (*toFeet)(double);
    bool spaced = true;
};

// Called for heights and depths alone, so whatever is not Height is a depth here. A unit code
// without a branch of its own is taken as metres. The third member decides whether the suffix gets
// a leading space; depths in feet or fathoms go without one.
Conversion conversionOf(UnitCategory category, UnitCode code)
{
    using namespace ecsUtils;
    const bool isHeight = category == UnitCategory::Height;
    if (code == UnitCode::Foot)
        return {convertFeetsToMeters, nullptr, isHeight};
    if (isHeight && code == UnitCode::Kilometre)
        return {convertKmToMeters, convertKmToFeets};
    if (isHeight && code == UnitCode::Centimetre)
        return {convertCentimetersToMeters, convertCentimetersToFeets};
    if (!isHeight && code == UnitCode::Fathom)
        return {convertFathomToMeters, convertFathomToFeets, false};
    return {nullptr, convertMetersToFt};
}

/// A text that does not begin with a number stays as it is.
QString converted(const QString &text, double (*convert)(double))
{
    static const QRegularExpression kLeadingNumber(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))"));
    bool isNumber = false;
    const double number = kLeadingNumber.match(text).captured().toDouble(&isNumber);
    // The six decimals put a point into a converted value, which makes shownValueAndUnit round it:
    // a result of 2000 becomes "2000.000000" and is shown as "2000.0".
    return convert && isNumber ? QString::number(convert(number), 'f', 6) : text;
}

} // namespace

ObjInfoTableModel::Rows ObjInfoTableModel::cellRows(const IChartCell &cell)
{
    const auto official = readOrZero<bool>(cell, CellAttribute::Official, "failed to get oficial status");
    const auto update = readOrZero<int>(cell, CellAttribute::UpdateNumber, "failed to get update number");
    const auto edition = readOrZero<int>(cell, CellAttribute::Edition, "failed to get edition number");
    const auto scale = readOrZero<uint>(cell, CellAttribute::CompilationScale, "failed to get compilation scale");
    const auto expiryMs = readOrZero<qint64>(cell, CellAttribute::PermitExpiry, "failed to get permit expiry date");
    // This is the local date. An expiry of 0 would give a date at the start of the epoch, so the
    // last row shows N/D for it instead.
    const QString expiry = QDateTime::fromMSecsSinceEpoch(expiryMs).toString(QStringLiteral("dd.MM.yyyy"));
    return {
        {tr("Edition number"), QString::number(edition)},
        {tr("Update number"), QString::number(update)},
        {tr("Compilation scale"), QString::number(scale)},
        {tr("Official"), official ? tr("Yes") : tr("No")},
        {tr("Permit expired date"), expiryMs != 0 ? expiry : tr("N/D")},
    };
}

void ObjInfoTableModel::setCell(std::shared_ptr<IChartCell> cell)
{
    // A null cell leaves the table as it was.
    if (!cell)
        return;
    beginResetModel();
    // A list left here would hide the cell rows, as rowCount() and data() look at it first.
    m_attributes = nullptr;
    m_cellRows = cellRows(*cell);
    endResetModel();
}

void ObjInfoTableModel::setAtt(const Attributes *attributes)
{
    beginResetModel();
    // Without this, setAtt(nullptr) would bring a former cell's rows back.
    m_cellRows.clear();
    m_attributes = attributes;
    endResetModel();
}

QString ObjInfoTableModel::suffixOf(UnitCode code)
{
    // In the order of UnitCode, from Cable on.
    // clang-format off
    static const char *const kSuffixes[] = {
        QT_TR_NOOP(" cbl"), QT_TR_NOOP(" sm"), QT_TR_NOOP(" 1/sec"), QT_TR_NOOP("°"), QT_TR_NOOP("°"),
        QT_TR_NOOP(" fm"), QT_TR_NOOP(" ft"), QT_TR_NOOP(" GHz"), QT_TR_NOOP(" gPa"), QT_TR_NOOP(" Hz"),
        QT_TR_NOOP(" h"), QT_TR_NOOP(" hh"), QT_TR_NOOP(" inch"), QT_TR_NOOP(" kHz"), QT_TR_NOOP(" km"),
        QT_TR_NOOP(" kPa"), QT_TR_NOOP(" kn"), QT_TR_NOOP(" MHz"), QT_TR_NOOP(" m"), QT_TR_NOOP(" min"),
        QT_TR_NOOP(" nm"), QT_TR_NOOP(" sec"), QT_TR_NOOP(" M"), QT_TR_NOOP(" m/sec"), QT_TR_NOOP(" km/h"),
        QT_TR_NOOP(" °C"), QT_TR_NOOP(" °F"), QT_TR_NOOP(" K"), QT_TR_NOOP(" decibar"), QT_TR_NOOP(" S/m"),
        QT_TR_NOOP(" kg"), QT_TR_NOOP(" t"), QT_TR_NOOP(" mg"), QT_TR_NOOP("'"), QT_TR_NOOP(" mm"),
        QT_TR_NOOP(" mm/h"), QT_TR_NOOP(" bit/sec"), QT_TR_NOOP(" sm/sec"), QT_TR_NOOP(" Pa"), QT_TR_NOOP(" h"),
        QT_TR_NOOP(" hh"), QT_TR_NOOP(" bft"), QT_TR_NOOP("%"), QT_TR_NOOP("‰"),
    };
    // clang-format on
    static_assert(std::size(kSuffixes) == size_t(UnitCode::PerMille));
    // The index is the code less one: PerMille is 44 and reads entry 43, the last. The assertion
    // ties the number of entries to the enum but not their order, so a new unit needs its suffix
    // at the matching place.
    return code >= UnitCode::Cable && code <= UnitCode::PerMille ? tr(kSuffixes[int(code) - 1]) : QString();
}

void ObjInfoTableModel::defineAndTranslateUnits(const ObjectInspectorFeatureAttribute &attribute, QString &value,
                                                QString &unit) const
{
    value = QString::fromStdWString(attribute.value);
    unit.clear();
    // Without a settings store there is no unit to convert to, so the raw text goes out with no
    // suffix.
    if (!settings::store<EcsSettings>())
        return;
    const bool isHeight = attribute.unitCategory == UnitCategory::Height;
    if (!isHeight && attribute.unitCategory != UnitCategory::Depth) {
        unit = suffixOf(attribute.unitCode);
        return;
    }

    const Conversion conversion = conversionOf(attribute.unitCategory, attribute.unitCode);
    // With feet chosen, "12.34" in feet needs no conversion and ends up as "12.3 ft" for a height
    // and "12.3ft" for a depth.
    switch (settings::as<VerticalUnit>(isHeight ? EcsSettings::UNITS_HEIGHT : EcsSettings::UNITS_DEPTH)) {
    case VerticalUnit::Metres:
        value = converted(value, conversion.toMetres);
        unit = conversion.spaced ? tr(" m") : tr("m");
        break;
    case VerticalUnit::Feet:
        value = converted(value, conversion.toFeet);
        unit = conversion.spaced ? tr(" ft") : tr("ft");
        break;
    }
}

std::pair<QString, QString> ObjInfoTableModel::shownValueAndUnit(const ObjectInspectorFeatureAttribute &attribute) const
{
    QString value, unit;
    defineAndTranslateUnits(attribute, value, unit);
    bool isNumber = false;
    if (const double number = value.toDouble(&isNumber); isNumber && value.contains('.'))
        return {QString::number(number, 'f', 1), unit};
    // A tidal panel's value is the data that showAtt passes to setPanelValues, so its row stays
    // blank.
    if (value.isEmpty() || attribute.kind == AttributeKind::TidalStreamPanel)
        return {};
    return {value, unit};
}

int ObjInfoTableModel::rowCount(const QModelIndex &) const
{
    return m_attributes ? int(m_attributes->size()) : kCellRowCount;
}

QVariant ObjInfoTableModel::data(const QModelIndex &index, int role) const
{
    if (role != NameRole && role != ValueRole)
        return {};
    if (const ObjectInspectorFeatureAttribute *attribute = attributeAt(index.row())) {
        if (role == NameRole)
            return QString::fromStdWString(attribute->name);
        const auto [value, unit] = shownValueAndUnit(*attribute);
        return QString(value + unit);
    }
    // After setAtt the cell rows are empty, so this also catches rows past the end of the
    // attribute list.
    if (size_t(index.row()) >= m_cellRows.size())
        return {};
    const auto &[name, value] = m_cellRows[index.row()];
    return role == NameRole ? name : value;
}

QHash<int, QByteArray> ObjInfoTableModel::roleNames() const
{
    return {{NameRole, "NameRole"}, {ValueRole, "ValueRole"}};
}

const ObjectInspectorFeatureAttribute *ObjInfoTableModel::attributeAt(int row) const
{
    // The cast turns a negative row into a huge number, so one comparison covers both ends. The
    // result points into the list given to setAtt and is valid no longer than that list.
    return m_attributes && size_t(row) < m_attributes->size() ? &(*m_attributes)[row] : nullptr;
}

void ObjInfoTableModel::showAtt(int index)
{
    const ObjectInspectorFeatureAttribute *attribute = attributeAt(index);
    if (!attribute)
        return;

    const QString path = QString::fromStdWString(attribute->filePath);
    if (attribute->kind == AttributeKind::TextFile) {
        showText(path);
    } else if (attribute->kind >= AttributeKind::Picture && attribute->kind <= AttributeKind::LastPicture) {
        // The content goes in before the mode, so a handler of modeChanged already finds the new
        // picture. The same holds for the panel below.
        setPicSource(QUrl::fromLocalFile(path));
        setMode(PictureMode);
    } else if (attribute->kind == AttributeKind::TidalStreamPanel) {
        setPanelValues(QString::fromStdWString(attribute->value));
        setMode(PanelMode);
    }
}

void ObjInfoTableModel::showText(const QString &path)
{
    // A file that cannot be opened leaves the text, the mode and the remembered path unchanged.
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    QTextStream stream(&file);
    const bool isAutomatic = m_currentCode == QLatin1String("Auto");
    stream.setAutoDetectUnicode(isAutomatic);
    // With "Auto", a UTF-16 or UTF-32 byte order mark overrides this. Otherwise it is the
    // fallback, because setCodec ignores a name that Qt does not know.
    stream.setCodec("UTF-8");
    if (!isAutomatic)
        stream.setCodec(m_currentCode.toUtf8());

    m_textFilePath = path;
    setMode(TextMode);
    setTextFile(stream.readAll());
}

void ObjInfoTableModel::setCurrentCode(const QString &code)
{
    // The new code is stored before showText reads it. Until a text has been opened the path is
    // empty and showText returns at once.
    if (std::exchange(m_currentCode, code) != code)
        showText(m_textFilePath);
}

void ObjInfoTableModel::setMode(int mode)
{
    if (support::setAndNotify(this, m_mode, mode, &ObjInfoTableModel::modeChanged) && mode == AttributesMode)
        setTextFile({});
}

void ObjInfoTableModel::setTextFile(const QString &textFile)
{
    support::setAndNotify(this, m_text, textFile, &ObjInfoTableModel::textFileChanged);
}

void ObjInfoTableModel::setPicSource(const QUrl &picSource)
{
    support::setAndNotify(this, m_picture, picSource, &ObjInfoTableModel::picSourceChanged);
}

void ObjInfoTableModel::setPanelValues(const QString &panelValues)
{
    support::setAndNotify(this, m_panelValues, panelValues, &ObjInfoTableModel::panelValuesChanged);
}

} // namespace qorvanta::ecs::gui
