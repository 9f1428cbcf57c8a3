/*
 * Checks the QML documents, images and colours the program carries in its resources. The helpers
 * list the files and pick names out of them by regular expression, so a new document or image is
 * covered without being added here, while the expected colours are tables kept by hand. Tests that
 * go through the palettes set the palette's number in the settings and first assert that
 * styles.paletteString follows; without that they could check one palette three times.
 */
#include "settings/Settings.h"
#include "shell/TintedImages.h"
#include "support/Harness.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

using qorvanta::ecs::settings::EcsSettings;
using testing::IsEmpty;

// A name's position is the number stored in SYSTEM_DISPLAY_PALETTE, and its spelling is part of
// image paths. The columns of the colour table further down follow the same order.
const QStringList kPalettes = {"Day", "Dusk", "Night"};

/// The text of each file, by its path.
QMap<QString, QString> readAll(const QStringList &folders, const QStringList &patterns)
{
    // The map sorts by path, so the order in which the iterator finds the files does not matter.
    QMap<QString, QString> files;
    for (const QString &folder : folders) {
        for (QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            files.insert(path, QString::fromUtf8(test::readFile(path)));
        }
    }
    return files;
}

QMap<QString, QString> documents()
{
    return readAll({":/common", ":/Brix"}, {"*.qml"});
}

// Returns the first group of each match, in order and with repetitions. A pattern has to put what
// it looks for into that group and keep groups before it non-capturing.
QStringList captures(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    for (auto matches = pattern.globalMatch(text); matches.hasNext();)
        found << matches.next().captured(1);
    return found;
}

/// The main window's panels, and whatever else no document uses as a type. The rest is created by its users.
QStringList pagesAmong(const QMap<QString, QString> &documents)
{
    // A capitalised word before an opening brace, as in "Calendars {", is taken for a type in use.
    const QRegularExpression typeInUse(R"(\b([A-Z]\w*)\s*\{)");
    // Documents directly in this folder make up the window. They are not pages themselves, and the
    // types they use are not counted as used, so the panels they place are still loaded as pages.
    const auto isWindow = [](const QString &path) { return QFileInfo(path).path() == ":/Brix/qml"; };
    QSet<QString> usedTypes;
    for (const QString &path : documents.keys()) {
        for (const QString &type : isWindow(path) ? QStringList() : captures(typeInUse, documents[path]))
            usedTypes << type;
    }

    QStringList pages;
    for (const QString &path : documents.keys()) {
        // styleData is supplied by the table around a cell. A document that reads it without
        // declaring a column is such a cell and would warn when loaded on its own.
        const bool isCell = documents[path].contains("styleData") && !documents[path].contains("TableViewColumn");
        if (!isWindow(path) && !isCell && !usedTypes.contains(QFileInfo(path).baseName()))
            pages << path;
    }
    return pages;
}

TEST(Resources, EveryDocumentCompiles)
{
    test::Harness harness;
    const QStringList paths = documents().keys();
    // A listing that came back empty or from the wrong root would let the loop below pass without
    // checking anything.
    ASSERT_THAT(paths, testing::Contains(":/common/style/Style.qml"));
    for (const QString &path : paths) {
        // Listed paths begin with ":/", so "qrc" in front makes the address. Resources load
        // synchronously, which is why the component can be judged right after its construction.
        const QQmlComponent component(qmlEngine(harness.window()), QUrl("qrc" + path));
        EXPECT_TRUE(component.isReady()) << qPrintable(component.errorString());
    }
}

TEST(Resources, EveryPageLoadsInEachPaletteWithoutWarning)
{
    test::Harness harness;
    const QStringList pages = pagesAmong(documents());
    ASSERT_THAT(pages, testing::Contains(":/common/qml/Gallery/Gallery.qml"));
    for (int palette = 0; palette < kPalettes.size(); ++palette) {
        qorvanta::ecs::settings::set(EcsSettings::SYSTEM_DISPLAY_PALETTE, palette);
        ASSERT_EQ(harness.evaluate("styles.paletteString"), kPalettes[palette]);
        for (const QString &path : pages) {
            SCOPED_TRACE(qPrintable(path + " in " + kPalettes[palette]));
            EXPECT_NO_THROW(harness.showPage("qrc" + path));
            // Draws the page, so that warnings which arise only on painting are caught as well.
            harness.grab();
            harness.closePage();
            // Taken after the page is closed, so its tear-down counts too, and emptied each time
            // so that a warning is blamed on the page that caused it.
            EXPECT_THAT(test::Harness::takeQmlWarnings(), IsEmpty());
        }
    }
}

// Loading a page reaches only the images and colours of its first state; these two reach the others.
TEST(Resources, EveryNamedImageExists)
{
    // Matches the joint in "a/" + styles.paletteString + "/b.png" together with the quotes on both
    // sides. Putting "Day" in its place leaves the single string "a/Day/b.png", which imagePath
    // can find.
    const QRegularExpression paletteWord(R"("\s*\+\s*styles\.paletteString\s*\+\s*")");
    // Takes quoted paths with or without "qrc" in front. Paths containing % are passed over, since
    // they are completed at run time.
    const QRegularExpression imagePath(R"re("(?:qrc)?(:/[^"%]+\.(?:png|svg|ttf))")re");
    auto sources = readAll({":/common", ":/Brix"}, {"*.qml", "*.js"});
    // The C++ sources are not part of the resources, so they are read from the source tree.
    sources.insert(readAll({test::sourcePath("src")}, {"*.cpp", "*.h"}));

    int checked = 0;
    for (const QString &source : sources.keys()) {
        for (const QString &palette : kPalettes) {
            // replace() changes the string in place, so it works on a copy and leaves the text for
            // the next palette intact.
            const QString code = QString(sources[source]).replace(paletteWord, palette);
            for (const QString &image : captures(imagePath, code)) {
                EXPECT_TRUE(QFile::exists(image)) << qPrintable(image + " named in " + source);
                ++checked;
            }
        }
    }
    // If the pattern stopped matching, the loops would pass without having looked at one image.
    EXPECT_GT(checked, 0);
}

TEST(Resources, EveryNamedColourExists)
{
    test::Harness harness;
    // Finds colours written as styles.group.name. Groups whose name begins with "palette" are left
    // out.
    const QRegularExpression colourName(R"(\b(styles\.(?!palette)\w+\.\w+))");
    QStringList names = captures(colourName, QStringList(documents().values()).join('\n'));
    names.removeDuplicates();
    ASSERT_FALSE(names.isEmpty());
    // A name the styles do not have evaluates to undefined, which is not a QColor.
    for (const QString &name : names)
        EXPECT_EQ(harness.evaluate(name).userType(), QMetaType::QColor) << qPrintable(name);
}

/// The contrast of two colours as the web's guidelines measure it, from 1 to 21.
double contrastOf(const QColor &first, const QColor &second)
{
    const auto luminance = [](const QColor &colour) {
        // Channel values from 0 to 1 are not proportional to light. They have to be made so before
        // they are weighted and added.
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    // The list form gives values: the pair of references would outlive the luminances it names.
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    // The 0.05 keeps the quotient finite for black: white on black gives 1.05 / 0.05 = 21, and two
    // equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

TEST(Resources, TableRowsCanBeReadInEachPalette)
{
    test::Harness harness;
    // Small text needs 4.5 to be read at a glance, an icon 3. At dusk and night the rows and their black ink are dim on
    // purpose, so that the eyes stay adapted to the dark: the darker rows there fall short of the bar for text, and are
    // held only to the palettes named.
    const QStringList always = kPalettes;
    // Ink, row, least contrast and the palettes held to it; the names are completed with
    // styles.tableWidget below. The second row's text, for one, has to reach 4.5 by day only,
    // while icons have to reach 3 in each palette.
    const std::tuple<const char *, const char *, double, QStringList> pairs[] = {
        {"colorText", "colorRowBackgroundFirst", 4.5, {"Day", "Dusk"}},
        {"colorText", "colorRowBackgroundSecond", 4.5, {"Day"}},
        {"colorTextHighlighted", "colorRowBackgroundHighlighted", 4.5, always},
        {"colorImage", "colorRowBackgroundFirst", 3, always},
        {"colorImage", "colorRowBackgroundSecond", 3, always},
        {"colorImageHighlighted", "colorRowBackgroundHighlighted", 3, always},
    };
    for (int palette = 0; palette < kPalettes.size(); ++palette) {
        qorvanta::ecs::settings::set(EcsSettings::SYSTEM_DISPLAY_PALETTE, palette);
        ASSERT_EQ(harness.evaluate("styles.paletteString"), kPalettes[palette]);
        const auto colour = [&](const char *name) {
            return harness.evaluate(QString("styles.tableWidget.") + name).value<QColor>();
        };
        for (const auto &[ink, row, least, palettes] : pairs) {
            if (palettes.contains(kPalettes[palette]))
                EXPECT_GE(contrastOf(colour(ink), colour(row)), least)
                    << ink << " on " << row << " in " << qPrintable(kPalettes[palette]);
        }
    }
}

TEST(Resources, KeyColoursKeepTheirValuesInEachPalette)
{
    test::Harness harness;
    // These set the look of every page, and the dusk and night ones are dim on purpose, to keep the eyes adapted to
    // the dark: a change for contrast elsewhere must not brighten them.
    const std::pair<const char *, QStringList> colours[] = {
        {"alertMostDangerousWidget.colorAlarmBlink", {"#FF4000", "#CC0000", "#B40000"}},
        {"alertMostDangerousWidget.colorWarningBlink", {"#FFD500", "#EAC718", "#B39000"}},
        {"groundCheckWidget.colorWarning", {"#FFD500", "#EAC718", "#B39000"}},
        {"groundCheckWidget.colorAlarm", {"#B41830", "#B41830", "#C8132F"}},
        {"echosounderWidget.colorAlarmLine", {"#DF0812", "#A7060D", "#7E0A0F"}},
        {"echosounderWidget.colorWarningLine", {"#CDD25E", "#9FA45B", "#94985F"}},
        {"sideWidget.colorBackground", {"#0C0B0C", "#101C1A", "#142321"}},
        {"naviWidget.colorBackground", {"#141E1E", "#1A2626", "#1A2626"}},
        {"bottomWidget.colorBackground", {"#C8E2D7", "#2C514E", "#234441"}},
        {"bottomWidget.colorChartFill", {"#B090C0CC", "#8090C0CC", "#4090C0CC"}},
        {"controls.colorButtonBackground", {"#00796E", "#067C68", "#166457"}},
        {"controls.colorDialogBackground", {"#204941", "#1E3F3C", "#073534"}},
        {"tableWidget.colorHeaderBackground", {"#86B7A9", "#74968A", "#366058"}},
        {"tableWidget.colorRowBackgroundFirst", {"#C8E2D7", "#63877F", "#50756B"}},
        {"tableWidget.colorRowBackgroundSecond", {"#B4D1C8", "#47726A", "#39635B"}},
        {"tableWidget.colorText", {"#000000", "#000000", "#000000"}},
        {"labelOverviewScale.colorBackground", {"#60FFFFFF", "#60FFFFFF", "#60FFFFFF"}},
        {"virtKbdWidget.colorButtonBorder", {"#00000000", "#00000000", "#265E56"}},
        {"mapWidget.colorHugeScaleFirst", {"#000000", "#9DB0A1", "#49514A"}},
        {"mapWidget.colorSmallScaleSecond", {"#E9883D", "#915728", "#422A0E"}},
    };
    for (int palette = 0; palette < kPalettes.size(); ++palette) {
        qorvanta::ecs::settings::set(EcsSettings::SYSTEM_DISPLAY_PALETTE, palette);
        ASSERT_EQ(harness.evaluate("styles.paletteString"), kPalettes[palette]);
        for (const auto &[name, values] : colours) {
            // Expected values with eight digits begin with the alpha: "#B090C0CC" is the colour
            // 90C0CC at alpha 176 of 255. The failure text uses the same form, so a difference in
            // alpha alone can be seen.
            const QColor shown = harness.evaluate(QString("styles.") + name).value<QColor>();
            EXPECT_EQ(shown, QColor(values[palette]))
                << name << " in " << qPrintable(kPalettes[palette]) << ": " << qPrintable(shown.name(QColor::HexArgb));
        }
    }
}

TEST(Resources, TintedIconsKeepTheirShapeInTheirColour)
{
    qorvanta::ecs::gui::TintedImages images;
    // The untinted icon gives the expected shape. Both images are brought to the same format
    // before their pixels are compared.
    const QImage plain = QImage(":/icons/power.svg").convertToFormat(QImage::Format_ARGB32);
    struct Case {
        QString colour;
        QUrl url;
        QSize asked, given;
    };
    // An asked size of {} expresses no wish, and the icon comes in its own size. A given size of 0
    // by 0 is a null image: a file that is no picture and a colour that does not parse must both
    // end that way.
    const Case cases[] = {
        {"ff8000", QUrl("qrc:/icons/power.svg"), {}, plain.size()},
        {"80ff8000", QUrl("qrc:/icons/power.svg"), plain.size(), plain.size()},
        {"ff8000", QUrl("qrc:/icons/power.svg"), plain.size() * 3, plain.size() * 3},
        {"ff8000", QUrl::fromLocalFile(test::sourcePath("resources/icons/render.py")), {}, {0, 0}},
        {"no colour", QUrl("qrc:/icons/power.svg"), {}, {0, 0}},
    };
    for (const Case &c : cases) {
        QSize size;
        // The request is the colour, a slash and the full address of the image, whose own slashes
        // must not confuse the split.
        const QImage tinted = images.requestImage(c.colour + '/' + c.url.toString(QUrl::FullyEncoded), &size, c.asked)
                                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(tinted.size(), c.given) << qPrintable(c.colour + ' ' + c.url.toString());
        // Pixels can be compared only at the icon's own size. The enlarged icon and the null
        // images are done once their size is right.
        if (tinted.size() != plain.size())
            continue;
        EXPECT_EQ(size, tinted.size());
        const QColor colour('#' + c.colour);
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QColor shown = tinted.pixelColor(x, y);
                // The tint's alpha multiplies the icon's: a solid pixel of 255 under 80ff8000
                // comes out at 128. A difference of 1 is allowed for rounding.
                ASSERT_NEAR(shown.alpha(), plain.pixelColor(x, y).alpha() * colour.alphaF(), 1) << x << ',' << y;
                // In nearly transparent pixels rounding distorts the colour too much to compare
                // it, so the hue is checked only above an alpha of 64.
                if (shown.alpha() > 64)
                    ASSERT_NEAR(shown.red(), colour.red(), 8) << x << ',' << y;
            }
        }
    }
}

} // namespace
