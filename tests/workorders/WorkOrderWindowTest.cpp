#include "WorkOrderFixture.h"

#include "archive/IniFile.h"
#include "clients/TfrmTrovaClienti.h"
#include "lists/SummaryList.h"
#include "media/TfrmAllegaCartella.h"
#include "media/TfrmCalendario.h"
#include "support/FileSizeLimit.h"
#include "support/ListArchives.h"
#include "support/TestPictures.h"
#include "support/WindowChecks.h"
#include "ui/Launcher.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <optional>

namespace {

// Builds the full save warning around the missing item.
QString warningFor(const char* what) {
    return QString(QStringLiteral("Attenzione: per salvare la scheda è necessario ") +
                   QString::fromUtf8(what) + QLatin1Char('.'));
}

} // namespace

TEST_F(WorkOrderTest, SaveStopsAtTheFirstEmptyRequiredFieldInOrder) {
    struct Case {
        // The line edits to blank, the one that must then hold focus, and the missing item named
        // in the warning.
        std::vector<QLineEdit * TfrmInterventi::*> emptied;
        QLineEdit* TfrmInterventi::*focus;
        const char* warning;
    };
    const Case cases[] = {
        {{&TfrmInterventi::txtNumScheda}, &TfrmInterventi::txtNumScheda, "assegnarle un numero"},
        {{&TfrmInterventi::txtData}, &TfrmInterventi::txtData, "indicare la data di emissione"},
        {{&TfrmInterventi::txtAzienda},
         &TfrmInterventi::txtAzienda,
         "indicare l'intestazione dell'azienda di carrozzeria"},
        {{&TfrmInterventi::txtCliente}, &TfrmInterventi::txtCliente, "indicare il nome del cliente"},
        {{&TfrmInterventi::txtRecapito},
         &TfrmInterventi::txtRecapito,
         "indicare il recapito telefonico del cliente"},
        {{&TfrmInterventi::txtTarga}, &TfrmInterventi::txtTarga, "indicare il numero di targa del veicolo"},
        {{&TfrmInterventi::txtMarca}, &TfrmInterventi::txtMarca, "indicare marca e modello del veicolo"},
        // Only the first empty field of the order is reported.
        {{&TfrmInterventi::txtNumScheda, &TfrmInterventi::txtMarca},
         &TfrmInterventi::txtNumScheda,
         "assegnarle un numero"},
        {{&TfrmInterventi::txtRecapito, &TfrmInterventi::txtCliente},
         &TfrmInterventi::txtCliente,
         "indicare il nome del cliente"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        fillRequired();
        for (auto field : c.emptied)
            (window.get()->*field)->setText(QStringLiteral("   "));
        click(window->cmdSalva);
        ASSERT_EQ(ui.messages.size(), 1u) << c.warning;
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(ui.messages[0].text, warningFor(c.warning));
        EXPECT_EQ(QApplication::focusWidget(), window.get()->*c.focus) << c.warning;
        // Each case stops at a missing field, so no archive file may appear.
        EXPECT_FALSE(QFileInfo::exists(folder.file(archiveName))) << "a warning never touches the archive";
    }
}

TEST_F(WorkOrderTest, SaveAppendsANewSheetThenOverwritesIt) {
    writeSheets(3);
    fillRequired();
    // The blanks round the client are kept in the stored field.
    window->txtCliente->setText(QStringLiteral("  ROSSI MARIO  "));
    window->txtInterventi->setPlainText(QStringLiteral("Lattoneria\nVerniciatura"));
    window->chkPagato->setChecked(true);
    window->lblFile01->setText(QStringLiteral("libretto.pdf"));

    click(window->cmdSalva);
    EXPECT_EQ(ui.onlyMessage(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    // The new sheet is appended after the three already written, at position 4.
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("4"));
    EXPECT_EQ(archiveSize(), 4 * recordSize);

    // The fourth record starts at 3 * recordSize.
    const QByteArray stored = folder.readFile(archiveName).mid(3 * recordSize, recordSize);
    // Untrimmed in the NUL-terminated field, line breaks as CR LF, the flag as the two fixed bytes.
    EXPECT_EQ(stored.mid(935, 16), QByteArray("  ROSSI MARIO  \0", 16));
    EXPECT_EQ(stored.mid(4247, 25), QByteArray("Lattoneria\r\nVerniciatura\0", 25));
    EXPECT_EQ(stored.mid(10386, 3), QByteArray("S\xEC\0", 3));
    EXPECT_EQ(stored.mid(10389, 13), QByteArray("libretto.pdf\0", 13));

    ui.messages.clear();
    window->txtMarca->setText(QStringLiteral("Fiat Tipo"));
    // With a position set, this Salva overwrites record 4 instead of appending, so the archive
    // stays four records long.
    click(window->cmdSalva);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("4"));
    EXPECT_EQ(archiveSize(), 4 * recordSize);
    EXPECT_EQ(recordAt(4).text(WorkOrderField::Marca), QStringLiteral("Fiat Tipo"));
    // Earlier records are untouched.
    EXPECT_EQ(recordAt(3).text(WorkOrderField::NumScheda), QStringLiteral("3"));
}

TEST_F(WorkOrderTest, APasteIntoTheMemoKeepsOnlyWhatSalvaStores) {
    fillRequired();
    // 2400 lines of "x" and a break: 7200 characters once stored, of which 5000 fit.
    QApplication::clipboard()->setText(QStringLiteral("x\n").repeated(2400));
    window->txtInterventi->setFocus();
    window->txtInterventi->paste();
    const QString shown = window->txtInterventi->toPlainText();
    // Each "x\n" becomes three stored characters. 1666 of them plus a final x make 4999, and one
    // more break would reach 5001, past the 5000 that fit.
    EXPECT_EQ(shown, QStringLiteral("x\n").repeated(1666) + QStringLiteral("x"));

    click(window->cmdSalva);
    // The stored memo is the shown text with each LF turned into CR LF.
    EXPECT_EQ(recordAt(1).text(WorkOrderField::Interventi),
              QString(shown).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

TEST_F(WorkOrderTest, ThePositionFitsItsBoxAndTheCommandsStayPutAtAnyPosition) {
    std::optional<int> nextX;
    // The label must fit its box at up to seven digits, and the Avanti button must not move.
    for (const char* position : {"", "1", "99999", "100000", "1000000"}) {
        window->lblPosizione->setText(QLatin1StringView(position));
        // Lets the layout settle before anything is measured.
        QApplication::processEvents();
        // The first position's x is the reference for all the others.
        if (!nextX)
            nextX = window->cmdAvanti->x();
        EXPECT_EQ(window->cmdAvanti->x(), *nextX) << position;
        const QRect inside = window->lblPosizione->contentsRect();
        EXPECT_LE(window->lblPosizione->fontMetrics().horizontalAdvance(window->lblPosizione->text()),
                  inside.width())
            << position;
    }
}

TEST_F(WorkOrderTest, SavePressedWhileTypingTheAmountStoresItNormalised) {
    fillRequired();
    window->txtTotale->setFocus();
    window->txtTotale->selectAll();
    QTest::keyClicks(window->txtTotale, QStringLiteral("12,345"));
    ASSERT_EQ(QApplication::focusWidget(), window->txtTotale);
    // Salva is clicked while focus is still in the amount, so the amount is normalised before the
    // save reads it.
    click(window->cmdSalva);
    EXPECT_EQ(window->txtTotale->text(), QStringLiteral("12,35"));
    EXPECT_EQ(recordAt(1).text(WorkOrderField::Totale), QStringLiteral("12,35"));
}

TEST_F(WorkOrderTest, AmountIsNormalisedWhenTheFieldIsLeft) {
    // Amounts get two decimals, rounding half up: 12,345 becomes 12,35 and 9,999 carries to 10,00.
    // Leading zeros go. Empty text, a lone comma, 1,2,3 and abc all become 0,00.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0,00"},        {"   ", "0,00"},
        {"7", "7,00"},       {"7,5", "7,50"},
        {"12,345", "12,35"}, {"12,344", "12,34"},
        {"1,2,3", "0,00"},   {"007", "7,00"},
        {",5", "0,50"},      {"9,999", "10,00"},
        {"12,00", "12,00"},  {",", "0,00"},
        {"abc", "0,00"},     {"999999999999,99", "999999999999,99"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(TfrmInterventi::normalizedAmount(QString::fromLatin1(typed)), QString::fromLatin1(shown))
            << typed;

    // Through the real field: keys other than digits and the comma never arrive; leaving normalises.
    window->txtTotale->setFocus();
    window->txtTotale->clear();
    // Letters, the dot, the minus and the space are dropped, so a7.-5 ,5x arrives as 75,5.
    QTest::keyClicks(window->txtTotale, QStringLiteral("a7.-5 ,5x"));
    EXPECT_EQ(window->txtTotale->text(), QStringLiteral("75,5"));
    // Return leaves the amount for the number box, and leaving it normalises 75,5 to 75,50.
    QTest::keyClick(window->txtTotale, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->txtNumScheda);
    EXPECT_EQ(window->txtTotale->text(), QStringLiteral("75,50"));
}

TEST_F(WorkOrderTest, PlateIsUpperCasedAndTrimmedWhileTyping) {
    window->txtTarga->setFocus();
    QTest::keyClicks(window->txtTarga, QStringLiteral("ab12"));
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("AB12"));
    // A space is dropped from the plate.
    QTest::keyClick(window->txtTarga, Qt::Key_Space);
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("AB12"));
    // The ASCII letter is upper-cased, while the accented letter stays as typed.
    typeText(window->txtTarga, QStringLiteral("cè"));
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("AB12Cè"));
}

TEST_F(WorkOrderTest, DateBoxesEmptyOnDeleteAndOpenThePickerOnAnyOtherKey) {
    window->txtData->setText(QStringLiteral("01/02/2015"));
    window->txtData->setFocus();
    // Backspace or Delete empties the whole date.
    QTest::keyClick(window->txtData, Qt::Key_Backspace);
    EXPECT_EQ(window->txtData->text(), QString());
    window->txtDataFine->setText(QStringLiteral("01/02/2015"));
    QTest::keyClick(window->txtDataFine, Qt::Key_Delete);
    EXPECT_EQ(window->txtDataFine->text(), QString());

    window->txtDataInizio->setText(QStringLiteral("01/02/2015"));
    int pickers = 0;
    // Answers the calendar picker. It checks the picker's tag and starting day, picks another day
    // and imports it.
    ui.onDialog = [&](QDialog& dialog) {
        auto* picker = qobject_cast<TfrmCalendario*>(&dialog);
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return 0;
        ++pickers;
        EXPECT_EQ(picker->lblMemory->text(), QStringLiteral("interventi_datainizio"));
        // The calendar opens on today, whatever the box holds.
        EXPECT_EQ(picker->calAppuntamenti->selectedDate(), today);
        picker->calAppuntamenti->setSelectedDate(QDate(2016, 3, 5));
        picker->btnImportaData->click();
        return picker->result();
    };
    window->txtDataInizio->setFocus();
    // Any other key opens the picker, and the picked day fills the box in dd/MM/yyyy form.
    QTest::keyClick(window->txtDataInizio, Qt::Key_X);
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(window->txtDataInizio->text(), QStringLiteral("05/03/2016"));

    // Enter goes on along the chain without opening the picker.
    QTest::keyClick(window->txtDataInizio, Qt::Key_Return);
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(QApplication::focusWidget(), window->txtStato);
}

TEST_F(WorkOrderTest, EnterFollowsTheFixedChain) {
    // The order in which Enter moves focus, from the number to the memo.
    const QList<QWidget*> chain = {window->txtNumScheda,  window->txtData,           window->txtTecnico,
                                   window->txtAzienda,    window->txtPratica,        window->txtCliente,
                                   window->txtRecapito,   window->txtVeicolo,        window->txtTarga,
                                   window->txtMarca,      window->txtChilometraggio, window->txtDanni,
                                   window->txtDataInizio, window->txtStato,          window->txtDataFine,
                                   window->txtVernice,    window->txtRicambi,        window->txtInterventi};
    window->txtNumScheda->setFocus();
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QTest::keyClick(chain[i], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), chain[i + 1]) << i;
    }
    QTest::keyClick(window->txtInterventi, Qt::Key_Return);
    // Enter in the memo inserts a line break instead of moving on.
    EXPECT_EQ(QApplication::focusWidget(), window->txtInterventi) << "Enter starts a new line in the memo";
    EXPECT_EQ(window->txtInterventi->toPlainText(), QStringLiteral("\n"));

    // A second chain runs from labour through the notes and the total back to the number box.
    window->txtManodopera->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(window->txtNote), static_cast<QWidget*>(window->txtTotale),
                          static_cast<QWidget*>(window->txtNumScheda)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(WorkOrderTest, DuplicateTurnsTheArchivedSheetIntoANewOne) {
    // With no position the sheet is not archived yet, so Duplica only warns.
    click(window->cmdDuplica);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                             "che questa è stata inserita in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);

    writeSheets(2);
    click(window->cmdUltimo);
    // The attachment, photo and total are changed on screen first, to see which parts Duplica
    // keeps.
    window->lblFile02->setText(QStringLiteral("perizia.pdf"));
    window->imgFoto->setPicture(solid(Qt::red));
    window->txtTotale->setText(QStringLiteral("20,00"));
    ui.messages.clear();

    // Duplica clears the number, position, attachments and photo and sets today's date. It keeps
    // the rest of the sheet, client and total included, and writes nothing.
    click(window->cmdDuplica);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                             "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(window->txtNumScheda->text(), QString());
    EXPECT_EQ(window->txtData->text(), QStringLiteral("12/03/2024"));
    EXPECT_EQ(window->lblPosizione->text(), QString());
    EXPECT_EQ(window->lblFile02->text(), QString());
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture());
    EXPECT_EQ(window->txtCliente->text(), QStringLiteral("CLIENTE 2"));
    EXPECT_EQ(window->txtTotale->text(), QStringLiteral("20,00"));
    EXPECT_EQ(QApplication::focusWidget(), window->txtNumScheda);
    EXPECT_EQ(archiveSize(), 2 * recordSize) << "Duplica does not touch the archive";

    ui.messages.clear();
    // These are the fields Duplica emptied or writeSheets never set; filling them lets Salva
    // accept the copy.
    window->txtNumScheda->setText(QStringLiteral("3"));
    window->txtRecapito->setText(QStringLiteral("333"));
    window->txtTarga->setText(QStringLiteral("XY"));
    window->txtMarca->setText(QStringLiteral("Lancia"));
    click(window->cmdSalva);
    // With no position the copy is appended as sheet 3.
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(recordAt(3).text(WorkOrderField::Cliente), QStringLiteral("CLIENTE 2"));
}

TEST_F(WorkOrderTest, PhotosAreWrittenOnSaveAndFollowTheRecordPosition) {
    const QString chosen = folder.file(QStringLiteral("scelta.jpg"));
    ASSERT_TRUE(solid(Qt::red).save(chosen));
    ui.fileAnswers.push_back(chosen);
    // The button is found by object name; the file dialog's answer comes from ui.fileAnswers.
    QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btnCaricaFoto")), Qt::LeftButton);
    ASSERT_TRUE(looksLike(window->imgFoto->picture(), Qt::red));

    fillRequired();
    click(window->cmdSalva);
    // Both photo files carry the record position 1: A for the first frame and B for the second,
    // which held only its placeholder.
    ASSERT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Foto_A_1.jpg"))));
    ASSERT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Foto_B_1.jpg"))));

    // Nuovo leaves no trace of the photo; showing the sheet again reads its files.
    click(window->cmdNuovo);
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture());
    click(window->cmdPrimo);
    EXPECT_TRUE(looksLike(window->imgFoto->picture(), Qt::red));
    // Photo B was saved from the placeholder, so it comes back at the placeholder's size.
    EXPECT_EQ(window->imgFoto02->picture().size(), window->imgBianco02->picture().size())
        << "a sheet saved without photo B stores the placeholder";

    // Without photo A both frames show their placeholders, even when photo B exists.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Foto_A_1.jpg"))));
    // Photo A is gone while a blue photo B exists.
    ASSERT_TRUE(solid(Qt::blue).save(folder.file(QStringLiteral("Foto_B_1.jpg"))));
    click(window->cmdUltimo);
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture());
    EXPECT_EQ(window->imgFoto02->picture(), window->imgBianco02->picture());
}

// A full disk: the sheet is saved, its photos are not. The user is told, the frames keep the photos,
// and the next Salva writes them (never the placeholders over photos saved before).
TEST_F(WorkOrderTest, APhotoThatCannotBeWrittenStaysOnScreenForTheNextSave) {
    // Noise, so that the JPEG is far larger than the room left on the disk.
    QImage red(370, 260, QImage::Format_RGB32);
    // Pseudo-random noise compresses poorly, so the JPEG grows far past the room left on the disk.
    quint32 seed = 1252;
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            // Red stays within 128 to 255 and green within 0 to 63, which the pixel checks below
            // rely on.
            red.setPixel(x, y, qRgb(128 + int(seed >> 25), int(seed >> 8) & 63, int(seed >> 16) & 63));
        }
    window->imgFoto->setPicture(red);
    window->imgFoto02->setPicture(red);
    fillRequired();
    {
        // The limit lasts only for this scope, so the second Salva has room again.
        const FileSizeLimit full(recordSize + 4096); // room for the record, not for a photo
        click(window->cmdSalva);
    }
    // The insert succeeds and is reported, then a single warning names both photo files.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(ui.messages[1].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[1].text,
              QStringLiteral(
                  "Attenzione: non è stato possibile salvare le foto nei file Foto_A_1.jpg e Foto_B_1.jpg."
                  "\r\n\r\nLe foto restano nella scheda: premere di nuovo Salva per salvarle, per "
                  "esempio dopo aver liberato spazio sul disco."));
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(archiveSize(), recordSize);
    // The frames still hold the noise image, not a placeholder.
    EXPECT_EQ(window->imgFoto->picture(), red);
    EXPECT_EQ(window->imgFoto02->picture(), red);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Foto_A_1.jpg"))));

    ui.messages.clear();
    // With a position now set, this Salva overwrites record 1 and writes both photo files.
    click(window->cmdSalva);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    for (const char* name : {"Foto_A_1.jpg", "Foto_B_1.jpg"}) {
        const QImage stored(folder.file(QLatin1StringView(name)));
        EXPECT_EQ(stored.size(), red.size()) << name;
        // The thresholds of 110 and 80 leave room for JPEG loss on the noise, while a placeholder
        // written in place of the photo would fall outside them.
        EXPECT_GT(qRed(stored.pixel(185, 130)), 110) << name << ": the photo, not the placeholder";
        EXPECT_LT(qGreen(stored.pixel(185, 130)), 80) << name;
    }
}

TEST_F(WorkOrderTest, ArchiveFailuresShowTheAccessMessageOfEachCommandsKind) {
    // A folder where the archive should be: it can be neither opened nor replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir(archiveName));
    fillRequired();
    // A position is set, so Salva would overwrite and the browse commands have a starting point.
    window->lblPosizione->setText(QStringLiteral("2"));
    // Salva reports the access failure as a plain message, and every other command reports it as
    // an error.
    const std::pair<QToolButton * TfrmInterventi::*, MessageKind> cases[] = {
        {&TfrmInterventi::cmdSalva, MessageKind::Plain},    {&TfrmInterventi::cmdPrimo, MessageKind::Error},
        {&TfrmInterventi::cmdIndietro, MessageKind::Error}, {&TfrmInterventi::cmdAvanti, MessageKind::Error},
        {&TfrmInterventi::cmdUltimo, MessageKind::Error},   {&TfrmInterventi::cmdNuovo, MessageKind::Error},
    };
    for (const auto& [command, kind] : cases) {
        ui.messages.clear();
        click(window.get()->*command);
        ASSERT_EQ(ui.messages.size(), 1u) << (window.get()->*command)->objectName().toStdString();
        EXPECT_EQ(ui.messages[0].kind, kind) << (window.get()->*command)->objectName().toStdString();
        EXPECT_EQ(ui.messages[0].text, archiveAccessMessage());
    }
    // Every command failed on opening the archive, before it changed anything on screen.
    EXPECT_EQ(window->txtNumScheda->text(), QStringLiteral("42"));
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
}

TEST_F(WorkOrderTest, AFailedAppendLeavesTheSheetNew) {
    fillRequired();
    {
        // With room for no record, the append fails.
        const FileSizeLimit full(100); // room for no record
        click(window->cmdSalva);
    }
    EXPECT_EQ(ui.onlyMessage(), archiveAccessMessage());
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Plain);
    // The sheet stays new with no position, so the next Salva appends again.
    EXPECT_EQ(window->lblPosizione->text(), QString());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Foto_A_1.jpg"))))
        << "no photos for an unsaved sheet";
}

TEST_F(WorkOrderTest, LetterheadIsKeptInTheSettingsFileAcrossOpenings) {
    // The letterhead is read from Torvale.ini each time the window is shown.
    IniFile::write(folder.file(QStringLiteral("Torvale.ini")), QStringLiteral("Schede Interventi"),
                   QStringLiteral("Intestazione Azienda"), QStringLiteral("Carrozzeria Verdi"));
    window->hide();
    window->show();
    EXPECT_EQ(window->txtAzienda->text(), QStringLiteral("Carrozzeria Verdi"));
    EXPECT_EQ(window->lblPosizione->text(), QString());
    // Showing the window also empties the position and resets the total.
    EXPECT_EQ(window->txtTotale->text(), QStringLiteral("0,00"));

    int launcherShown = 0;
    // Esci shows the launcher through this hook, which is reset right after so that it reaches no
    // other test.
    Launcher::setShow([&] { ++launcherShown; });
    window->txtAzienda->setText(QStringLiteral("  Carrozzeria Blu di Neri  "));
    click(window->cmdEsci);
    Launcher::setShow({});
    EXPECT_EQ(launcherShown, 1);
    EXPECT_FALSE(window->isVisible());
    // Esci writes the letterhead to the settings file trimmed.
    EXPECT_EQ(IniFile::read(folder.file(QStringLiteral("Torvale.ini")), QStringLiteral("Schede Interventi"),
                            QStringLiteral("Intestazione Azienda")),
              QStringLiteral("Carrozzeria Blu di Neri"));
    EXPECT_TRUE(folder.readFile(QStringLiteral("Torvale.ini"))
                    .contains("Intestazione Azienda=Carrozzeria Blu di Neri"));

    // Cleared on screen, the letterhead comes back from the settings file on the next show.
    window->txtAzienda->clear();
    window->show();
    EXPECT_EQ(window->txtAzienda->text(), QStringLiteral("Carrozzeria Blu di Neri"));
}

TEST_F(WorkOrderTest, HoveringACommandDescribesItInTheStatusLine) {
    // A fresh window starts with the ready text in its status line.
    EXPECT_EQ(TfrmInterventi().panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    expectStatusTexts(window.get(), window->panInfo,
                      {
                          {"cmdSalva", "Salva la scheda in archivio."},
                          {"cmdNonPagati", "Visualizza il riepilogo dei conti non ancora saldati."},
                          {"btnCaricaFoto02", "Carica una foto esistente."},
                          {"btnAcquisisciFoto", "Acquisisci la foto da webcam."},
                          {"btnZoomFoto02", "Visualizza la foto nelle sue dimensioni reali."},
                          {"impCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
                          {"chkPagato", "Spunta questa casella per annotare che il conto è stato saldato."},
                      });
}

TEST_F(WorkOrderTest, CommandsOpenTheirWindowsOwnedByThisSheet) {
    struct Case {
        QToolButton* TfrmInterventi::*command;
        const char* opened; // class, caption and the tag in lblMemory
    };
    // Each entry joins the class name, the caption and the lblMemory tag with bars; an empty last
    // part means an empty tag.
    const Case cases[] = {
        {&TfrmInterventi::cmdStampa, "TfrmStampaScheda| Stampa documento|"},
        {&TfrmInterventi::cmdAnteprima, "TfrmAnteprimaScheda| Anteprima di stampa|"},
        {&TfrmInterventi::cmdTrova, "TfrmTrovaInterventi| Trova schede interventi in archivio|interventi"},
        {&TfrmInterventi::cmdNonPagati, "TfrmDaSaldare| Riepilogo conti non saldati|"},
        {&TfrmInterventi::cmdFile, "TfrmAllegaCartella| Allega file|interventi"},
        {&TfrmInterventi::impCliente, "TfrmTrovaClienti| Trova clienti in archivio|interventi"},
    };
    // dialogsOpened records every dialog a click opens, so each command must open exactly one.
    for (const Case& c : cases)
        EXPECT_EQ(dialogsOpened(ui, window.get(), [&] { click(window.get()->*c.command); }),
                  QStringList{QString::fromUtf8(c.opened)});
    EXPECT_TRUE(ui.messages.empty());
}

// Allega file hands the attachments to the hidden labels; Salva stores them with the sheet.
TEST_F(WorkOrderTest, AttachmentsAppliedReachTheArchiveWithTheNextSave) {
    QTemporaryDir user;
    const QString chosen = user.filePath(QStringLiteral("perizia.pdf"));
    {
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("perizia");
    }
    fillRequired();
    ui.fileAnswers = {chosen};
    // Answers the attachment dialog. It browses the second slot, which takes the ui.fileAnswers
    // entry, then adds a description and applies.
    ui.onDialog = [](QDialog& dialog) {
        auto* attachments = qobject_cast<TfrmAllegaCartella*>(&dialog);
        EXPECT_NE(attachments, nullptr);
        if (!attachments)
            return 0;
        attachments->btnSfoglia02->click();
        attachments->txtDesc02->setText(QStringLiteral("Perizia assicurativa"));
        attachments->btnApplica->click();
        return attachments->result();
    };
    click(window->cmdFile);
    EXPECT_EQ(window->lblFile02->text(), QStringLiteral("perizia.pdf"));
    // Applying copies the chosen file into Documenti_Allegati in the program folder.
    EXPECT_EQ(folder.readFile(QStringLiteral("Documenti_Allegati/perizia.pdf")), QByteArray("perizia"));
    EXPECT_TRUE(QFileInfo(folder.file(archiveName)).size() == 0) << "applying does not save";

    click(window->cmdSalva);
    const Record stored = recordAt(1);
    EXPECT_EQ(stored.text(WorkOrderField::File02), QStringLiteral("perizia.pdf"));
    EXPECT_EQ(stored.text(WorkOrderField::Desc02), QStringLiteral("Perizia assicurativa"));
    // Only the slot that was chosen is filled.
    EXPECT_EQ(stored.text(WorkOrderField::File01), QString());
}

TEST_F(WorkOrderTest, ClientImportFillsTheFiveClientFieldsAndNothingElse) {
    const Client client{.cognome = QStringLiteral("Rossi"),
                        .nome = QStringLiteral("Mario"),
                        .recapito = QStringLiteral("0521 123456"),
                        .marca = QStringLiteral("Fiat Panda"),
                        .targa = QStringLiteral("AB123CD"),
                        .note = QStringLiteral("not for the sheet"),
                        .ditta = QStringLiteral("not for the sheet"),
                        .veicolo = QStringLiteral("Autovettura")};
    Client later = client;
    later.veicolo = QStringLiteral("Furgone"); // the same line: the later record is the one imported
    writeClients({client, {.cognome = QStringLiteral("Verdi")}, later});
    {
        // Blanks round a field are not carried over.
        ArchiveFile archive(Layouts::clienti());
        Record record(Layouts::clienti());
        archive.readAt(3, record);
        // Blanks are stored round the first name of record 3, to show that the import trims them.
        record.setText(ClientField::Nome, QStringLiteral(" Mario  "));
        archive.writeAt(3, record);
    }
    writeSheets(1);
    click(window->cmdPrimo);
    window->txtNote->setText(QStringLiteral("typed note"));
    window->txtChilometraggio->setText(QStringLiteral("84.500"));
    ui.onDialog = [&](QDialog& dialog) {
        auto* search = qobject_cast<TfrmTrovaClienti*>(&dialog);
        EXPECT_NE(search, nullptr);
        if (!search)
            return int(QDialog::Rejected);
        search->findChild<QLineEdit*>(QStringLiteral("txtCognome"))->setText(QStringLiteral("rossi"));
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        doubleClickLine(search->lstRecords, 0);
        return search->result();
    };
    click(window->impCliente);
    // Surname and first name are joined by one blank in the client box.
    EXPECT_EQ(window->txtCliente->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(window->txtRecapito->text(), QStringLiteral("0521 123456"));
    // The vehicle comes from record 3, the later of the two matching records.
    EXPECT_EQ(window->txtVeicolo->text(), QStringLiteral("Furgone"));
    EXPECT_EQ(window->txtMarca->text(), QStringLiteral("Fiat Panda"));
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("AB123CD"));
    // The rest of the sheet, its position included, is as it was.
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(window->txtNumScheda->text(), QStringLiteral("1"));
    EXPECT_EQ(window->txtAzienda->text(), QStringLiteral("Carrozzeria 1"));
    EXPECT_EQ(window->txtNote->text(), QStringLiteral("typed note"));
    EXPECT_EQ(window->txtChilometraggio->text(), QStringLiteral("84.500"));
    EXPECT_TRUE(ui.messages.empty());
}
