/*
 * Shows QML tables in the harness and checks that column widths last from one run to the next and
 * that clicks select the right rows. Widths are kept in a JSON file named after the table's
 * objectName, so a test prepares that file, shows the table and then compares both the widths and
 * the file. The script functions declared inside the table report its state as comma-separated
 * text.
 */
#include "settings/Settings.h"
#include "shell/ControlTest.h"

#include <QTest>

namespace {

class Tables : public test::ControlTest
{
protected:
    // The type is the name of the QML component, so one body serves both kinds of table. The
    // columns take 100 + 110 + 90 = 300 of the 600 pixels, which leaves room to widen the first by
    // dragging.
    void showTable(const QString &type)
    {
        show(type + R"({ id: table; objectName: "Legs"; width: 600; height: 400
            model: ["Alfa", "Bravo", "Charlie", "Delta", "Echo"].map(name => ({ name: name }))
            function widths() { return [0, 1, 2].map(i => getColumn(i).width) }
            function selected() { const rows = []; selection.forEach(row => rows.push(row)); return rows }
            Classic.TableViewColumn { title: "Name"; role: "name"; width: 100 }
            Classic.TableViewColumn { title: "Course"; width: 110 }
            Classic.TableViewColumn { title: "Distance"; width: 90 } })");
    }

    // The name Legs must match the objectName given in showTable. The settings are asked for the
    // folder, so the application has to be running.
    static QString widthsFile()
    {
        return qorvanta::ecs::app().GetSettings()->getCurrentUserDir() + "TableViewConfig/Legs.json";
    }
};

TEST_F(Tables, DraggedColumnWidthSurvivesARestart)
{
    showTable("QRVTableView");
    EXPECT_FALSE(QFile::exists(widthsFile()));
    const int headerY = harness.centerOf(harness.itemWithText("Name")).y();
    // The first column is 100 wide, so its right border is at x 100 and the drag starts on it.
    harness.drag({100, headerY}, {200, headerY});
    const QString dragged = text("table.widths()");
    // A full drag would give about 200. The lower bound allows for pixels lost before the drag is
    // recognised, and the exact widths are kept as text for the comparison after the restart.
    EXPECT_GT(js("table.widths()[0]").toInt(), 150);

    harness.restart();
    showTable("QRVTableView");
    EXPECT_EQ(text("table.widths()"), dragged);
}

TEST_F(Tables, OnlyFittingWidthsAreRestored)
{
    // A width that is too small costs just its own column: 5 leaves the second at 110, while 120
    // and 80 are restored. An entry that is no number rejects the whole list. An empty logged text
    // means that the log is not checked.
    const struct {
        QByteArray file;
        QString widths;
        QString logged;
    } cases[] = {
        {R"({"columnWidths": [120, 5, 80]})", "120,110,80", ""},
        {R"({"columnWidths": [120, "wide", 80]})", "100,110,90", ""},
        {R"({"columnWidths": "wide"})", "100,110,90", "Файл не содержит данных о ширине столбцов"},
        {"{", "100,110,90", "Неверный JSON формат в файле:" + widthsFile()},
        {"", "100,110,90", "Неверный JSON формат в файле:" + widthsFile()},
    };
    for (const auto &[file, widths, logged] : cases) {
        test::writeFile(widthsFile(), file);
        showTable("QRVTableView");
        EXPECT_EQ(text("table.widths()"), widths) << file.constData();
        // Showing a table must not save it, or a rejected file would be replaced by the default
        // widths.
        EXPECT_EQ(test::readFile(widthsFile()), file);
        EXPECT_TRUE(logged.isEmpty() || harness.logContains(logged)) << file.constData();
    }
}

TEST_F(Tables, WidthsThatCannotBeReadAreNamedAndNeverWrittenOver)
{
    const QByteArray stored = R"({"columnWidths": [120, 0, 80]})";
    for (const auto &[content, isLocked, problem] :
         test::unreadableFiles(stored, 16, "Legs.json cannot be read (%1)")) {
        SCOPED_TRACE(problem.toStdString());
        harness.restart();
        {
            const test::UnreadableOnDisk onDisk(widthsFile(), content, isLocked);
            const auto timesLogged = [&](const QString &line) { return harness.log().filter(line + widthsFile()); };
            // Lines from earlier passes stay in the log, so the growth is checked: one more line
            // of the fitting kind and none of the other.
            const qsizetype damaged = timesLogged("Неверный JSON формат в файле:").size();
            const qsizetype unopened = timesLogged("Не удалось открыть файл для чтения:").size();
            showTable("QRVTableView");
            EXPECT_TRUE(harness.shows(problem));
            // Text that is no JSON is told apart from a file that cannot be read at all.
            const bool isDamaged = problem.contains("it is damaged");
            EXPECT_EQ(timesLogged("Неверный JSON формат в файле:").size(), damaged + (isDamaged ? 1 : 0));
            EXPECT_EQ(timesLogged("Не удалось открыть файл для чтения:").size(), unopened + (isDamaged ? 0 : 1));
            const int headerY = harness.centerOf(harness.itemWithText("Name")).y();
            harness.drag({100, headerY}, {200, headerY});
            EXPECT_GT(js("table.widths()[0]").toInt(), 150);
        }
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both contents in full on a
        // failure. The block above has ended, so onDisk is already destroyed.
        EXPECT_TRUE(test::readFile(widthsFile()) == content);
    }

    // Read again once it can be, the widths are saved again.
    test::writeFile(widthsFile(), stored);
    showTable("QRVTableView");
    EXPECT_FALSE(harness.shows("Legs.json"));
    EXPECT_EQ(js("table.widths()[0]").toInt(), 120);
    const int headerY = harness.centerOf(harness.itemWithText("Name")).y();
    // The border now lies at the restored width of 120, so the drag has to start there and not at
    // 100.
    harness.drag({120, headerY}, {200, headerY});
    EXPECT_FALSE(test::readFile(widthsFile()) == stored);
}

TEST_F(Tables, ClicksSelectOneRowUntilMultiselectionStarts)
{
    showTable("TableViewVimera");
    // Row numbers count from 0 and are joined by commas, so Bravo to Delta reads 1,2,3.
    const auto clickSelects = [this](const QString &row, Qt::KeyboardModifiers modifiers, const QString &rows) {
        QTest::mouseClick(harness.window(), Qt::LeftButton, modifiers, harness.centerOf(harness.itemWithText(row)));
        EXPECT_TRUE(becomes("String(table.selected()) === '" + rows + "'")) << qPrintable(row);
    };
    clickSelects("Alfa", {}, "0");
    clickSelects("Bravo", {}, "1");
    clickSelects("Delta", Qt::ShiftModifier, "1,2,3");
    // The click with Shift has started a multiselection, in which a plain click toggles its row:
    // Charlie, row 2, drops out and 1,3 remain.
    clickSelects("Charlie", {}, "1,3");

    // With multiselection off a plain click selects a single row again. The double click then
    // extends from Alfa to Charlie and turns it back on.
    js("table.multiselection = false");
    clickSelects("Alfa", {}, "0");
    harness.doubleClick(harness.centerOf(harness.itemWithText("Charlie")));
    expectResults({{"table.selected()", "0,1,2"}, {"table.multiselection", "true"}});
    harness.pressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text("table.selected()"), "0,1,2,3,4");
}

} // namespace
