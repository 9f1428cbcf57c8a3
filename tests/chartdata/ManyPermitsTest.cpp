// A supplier's permit file for a whole region: thousands of lines, installed and deleted in the background.

#include "Supplier.h"

#include "chartdata/JournalTable.h"
#include "chartdata/SACertsModel.h"
#include "chartdata/SencAccess.h"
#include "chartdata/SencWidgetModel.h"
#include "platform/support/Clock.h"
#include "settings/Settings.h"
#include "support/Dialogs.h"

using namespace test;
using namespace qorvanta::ecs;
using qorvanta::ecs::gui::JournalRow;
using qorvanta::ecs::gui::JournalTable;
using qorvanta::ecs::gui::SencWidgetModel;
using settings::EcsSettings;
using testing::Contains;
using testing::Field;

namespace {

constexpr int kValid = 3000;
constexpr int kExpired = 2000;

/// Writes a supplier's file of the valid permits and then the expired ones on a stick, and gives its path.
QString writePermitFile(Harness &h)
{
    const QString stick = h.addMedium();
    writeFile(h.home() + "/config/host.json", R"({"s63HardwareId": ")" + Supplier::kHardwareId + "\"}");
    QByteArray permits = ":ENC\r\n";
    for (int cell = 0; cell < kValid + kExpired; ++cell) {
        const QDate lastDay = cell < kValid ? QDate(2090, 5, 6) : QDate(2020, 1, 1);
        permits += Supplier::permit("ZZ" + QByteArray::number(cell).rightJustified(6, '0'), lastDay);
    }
    writeFile(stick + "/PERMIT.TXT", permits);
    return stick + "/PERMIT.TXT";
}

TEST(ManyPermits, InstallInTheBackgroundAndTheExpiredGoInOneStep)
{
    Harness h{Harness::NotStarted()};
    const QString stick = QFileInfo(writePermitFile(h)).path();
    h.start();

    auto &model = h.model<SencWidgetModel>();
    const SACertsModel &certificates = *model.GetSACertsModel();
    EXPECT_TRUE(model.installPermit(stick + "/PERMIT.TXT"));
    EXPECT_TRUE(model.isInstalling());
    EXPECT_FALSE(model.installPermit(stick + "/PERMIT.TXT")) << "one installation at a time";
    EXPECT_TRUE(certificates.permitsInstalledList().isEmpty()) << "the list comes when the work is done";
    settle();
    EXPECT_FALSE(model.isInstalling());
    ASSERT_EQ(certificates.permitsInstalledList().size(), kValid + kExpired);
    EXPECT_EQ(certificates.permitsInstalledList().front(), "ZZ000000 | source:TS | expires: 2090.05.06");
    EXPECT_EQ(certificates.permitsInstalledList().back(),
              QStringLiteral("ZZ%1 | source:TS | expired").arg(kValid + kExpired - 1, 6, 10, QChar('0')));

    h.showPage("common/qml/Settings/OrdaneSettingsPages/Certificates.qml");
    h.click("selectAllPermits");
    h.click("deselectAllPermits");
    h.click("permit_1/checkBoxSquare");
    EXPECT_TRUE(h.item("permit_1").property("checked").toBool());
    EXPECT_FALSE(h.item("permit_0").property("checked").toBool());
    h.click("deleteExpiredPermits");
    confirm(h, "certificatesDialog");
    settle();
    ASSERT_EQ(certificates.permitsInstalledList().size(), kValid);
    EXPECT_TRUE(h.shows("Selected permits deleted successfully"));
    EXPECT_FALSE(h.item("permit_1").property("checked").toBool()) << "a new list starts with no box ticked";

    h.restart();
    const auto *restarted = h.model<SencWidgetModel>().GetSACertsModel();
    EXPECT_TRUE(waitFor([&] { return restarted->permitsInstalledList().size() == kValid; }));
}

TEST(ManyPermits, TheirDatesAreWrittenAsTheFormatWasWhenTheInstallationBegan)
{
    // The lines are made on the pool, which never reads the operator's choice while the GUI thread may change it.
    Harness h{Harness::NotStarted()};
    const QString file = writePermitFile(h);
    h.start();
    settings::set(EcsSettings::UNITS_DATE_FORMAT, settings::DateFormat::DayMonthYear);
    auto &model = h.model<SencWidgetModel>();
    ASSERT_TRUE(model.installPermit(file));
    settings::set(EcsSettings::UNITS_DATE_FORMAT, settings::DateFormat::MonthDayYear);
    settle();
    const QStringList lines = model.GetSACertsModel()->permitsInstalledList();
    ASSERT_EQ(lines.size(), kValid + kExpired);
    EXPECT_EQ(lines.front(), "ZZ000000 | source:TS | expires: 06.05.2090");

    JournalTable &journal = *model.GetJournalTable();
    journal.refresh("0", QString::number(support::Clock::nowMs() / 1000 + 60));
    ASSERT_TRUE(waitFor([&] { return !journal.isJournalEmpty(); }));
    EXPECT_THAT(journal.rows(), Contains(Field(&JournalRow::text, "Cell Permit ZZ000000 Source TS has been "
                                                                  "successfully installed. Expires at 06.05.2090")));

    model.GetSACertsModel()->deleteExpiredPermits();
    settle();
    EXPECT_EQ(model.GetSACertsModel()->permitsInstalledList().front(), "ZZ000000 | source:TS | expires: 05.06.2090");
}

TEST(ManyPermits, AListOvertakenByALaterOneIsNotShown)
{
    // An installation and a deletion run side by side, and the list taken first may be handed over last.
    Harness h{Harness::NotStarted()};
    writeFile(h.home() + "/config/host.json", R"({"s63HardwareId": ")" + Supplier::kHardwareId + "\"}");
    h.start();
    const auto senc = qorvanta::ecs::sencManager();
    ASSERT_TRUE(senc);
    PermitInstallationResults results;
    const QString file = h.home() + "/PERMIT.TXT";
    writeFile(file,
              ":ENC\r\n" + Supplier::permit("AA5HARBR", {2090, 5, 6}) + Supplier::permit("AA5OLDER", {2020, 1, 1}));
    ASSERT_TRUE(senc->installPermits(file, results));
    const SACertsModel::ListedPermits earlier = SACertsModel::listPermits(*senc, "dd.MM.yyyy");
    std::vector<Permit> permits;
    senc->getPermits(permits);
    ASSERT_TRUE(senc->deletePermits({permits.back()}, results));
    const SACertsModel::ListedPermits later = SACertsModel::listPermits(*senc, "dd.MM.yyyy");

    SACertsModel &certificates = *h.model<SencWidgetModel>().GetSACertsModel();
    certificates.takePermits(later);
    certificates.takePermits(earlier);
    EXPECT_EQ(certificates.permitsInstalledList(), later.lines);
}

} // namespace
