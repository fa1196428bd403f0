/*
 * Tests the client sheet window TfrmClienti held by the fixture as window, driven through its
 * boxes, tool buttons and focus. Records reach the archive through writeClients or a directly
 * opened ArchiveFile and are read back with clientAt, so each test can compare the sheet on screen
 * with what Salva stored. The groups cover per-field typing filters and limits, trimming when a
 * box is left, the province combos and the Enter chain. They also cover Salva's checks, appending,
 * overwriting and byte layout, the browse commands against a table of positions, the flag word,
 * Duplica, archive errors and Nuovo. The fixture's ui captures messages, opened addresses and
 * dialogs, so the windows that buttons open are checked without showing them.
 */
#include "ClientFixture.h"

#include "fleet/TfrmTrovaAutomezzi.h"
#include "lists/SummaryList.h"
#include "media/TfrmAllegaCartella.h"
#include "platform/OpenURL.h"
#include "ui/Launcher.h"

#include <QClipboard>
#include <QPushButton>
#include <QStatusTipEvent>

namespace {

// For example warningFor("il nome del cliente") gives "Attenzione: per salvare la scheda è
// necessario indicare il nome del cliente."
QString warningFor(const char* what) {
    return QString(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
                   QString::fromUtf8(what) + QLatin1Char('.'));
}

// The edit box of a control, a combo's included.
QLineEdit* editOf(QWidget* control) {
    // The province boxes are editable combos whose text lives in their line edit; any other widget
    // that is not a QLineEdit gives null.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

} // namespace

// Filters work per keystroke. "43a1.2 3-9" in txtCapRes keeps only the digits 4, 3, 1, 2, 3, 9 and
// stops at five of them, giving "43123". In txtCodFisc, "rss mrà70" loses the space and the à and
// is upper-cased to "RSSMR70".
TEST_F(ClientTest, TypedCharactersFollowEachFieldsRules) {
    struct Case {
        const char* control;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"txtCognome", "Nicolò & C/<>", "Nicol  C"},
        {"txtDitta", "Ãå€£°x", "Ãåx"}, // other accented letters pass
        {"txtSesso", "f", "F"},
        {"txtProvRes", " rmx", "RM"},
        {"txtCapRes", "43a1.2 3-9", "43123"},
        {"txtDataNasc", " 1 maggio è ", " 1 maggio è "},
        {"txtProvNasc", "àb", "àB"},
        {"txtPec", " a b@pec.it è ", "ab@pec.it"}, // a space typed at the end goes at once
        {"txtEmail", " Mario@Esempio.it ", "Mario@Esempio.it"},
        {"txtCodFisc", "rss mrà70", "RSSMR70"},
        {"txtCarta", "4111 1111-x", "41111111"},
        {"txtPartitaIva", "0123456789012", "01234567890"},
        {"txtIban", "it60 x", "IT60X"},
        {"txtColore", "zfa°312", "zfa312"},
        {"txtTarga", "ab 12è", "AB12"},
        {"txtQuestioni", "è°&<", "è°&<"},
        {"txtCodiceDest", "m5°uxè12", "M5°UX12"},
    };
    for (const Case& c : cases) {
        // Looked up as a plain QWidget so combos and line edits go through the same loop.
        auto* control = window->findChild<QWidget*>(QLatin1StringView(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        control->setFocus();
        typeText(control, QString::fromUtf8(c.typed));
        // Compared on the edit box, since a combo's typed text is read from its line edit.
        EXPECT_EQ(editOf(control)->text(), QString::fromUtf8(c.shown)) << c.control;
    }
}

// Each box gets its limit plus three sevens; only the limit survives, e.g. 14 typed into
// txtPartitaIva leave 11.
TEST_F(ClientTest, TypingStopsAtEachFieldsLengthButPastedTextIsNotFiltered) {
    const std::pair<const char*, int> limits[] = {
        {"txtCognome", 50},    {"txtSesso", 1},      {"txtProvRes", 2},     {"txtCapRes", 5},
        {"txtPec", 60},        {"txtCodFisc", 16},   {"txtPartitaIva", 11}, {"txtIban", 27},
        {"txtQuestioni", 250}, {"txtCodiceDest", 7},
    };
    for (const auto& [name, limit] : limits) {
        auto* control = window->findChild<QWidget*>(QLatin1StringView(name));
        control->setFocus();
        typeText(control, QString(limit + 3, QLatin1Char('7')));
        EXPECT_EQ(editOf(control)->text().size(), limit) << name;
    }

    QApplication::clipboard()->setText(QString::fromUtf8("Caffè & C."));
    window->txtCognome->clear();
    window->txtCognome->setFocus();
    // A paste bypasses the keystroke filter: the è and & kept here are dropped when typed into
    // txtCognome.
    window->txtCognome->paste();
    EXPECT_EQ(window->txtCognome->text(), QString::fromUtf8("Caffè & C."));
}

TEST_F(ClientTest, LeavingAFieldTrimsAndUpperCasesWhereItsRulesSay) {
    window->txtEmail->setFocus();
    window->txtEmail->setText(QStringLiteral("  Mario@Esempio.it "));
    // Moving the focus away is what trims txtEmail; setText alone leaves the blanks.
    window->txtProvRes->setFocus();
    EXPECT_EQ(window->txtEmail->text(), QStringLiteral("Mario@Esempio.it"));
    window->txtProvRes->setEditText(QStringLiteral(" pr"));
    window->txtProvNasc->setFocus();
    // A province is trimmed and upper-cased on leaving, so " pr" becomes "PR".
    EXPECT_EQ(window->txtProvRes->currentText(), QStringLiteral("PR"));
    window->txtProvNasc->setEditText(QStringLiteral("mi "));
    window->txtCognome->setFocus();
    EXPECT_EQ(window->txtProvNasc->currentText(), QStringLiteral("MI"));

    // Salva leaves the field being typed first, so a province is stored as leaving it shows it.
    window->txtNome->setText(QStringLiteral("Mario"));
    window->txtCognome->setText(QStringLiteral("Rossi"));
    window->txtProvNasc->setFocus();
    window->txtProvNasc->setEditText(QStringLiteral("mi"));
    // The focus is still in txtProvNasc with "mi" unconverted when Salva is clicked.
    click(window->cmdSalva);
    // The archive was empty, so the saved sheet is record 1.
    EXPECT_EQ(clientAt(1).text(ClientField::ProvNasc), QStringLiteral("MI"));

    // The sex is upper-cased at any key release, also after a paste; it is never trimmed.
    window->txtSesso->setFocus();
    window->txtSesso->setText(QStringLiteral("m"));
    // Releasing any key, Control alone included, upper-cases the sex box, as after a Ctrl+V paste.
    QTest::keyRelease(window->txtSesso, Qt::Key_Control);
    EXPECT_EQ(window->txtSesso->text(), QStringLiteral("M"));
    window->txtSesso->setText(QStringLiteral(" "));
    QTest::keyRelease(window->txtSesso, Qt::Key_Control);
    EXPECT_EQ(window->txtSesso->text(), QStringLiteral(" "));
}

TEST_F(ClientTest, ProvinceListsOfferTheCodesAndKeepAnyText) {
    // The same 112 codes fill both combos, from AG first to VV last.
    ASSERT_EQ(TfrmClienti::provinceCodes().size(), 112);
    for (QComboBox* province : {window->txtProvRes, window->txtProvNasc}) {
        ASSERT_EQ(province->count(), 112);
        EXPECT_EQ(province->itemText(0), QStringLiteral("AG"));
        EXPECT_EQ(province->itemText(111), QStringLiteral("VV"));
        EXPECT_TRUE(province->isEditable());
    }
    window->txtProvRes->setCurrentIndex(window->txtProvRes->findText(QStringLiteral("PR")));
    EXPECT_EQ(window->txtProvRes->currentText(), QStringLiteral("PR"));
    // Taking the focus clears the list's selection, not the text.
    window->txtProvRes->setFocus();
    EXPECT_EQ(window->txtProvRes->currentIndex(), -1);
    EXPECT_EQ(window->txtProvRes->currentText(), QStringLiteral("PR"));
    // A code not in the list is kept and saved as typed.
    window->txtProvNasc->setFocus();
    // Typed letters are upper-cased at once, and "ZZ" stays although the list does not hold it.
    typeText(window->txtProvNasc, QStringLiteral("zz"));
    EXPECT_EQ(window->txtProvNasc->currentText(), QStringLiteral("ZZ"));
}

// The chain holds every text box in a fixed order; checkboxes and labels are not in it, and Enter
// in txtCodiceDest wraps to txtCognome.
TEST_F(ClientTest, EnterGoesRoundTheFixedChain) {
    const QList<QWidget*> chain = {
        window->txtCognome,       window->txtNome,
        window->txtDitta,         window->txtSesso,
        window->txtRecapito,      window->txtIndirizzoRes,
        window->txtProvRes,       window->txtComuneRes,
        window->txtCapRes,        window->txtDataNasc,
        window->txtComuneNasc,    window->txtProvNasc,
        window->txtTelCasa,       window->txtTelUff,
        window->txtTelCel,        window->txtPec,
        window->txtEmail,         window->txtCodFisc,
        window->txtCarta,         window->txtScadeCarta,
        window->txtPartitaIva,    window->txtIban,
        window->txtVeicolo,       window->txtMarca,
        window->txtColore,        window->txtImmatricolazione,
        window->txtAlimentazione, window->txtTarga,
        window->txtQuestioni,     window->txtNote,
        window->txtCodiceDest,    window->txtCognome,
    };
    window->txtCognome->setFocus();
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        // Each Return goes to whatever holds the focus, so one wrong step also shows up in every
        // step after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), chain[i + 1]) << chain[i]->objectName().toStdString();
    }
}

// The expected control depends on the layout field. A flag field must be a chk box; File and Desc
// fields must be hidden lbl labels, filled from the attachment window; every other field must be a
// txt box with a buddy caption.
TEST_F(ClientTest, EveryFieldHasTheControlOfItsNameAndACaption) {
    for (const FieldDef& field : Layouts::clienti().fields) {
        const QString name = QLatin1StringView(field.name);
        const QString prefix =
            field.flag ? QStringLiteral("chk")
            : name.startsWith(QLatin1StringView("File")) || name.startsWith(QLatin1StringView("Desc"))
                ? QStringLiteral("lbl")
                : QStringLiteral("txt");
        auto* control = window->findChild<QWidget*>(prefix + name);
        ASSERT_NE(control, nullptr) << field.name;
        if (prefix == QLatin1StringView("lbl")) {
            EXPECT_FALSE(control->isVisible()) << field.name;
            continue;
        }
        if (prefix == QLatin1StringView("txt")) {
            bool captioned = false;
            for (const QLabel* label : window->findChildren<QLabel*>())
                captioned = captioned || label->buddy() == control;
            EXPECT_TRUE(captioned) << field.name;
        }
    }
    // Every command, check and import button is a QToolButton under these exact names, which other
    // tests also look up.
    for (const char* name :
         {"cmdNuovo",  "cmdDuplica",    "cmdFile",       "cmdSalva",    "cmdTrova", "cmdAnteprima",
          "cmdStampa", "cmdPDF",        "cmdRicontatta", "cmdEsporta",  "cmdGuida", "cmdEsci",
          "cmdPrimo",  "cmdIndietro",   "cmdAvanti",     "cmdUltimo",   "btnEmail", "btnCodFisc",
          "btnCarta",  "btnPartitaIva", "btnIban",       "impAutomezzo"})
        EXPECT_NE(window->findChild<QToolButton*>(QLatin1StringView(name)), nullptr) << name;
}

// Surname is checked before first name: with both empty the surname warning shows, and blanks
// alone count as empty.
TEST_F(ClientTest, SaveNeedsTheSurnameThenTheFirstName) {
    struct Case {
        const char* cognome;
        const char* nome;
        // A member pointer picks, per case, the box that must take the focus after the warning.
        QLineEdit* TfrmClienti::*focus;
        const char* warning;
    };
    const Case cases[] = {
        {"", "Mario", &TfrmClienti::txtCognome, "il cognome del cliente"},
        {"   ", "Mario", &TfrmClienti::txtCognome, "il cognome del cliente"},
        {"", "", &TfrmClienti::txtCognome, "il cognome del cliente"},
        {"Rossi", " ", &TfrmClienti::txtNome, "il nome del cliente"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        window->txtCognome->setText(QString::fromUtf8(c.cognome));
        window->txtNome->setText(QString::fromUtf8(c.nome));
        // The focus starts elsewhere, so the focus check proves that Salva moved it to the missing
        // field.
        window->txtTarga->setFocus();
        click(window->cmdSalva);
        ASSERT_EQ(ui.messages.size(), 1u) << c.warning;
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(ui.messages[0].text, warningFor(c.warning));
        EXPECT_EQ(QApplication::focusWidget(), window.get()->*c.focus) << c.warning;
        // The fixture starts with no archive file, so its absence shows that a refused save never
        // opened one.
        EXPECT_FALSE(QFileInfo::exists(folder.file(clientArchive))) << "a warning never touches the archive";
    }
}

// Saving a sheet with no position appends it: one existing record makes the new one position 2.
// Saving again with the position shown rewrites that record in place.
TEST_F(ClientTest, SaveAppendsANewSheetThenOverwritesIt) {
    writeClients({{.cognome = QStringLiteral("Bianchi"), .nome = QStringLiteral("Lucia")}});
    window->txtCognome->setText(QStringLiteral("  Rossi "));
    window->txtNome->setText(QStringLiteral("Mario"));
    window->txtProvRes->setEditText(QStringLiteral("PR"));
    window->txtQuestioni->setText(QString(260, QLatin1Char('q')));
    window->chkRicontatta->setChecked(true);
    window->lblFile01->setText(QStringLiteral("libretto.pdf"));

    click(window->cmdSalva);
    EXPECT_EQ(ui.onlyMessage(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(archiveSize(), 2 * clientRecordSize);

    // Only the second record, the one just appended, is sliced out.
    const QByteArray stored = folder.readFile(clientArchive).mid(clientRecordSize, clientRecordSize);
    // Length-prefixed and trimmed; a longer text cut to the field; the flag as its three fixed bytes.
    EXPECT_EQ(stored.mid(0, 6), QByteArray("\x05Rossi"));
    EXPECT_EQ(stored.mid(257, 3), QByteArray("\x02PR"));
    // The length byte is 250 although 260 characters were set, so the text is cut to the field's
    // 250 characters, the same as txtQuestioni's typing limit.
    EXPECT_EQ(stored.mid(992, 2), QByteArray("\xFAq"));
    EXPECT_EQ(stored.mid(1502, 3), QByteArray("\x02S\xEC"));
    EXPECT_EQ(stored.mid(1505, 13), QByteArray("\x0Clibretto.pdf"));

    // The second save must overwrite: the position stays 2 and the file does not grow.
    ui.messages.clear();
    window->txtMarca->setText(QStringLiteral("Fiat Tipo"));
    window->chkRicontatta->setChecked(false);
    click(window->cmdSalva);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(archiveSize(), 2 * clientRecordSize);
    EXPECT_EQ(clientAt(2).text(ClientField::Marca), QStringLiteral("Fiat Tipo"));
    EXPECT_EQ(folder.readFile(clientArchive).mid(clientRecordSize + 1502, 3), QByteArray("\x02No"));
    // Record 1 is untouched by both saves.
    EXPECT_EQ(clientAt(1).text(ClientField::Cognome), QStringLiteral("Bianchi"));
}

// The first save creates the missing archive with one record at position 1.
TEST_F(ClientTest, SaveOnANewSheetCreatesAMissingArchive) {
    window->txtCognome->setText(QStringLiteral("Rossi"));
    window->txtNome->setText(QStringLiteral("Mario"));
    click(window->cmdSalva);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(archiveSize(), clientRecordSize);
    // Two saves of two new sheets give two records: nothing looks for duplicates.
    click(window->cmdNuovo);
    window->txtCognome->setText(QStringLiteral("Rossi"));
    window->txtNome->setText(QStringLiteral("Mario"));
    click(window->cmdSalva);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(archiveSize(), 2 * clientRecordSize);
}

namespace {

using Command = QToolButton* TfrmClienti::*;
// Member pointers to the four browse buttons let the table name a command and click it on the
// window.
constexpr Command Primo = &TfrmClienti::cmdPrimo;
constexpr Command Indietro = &TfrmClienti::cmdIndietro;
constexpr Command Avanti = &TfrmClienti::cmdAvanti;
constexpr Command Ultimo = &TfrmClienti::cmdUltimo;

} // namespace

// A typed surname of "typed" and a forced position label make every outcome visible: a loaded
// record replaces the surname, a refused move leaves it. For example, Indietro at position 1 stays
// put silently. With an empty archive, Avanti from "5" clears the label, keeps the text and
// reports the archive empty.
TEST_F(ClientTest, BrowseFollowsTheTableOfPositions) {
    struct Case {
        int sheets;
        const char* label; // position on screen before the command
        Command command;
        const char* shownLabel;
        const char* shownSurname; // "typed" when the sheet on screen must stay as it was
        bool message;
    };
    const Case cases[] = {
        {3, "", Primo, "1", "C1", false},        {3, "2", Primo, "1", "C1", false},
        {3, "", Indietro, "1", "C1", false},     {3, "3", Indietro, "2", "C2", false},
        {3, "1", Indietro, "1", "typed", false}, {3, "", Avanti, "1", "C1", false},
        {3, "1", Avanti, "2", "C2", false},      {3, "3", Avanti, "3", "typed", false},
        {3, "", Ultimo, "3", "C3", false},       {0, "", Primo, "", "typed", true},
        {0, "", Indietro, "", "typed", true},    {0, "1", Indietro, "1", "typed", false},
        {0, "5", Avanti, "", "typed", true},     {0, "", Ultimo, "", "typed", true},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so the archive holds exactly c.sheets records and none
        // from earlier cases.
        TempProgramFolder caseFolder;
        {
            // The ArchiveFile sits in an inner scope so it is closed before the window reads the
            // archive.
            ArchiveFile archive(Layouts::clienti());
            for (int i = 1; i <= c.sheets; ++i)
                archive.append(
                    recordOf({.cognome = QStringLiteral("C%1").arg(i), .nome = QStringLiteral("N")}));
        }
        ui.messages.clear();
        window->txtCognome->setText(QStringLiteral("typed"));
        // The label is set directly, as if a sheet at that position were on screen, without
        // loading it.
        window->lblPosizione->setText(QLatin1StringView(c.label));
        // With no sheets, Indietro from "1" stays quiet, so the first position is handled without
        // reading the archive.
        click(window.get()->*c.command);
        const std::string what = std::to_string(c.sheets) + " sheets, label '" + c.label + "', command " +
                                 (window.get()->*c.command)->objectName().toStdString();
        EXPECT_EQ(window->lblPosizione->text(), QLatin1StringView(c.shownLabel)) << what;
        EXPECT_EQ(window->txtCognome->text(), QLatin1StringView(c.shownSurname)) << what;
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u) << what;
            EXPECT_EQ(ui.messages[0].kind, MessageKind::Information) << what;
            EXPECT_EQ(ui.messages[0].text, QStringLiteral("L'archivio non contiene nessuna scheda.")) << what;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << what;
        }
    }
}

// Primo loads A, whose "Sì" ticks the box; B holds no word and leaves it ticked; C's "No" clears
// it; D's unaccented "Si" leaves it cleared.
TEST_F(ClientTest, TheFlagTicksOnSiClearsOnNoAndAnythingElseLeavesTheBox) {
    writeClients({{.cognome = QStringLiteral("A"), .ricontatta = true},
                  {.cognome = QStringLiteral("B"), .ricontatta = std::nullopt},
                  {.cognome = QStringLiteral("C"), .ricontatta = false},
                  {.cognome = QStringLiteral("D"), .ricontatta = std::nullopt}});
    {
        // Record 4 holds "Si" without the accent: not the flag's word.
        ArchiveFile archive(Layouts::clienti());
        // The record is read, changed in memory and written back whole at position 4.
        Record record = clientAt(4);
        record.setText(ClientField::Ricontatta, QStringLiteral("Si"));
        archive.writeAt(4, record);
    }
    const std::pair<Command, bool> steps[] = {
        {Primo, true}, {Avanti, true}, {Avanti, false}, {Avanti, false}};
    for (const auto& [command, ticked] : steps) {
        click(window.get()->*command);
        EXPECT_EQ(window->chkRicontatta->isChecked(), ticked) << window->txtCognome->text().toStdString();
    }
}

TEST_F(ClientTest, DuplicateKeepsTheDataAndTheFlagButDropsTheAttachments) {
    // With no position on screen, Duplica refuses and warns.
    click(window->cmdDuplica);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                             "che questa è stata inserita in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);

    writeClients({{.cognome = QStringLiteral("Rossi"), .nome = QStringLiteral("Mario"), .ricontatta = true}});
    {
        ArchiveFile archive(Layouts::clienti());
        Record record = clientAt(1);
        record.setText(ClientField::File02, QStringLiteral("patente.pdf"));
        record.setText(ClientField::Desc02, QStringLiteral("Patente"));
        archive.writeAt(1, record);
    }
    click(window->cmdPrimo);
    ASSERT_EQ(window->lblFile02->text(), QStringLiteral("patente.pdf"));
    ui.messages.clear();
    // The focus starts elsewhere, so the later check shows Duplica moving it to the surname.
    window->txtCodFisc->setFocus();

    click(window->cmdDuplica);
    EXPECT_EQ(ui.onlyMessage(),
              QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                             "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    // The duplicate has no position, so the next Salva appends it instead of overwriting record 1.
    EXPECT_EQ(window->lblPosizione->text(), QString());
    EXPECT_EQ(window->lblFile02->text(), QString());
    EXPECT_EQ(window->lblDesc02->text(), QString());
    EXPECT_EQ(window->txtCognome->text(), QStringLiteral("Rossi"));
    EXPECT_TRUE(window->chkRicontatta->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), window->txtCognome);

    ui.messages.clear();
    window->txtMarca->setText(QStringLiteral("Lancia Ypsilon"));
    click(window->cmdSalva);
    // The copy is saved as record 2, with the source's surname and flag but no attachment.
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    const Record copy = clientAt(2);
    EXPECT_EQ(copy.text(ClientField::Cognome), QStringLiteral("Rossi"));
    EXPECT_EQ(copy.flag(ClientField::Ricontatta), std::optional<bool>(true));
    EXPECT_EQ(copy.text(ClientField::File02), QString());
    EXPECT_EQ(clientAt(1).text(ClientField::File02), QStringLiteral("patente.pdf"))
        << "the source keeps its files";
    // The brand typed after Duplica reaches only the copy.
    EXPECT_EQ(clientAt(1).text(ClientField::Marca), QString());
}

TEST_F(ClientTest, ArchiveFailuresShowTheAccessMessageAsAnError) {
    window->txtCognome->setText(QStringLiteral("Rossi"));
    window->txtNome->setText(QStringLiteral("Mario"));
    // Position "2" makes Salva an overwrite, so it too must reach the archive.
    window->lblPosizione->setText(QStringLiteral("2"));
    breakClientArchive(folder);
    // Each command that reads or writes the archive reports the same text, as an Error here.
    for (QToolButton* command : {window->cmdSalva, window->cmdPrimo, window->cmdIndietro, window->cmdAvanti,
                                 window->cmdUltimo, window->cmdDuplica}) {
        ui.messages.clear();
        click(command);
        ASSERT_EQ(ui.messages.size(), 1u) << command->objectName().toStdString();
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Error) << command->objectName().toStdString();
        EXPECT_EQ(ui.messages[0].text, archiveAccessMessage());
    }
    // Duplica had already made the sheet a new one when it found the archive closed to it.
    EXPECT_EQ(window->lblPosizione->text(), QString());
    EXPECT_EQ(window->txtCognome->text(), QStringLiteral("Rossi"));
}

// Nuovo clears texts, the combo's selection, the flag, the attachment labels and the position, and
// puts the focus on the surname.
TEST_F(ClientTest, NuovoAndEveryOpeningShowAnEmptyNewSheet) {
    writeClients({{.cognome = QStringLiteral("Rossi"), .nome = QStringLiteral("Mario"), .ricontatta = true}});
    click(window->cmdPrimo);
    window->lblDesc01->setText(QStringLiteral("Libretto"));
    // Gives the combo a selected item, so the check below shows that Nuovo also clears the
    // selection and not only the text.
    window->txtProvRes->setCurrentIndex(3);
    click(window->cmdNuovo);
    EXPECT_EQ(window->txtCognome->text(), QString());
    EXPECT_EQ(window->txtProvRes->currentText(), QString());
    EXPECT_EQ(window->txtProvRes->currentIndex(), -1);
    EXPECT_FALSE(window->chkRicontatta->isChecked());
    EXPECT_EQ(window->lblDesc01->text(), QString());
    EXPECT_EQ(window->lblPosizione->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), window->txtCognome);
    EXPECT_TRUE(ui.messages.empty());

    click(window->cmdPrimo);
    int launcherShown = 0;
    // The launcher's show action is replaced by a counter for the Esci click and emptied again
    // right after.
    Launcher::setShow([&] { ++launcherShown; });
    click(window->cmdEsci);
    Launcher::setShow({});
    EXPECT_EQ(launcherShown, 1);
    EXPECT_FALSE(window->isVisible());
    // Showing the window again after Esci gives an empty new sheet, not the record shown before.
    window->show();
    EXPECT_EQ(window->txtNome->text(), QString());
    EXPECT_EQ(window->lblPosizione->text(), QString());
}

// btnCodFisc chooses its window from the value. Eleven digits such as "01234567897" open the VAT
// number check; "0123456789A", an empty value and a 16-character code open the fiscal code check.
TEST_F(ClientTest, CheckButtonsHandTheTrimmedValueToTheirWindow) {
    struct Case {
        QToolButton* TfrmClienti::*button;
        QLineEdit* TfrmClienti::*field;
        const char* value;
        const char* opened; // class and the box that receives the value
    };
    const Case cases[] = {
        {&TfrmClienti::btnCodFisc, &TfrmClienti::txtCodFisc, " RSSMRA70E12D611X ", "TfrmCodFisc|txtCodFisc"},
        {&TfrmClienti::btnCodFisc, &TfrmClienti::txtCodFisc, "01234567897", "TfrmPartitaIva|txtPartitaIva"},
        {&TfrmClienti::btnCodFisc, &TfrmClienti::txtCodFisc, "0123456789A", "TfrmCodFisc|txtCodFisc"},
        {&TfrmClienti::btnCodFisc, &TfrmClienti::txtCodFisc, "", "TfrmCodFisc|txtCodFisc"},
        {&TfrmClienti::btnPartitaIva, &TfrmClienti::txtPartitaIva, "01234567897",
         "TfrmPartitaIva|txtPartitaIva"},
        {&TfrmClienti::btnCarta, &TfrmClienti::txtCarta, "4111111111111111", "TfrmCarta|txtNumero"},
        {&TfrmClienti::btnIban, &TfrmClienti::txtIban, "IT60X0542811101000000123456 ", "TfrmIban|txtIban"},
    };
    for (const Case& c : cases) {
        (window.get()->*c.field)->setText(QString::fromUtf8(c.value));
        const QStringList expected = QString::fromUtf8(c.opened).split(QLatin1Char('|'));
        int opened = 0;
        // Each dialog is checked for class, parent and the trimmed value in its box, then rejected
        // so the sheet stays unchanged.
        ui.onDialog = [&](QDialog& dialog) {
            ++opened;
            EXPECT_EQ(QString::fromLatin1(dialog.metaObject()->className()), expected[0]);
            EXPECT_EQ(dialog.parentWidget(), window.get());
            auto* box = dialog.findChild<QLineEdit*>(expected[1]);
            EXPECT_NE(box, nullptr) << c.opened;
            if (box) {
                EXPECT_EQ(box->text(), QString::fromUtf8(c.value).trimmed());
            }
            return int(QDialog::Rejected);
        };
        click(window.get()->*c.button);
        // Exactly one dialog per click.
        EXPECT_EQ(opened, 1) << c.opened << " for '" << c.value << "'";
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ClientTest, EmailButtonOpensAMailtoAddress) {
    window->txtEmail->setText(QStringLiteral(" mario.rossi@esempio.it"));
    click(window->btnEmail);
    window->txtEmail->clear();
    click(window->btnEmail);
    // The address is trimmed and quoted; an empty box still opens a bare "mailto:".
    EXPECT_EQ(ui.opened, (QStringList{QStringLiteral("\"mailto:mario.rossi@esempio.it\""),
                                      QStringLiteral("\"mailto:\"")}));
}

TEST_F(ClientTest, HoveringACommandDescribesItInTheStatusLine) {
    // The status line starts with the idle hint for a new sheet.
    EXPECT_EQ(window->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    const std::pair<const char*, const char*> cases[] = {
        {"cmdDuplica",
         "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza l'elenco dei clienti da ricontattare."},
        {"cmdEsporta", "Esporta l'archivio in Excel."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"impAutomezzo", "Importa i dati dal parco automezzi."},
        {"chkRicontatta", "Annota che il cliente è da ricontattare per questioni in sospeso."},
    };
    for (const auto& [name, text] : cases) {
        auto* control = window->findChild<QWidget*>(QLatin1StringView(name));
        ASSERT_NE(control, nullptr) << name;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(window->panInfo->text(), QString::fromUtf8(text)) << name;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
        // Leaving a control empties the status line rather than restoring the idle hint.
        EXPECT_EQ(window->panInfo->text(), QString()) << name;
    }
}

TEST_F(ClientTest, CommandsOpenTheirWindowsOwnedByThisSheet) {
    struct Case {
        QToolButton* TfrmClienti::*command;
        const char* opened; // class, caption and the tag in lblMemory
    };
    const Case cases[] = {
        {&TfrmClienti::cmdTrova, "TfrmTrovaClienti| Trova clienti in archivio|clienti"},
        {&TfrmClienti::cmdRicontatta, "TfrmRicontatta| Riepilogo clienti da ricontattare|"},
        {&TfrmClienti::cmdGuida, "TfrmGuida| Guida all'utilizzo del software|"},
        {&TfrmClienti::cmdFile, "TfrmAllegaCartella| Allega file|clienti"},
        {&TfrmClienti::cmdEsporta, "TfrmExpClienti| Esporta archivio clienti in Excel|"},
        {&TfrmClienti::impAutomezzo, "TfrmTrovaAutomezzi| Trova veicoli in archivio|clienti"},
    };
    // dialogsOpened reports each dialog opened during the click as class, caption and lblMemory
    // text joined by bars, so one entry means exactly one dialog. The search, attachment and
    // vehicle windows get the "clienti" tag; the others get an empty tag.
    for (const Case& c : cases)
        EXPECT_EQ(dialogsOpened(ui, window.get(), [&] { click(window.get()->*c.command); }),
                  QStringList{QString::fromUtf8(c.opened)});
    EXPECT_TRUE(ui.messages.empty());
}

// What the attachment window hands back reaches the archive with the next Salva, and only then.
TEST_F(ClientTest, AttachmentsAppliedAreStoredByTheNextSave) {
    writeClients({{.cognome = QStringLiteral("Rossi"), .nome = QStringLiteral("Mario")}});
    click(window->cmdPrimo);
    // Returning 0 is the same as QDialog::Rejected when the cast fails.
    ui.onDialog = [](QDialog& dialog) {
        auto* attachments = qobject_cast<TfrmAllegaCartella*>(&dialog);
        EXPECT_NE(attachments, nullptr);
        if (!attachments)
            return 0;
        attachments->txtFile03->setText(QStringLiteral("carta_identita.pdf"));
        // The blanks around the description are trimmed when it is saved.
        attachments->txtDesc03->setText(QStringLiteral(" Carta d'identità "));
        attachments->btnApplica->click();
        return attachments->result();
    };
    click(window->cmdFile);
    EXPECT_EQ(window->lblFile03->text(), QStringLiteral("carta_identita.pdf"));
    EXPECT_EQ(clientAt(1).text(ClientField::File03), QString()) << "applying does not save";

    click(window->cmdSalva);
    EXPECT_EQ(clientAt(1).text(ClientField::File03), QStringLiteral("carta_identita.pdf"));
    EXPECT_EQ(clientAt(1).text(ClientField::Desc03), QStringLiteral("Carta d'identità"));
}

// The vehicle search opened from the client sheet copies six values of the chosen vehicle into its
// vehicle boxes (the chassis into the box captioned "Telaio:", `txtColore`) and touches nothing else.
TEST_F(ClientTest, VehicleImportFillsTheSixVehicleBoxesAndNothingElse) {
    // The vehicle fills ten fields, of which only six reach the client: Colore, Autista and Note
    // do not.
    Record vehicle(Layouts::autoparco());
    const std::pair<int, const char*> values[] = {
        {VehicleField::Tipo, "Furgone"},          {VehicleField::Marca, "Iveco"},
        {VehicleField::Modello, "Daily 35C15"},   {VehicleField::Targa, "CD456EF"},
        {VehicleField::Telaio, "ZCFC35A000"},     {VehicleField::Anno, "2019"},
        {VehicleField::Alimentazione, "Gasolio"}, {VehicleField::Colore, "Bianco"},
        {VehicleField::Autista, "Bianchi Luca"},  {VehicleField::Note, "not for the client"}};
    for (const auto& [field, text] : values)
        vehicle.setText(field, QString::fromUtf8(text));
    // One other vehicle is written first and this one appended as the second, so "cd4" must single
    // out CD456EF.
    writeVehicles({{.tipo = QStringLiteral("Autovettura"), .targa = QStringLiteral("AB123CD")}});
    {
        ArchiveFile archive(Layouts::autoparco());
        archive.append(vehicle);
    }
    writeClients({{.cognome = QStringLiteral("Rossi"), .nome = QStringLiteral("Mario")}});
    click(window->cmdPrimo);
    window->txtNote->setText(QStringLiteral("typed, not saved"));
    window->txtColore->setText(QStringLiteral("old chassis"));

    // The snapshot holds every line edit outside the six vehicle boxes as name=text, plus the
    // position, to prove that nothing else changes.
    const auto others = [&] {
        QStringList texts;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (!QStringList{QStringLiteral("txtVeicolo"), QStringLiteral("txtMarca"),
                             QStringLiteral("txtColore"), QStringLiteral("txtImmatricolazione"),
                             QStringLiteral("txtAlimentazione"), QStringLiteral("txtTarga")}
                     .contains(edit->objectName()))
                texts << edit->objectName() + QLatin1Char('=') + edit->text();
        texts << window->lblPosizione->text();
        return texts;
    };
    // Taken after the unsaved note is typed, so the import must also keep edits that are not yet
    // saved.
    const QStringList before = others();

    QStringList modes;
    ui.onDialog = [&](QDialog& dialog) {
        auto* search = qobject_cast<TfrmTrovaAutomezzi*>(&dialog);
        EXPECT_NE(search, nullptr);
        if (!search)
            return int(QDialog::Rejected);
        modes << search->lblMemory->text();
        search->txtTarga->setText(QStringLiteral("cd4"));
        search->btnCerca->click();
        EXPECT_EQ(search->lstRecords->count(), 1);
        doubleClickLine(search->lstRecords, 0);
        return search->result();
    };
    click(window->impAutomezzo);

    EXPECT_EQ(modes, QStringList{QStringLiteral("clienti")});
    EXPECT_EQ(window->txtVeicolo->text(), QStringLiteral("Furgone"));
    // Brand and model are joined with one space: "Iveco" and "Daily 35C15" give "Iveco Daily
    // 35C15".
    EXPECT_EQ(window->txtMarca->text(), QStringLiteral("Iveco Daily 35C15"));
    // The chassis replaces the "old chassis" text; the vehicle's colour is never copied.
    EXPECT_EQ(window->txtColore->text(), QStringLiteral("ZCFC35A000"));
    EXPECT_EQ(window->txtImmatricolazione->text(), QStringLiteral("2019"));
    EXPECT_EQ(window->txtAlimentazione->text(), QStringLiteral("Gasolio"));
    EXPECT_EQ(window->txtTarga->text(), QStringLiteral("CD456EF"));
    EXPECT_EQ(others(), before);
    EXPECT_EQ(clientAt(1).text(ClientField::Targa), QString()) << "nothing is saved before Salva";
    EXPECT_TRUE(ui.messages.empty());
}
