/*
 * Drives the application's QML controls through a harness and checks what they show, store and
 * report. A typical test builds a page with show, acts on it by mouse, keyboard or JavaScript, and
 * compares the results as text or values. An id in the page fragment is what JavaScript uses to
 * reach a control, while objectName starts harness paths such as "box/checkBoxSquare". The page
 * must be shown before js or text is used, because both evaluate in the page shown last. Effects
 * that may arrive late are awaited with becomes or waitFor, while the plain expectations require
 * the effect at once.
 */
#include "settings/Settings.h"
#include "shell/ControlTest.h"

namespace {

namespace settings = qorvanta::ecs::settings;
using settings::EcsSettings;
using Controls = test::ControlTest;

TEST_F(Controls, ScriptWritesCoordinatesAndCourses)
{
    show({});
    // Rounding has to carry into the degrees: 9.9999999 has 59.999994 minutes, which round to
    // 60.000 and must read 10°00.000' instead of 9°60.000'. Numeric text such as '5.5' is
    // accepted, and text that is no number gives NaN.
    expectResults({
        {"Methods.latString(0)", "00°00.000'N"},
        {"Methods.latString(-0.5)", "00°30.000'S"},
        {"Methods.latString(9.9999999)", "10°00.000'N"},
        {"Methods.latString(59.166666)", "59°10.000'N"},
        {"Methods.lonString('5.5')", "005°30.000'E"},
        {"Methods.lonString(-122.25)", "122°15.000'W"},
        {"Methods.toCourseFormat(5)", "005.0°"},
        {"Methods.toCourseFormat(99.96)", "100.0°"},
        {"Methods.convertKabToMeters(1).toFixed(3)", "185.200"},
        {"Methods.convertNMToKm('miles')", "NaN"},
    });
}

TEST_F(Controls, CheckBoxTogglesOnItsBoxAndKeepsThePagesBinding)
{
    show(R"(property bool wanted: false
            CheckBoxVimera { id: box; objectName: "box"; text: "Track"; checked: wanted })");
    // A click on the label must leave the box alone; only the square toggles it.
    harness.clickText("Track");
    EXPECT_EQ(js("box.checked"), false);
    harness.click("box/checkBoxSquare");
    EXPECT_EQ(js("box.checked"), true);
    // The click left checked true while wanted stayed false. Writing false alone would change
    // nothing and so not run the binding again, hence the detour through true. Had the click
    // replaced the binding, checked would remain true here.
    EXPECT_EQ(js("wanted = true; wanted = false; box.checked"), false);
    js("box.ignoreClick = true");
    harness.click("box/checkBoxSquare");
    EXPECT_EQ(js("box.checked"), false);
}

TEST_F(Controls, SettingCheckBoxFollowsItsStoreAndSurvivesARestart)
{
    const QString page = R"(SettingCheckBox { id: box; objectName: "box"
                                              source: Settings.ECS; setting: EcsSettings.SYSTEM_DISPLAY_TOOLTIPS })";
    settings::set(EcsSettings::SYSTEM_DISPLAY_TOOLTIPS, true);
    show(page);
    EXPECT_EQ(js("box.checked"), true);
    // The page is already open, so the box has to follow the store without being built again.
    settings::set(EcsSettings::SYSTEM_DISPLAY_TOOLTIPS, false);
    EXPECT_EQ(js("box.checked"), false);

    harness.click("box/checkBoxSquare");
    harness.restart();
    // The value last set from the test was false, so the true read from this newly built page can
    // only come from the click before the restart.
    show(page);
    EXPECT_EQ(js("box.checked"), true);
}

TEST_F(Controls, LabelExplainsItsAbbreviationWhileTooltipsAreOn)
{
    settings::set(EcsSettings::SYSTEM_DISPLAY_TOOLTIPS, true);
    show(R"(LabelVimera { x: 200; y: 200; text: "COG"; tooltipId: TooltipController.COG })");
    // LAST_ITEM and -1 lie just outside the valid ids and must give empty text.
    expectResults({
        {"TooltipControllerObj.getAbbrevStr(0)", "Acknowledge"},
        {"TooltipControllerObj.getAbbrevStr(114)", "Under keel clearance"},
        {"TooltipControllerObj.getAbbrevStr(TooltipController.LAST_ITEM)", ""},
        {"TooltipControllerObj.getAbbrevStr(-1)", ""},
    });

    harness.hover(harness.centerOf(harness.itemWithText("COG")));
    EXPECT_TRUE(test::waitFor([&] { return harness.shows("Course over ground"); }));
    // The pointer still rests on the label, so switching the setting off has to remove a tooltip
    // that is already showing.
    settings::set(EcsSettings::SYSTEM_DISPLAY_TOOLTIPS, false);
    EXPECT_TRUE(test::waitFor([&] { return !harness.shows("Course over ground"); }));
}

TEST_F(Controls, EachFieldRequestsAndReleasesTheKeyboardOnce)
{
    const QStringList fields = {"TextEditVimera {}", "TextAreaVimera {}", "SpinBoxVimera {}", "LatitudeEdit {}",
                                "ComboBoxVimera { editable: true }"};
    settings::set(EcsSettings::SYSTEM_VIRTUALKBD, true);
    for (const QString &field : fields) {
        SCOPED_TRACE(qPrintable(field));
        show(R"(Loader { id: loader; objectName: "field"; sourceComponent: )" + field + "}");
        // A field can lose the keyboard in three ways: focus moves to the page, the field is
        // hidden, or it is destroyed. Destruction comes last because the loop makes the loader
        // visible again but never reactivates it.
        for (const char *leave : {"forceActiveFocus()", "loader.visible = false", "loader.active = false"}) {
            js("loader.visible = true");
            harness.click("field");
            EXPECT_EQ(js("KeyboardModel.isKeyboardVisible"), true) << leave;
            js(leave);
            EXPECT_TRUE(becomes("!KeyboardModel.isKeyboardVisible")) << leave;
        }
    }

    // A read-only field takes the click without calling up the keyboard.
    show(R"(TextEditVimera { objectName: "field"; readOnly: true })");
    harness.click("field");
    EXPECT_EQ(js("KeyboardModel.isKeyboardVisible"), false);
}

TEST_F(Controls, ComboBoxPicksEnabledEntriesAndKeepsTypedText)
{
    show(R"(property int accepts: 0
            ComboBoxVimera { id: box; objectName: "box"; textRole: "name"; onAccepted: ++accepts
                model: ListModel { ListElement { name: "Base"; enabled: true }
                                   ListElement { name: "Locked"; enabled: false }
                                   ListElement { name: "All other information there is"; enabled: true } } })");
    harness.click("box");
    // The disabled entry must neither be chosen nor close the list, since the next click picks
    // another entry without opening the box again.
    harness.clickText("Locked");
    EXPECT_EQ(js("box.currentIndex"), 0);
    harness.clickText("All other information there is");
    EXPECT_EQ(js("box.currentIndex"), 2);
    EXPECT_EQ(harness.itemWithText("All other information there is").property("truncated"), false);

    js("box.editable = true");
    // "Ba" is the start of "Base", so this also shows that typed text is kept as it is and not
    // completed to a matching entry.
    harness.enter("box", "Ba");
    expectResults({{"box.displayText", "Ba"}, {"accepts", "1"}, {"box.activeFocus", "false"}});
    EXPECT_EQ(text("box.currentIndex = 0, box.displayText"), "Base");
    EXPECT_TRUE(harness.texts("box").contains("Base"));
}

TEST_F(Controls, FoldingControlsOpenAndClose)
{
    show(R"(property int exports: 0
            ShareControl { id: share; onUsbExportClicked: ++exports }
            ShowInfoVimera { id: banner; y: 50 }
            AccordionVimera { id: accordion; y: 150; width: 300; height: 300
                              model: [{ title: "Depths", component: section }] }
            Component { id: section; Item { height: 100 } })");
    // The control is still folded, so this click must not export. The count of 1 after the second
    // click proves it.
    harness.click("shareUsb");
    js("share.opened = true");
    // Waiting for full opacity keeps the second click from landing while the button is still
    // unfolding.
    ASSERT_TRUE(test::waitFor([&] { return harness.item("shareUsb").opacity() == 1; }));
    harness.click("shareUsb");
    // Hiding the control folds it, so it comes back closed.
    expectResults({{"exports", "1"}, {"share.visible = false, share.visible = true, share.opened", "false"}});

    js("banner.showInfo('Done')");
    ASSERT_TRUE(becomes("banner.height > 20"));
    harness.clickText("Depths");
    EXPECT_TRUE(becomes("Math.round(accordion.contentHeight - 20 * sf) === 120"));
    // The banner starts at y 50 and is over 20 high by now, so this point lies inside it and the
    // click closes it.
    harness.click(QPoint(10, 55));
    EXPECT_TRUE(becomes("banner.height === 0"));
}

/// Once open, the banner follows its text: one that wraps anew, as a page narrows, is shown whole.
TEST_F(Controls, ABannerShowsItsWholeTextAsItWraps)
{
    show(R"(ShowInfoVimera { id: banner; width: 800 })");
    js("banner.showInfo('Six routes of the archive were imported')");
    // The height is recorded only once the banner has reached that of its text; a value taken
    // while it was still opening would be too small to compare with.
    ASSERT_TRUE(becomes("banner.height > 20 && banner.height === banner.children[0].height"));
    const double oneLine = js("banner.height").toDouble();
    js("banner.width = 150");
    // The text must have wrapped first. Without this wait, the equality below could pass on the
    // old height, where it already held.
    EXPECT_TRUE(becomes(QString("banner.children[0].height > %1").arg(oneLine)));
    EXPECT_TRUE(becomes("banner.height === banner.children[0].height"));
}

/// A closed banner stays closed when its page is laid out otherwise, as a panel that opens again is.
TEST_F(Controls, AClosedBannerStaysClosedWhenItsTextWrapsAnew)
{
    show(R"(ShowInfoVimera { id: banner; width: 800 })");
    js("banner.showInfo('Import succeeded: 6 routes')");
    ASSERT_TRUE(becomes("banner.height > 20 && banner.height === banner.children[0].height"));
    harness.click(QPoint(10, 10));
    ASSERT_TRUE(becomes("banner.height === 0"));
    js("banner.width = 150");
    // This proves that the text really grew, which is what could push the closed banner open.
    ASSERT_TRUE(becomes("banner.children[0].height > 40"));
    // The height is already 0, so waiting for 0 would succeed at once. Settling gives a late
    // reopening time to happen before the check.
    test::settle();
    EXPECT_EQ(js("banner.height").toDouble(), 0);
}

TEST_F(Controls, SpinBoxCommitsWithinItsRange)
{
    show(R"(property var commits: []
            SpinBoxVimera { id: box; objectName: "box"; to: 10; displayValue: "3"; onValueChanged: commits.push(value) })");
    // Setting displayValue changes what is shown but commits nothing, so value keeps its initial
    // number.
    expectResults({{"box.displayValue", "3.0"}, {"box.value", "-10000000"}});

    // 12 is above the limit and is committed as 10, where the plus button is disabled. One click
    // on minus gives 9 and one wheel step down gives 8.
    harness.enter("box", "12");
    EXPECT_EQ(text("box.displayValue"), "10.0");
    EXPECT_FALSE(harness.item("box/spinPlus").isEnabled());
    harness.click("box/spinMinus");
    harness.wheel(harness.centerOf(harness.item("box")), -1);
    EXPECT_EQ(text("commits"), "10,9,8");

    // The page shows another number, and the operator types the one committed before.
    js("box.displayValue = '2.0'");
    // value is still 8 from the wheel step, yet typing 8 over the shown 2.0 has to be reported
    // again, hence the second 8 in the list.
    harness.enter("box", "8");
    EXPECT_EQ(text("commits"), "10,9,8,8");
    EXPECT_EQ(text("box.setValue('-'), box.displayValue"), "0.0");
}

TEST_F(Controls, SpinBoxDeclaredAllAtOnceShowsItsValueWithinItsOwnRange)
{
    // value stands before the range in the first box and after it in the others, and the range and
    // decimals also change places. The result must not depend on that order; 12 is still cut to
    // the limit of 10.
    show(R"(SpinBoxVimera { id: first; value: 5; from: 2; to: 10; decimals: 2 }
            SpinBoxVimera { id: second; decimals: 0; to: 30; from: 12; value: 20 }
            SpinBoxVimera { id: third; from: 0; to: 10; value: 12 })");
    expectResults({
        {"first.displayValue", "5.00"},
        {"second.displayValue", "20"},
        {"third.displayValue", "10.0"},
    });
}

TEST_F(Controls, LoopSpinBoxWrapsRound)
{
    show(R"(SpinBoxLoopVimera { id: box; objectName: "box"; to: 359.9; displayValue: "359.9" })");
    harness.click("box/spinPlus");
    // The wrap is by a full 360, not by the upper limit of 359.9: 359.9 + 1 = 360.9 becomes 0.9,
    // and -0.1 becomes 359.9.
    expectResults({
        {"box.displayValue", "0.9"},
        {"box.setValue(360), box.displayValue", "0.0"},
        {"box.setValue(-1), box.displayValue", "359.0"},
        {"box.setValue(-0.1), box.value", "359.9"},
    });
}

TEST_F(Controls, SliderReportsADragOnceUnlessLive)
{
    show(R"(property int reports: 0
            SliderVimera { id: slider; stepSize: 5; onValueModified: ++reports })");
    const QPoint middle = harness.centerOf(harness.item("sliderTrack"));
    // The drag ends at the middle of the track, which is 50 on a range that ends at 100. It counts
    // as one report however many steps it passes.
    harness.drag(middle - QPoint(100, 0), middle);
    expectResults({{"slider.value", "50"}, {"reports", "1"}});

    harness.enter("sliderInput", "250");
    expectResults({{"slider.value", "100"}, {"reports", "2"}});

    // Two reports exist so far, so a total above 4 means that the live drag added at least three.
    js("slider.live = true");
    harness.drag(middle - QPoint(100, 0), middle);
    EXPECT_GT(js("reports").toInt(), 4);
    EXPECT_EQ(harness.item("sliderInput").property("text"), "50");
}

TEST_F(Controls, CoordinatesAreRoundedCarriedAndPadded)
{
    show("LatitudeEdit { id: lat } LongitudeEdit { id: lon }");
    // Rounding carries up to the next degree, but not onto the pole or the 180° meridian:
    // 89.9999999 stays at 89°59.999'. Text beyond the range is limited, so 95° S reads as -90, and
    // a change of format keeps the longitude's value.
    expectResults({
        {"lat.doubleToLatStringFirst(-7.25)", "07°15.000'S"},
        {"lat.doubleToLatStringFirst(59.166666)", "59°10.000'N"},
        {"lat.doubleToLatStringFirst(59.9999999)", "60°00.000'N"},
        {"lat.doubleToLatStringFirst(89.9999999)", "89°59.999'N"},
        {"lat.doubleToLatStringSecond(59.5)", "59.5°N"},
        {"lat.doubleToLatStringSecond(9.999999)", "10°N"},
        {"lat.doubleToLatStringThird(59.5)", "59°30'00''N"},
        {"lat.doubleToLatStringThird(59.1)", "59°06'00''N"},
        {"lat.doubleToLatStringThird(59.9999999)", "59°59'59.99''N"},
        {"lon.doubleToLonStringFirst(5.125)", "005°07.500'E"},
        {"lon.doubleToLonStringFirst(-179.9999999)", "179°59.999'W"},
        {"lon.doubleToLonStringThird(29.9999999)", "030°00'00''E"},
        {"lat.latitude = \"95°00.000'S\", lat.getLatDouble()", "-90"},
        {"lon.longitude = \"122°30.000'W\", lon.curFormatIndex = 2, lon.getLonDouble()", "-122.5"},
    });
}

TEST_F(Controls, CoordinateEditTakesTypingAndChangesFormat)
{
    show(R"(property int edits: 0
            LatitudeEdit { id: lat; objectName: "lat"; onEditingFinish: ++edits }
            LongitudeEdit { id: lon; objectName: "lon"; y: 50 })");
    // Home puts the cursor at the first digit, so the typing replaces the old digits from the
    // left, and Return finishes the edit.
    const auto retype = [this](const QString &edit, const QString &digits) {
        harness.click(edit + "/coordinateField");
        harness.pressKey(Qt::Key_Home);
        harness.type(digits);
        harness.pressKey(Qt::Key_Return);
    };
    retype("lat", "907715"); // the 9 and the second 7 are out of range
    // The click turns N into S and counts as an edit of its own, which with the Return before it
    // makes two.
    harness.click("lat/coordinateHemisphere");
    retype("lon", "09530");
    expectResults({{"lat.latitude", "07°15.000'S"}, {"edits", "2"}, {"lon.getLonDouble()", "95.5"}});

    // 15 minutes are 0.25 degrees. The latitude text drops the trailing zeros that the field
    // itself shows.
    EXPECT_EQ(text("lat.curFormatIndex = 1, lat.latitude"), "07.25°S");
    EXPECT_EQ(harness.item("lat/coordinateField").property("displayText"), "07.25000");

    // When read-only, the hemisphere no longer reacts to a click, so the sign stays negative.
    js("lat.readOnly = true");
    harness.click("lat/coordinateHemisphere");
    EXPECT_EQ(js("lat.getLatDouble()"), -7.25);
}

} // namespace
