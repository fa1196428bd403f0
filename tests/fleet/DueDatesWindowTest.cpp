/*
 * Drives the due-date list window against a small fleet archive, with today pinned by Clock, and
 * checks what it lists and how. Each test writes the vehicles and opens a TfrmScadenze owned by a
 * fleet-layout window. It then reads the list lines, the period label, the settings file, the
 * owner's controls or the exported calendar. Clock is installed in SetUp and cleared in TearDown,
 * so open() always sees the fixed date unless a test resets it. UiFakes records every message and
 * file dialog, so a test can assert that nothing was said.
 */
#include "fleet/TfrmScadenze.h"

#include "archive/IniFile.h"
#include "archive/SettingsFiles.h"
#include "lists/SummaryList.h"
#include "platform/Clock.h"
#include "support/ListArchives.h"
#include "support/LockedPath.h"
#include "support/OwnerWindow.h"
#include "support/QtPrinting.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include <QBrush>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// A fresh program folder, a stand-in for the vehicle window as the list's owner, the desktop answered
// by UiFakes and today fixed at 15/03/2024 (thirty days either way: 14/02/2024 to 14/04/2024).
class DueDatesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes today at 15/03/2024, so the default thirty-day span runs from 14/02/2024 to
        // 14/04/2024. TearDown resets the source so no later test sees this date.
        Clock::setSource([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0)); });
    }
    void TearDown() override { Clock::setSource({}); }

    // Opens the list as the vehicle window's command does.
    std::unique_ptr<TfrmScadenze> open() {
        // The owner is the fixture's fleet-layout window. The double-click test reads that
        // window's controls to see which vehicle was opened.
        auto window = std::make_unique<TfrmScadenze>(owner.get());
        window->show();
        return window;
    }

    // The days setting is kept in the letterhead settings file. The same file holds the "Schede
    // Interventi" section that one test checks survives a write.
    QString settings() const { return folder.file(QLatin1StringView(SettingsFiles::letterhead)); }

    // Date, kind and plate of each line ("Data non valida" as it stands).
    static QStringList keysOf(const SummaryList& list) {
        QStringList keys;
        for (const QString& line : list.lines()) {
            // A line without "Targa: " is kept whole, which is how the "Data non valida" heading
            // appears as its own key.
            const qsizetype plate = line.indexOf(QStringLiteral("Targa: "));
            // A dated line gives its first ten characters as the date, thirteen characters from
            // index 12 trimmed as the kind, and twelve characters after "Targa: " trimmed as the
            // plate, e.g. "10/03/2024 Revisione ZZ999ZZ".
            keys << (plate < 0 ? line
                               : line.left(10) + QLatin1Char(' ') + line.mid(12, 13).trimmed() +
                                     QLatin1Char(' ') + line.mid(plate + 7, 12).trimmed());
        }
        return keys;
    }

    TempProgramFolder folder;
    UiFakes ui;
    // The double-click test replaces this owner before each case, so every case starts from empty
    // controls.
    std::unique_ptr<QWidget> owner = windowFor(Layouts::autoparco());
};

// Built around 15/03/2024 with one passed date, two dates on 20/03 with different plates to show
// the plate order, one date 61 days ahead, one impossible date and one due exactly today.
const std::vector<Vehicle> fleet = {
    {.tipo = QStringLiteral("Autovettura"),
     .marca = QStringLiteral("Fiat"),
     .modello = QStringLiteral("Panda"),
     .targa = QStringLiteral("ZZ999ZZ"),
     .autista = QStringLiteral("Rossi Mario"),
     .note = QStringLiteral("la Panda"),
     .telAutista = QStringLiteral("333 1234567"),
     .scadRevisione = QStringLiteral("10/03/2024"), // passed
     .scadBollo = QStringLiteral("20/03/2024")},
    {.tipo = QStringLiteral("Autovettura"),
     .marca = QStringLiteral("Lancia"),
     .modello = QStringLiteral("Ypsilon"),
     .targa = QStringLiteral("AA111AA"),
     .autista = QStringLiteral("Bianchi Anna"),
     .note = QStringLiteral("la Ypsilon"),
     .scadRevisione = QStringLiteral("15/05/2024"), // 61 days ahead
     .scadTagliando = QStringLiteral("20/03/2024"),
     .scadAssicurazione = QStringLiteral("31/04/2024")}, // no such day
    {.tipo = QStringLiteral("Furgone"),
     .marca = QStringLiteral("Iveco"),
     .modello = QStringLiteral("Daily"),
     .targa = QStringLiteral("BB222BB"),
     .note = QStringLiteral("il Daily"),
     .scadBollo = QStringLiteral("15/03/2024")}, // today: due, not passed
};

} // namespace

TEST_F(DueDatesWindowTest, ListsTheDatesByDateAndPlateThePassedInRedTheInvalidUnderTheirHeading) {
    writeVehicles(fleet);
    const auto window = open();
    // With thirty days the 61-day revision drops out. The two 20/03 dates sort AA111AA before
    // ZZ999ZZ, and the invalid date comes after every dated line, under its heading.
    EXPECT_EQ(keysOf(*window->lstRecords), (QStringList{
                                               QStringLiteral("10/03/2024 Revisione ZZ999ZZ"),
                                               QStringLiteral("15/03/2024 Bollo BB222BB"),
                                               QStringLiteral("20/03/2024 Tagliando AA111AA"),
                                               QStringLiteral("20/03/2024 Bollo ZZ999ZZ"),
                                               QStringLiteral("Data non valida"),
                                               QStringLiteral("31/04/2024 Assicurazione AA111AA"),
                                           }));
    // Row 0 also carries make and model, holder and phone, which the plate key leaves out.
    EXPECT_TRUE(window->lstRecords->line(0).contains(QStringLiteral("Fiat Panda")));
    EXPECT_TRUE(window->lstRecords->line(0).contains(QStringLiteral("Titolare: Rossi Mario")));
    EXPECT_TRUE(window->lstRecords->line(0).contains(QStringLiteral("Tel. 333 1234567")));

    // Only the passed date is painted, in red; the others keep the list's black.
    const QAbstractItemModel* model = window->lstRecords->model();
    // Only the 10/03 line, which lies before today, gets a foreground colour. The 15/03 line is
    // today, so it counts as due but not passed.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant colour = model->data(model->index(row, 0), Qt::ForegroundRole);
        if (row == 0)
            EXPECT_EQ(colour.value<QBrush>().color(), QColor(Qt::red));
        else
            EXPECT_FALSE(colour.isValid()) << row;
    }
    // 4 counts the dated lines in the span, the passed one among them, and the invalid date is
    // counted apart.
    EXPECT_EQ(window->lblPeriodo->text(),
              QStringLiteral("Dal 14/02/2024 al 14/04/2024: 4 scadenze (1 già passata), 1 data non valida"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Scadenze del parco automezzi"));
    EXPECT_TRUE(ui.messages.empty());

    // Trova steps through the lines as in the other lists.
    window->txtTrova->setText(QStringLiteral("zz999"));
    // "zz999" matches rows 0 and 3 whatever the case. The first click selects row 0 and the second
    // steps on to row 3.
    QTest::mouseClick(window->btnTrova, Qt::LeftButton);
    QTest::mouseClick(window->btnTrova, Qt::LeftButton);
    EXPECT_EQ(window->lstRecords->selectedRow(), 3);
}

TEST_F(DueDatesWindowTest, TheDaysBoxListsAgainAndIsRememberedInTheSettings) {
    writeVehicles(fleet);
    // An unrelated entry written first, to show that storing the days leaves the rest of the file
    // in place.
    IniFile::write(settings(), QStringLiteral("Schede Interventi"), QStringLiteral("Intestazione Azienda"),
                   QStringLiteral("Carrozzeria Emilia"));
    IniFile::write(settings(), TfrmScadenze::settingsSection, TfrmScadenze::daysKey, QStringLiteral("3"));
    {
        const auto window = open();
        // A stored 3 narrows the span to 12/03–18/03. Only today's Bollo remains, plus the heading
        // and the invalid date, which are listed whatever the span.
        EXPECT_EQ(window->txtGiorni->value(), 3);
        EXPECT_EQ(keysOf(*window->lstRecords),
                  (QStringList{QStringLiteral("15/03/2024 Bollo BB222BB"), QStringLiteral("Data non valida"),
                               QStringLiteral("31/04/2024 Assicurazione AA111AA")}));
        // A number typed and confirmed with Enter lists again at once and is kept.
        window->txtGiorni->setFocus();
        window->txtGiorni->selectAll();
        QTest::keyClicks(window->txtGiorni, QStringLiteral("61"));
        // Typing alone does not relist, so the count stays 3 until Return.
        EXPECT_EQ(window->lstRecords->count(), 3);
        QTest::keyClick(window->txtGiorni, Qt::Key_Return);
        // 61 days reach 14/01–15/05/2024, so five dated lines plus the heading and the invalid
        // date make 7. The 15/05 revision is the last dated line, at index 4.
        EXPECT_EQ(window->lstRecords->count(), 7);
        EXPECT_EQ(keysOf(*window->lstRecords).at(4), QStringLiteral("15/05/2024 Revisione AA111AA"));
        // Return relists without closing the window.
        EXPECT_TRUE(window->isVisible());
    }
    // The file is read only after the block has destroyed the window, and the other section is
    // still there.
    EXPECT_EQ(IniFile::read(settings(), TfrmScadenze::settingsSection, TfrmScadenze::daysKey),
              QStringLiteral("61"));
    EXPECT_EQ(IniFile::read(settings(), QStringLiteral("Schede Interventi"),
                            QStringLiteral("Intestazione Azienda")),
              QStringLiteral("Carrozzeria Emilia"));
    // A fresh window starts from the stored value.
    EXPECT_EQ(open()->txtGiorni->value(), 61);

    // A value that is no number of days gives the usual thirty.
    for (const char* stored : {"tanti", "-5", "99999", ""}) {
        IniFile::write(settings(), TfrmScadenze::settingsSection, TfrmScadenze::daysKey,
                       QLatin1StringView(stored));
        EXPECT_EQ(open()->txtGiorni->value(), 30) << stored;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DueDatesWindowTest, DoubleClickOpensThatVehicleByPosition) {
    // Two vehicles with the same listed fields: the line alone could not tell them apart.
    Vehicle twin = fleet[0];
    twin.note = QStringLiteral("il gemello");
    // These are positions 1, 2 and 3. The list holds both twins' 10/03 revisions, the Tagliando
    // and two Bollo lines on 20/03, the heading at row 5 and the 31/04 date at row 6.
    writeVehicles({fleet[0], fleet[1], twin});
    struct Case {
        int row;
        QString position; // empty: nothing opened
        QString note;
    };
    const Case cases[] = {
        {0, QStringLiteral("1"), QStringLiteral("la Panda")},   // 10/03 ZZ999ZZ, the first twin
        {1, QStringLiteral("3"), QStringLiteral("il gemello")}, // the same line, the second twin
        {2, QStringLiteral("2"), QStringLiteral("la Ypsilon")}, // 20/03 Tagliando AA111AA
        {6, QStringLiteral("2"), QStringLiteral("la Ypsilon")}, // under "Data non valida"
        {5, {}, {}},                                            // the heading opens nothing
    };
    for (const Case& c : cases) {
        // A fresh owner for each case, so the position and note read come from that case's
        // double-click alone.
        owner = windowFor(Layouts::autoparco());
        const auto window = open();
        ASSERT_EQ(window->lstRecords->count(), 7);
        ASSERT_EQ(window->lstRecords->line(5), QStringLiteral("Data non valida"));
        doubleClickLine(window->lstRecords, c.row);
        // Every double-click closes the list, the heading's included. The heading just leaves the
        // owner's position and note empty.
        EXPECT_FALSE(window->isVisible()) << c.row;
        EXPECT_EQ(controlText(*owner, QStringLiteral("lblPosizione")), c.position) << c.row;
        EXPECT_EQ(controlText(*owner, QStringLiteral("txtNote")), c.note) << c.row;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DueDatesWindowTest, ExportsTheCalendarThroughTheSaveDialog) {
    writeVehicles(fleet);
    const auto window = open();
    const QString chosen = folder.file(QStringLiteral("Promemoria")); // the extension is added
    // The fake answers the next save dialog with this path.
    ui.fileAnswers.push_back(chosen);
    QTest::mouseClick(window->btnCalendario, Qt::LeftButton);

    // Exactly one save dialog, proposing Scadenze.ics. The answer has no extension, so the file is
    // written with ".ics" added.
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].mode, FileDialogs::Mode::Save);
    EXPECT_TRUE(ui.fileRequests[0].proposed.endsWith(QStringLiteral("/Scadenze.ics")));
    const QString written = chosen + QStringLiteral(".ics");
    // 4 is the number of events written, one for each dated line in the span.
    EXPECT_EQ(ui.onlyMessage(), TfrmScadenze::exportDoneMessage(written, 4));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    const QString calendar = QString::fromUtf8(folder.readFile(QStringLiteral("Promemoria.ics")));
    EXPECT_TRUE(calendar.startsWith(QStringLiteral("BEGIN:VCALENDAR")));
    EXPECT_EQ(calendar.count(QStringLiteral("BEGIN:VEVENT")), 4); // the invalid date is no event
    EXPECT_TRUE(calendar.contains(QStringLiteral("ZZ999ZZ")));
    // All-day events carry the date as yyyyMMdd, so 20/03/2024 becomes 20240320.
    EXPECT_TRUE(calendar.contains(QStringLiteral("DTSTART;VALUE=DATE:20240320")));

    // A cancelled dialog writes nothing and says nothing.
    ui.messages.clear();
    // An empty answer stands for a cancelled dialog.
    ui.fileAnswers.push_back({});
    QTest::mouseClick(window->btnCalendario, Qt::LeftButton);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DueDatesWindowTest, AFailedExportIsSaidAndLeavesEveryFileAsItWas) {
    writeVehicles(fleet);
    // The archive bytes are kept to check that they come through the failed exports unchanged.
    const QByteArray archive = folder.readFile(QStringLiteral("Parco_Automezzi.pro"));
    QDir(folder.path()).mkdir(QStringLiteral("chiusa"));
    // LockedPath holds the folder so that writing inside it fails. Where holds() is false the test
    // is skipped.
    const LockedPath locked(folder.file(QStringLiteral("chiusa")));
    if (!locked.holds())
        GTEST_SKIP() << "the folder cannot be locked here";
    struct Case {
        QString path;
        MessageKind kind;
        QString reason; // a part of the message after the path
    };
    // Writing into the locked folder gives an Error. Choosing the program's own archive gives a
    // Warning that names the reason after the path.
    const Case cases[] = {
        {folder.file(QStringLiteral("chiusa/Scadenze.ics")), MessageKind::Error, {}},
        {folder.file(QStringLiteral("Parco_Automezzi.pro")), MessageKind::Warning,
         QStringLiteral("è un file del programma")},
    };
    const auto window = open();
    for (const Case& c : cases) {
        ui.messages.clear();
        ui.fileAnswers.push_back(c.path);
        QTest::mouseClick(window->btnCalendario, Qt::LeftButton);
        // Each failure gives a single message that starts with the path followed by a blank line.
        ASSERT_EQ(ui.messages.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(ui.messages[0].kind, c.kind);
        EXPECT_TRUE(ui.messages[0].text.startsWith(
            QStringLiteral("Attenzione: impossibile salvare il calendario in %1.\r\n\r\n").arg(c.path)))
            << ui.messages[0].text.toStdString();
        EXPECT_TRUE(ui.messages[0].text.contains(c.reason));
    }
    // Neither failed attempt leaves a calendar in the folder or changes the archive.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("chiusa/Scadenze.ics"))));
    EXPECT_EQ(folder.readFile(QStringLiteral("Parco_Automezzi.pro")), archive);

    // Nothing due in the span: nothing to export, no dialog.
    ui.messages.clear();
    // With today moved to 2030 and a span of zero days nothing is due. The click then reports
    // nothingToExportMessage without asking for a file, so the requests stay at the two made by
    // the cases.
    Clock::setSource([] { return QDateTime(QDate(2030, 1, 1), QTime(10, 0)); });
    window->txtGiorni->setValue(0);
    QTest::mouseClick(window->btnCalendario, Qt::LeftButton);
    EXPECT_EQ(ui.onlyMessage(), TfrmScadenze::nothingToExportMessage());
    EXPECT_EQ(ui.fileRequests.size(), 2u);
}
