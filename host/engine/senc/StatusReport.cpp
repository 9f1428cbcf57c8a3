/*
 * Builds the report as one HTML string from a snapshot of the library's cells. The cells are
 * grouped by dataset in a sorted map and each gets its status once, so the summary and the details
 * work from the same lines. The summary comes in both forms, the tables of single cells only in
 * the full one.
 */
#include "host/engine/senc/StatusReport.h"

#include "host/engine/chart/ChartCell.h"
#include "platform/support/Clock.h"

#include <algorithm>
#include <map>

namespace host {

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kNothing = QStringLiteral("-");

// Sets both the order of the summary's columns and their texts: headings and totals walk this
// table alike, which keeps each count under its heading. A new status needs a row here, as the
// details take the lookup of its text as found.
const std::pair<CellStatus, const char *> kStatuses[] = {
    {CellStatus::UpToDate, "Up to date"},
    {CellStatus::Outdated, "Not up to date"},
    {CellStatus::Withdrawn, "Withdrawn"},
    {CellStatus::Unknown, "Unknown"},
};

struct Line {
    CellRecordPtr cell;
    CellStatus status = CellStatus::Unknown;
};

QString rowOf(const QStringList &texts, const QString &tag)
{
    QString row;
    // Tag and text go into one arg call, so that a percent sign with a digit in a name is not
    // taken for a placeholder.
    for (const QString &text : texts)
        row += QStringLiteral("<%1 align=\"left\">%2</%1>").arg(tag, text.toHtmlEscaped());
    return "<tr>" + row + "</tr>";
}

QString tableOf(const QString &title, const QStringList &headings, const QList<QStringList> &rows)
{
    QString html = "<h3>" + title.toHtmlEscaped() + "</h3>" +
                   R"(<table width="100%" border="1" cellspacing="0" cellpadding="4" )"
                   R"(style="border-collapse: collapse; border-style: solid; border-color: #4A5A58">)"
                   "<thead>" +
                   rowOf(headings, "th") + "</thead>";
    for (const QStringList &row : rows)
        html += rowOf(row, "td");
    return html + "</table>";
}

QStringList totalsOf(const QString &name, const std::vector<Line> &lines)
{
    QStringList totals{name, QString::number(lines.size())};
    for (const auto &[status, text] : kStatuses)
        totals << QString::number(std::ranges::count(lines, status, &Line::status));
    return totals;
}

QString summaryOf(const std::map<QString, std::vector<Line>> &dataSets)
{
    QStringList headings{"Dataset", "Cells"};
    for (const auto &[status, text] : kStatuses)
        headings << text;
    QList<QStringList> rows;
    std::vector<Line> all;
    for (const auto &[name, lines] : dataSets) {
        rows << totalsOf(name, lines);
        all.insert(all.end(), lines.begin(), lines.end());
    }
    // With datasets of 3 and 2 cells the last row counts 5; with no dataset it stands alone and
    // counts 0.
    return tableOf("Chart status summary", headings, rows << totalsOf("Total", all));
}

QString detailsOf(const QString &dataSet, std::vector<Line> lines)
{
    std::ranges::sort(lines, {}, [](const Line &line) { return line.cell->info.name; });
    QList<QStringList> rows;
    for (const auto &[cell, status] : lines) {
        const CellInfo &info = cell->info;
        const qint64 expiryMs = cell->state.permitExpiryMs;
        // An update number or an expiry of 0 shows a dash, which keeps a missing expiry from being
        // printed as a day in 1970.
        rows << QStringList{info.name,
                            QString::number(info.edition),
                            info.editionDate.toString(kDateFormat),
                            QString::number(info.updateNumber),
                            info.updateNumber > 0 ? info.updateDate.toString(kDateFormat) : kNothing,
                            expiryMs > 0 ? QDateTime::fromMSecsSinceEpoch(expiryMs).toString(kDateFormat) : kNothing,
                            std::ranges::find(kStatuses, status, [](const auto &each) { return each.first; })->second};
    }
    return tableOf("Dataset " + dataSet,
                   {"Cell", "Edition", "Issue date", "Update", "Update date", "Permit expiry", "Status"}, rows);
}

} // namespace

UpdateStatusReport composeStatusReport(const std::shared_ptr<const CurrentCharts> &charts, ReportType type,
                                       const QStringList &omittedDataSets)
{
    // One reading of the clock serves the statuses, the heading and the returned time.
    const QDateTime now = support::Clock::nowUtc();
    const ChartSnapshot snapshot = charts->get();
    std::map<QString, std::vector<Line>> dataSets;
    for (const CellRecordPtr &cell : snapshot.cells()) {
        if (omittedDataSets.contains(cell->dataSet))
            continue;
        // A dataset's entry comes into being with its first cell, so one without cells gets no
        // row. The reference is used before the vector can grow again.
        Line &line = dataSets[cell->dataSet].emplace_back(Line{cell});
        ChartCell(charts, cell).getActualStatus(line.status, now.toMSecsSinceEpoch());
    }

    QString html = QStringLiteral("<html><body><h2>ENC Update Status Report</h2><p>%1 report of %2 UTC</p>")
                       .arg(type == ReportType::Full ? "Full" : "Short", now.toString(kDateFormat + " hh:mm"));
    html += summaryOf(dataSets);
    if (type == ReportType::Full) {
        for (const auto &[name, lines] : dataSets)
            html += detailsOf(name, lines);
    }
    return {type, now.toMSecsSinceEpoch(), html + "</body></html>"};
}

} // namespace host
