/*
 * Exercises the fleet record window: saving and its checks, the plate and date boxes, the Enter
 * order, filling and emptying the controls, duplication, photo files, status texts and the windows
 * its commands open. Each test runs on the fixture's TfrmAutoparco over a fresh folder. Archive
 * contents are set up with writeVehicles or ArchiveFile and read back through recordAt,
 * archiveSize or the raw bytes. UiFakes stands in for message boxes, file dialogs and modal
 * dialogs through onDialog and fileAnswers, so a test can drive a dialog and check what was said.
 */
#include "FleetFixture.h"

#include "fleet/TfrmScadenze.h"
#include "lists/SummaryList.h"
#include "media/PhotoSlot.h"
#include "media/TfrmCalendario.h"
#include "support/WindowChecks.h"
#include "ui/NamedControls.h"

#include <QCalendarWidget>
#include <QDir>
#include <QPushButton>

namespace {

// Every missing-field warning shares this text and differs only in the field it names.
QString warningFor(const char* what) {
    return QString(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
                   QString::fromUtf8(what) + QLatin1Char('.'));
}

} // namespace

TEST_F(FleetTest, SaveStopsAtTheFirstEmptyRequiredFieldInOrder) {
    struct Case {
        // Member pointers let one table name fields that are then reached on whichever window the
        // fixture built.
        std::vector<QLineEdit * TfrmAutoparco::*> emptied;
        QLineEdit* TfrmAutoparco::*focus;
        const char* warning;
    };
    const Case cases[] = {
        {{&TfrmAutoparco::txtTipo}, &TfrmAutoparco::txtTipo, "il tipo di veicolo"},
        {{&TfrmAutoparco::txtMarca}, &TfrmAutoparco::txtMarca, "la marca del veicolo"},
        {{&TfrmAutoparco::txtModello}, &TfrmAutoparco::txtModello, "il modello del veicolo"},
        {{&TfrmAutoparco::txtTarga}, &TfrmAutoparco::txtTarga, "la targa del veicolo"},
        // Only the first empty field of the order is reported.
        {{&TfrmAutoparco::txtMarca, &TfrmAutoparco::txtModello, &TfrmAutoparco::txtTarga},
         &TfrmAutoparco::txtMarca,
         "la marca del veicolo"},
        {{&TfrmAutoparco::txtTarga, &TfrmAutoparco::txtTipo}, &TfrmAutoparco::txtTipo, "il tipo di veicolo"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        // Refilled each time because the previous case left some boxes blank.
        fillRequired();
        // Three spaces count as empty, so the check works on trimmed text.
        for (auto field : c.emptied)
            (window.get()->*field)->setText(QStringLiteral("   "));
        click(window->cmdSalva);
        // Only one warning, even with several blank fields. It names the first blank field in the
        // order tipo, marca, modello, targa, and focus goes to that box.
        ASSERT_EQ(ui.messages.size(), 1u) << c.warning;
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(ui.messages[0].text, warningFor(c.warning));
        EXPECT_EQ(QApplication::focusWidget(), window.get()->*c.focus) << c.warning;
        // No archive existed before, so its absence shows that nothing was written.
        EXPECT_FALSE(QFileInfo::exists(folder.file(archiveName))) << "a warning never touches the archive";
    }
}

// Every box reaches its own field (the dealer in `Proprietario`, the owner in `Autista`), trimmed; the
// chassis box keeps the whole number on screen but the record only its first ten characters.
TEST_F(FleetTest, SaveAppendsThenUpdatesAndCutsTheChassisNumber) {
    // One vehicle is already stored, so the new sheet is appended as position 2.
    writeVehicles({{.tipo = QStringLiteral("Furgone"), .marca = QStringLiteral("Iveco")}});
    fillRequired();
    window->txtProprietario->setText(QStringLiteral("  Concessionaria Rossi "));
    window->txtAutista->setText(QStringLiteral("Bianchi Luca"));
    const QString chassis = QStringLiteral("ZFA31200000123456");
    window->txtTelaio->setFocus();
    // Typed key by key, through the box's own input handling.
    QTest::keyClicks(window->txtTelaio, chassis);
    ASSERT_EQ(window->txtTelaio->text(), chassis) << "the box takes 50 characters";
    window->lblDesc03->setText(QStringLiteral("libretto"));

    click(window->cmdSalva);
    EXPECT_EQ(ui.onlyMessage(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(archiveSize(), 2 * recordSize);
    EXPECT_EQ(window->txtTelaio->text(), chassis) << "shown in full until read again";

    // These are the bytes of the second record. Each text field is a length byte followed by its
    // characters: 0x0A then the ten chassis characters kept, 0x14 (20) for the trimmed dealer,
    // 0x0C (12) for the owner.
    const QByteArray stored = folder.readFile(archiveName).mid(recordSize, recordSize);
    EXPECT_EQ(stored.mid(289, 11), QByteArray("\x0AZFA3120000"));
    EXPECT_EQ(stored.mid(1314, 21), QByteArray("\x14"
                                               "Concessionaria Rossi"));
    EXPECT_EQ(stored.mid(1365, 13), QByteArray("\x0C"
                                               "Bianchi Luca"));
    // Hidden labels are stored in the same way: 0x08, then the eight letters of "libretto".
    EXPECT_EQ(stored.mid(3119, 9), QByteArray("\x08libretto"));

    ui.messages.clear();
    window->txtColore->setText(QStringLiteral("Rosso"));
    // With a position shown, Salva rewrites that record in place. The size stays 2 * recordSize
    // and record 1 is left untouched.
    click(window->cmdSalva);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(archiveSize(), 2 * recordSize);
    EXPECT_EQ(recordAt(2).text(VehicleField::Colore), QStringLiteral("Rosso"));
    EXPECT_EQ(recordAt(1).text(VehicleField::Marca), QStringLiteral("Iveco"));

    // Moving away and back reloads the record, which now shows the chassis cut to ten characters
    // and the trimmed dealer.
    click(window->cmdPrimo);
    click(window->cmdUltimo);
    EXPECT_EQ(window->txtTelaio->text(), chassis.left(10));
    EXPECT_EQ(window->txtProprietario->text(), QStringLiteral("Concessionaria Rossi"));
}

TEST_F(FleetTest, PlateRefusesItsCharactersAndIsUpperCasedWhileTyping) {
    window->txtTarga->setFocus();
    // Each letter is raised to upper case as it is typed and the space is refused, so a, b, space,
    // 1, 2 give AB12.
    for (const char* key : {"a", "b", " ", "1", "2"})
        QTest::keyClicks(window->txtTarga, QLatin1StringView(key));
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("AB12"));
    // typeText sends the whole string at once, and every character in it is refused.
    typeText(window->txtTarga, QStringLiteral("è/€°Ü"));
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("AB12")) << "the refused set leaves the box unchanged";
    typeText(window->txtTarga, QStringLiteral("ãx"));
    // ã is neither refused nor upper-cased, while x becomes X.
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("AB12ãX")) << "other accented letters pass as typed";
}

TEST_F(FleetTest, DateBoxesAreFilledOnlyThroughThePicker) {
    const std::pair<QLineEdit * TfrmAutoparco::*, const char*> boxes[] = {
        {&TfrmAutoparco::txtLettura, "autoparco_lettura"},
        {&TfrmAutoparco::txtScadRevisione, "autoparco_scadrevisione"},
        {&TfrmAutoparco::txtScadTagliando, "autoparco_scadtagliando"},
        {&TfrmAutoparco::txtScadAssicurazione, "autoparco_scadassicurazione"},
        {&TfrmAutoparco::txtScadBollo, "autoparco_scadbollo"},
    };
    for (const auto& [member, tag] : boxes) {
        QLineEdit* box = window.get()->*member;
        box->setText(QStringLiteral("01/02/2015"));
        box->setFocus();
        // Delete and Backspace each clear the whole box, not a single character.
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), QString()) << tag;
        box->setText(QStringLiteral("01/02/2015"));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString()) << tag;

        QStringList tags;
        // The picker reports the box by its memory tag. It opens on the fixture's today and
        // imports 05/03/2016.
        ui.onDialog = [&](QDialog& dialog) {
            auto* picker = qobject_cast<TfrmCalendario*>(&dialog);
            if (!picker)
                return int(QDialog::Rejected);
            tags << picker->lblMemory->text();
            EXPECT_EQ(picker->calAppuntamenti->selectedDate(), today);
            picker->calAppuntamenti->setSelectedDate(QDate(2016, 3, 5));
            picker->btnImportaData->click();
            return picker->result();
        };
        // Any other key opens the picker instead of typing, and the chosen date is written as
        // dd/MM/yyyy.
        QTest::keyClick(box, Qt::Key_7);
        EXPECT_EQ(tags, QStringList{QLatin1StringView(tag)});
        EXPECT_EQ(box->text(), QStringLiteral("05/03/2016")) << tag << ": the digit typed nothing";
    }
}

TEST_F(FleetTest, EnterFollowsTheRecordOrderRoundToTheType) {
    const QList<QLineEdit*> chain = {window->txtTipo,
                                     window->txtDestinazione,
                                     window->txtMarca,
                                     window->txtModello,
                                     window->txtTarga,
                                     window->txtAnno,
                                     window->txtColore,
                                     window->txtTelaio,
                                     window->txtPneumatici,
                                     window->txtStato,
                                     window->txtChilometri,
                                     window->txtLettura,
                                     window->txtAlimentazione,
                                     window->txtCilindrata,
                                     window->txtKW,
                                     window->txtAmbiente,
                                     window->txtPosti,
                                     window->txtPortata,
                                     window->txtCompagnia,
                                     window->txtTelAssicuratore,
                                     window->txtPolizza,
                                     window->txtIncidenti,
                                     window->txtProprietario,
                                     window->txtAutista,
                                     window->txtTelAutista,
                                     window->txtMeccanico,
                                     window->txtTelMeccanico,
                                     window->txtScadRevisione,
                                     window->txtScadTagliando,
                                     window->txtScadAssicurazione,
                                     window->txtScadBollo,
                                     window->txtNote,
                                     window->txtTipo};
    // No box may open a dialog on Return, the date boxes included.
    ui.onDialog = [](QDialog& dialog) -> int {
        ADD_FAILURE() << "Enter opened " << dialog.windowTitle().toStdString();
        return QDialog::Rejected;
    };
    window->txtTipo->setFocus();
    // Each Return moves focus to the next box in the chain. The chain ends with txtTipo again,
    // which checks that Note wraps round.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QTest::keyClick(chain[i], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), chain[i + 1]) << chain[i]->objectName().toStdString();
    }
}

// Showing a vehicle fills every box and hidden label by its field; Nuovo and every showing of the
// window empty them again.
TEST_F(FleetTest, ShowingAVehicleFillsEveryControlAndNuovoEmptiesThem) {
    Record record(Layouts::autoparco());
    // Each field gets its own index as text, e.g. field 5 holds "v5", so a control showing the
    // wrong field is caught.
    for (int field = 0; field < int(Layouts::autoparco().fields.size()); ++field)
        record.setText(field, QStringLiteral("v%1").arg(field));
    // A first vehicle is stored so that the filled record lands at position 2.
    writeVehicles({{.tipo = QStringLiteral("primo")}});
    {
        ArchiveFile archive(Layouts::autoparco());
        archive.append(record);
    }
    click(window->cmdUltimo);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    for (int field = 0; field < int(Layouts::autoparco().fields.size()); ++field) {
        const QString name = QLatin1StringView(Layouts::autoparco().fields[std::size_t(field)].name);
        // File and Desc fields are shown in hidden labels named "lbl" plus the field name, and
        // every other field in a "txt" box.
        const bool hidden =
            name.startsWith(QLatin1StringView("File")) || name.startsWith(QLatin1StringView("Desc"));
        const QString control = QString((hidden ? QStringLiteral("lbl") : QStringLiteral("txt")) + name);
        EXPECT_EQ(NamedControls::text(window.get(), control), QStringLiteral("v%1").arg(field))
            << control.toStdString();
    }
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture()) << "no photo file: the placeholder";

    // Empty means every line edit blank, the position and the sampled attachment labels cleared,
    // and focus back on the type box.
    const auto emptied = [&] {
        for (QObject* child : window->findChildren<QLineEdit*>())
            if (!static_cast<QLineEdit*>(child)->text().isEmpty())
                return false;
        return window->lblPosizione->text().isEmpty() && window->lblFile01->text().isEmpty() &&
               window->lblDesc03->text().isEmpty() && window->focusWidget() == window->txtTipo;
    };
    click(window->cmdNuovo);
    EXPECT_TRUE(emptied());
    click(window->cmdUltimo);
    // Hiding and showing the window resets the sheet, even with a record loaded.
    window->hide();
    window->show();
    EXPECT_TRUE(emptied()) << "every showing starts on a new sheet";
}

TEST_F(FleetTest, DuplicateStartsANewVehicleWithoutPhotoNorAttachments) {
    // Nothing on screen has been saved yet, so Duplica refuses with a warning.
    click(window->cmdDuplica);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                             "che questa è stata inserita in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);

    writeVehicles({{.tipo = QStringLiteral("Autocarro"),
                    .marca = QStringLiteral("Iveco"),
                    .modello = QStringLiteral("Daily"),
                    .targa = QStringLiteral("AA111AA")}});
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Autoparco")));
    ASSERT_TRUE(solid(Qt::red).save(photoFile(1)));
    click(window->cmdPrimo);
    ASSERT_TRUE(looksLike(window->imgFoto->picture(), Qt::red));
    // Attachment labels are set by hand, to show that Duplica clears them along with the position
    // and the photo.
    window->lblFile01->setText(QStringLiteral("libretto.pdf"));
    window->lblDesc01->setText(QStringLiteral("Libretto"));
    ui.messages.clear();

    click(window->cmdDuplica);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                             "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    // The copy keeps the data but has no position, so the next Salva appends it.
    EXPECT_EQ(window->lblPosizione->text(), QString());
    EXPECT_EQ(window->lblFile01->text(), QString());
    EXPECT_EQ(window->lblDesc01->text(), QString());
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture());
    EXPECT_EQ(window->txtModello->text(), QStringLiteral("Daily"));
    EXPECT_EQ(QApplication::focusWidget(), window->txtTipo);
    EXPECT_EQ(archiveSize(), recordSize) << "Duplica does not touch the archive";

    click(window->cmdSalva);
    // The copy is appended as record 2 with the plate but no attachment, and its photo file holds
    // the placeholder.
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(recordAt(2).text(VehicleField::Targa), QStringLiteral("AA111AA"));
    EXPECT_EQ(recordAt(2).text(VehicleField::File01), QString());
    EXPECT_EQ(QImage(photoFile(2)).size(), window->imgBianco->picture().size()) << "the placeholder";
    EXPECT_TRUE(looksLike(QImage(photoFile(1)), Qt::red)) << "the source keeps its photo";
}

TEST_F(FleetTest, PhotosAreWrittenOnSaveUnderTheRecordPosition) {
    writeVehicles(
        {{.tipo = QStringLiteral("a")}, {.tipo = QStringLiteral("b")}, {.tipo = QStringLiteral("c")}});

    // Saved without a photo: its file holds the placeholder, in a folder created for it.
    ASSERT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Autoparco"))));
    fillRequired();
    click(window->cmdSalva);
    ASSERT_EQ(window->lblPosizione->text(), QStringLiteral("4"));
    const QImage placeholder(photoFile(4));
    // The placeholder is written at 308 by 173, with a white top-left corner.
    EXPECT_EQ(placeholder.size(), QSize(308, 173));
    EXPECT_TRUE(looksLike(placeholder.copy(0, 0, 8, 8), Qt::white)) << "the car drawn on white";

    // A photo loaded for vehicle 3 replaces its file only, at the next Salva.
    for (int position : {1, 2})
        ASSERT_TRUE(solid(Qt::green).save(photoFile(position)));
    // Ultimo then Indietro reach vehicle 3 by browsing.
    click(window->cmdUltimo);
    click(window->cmdIndietro);
    ASSERT_EQ(window->lblPosizione->text(), QStringLiteral("3"));
    const QString chosen = folder.file(QStringLiteral("scelta.jpg"));
    ASSERT_TRUE(solid(Qt::blue, {400, 300}).save(chosen));
    ui.fileAnswers.push_back(chosen);
    // At this point the chosen file is only loaded into the sheet.
    click(window->foto->btnCaricaFoto);
    EXPECT_FALSE(QFileInfo::exists(photoFile(3))) << "nothing is written before Salva";
    fillRequired();
    click(window->cmdSalva);
    EXPECT_TRUE(looksLike(QImage(photoFile(3)), Qt::blue));
    // The photo is written at the chosen image's 400 by 300, not scaled to the placeholder, and
    // photos 1 and 2 keep their green.
    EXPECT_EQ(QImage(photoFile(3)).size(), QSize(400, 300)) << "the photo at its full size";
    for (int position : {1, 2})
        EXPECT_TRUE(looksLike(QImage(photoFile(position)), Qt::green)) << position;

    // The folder deleted by hand comes back at the next browse, and the vehicles show the placeholder.
    ASSERT_TRUE(QDir(folder.file(QStringLiteral("Autoparco"))).removeRecursively());
    click(window->cmdPrimo);
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Autoparco"))).isDir());
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture());
    ASSERT_TRUE(QDir(folder.file(QStringLiteral("Autoparco"))).removeRecursively());
    fillRequired();
    click(window->cmdSalva);
    EXPECT_TRUE(QFileInfo::exists(photoFile(1))) << "and at the next Salva";
}

TEST_F(FleetTest, HoveringACommandDescribesItInTheStatusLine) {
    // A freshly built window starts with the ready text before anything is hovered.
    EXPECT_EQ(TfrmAutoparco().panInfo->text(), QStringLiteral("Pronto per registrare una nuova scheda..."));
    expectStatusTexts(
        window.get(), window->panInfo,
        {
            {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
            {"cmdDuplica",
             "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
            {"cmdSalva", "Salva la scheda in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdFile", "Allega file alla scheda."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda."},
            {"cmdStampa", "Stampa la scheda."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"cmdEsporta", "Esporta l'archivio in Excel."},
            {"cmdSlideshow", "Esegui lo slide show del parco automezzi."},
            {"cmdGuida", "Visualizza la guida in linea."},
            {"cmdScadenze",
             "Visualizza le scadenze di revisione, tagliando, assicurazione e bollo del parco automezzi."},
            {"cmdEsci", "Esci da questa schermata."},
            {"btnCaricaFoto", "Carica una foto."},
            {"btnSalvaFoto", "Salva la foto su disco."},
            {"btnCancFoto", "Cancella la foto."},
            {"btnZoomFoto", "Visualizza la foto nelle sue dimensioni reali."},
        });
    // The photo panel here has no acquire button.
    EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("btnAcquisisciFoto")), nullptr)
        << "the vehicle photo has no webcam";
}

TEST_F(FleetTest, CommandsOpenTheirWindowsOwnedByThisSheet) {
    // Each command should open exactly one dialog, which dialogsOpened records as a string of
    // parts separated by "|".
    const std::pair<QToolButton * TfrmAutoparco::*, const char*> cases[] = {
        {&TfrmAutoparco::cmdTrova, "TfrmTrovaAutomezzi| Trova veicoli in archivio|autoparco"},
        {&TfrmAutoparco::cmdSlideshow, "TfrmSlideshow_Automezzi| Slide Show Parco Automezzi|"},
        {&TfrmAutoparco::cmdAnteprima, "TfrmAnteprimaAutomezzo| Anteprima di stampa|"},
        {&TfrmAutoparco::cmdStampa, "TfrmStampaAutomezzo| Stampa documento|"},
        {&TfrmAutoparco::cmdGuida, "TfrmGuida| Guida all'utilizzo del software|"},
        {&TfrmAutoparco::cmdFile, "TfrmAllegaCartella| Allega file|autoparco"},
        {&TfrmAutoparco::cmdEsporta, "TfrmExpAutoparco| Esportazione archivio veicoli in Excel|"},
        {&TfrmAutoparco::cmdScadenze, "TfrmScadenze| Scadenze del parco automezzi|"},
    };
    for (const auto& [command, expected] : cases)
        EXPECT_EQ(dialogsOpened(ui, window.get(), [&] { click(window.get()->*command); }),
                  QStringList{QString::fromUtf8(expected)});
    EXPECT_TRUE(ui.messages.empty());
}

// The due-date list opened from this window brings the chosen vehicle back into this very window, with
// its photo, in place of the sheet on screen: no second vehicle window appears.
TEST_F(FleetTest, DueDateListOpensItsVehicleInThisWindow) {
    // Revisione on 01/03 and Bollo on 20/03 both fall within thirty days of 12/03/2024, so the
    // list has two lines, the van's second.
    writeVehicles({{.tipo = QStringLiteral("Autovettura"),
                    .marca = QStringLiteral("Fiat"),
                    .modello = QStringLiteral("Panda"),
                    .targa = QStringLiteral("AB123CD"),
                    .scadRevisione = QStringLiteral("01/03/2024")},
                   {.tipo = QStringLiteral("Furgone"),
                    .marca = QStringLiteral("Iveco"),
                    .modello = QStringLiteral("Daily"),
                    .targa = QStringLiteral("CD456EF"),
                    .note = QStringLiteral("il furgone"),
                    .scadBollo = QStringLiteral("20/03/2024")}});
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Autoparco")));
    ASSERT_TRUE(solid(Qt::blue).save(photoFile(2)));
    click(window->cmdPrimo);
    window->txtNote->setText(QStringLiteral("typed before"));
    // Counts top-level fleet windows, to show that the double-click reuses this one.
    const auto vehicleWindows = [] {
        qsizetype n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += qobject_cast<TfrmAutoparco*>(top) ? 1 : 0;
        return n;
    };
    const qsizetype before = vehicleWindows();

    QStringList lines;
    ui.onDialog = [&](QDialog& dialog) {
        auto* list = qobject_cast<TfrmScadenze*>(&dialog);
        EXPECT_NE(list, nullptr);
        if (!list)
            return int(QDialog::Rejected);
        lines = list->lstRecords->lines();
        // Double-clicks only when the list has two lines; otherwise the assertions after the click
        // report what was listed.
        if (list->lstRecords->count() == 2)
            doubleClickLine(list->lstRecords, 1); // 20/03/2024, the van
        return list->result();
    };
    click(window->cmdScadenze);

    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("CD456EF"))) << lines[1].toStdString();
    // Vehicle 2 replaces the sheet on screen, including the typed note, and brings its blue photo.
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(window->txtMarca->text(), QStringLiteral("Iveco"));
    EXPECT_EQ(window->txtNote->text(), QStringLiteral("il furgone"));
    EXPECT_TRUE(looksLike(window->imgFoto->picture(), Qt::blue));
    EXPECT_EQ(vehicleWindows(), before);
    EXPECT_TRUE(ui.messages.empty());
}
