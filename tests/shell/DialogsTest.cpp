/*
 * Works the stock dialogs and the password check. The Dialogs tests show a QML snippet, drive it
 * with js() and simulated clicks and keys, and read the outcome back from QML properties. The
 * Password tests call PasswordController directly and look at the file it keeps in the passwords
 * folder of the harness's home. Its check answers 1 for a match, 0 for a mismatch and -1 when the
 * stored password cannot be got at.
 */
#include "shell/ControlTest.h"
#include "shell/PasswordController.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

using qorvanta::ecs::gui::PasswordController;
using Dialogs = test::ControlTest;

const QString kHashFile = ".settingsHash";
const QString kDefaultPassword = "Tebrik=5";

TEST_F(Dialogs, ReopeningOutlastsARunningClose)
{
    // The witness is closed in the same script and not reopened. Once it has gone, the dialog's
    // own interrupted close would have ended too, so a late hiding cannot slip past the last
    // check.
    show(R"(SimpleDialog { id: dialog } SimpleDialog { id: witness })");
    js("dialog.open(); witness.open(); dialog.close(); witness.close()");
    // close() does not hide at once. The dialog is still visible here, so the open() below lands
    // in the middle of the closing.
    EXPECT_EQ(js("dialog.visible"), true);
    js("dialog.open()");
    EXPECT_TRUE(becomes("!witness.visible && dialog.opacity === 1"));
    EXPECT_EQ(js("dialog.visible"), true);
}

TEST_F(Dialogs, ListAppliesOnlyWithASelection)
{
    show(R"(property int applied: 0
            ListDialog { id: dialog; visible: true; listModel: ["Outbound", "Inbound"]
                         isApplyEnabledOnEmptyList: false; onApply: ++applied })");
    // The answer joins the number of applies and the selected rows: "1:1" is one apply with row 1
    // selected, "1:" one apply with nothing selected. Focus goes to the dialog before Return,
    // because the click may have left it elsewhere.
    const auto clickRowAndReturn = [this] {
        harness.click("dialogRow1");
        js("dialog.forceActiveFocus()");
        harness.pressKey(Qt::Key_Return);
        return text("applied + ':' + Array.from(dialog.selectedItems)");
    };
    EXPECT_EQ(clickRowAndReturn(), "0:");
    js("dialog.multyselect = true");
    EXPECT_EQ(clickRowAndReturn(), "1:1");
    // The second click takes row 1 out of the selection again, so Return is refused and the count
    // stays at 1.
    EXPECT_EQ(clickRowAndReturn(), "1:");
}

TEST_F(Dialogs, ReturnInTheFieldAppliesATextDialog)
{
    // The text is appended, so applying twice would show up as "HarbourHarbour".
    show(R"(property string applied; TextEditDialog { visible: true; onApply: applied += text })");
    harness.enter("dialogField", "Harbour");
    EXPECT_EQ(text("applied"), "Harbour");
}

TEST_F(Dialogs, PasswordAllowsTheActionOnlyWhileItMatches)
{
    show(R"(property int applied: 0; PasswordDialog { id: dialog; onApply: ++applied })");
    js("dialog.visible = true");
    // The password is typed in two parts. The refused Return in between must keep the dialog open
    // and the text in its field, or the last character alone could not complete the match.
    harness.type(kDefaultPassword.chopped(1));
    harness.pressKey(Qt::Key_Return);
    EXPECT_EQ(js("applied"), 0);
    harness.type(kDefaultPassword.right(1));
    harness.pressKey(Qt::Key_Return);
    EXPECT_EQ(js("applied"), 1);

    js("dialog.visible = false; dialog.visible = true");
    EXPECT_FALSE(harness.item("dialogApply").isEnabled());
    harness.type(kDefaultPassword + "x");
    EXPECT_FALSE(harness.item("dialogApply").isEnabled());

    // With nobody to ask, not even the right password is confirmed.
    qmlEngine(harness.window())->rootContext()->setContextProperty("PasswordController", nullptr);
    // Backspace removes the trailing x and makes the dialog judge the right password anew, this
    // time without a controller.
    harness.pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(harness.item("dialogApply").isEnabled());
}

TEST(Password, ChangedPasswordReplacesTheDefaultForGood)
{
    test::Harness harness;
    // Differs from the default in the case of one letter, so the comparison has to be
    // case-sensitive.
    EXPECT_EQ(harness.model<PasswordController>().passwordCheck(kHashFile, "tebrik=5"), 0);
    // A password outside ASCII pins the text encoding along with the digest. The file holds the
    // raw digest bytes, hence toHex() below.
    EXPECT_TRUE(harness.model<PasswordController>().passwordChange(kHashFile, "якорь"));
    // printf якорь | base64 -w0 | sha256sum
    EXPECT_EQ(test::readFile(harness.home() + "/passwords/" + kHashFile).toHex(),
              "76448b37c7dad75f0d72e773e5ec20cdb552ef2743b2100325f8b2287369b7d3");

    harness.restart();
    EXPECT_EQ(harness.model<PasswordController>().passwordCheck(kHashFile, kDefaultPassword), 0);
    EXPECT_EQ(harness.model<PasswordController>().passwordCheck(kHashFile, "якорь"), 1);
}

TEST(Password, AFileThatCannotBeReadGrantsNothingAndIsKept)
{
    test::Harness harness;
    auto &controller = harness.model<PasswordController>();
    ASSERT_TRUE(controller.passwordChange(kHashFile, "anchor"));
    const QString file = harness.home() + "/passwords/" + kHashFile;
    const QByteArray stored = test::readFile(file);
    QFile::setPermissions(file, {});
    {
        // File modes do not bind a process run by root, so the checks that need an unreadable file
        // sit in this scope. It ends before the permissions are given back.
        const test::WithoutPermissionOverride asAnyone;
        // Neither the default nor the operator's own opens the service functions, and the window says why.
        EXPECT_EQ(controller.passwordCheck(kHashFile, kDefaultPassword), -1);
        EXPECT_EQ(controller.passwordCheck(kHashFile, "anchor"), -1);
        EXPECT_TRUE(harness.shows(kHashFile + " cannot be read (Permission denied). It is kept as it is; service "
                                              "privileges cannot be granted"));
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    // The refused checks must not have rewritten the file. With the same bytes readable again the
    // operator's password matches, and the message goes away.
    EXPECT_EQ(test::readFile(file), stored);
    EXPECT_EQ(controller.passwordCheck(kHashFile, "anchor"), 1);
    EXPECT_FALSE(harness.shows(kHashFile));

    // A link to a medium not mounted yet is no absent file either.
    ASSERT_TRUE(QFile::remove(file) && QFile::link(harness.home() + "/medium/" + kHashFile, file));
    // The link's target does not exist, so a plain existence test would say the file is absent.
    // Taking it for absent would let the default password in.
    EXPECT_EQ(controller.passwordCheck(kHashFile, kDefaultPassword), -1);
    EXPECT_TRUE(QFileInfo(file).isSymLink());
}

TEST(Password, NothingMatchesWhenTheFileCannotBeKept)
{
    test::Harness harness;
    auto &controller = harness.model<PasswordController>();
    // An empty file counts as a stored password that nothing matches, not as a missing one that
    // brings the default back.
    test::writeFile(harness.home() + "/passwords/" + kHashFile, "");
    EXPECT_EQ(controller.passwordCheck(kHashFile, kDefaultPassword), 0);

    ASSERT_TRUE(QDir(harness.home() + "/passwords").removeRecursively());
    EXPECT_FALSE(controller.passwordChange(kHashFile, "anchor"));
    EXPECT_EQ(controller.passwordCheck(kHashFile, kDefaultPassword), -1);
}

} // namespace
