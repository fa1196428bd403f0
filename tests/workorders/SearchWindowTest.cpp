/*
 * Tests the sheet search window over the work-order archive. It covers filter matching, the switch
 * from the filter panel to the result list, Enter and Trova navigation, and opening a listed sheet
 * in the owner work-order window by double click. searchFor fills the named filter boxes, presses
 * Cerca and reads back the sheet numbers of the listed lines, so each case states its result as a
 * list of numbers. Opening a sheet writes its fields, position and photos into the owner. Each
 * opening failure tested here closes the search window without touching the owner or showing a
 * message.
 */
#include "SearchFixture.h"

#include "archive/WorkOrderLists.h"
#include "lists/SummaryList.h"
#include "platform/PrintSeam.h"
#include "ui/PictureFrame.h"
#include "workorders/TfrmTrovaInterventi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

namespace {

// Five sheets chosen so that every filter rule below selects a different set.
void writeFilterArchive() {
    writeSheets({
        {.num = QStringLiteral("101"),
         .data = QStringLiteral("05/03/2024"),
         .cliente = QStringLiteral("ROSSI MARIO"),
         .targa = QStringLiteral("AB123CD"),
         .tecnico = QStringLiteral("Luca"),
         .note = QStringLiteral("graffio")},
        {.num = QStringLiteral("102"),
         .data = QStringLiteral("17/11/2023"),
         .cliente = QStringLiteral("Mario Rossini"),
         .targa = QStringLiteral("ZZ999ZZ"),
         .stato = QStringLiteral("In attesa ricambi")},
        {.num = QStringLiteral("103"),
         .data = QStringLiteral("02/03/2024"),
         .cliente = QStringLiteral("BIANCHI LUCA"),
         .targa = QStringLiteral("AB777XY"),
         .pratica = QStringLiteral("SX-2024/17")},
        {.num = QStringLiteral("104"),
         .data = QStringLiteral("20/04/2024"),
         .cliente = QStringLiteral("ÈLITE AUTO"),
         .recapito = QStringLiteral("333 1234567"),
         .marca = QStringLiteral("Lancia Ypsilon")},
        // Stored with a leading blank, as the window saves a text typed that way.
        {.num = QStringLiteral("1101"),
         .data = QStringLiteral("09/01/2025"),
         .cliente = QStringLiteral(" VERDI ANNA")},
    });
}

class SearchWindowTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        search = std::make_unique<TfrmTrovaInterventi>(owner.get());
        // This label lets a double click write the opened sheet into the owner; the last failure
        // case shows that a window without it writes nothing.
        search->lblMemory->setText(QStringLiteral("interventi"));
        search->show();
    }
    void TearDown() override {
        search.reset();
        SearchTest::TearDown();
    }

    // The name must belong to a QLineEdit of the search window, since searchFor calls setText on
    // the result.
    QLineEdit* box(const char* name) const { return search->findChild<QLineEdit*>(QLatin1StringView(name)); }

    // Types the filters and presses Cerca; the numbers of the sheets listed, in list order.
    QStringList searchFor(const std::map<std::string, QString>& filters) {
        for (const auto& [name, text] : filters)
            box(name.c_str())->setText(text);
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QStringList numbers;
        for (const QString& line : search->lstRecords->lines())
            numbers << line.mid(10, 10).trimmed();
        return numbers;
    }

    std::unique_ptr<TfrmTrovaInterventi> search;
};

} // namespace

TEST_F(SearchWindowTest, FiltersArePartialUntrimmedAsciiFoldedAndCombinedWithAnd) {
    struct Case {
        std::map<std::string, QString> filters;
        QStringList listed;
        const char* why;
    };
    // Matching is a substring test that folds ASCII letters only. It keeps the blanks of both
    // filter and field, drops filters made only of blanks, and requires every remaining filter to
    // match. For example, " rossi" finds "Mario Rossini" but not "ROSSI MARIO".
    const Case cases[] = {
        {{}, {"101", "102", "103", "104", "1101"}, "no filter lists every sheet, in archive order"},
        {{{"txtCliente", QStringLiteral("   ")}},
         {"101", "102", "103", "104", "1101"},
         "a blank filter is ignored"},
        {{{"txtCliente", QStringLiteral(" \t ")}, {"txtTarga", QStringLiteral("ab")}},
         {"101", "103"},
         "a blank filter is ignored beside another"},
        {{{"txtCliente", QStringLiteral("rossi")}}, {"101", "102"}, "lower case finds capitals"},
        {{{"txtCliente", QStringLiteral(" rossi")}}, {"102"}, "a leading space is part of the filter"},
        {{{"txtCliente", QStringLiteral("rossi ")}}, {"101"}, "so is a trailing one"},
        {{{"txtCliente", QStringLiteral(" verdi")}}, {"1101"}, "the field is compared untrimmed"},
        {{{"txtCliente", QStringLiteral("è")}}, {}, "accented letters are not folded"},
        {{{"txtCliente", QStringLiteral("È")}}, {"104"}, "an accented letter finds itself"},
        {{{"txtData", QStringLiteral("/2024")}}, {"101", "103", "104"}, "a partial date selects a year"},
        {{{"txtData", QStringLiteral("03/2024")}}, {"101", "103"}, "and a month"},
        {{{"txtCliente", QStringLiteral("rossi")}, {"txtTarga", QStringLiteral("ab1")}},
         {"101"},
         "two filters must both match"},
        {{{"txtNumScheda", QStringLiteral("101")}}, {"101", "1101"}, "the number is a substring too"},
        {{{"txtTecnico", QStringLiteral("LUCA")}}, {"101"}, "Tecnico is its own field, not Cliente"},
        {{{"txtPratica", QStringLiteral("sx-")}}, {"103"}, "Pratica"},
        {{{"txtRecapito", QStringLiteral("333")}}, {"104"}, "Recapito"},
        {{{"txtMarca", QStringLiteral("ypsilon")}}, {"104"}, "Marca"},
        {{{"txtStato", QStringLiteral("attesa")}}, {"102"}, "Stato"},
        {{{"txtNote", QStringLiteral("GRAFF")}}, {"101"}, "Note"},
        {{{"txtNote", QStringLiteral("€")}}, {}, "a filter nothing holds lists nothing"},
    };
    writeFilterArchive();
    // A search hides the filter panel, so each case gets a fresh window with empty boxes.
    for (const Case& c : cases) {
        search = std::make_unique<TfrmTrovaInterventi>(owner.get());
        search->show();
        EXPECT_EQ(searchFor(c.filters), c.listed) << c.why;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SearchWindowTest, ASearchShowsTheCountAndReplacesTheFiltersWithTheList) {
    writeFilterArchive();
    // Before a search only the filter panel shows; the list and the waiting text are hidden.
    EXPECT_TRUE(search->panAvvio->isVisible());
    EXPECT_FALSE(search->panContainer->isVisible());
    EXPECT_FALSE(search->lblAttendere->isVisible());

    searchFor({{"txtCliente", QStringLiteral("rossi ")}, {"txtData", QStringLiteral("  ")}});
    EXPECT_EQ(search->lblConta->text(), QStringLiteral("1")); // the blank date is not a filter in use
    EXPECT_EQ(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
    EXPECT_FALSE(search->panAvvio->isVisible());
    EXPECT_TRUE(search->panContainer->isVisible());
    EXPECT_EQ(search->focusWidget(), search->txtTrova);
    // The expected line is built from a record that lacks sheet 101's Tecnico and Note, so those
    // fields must not appear in a summary line.
    EXPECT_EQ(search->lstRecords->lines(), QStringList{WorkOrderLists::summaryLine().build(
                                               recordOf({.num = QStringLiteral("101"),
                                                         .data = QStringLiteral("05/03/2024"),
                                                         .cliente = QStringLiteral("ROSSI MARIO"),
                                                         .targa = QStringLiteral("AB123CD")})
                                                   .data())});

    search = std::make_unique<TfrmTrovaInterventi>(owner.get());
    search->show();
    // Even a search that finds nothing shows the list panel, with a zero count.
    searchFor({{"txtCliente", QStringLiteral("nessuno")}});
    EXPECT_EQ(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    EXPECT_TRUE(search->panContainer->isVisible());
}

TEST_F(SearchWindowTest, AMissingArchiveIsCreatedEmptyAndCountsNone) {
    searchFor({});
    // Unlike the command line, the window creates a missing archive, empty.
    EXPECT_TRUE(QFileInfo(folder.file(archiveName)).isFile());
    EXPECT_EQ(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SearchWindowTest, AnArchiveThatCannotBeOpenedIsToldAndTheFiltersStay) {
    breakArchive(folder);
    searchFor({{"txtCliente", QStringLiteral("rossi")}});
    ASSERT_EQ(ui.messages.size(), 1u);
    // A failed open is reported once as a plain message rather than an error, and the filter panel
    // stays up.
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Plain);
    EXPECT_EQ(ui.messages[0].text, archiveAccessMessage());
    EXPECT_TRUE(search->panAvvio->isVisible());
    EXPECT_TRUE(search->lblAttendere->isVisible()); // the waiting text stays up after a failure
    EXPECT_EQ(search->lblAttendere->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
    EXPECT_FALSE(search->panContainer->isVisible());
}

TEST_F(SearchWindowTest, EnterWalksTheFiltersRoundAndTrovaStepsThroughTheLines) {
    writeSheets({{.num = QStringLiteral("1"), .cliente = QStringLiteral("ROSSI")},
                 {.num = QStringLiteral("2"), .cliente = QStringLiteral("BIANCHI")},
                 {.num = QStringLiteral("3"), .cliente = QStringLiteral("Rossi Anna")}});
    QApplication::setActiveWindow(search.get());
    search->txtNote->setFocus();
    // Return in the last filter, Note, wraps round to the first, the sheet number.
    QTest::keyClick(search->txtNote, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), search->txtNumScheda);
    // The keypad Enter key moves on just like Return.
    QTest::keyClick(search->txtNumScheda, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), search->txtData);

    searchFor({});
    search->txtTrova->setText(QStringLiteral("rossi"));
    QTest::keyClick(search->txtTrova, Qt::Key_Return);
    // Return in the Trova box hands focus to the Trova button instead of stepping through the
    // lines itself.
    EXPECT_EQ(QApplication::focusWidget(), search->btnTrova);
    QTest::mouseClick(search->btnTrova, Qt::LeftButton);
    // Each click selects the next line holding rossi in any case. That is row 0, then row 2,
    // skipping BIANCHI, then row 0 again after the last match.
    EXPECT_EQ(search->lstRecords->selectedRow(), 0);
    QTest::mouseClick(search->btnTrova, Qt::LeftButton);
    EXPECT_EQ(search->lstRecords->selectedRow(), 2);
    QTest::mouseClick(search->btnTrova, Qt::LeftButton);
    EXPECT_EQ(search->lstRecords->selectedRow(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SearchWindowTest, DoubleClickOpensTheLastSheetWithTheSameLine) {
    // twin and later differ in Tecnico, in the paid flag and in trailing blanks on the client.
    // None of these changes the summary line, so rows 0 and 2 read alike.
    const Sheet twin{.num = QStringLiteral("7"),
                     .data = QStringLiteral("01/02/2024"),
                     .cliente = QStringLiteral("ROSSI"),
                     .totale = QStringLiteral("100,00"),
                     .pagato = false,
                     .tecnico = QStringLiteral("first")};
    Sheet later = twin;
    later.tecnico = QStringLiteral("second");
    later.pagato = true;
    later.cliente = QStringLiteral("ROSSI  "); // stored with trailing blanks: the line is the same
    writeSheets({twin, {.num = QStringLiteral("8"), .cliente = QStringLiteral("ROSSI")}, later});
    QImage a(40, 30, QImage::Format_RGB32);
    a.fill(Qt::red);
    QImage b(30, 40, QImage::Format_RGB32);
    b.fill(Qt::blue);
    // The photos are looked up by the sheet's position, here 3, with one file for each frame.
    ASSERT_TRUE(a.save(folder.file(QStringLiteral("Foto_A_3.jpg"))));
    ASSERT_TRUE(b.save(folder.file(QStringLiteral("Foto_B_3.jpg"))));
    // The owner's box starts unchecked, so the check below sees sheet 3's paid flag arrive.
    owner->chkPagato->setChecked(false);

    searchFor({{"txtCliente", QStringLiteral("rossi")}});
    ASSERT_EQ(search->lstRecords->count(), 3);
    EXPECT_EQ(search->lstRecords->lines()[0], search->lstRecords->lines()[2]);
    // Double-clicking the first of two equal lines opens the later sheet, at position 3, as the
    // Tecnico value "second" shows.
    doubleClickLine(search->lstRecords, 0);

    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(search->result(), QDialog::Accepted);
    EXPECT_EQ(owner->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(owner->txtTecnico->text(), QStringLiteral("second"));
    EXPECT_EQ(owner->txtCliente->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(owner->txtAzienda->text(), QStringLiteral("Carrozzeria Bianchi"));
    EXPECT_TRUE(owner->chkPagato->isChecked());
    // The sizes 40x30 and 30x40 tell the two photos apart.
    EXPECT_EQ(owner->imgFoto->picture().size(), a.size());
    EXPECT_EQ(owner->imgFoto02->picture().size(), b.size());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(search->lstRecords->count(), 0); // the list is emptied when the window closes
}

TEST_F(SearchWindowTest, ASheetWithoutBothPhotosShowsBothPlaceholders) {
    writeSheets({{.num = QStringLiteral("1")}, {.num = QStringLiteral("2")}});
    QImage a(40, 30, QImage::Format_RGB32);
    a.fill(Qt::red);
    ASSERT_TRUE(a.save(folder.file(QStringLiteral("Foto_A_2.jpg")))); // no photo B for sheet 2
    // The owner's first frame holds a picture beforehand, so a frame left unchanged would fail the
    // placeholder check.
    owner->imgFoto->setPicture(a);
    searchFor({{"txtNumScheda", QStringLiteral("2")}});
    doubleClickLine(search->lstRecords, 0);
    EXPECT_EQ(owner->lblPosizione->text(), QStringLiteral("2"));
    // Photo A exists, yet the missing photo B makes both frames show their placeholders.
    EXPECT_EQ(owner->imgFoto->picture(), owner->imgBianco->picture());
    EXPECT_EQ(owner->imgFoto02->picture(), owner->imgBianco02->picture());
}

TEST_F(SearchWindowTest, OpeningFailuresCloseTheWindowSilently) {
    writeSheets({{.num = QStringLiteral("1"), .cliente = QStringLiteral("ROSSI")}});
    // These owner values must survive all three failures below.
    owner->txtCliente->setText(QStringLiteral("on screen"));

    // A double click beside the lines with no line selected.
    searchFor({});
    // The click lands 5 pixels above the viewport's bottom edge, beside the only line, and no line
    // has been selected.
    QTest::mouseDClick(search->lstRecords->viewport(), Qt::LeftButton, {},
                       QPoint(10, search->lstRecords->viewport()->height() - 5));
    EXPECT_FALSE(search->isVisible());

    // An archive that has become unreadable since the list was built.
    search = std::make_unique<TfrmTrovaInterventi>(owner.get());
    search->lblMemory->setText(QStringLiteral("interventi"));
    search->show();
    searchFor({});
    // The archive is damaged only after the list was filled, so just the opening step fails.
    breakArchive(folder);
    doubleClickLine(search->lstRecords, 0);
    EXPECT_FALSE(search->isVisible());

    // A caller without the tag gets nothing written into it.
    QFile::remove(folder.file(archiveName));
    QDir().rmdir(folder.file(archiveName));
    writeSheets({{.num = QStringLiteral("1"), .cliente = QStringLiteral("ROSSI")}});
    search = std::make_unique<TfrmTrovaInterventi>(owner.get());
    // This window's lblMemory is left unset.
    search->show();
    searchFor({});
    doubleClickLine(search->lstRecords, 0);
    EXPECT_FALSE(search->isVisible());

    EXPECT_EQ(owner->txtCliente->text(), QStringLiteral("on screen"));
    EXPECT_TRUE(owner->lblPosizione->text().isEmpty());
    // None of the three failures shows a message.
    EXPECT_TRUE(ui.messages.empty());
}
