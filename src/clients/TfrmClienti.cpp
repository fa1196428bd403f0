/*
 * Builds and drives the client-record window. A table of field descriptions creates every input,
 * gives it its typing rules and caption, and fixes the order Enter and Tab move through. The two
 * province fields are editable combo boxes over a fixed list of codes; every other field is a line
 * edit. The constructor builds the controls, then lays them out in five framed sections beside a
 * column of commands, then wires each command to a handler and starts on an empty sheet. Reading,
 * saving, duplicating, browsing and clearing go through RecordWindow with the client layout, while
 * this window's own handlers mostly open the search, export, check, print and attachment windows.
 */
#include "clients/TfrmClienti.h"

#include "clients/TfrmRicontatta.h"
#include "clients/TfrmTrovaClienti.h"
#include "fleet/TfrmTrovaAutomezzi.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/TextRules.h"
#include "export/TfrmExpClienti.h"
#include "lists/RecordDisplay.h"
#include "media/Placeholders.h"
#include "media/TfrmAllegaCartella.h"
#include "platform/OpenURL.h"
#include "print/ClientSheetOutput.h"
#include "ui/CommandButtons.h"
#include "ui/EnterChain.h"
#include "ui/HelpPages.h"
#include "ui/Icons.h"
#include "ui/InputRules.h"
#include "validators/TfrmCarta.h"
#include "validators/TfrmCodFisc.h"
#include "validators/TfrmIban.h"
#include "validators/TfrmPartitaIva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TfrmClienti* frmClienti = nullptr;

namespace {

// The typing rules of a field, combined.
enum Rule : unsigned {
    None = 0,
    RefuseA = 1 << 0,     // the characters of set A cannot be typed
    RefuseB = 1 << 1,     // nor those of set B
    Digits = 1 << 2,      // only digits can be typed
    Trim = 1 << 3,        // trimmed while typing
    Upper = 1 << 4,       // upper-cased while typing
    LeaveTrim = 1 << 5,   // trimmed on leaving
    LeaveUpper = 1 << 6,  // upper-cased on leaving
    ReleaseUpper = 1 << 7 // upper-cased at every key release
};

// One row of the field table. Besides naming the control, name is how buildLayout finds the
// caption of a field, by matching it against the control's object name without its "txt". maxChars
// is the typing limit handed to InputRules.
struct Field {
    const char* name; // the control is "txt" + name
    const char* caption;
    int maxChars;
    unsigned rules;
};

// The input fields in the order Enter moves through them, from the surname round to it again.
// clang-format off
const Field fields[] = {
    {"Cognome", "Cognome:", 50, RefuseA},
    {"Nome", "Nome:", 50, RefuseA},
    {"Ditta", "Denominazione Ditta:", 50, RefuseA},
    {"Sesso", "Sesso:", 1, ReleaseUpper},
    {"Recapito", "Telefono preferenziale:", 50, RefuseA},
    {"IndirizzoRes", "Residente in Via / Piazza e numero civico:", 50, RefuseA},
    {"ProvRes", "Prov.", 2, RefuseA | Trim | Upper | LeaveTrim | LeaveUpper},
    {"ComuneRes", "Comune di residenza:", 50, RefuseA},
    {"CapRes", "CAP:", 5, Digits | Trim | Upper},
    {"DataNasc", "Data di nascita:", 30, None},
    {"ComuneNasc", "Comune di nascita:", 50, None},
    {"ProvNasc", "Prov.", 2, Trim | Upper | LeaveTrim | LeaveUpper},
    {"TelCasa", "Tel. casa:", 30, None},
    {"TelUff", "Tel. ufficio:", 30, None},
    {"TelCel", "Tel. cellulare:", 30, None},
    {"Pec", "Indirizzo PEC:", 60, RefuseA | Trim},
    {"Email", "E-mail:", 50, Trim | LeaveTrim},
    {"CodFisc", "Codice fiscale:", 16, RefuseA | Trim | Upper},
    {"Carta", "Carta di credito n.", 30, Digits},
    {"ScadeCarta", "Scadenza:", 30, None},
    {"PartitaIva", "Partita IVA:", 11, Digits},
    {"Iban", "IBAN:", 27, RefuseA | Trim | Upper},
    {"Veicolo", "Tipo veicolo:", 50, None},
    {"Marca", "Marca e modello:", 50, RefuseA},
    {"Colore", "Telaio:", 50, RefuseA},
    {"Immatricolazione", "Data immatricolazione:", 30, None},
    {"Alimentazione", "Alimentazione:", 50, None},
    {"Targa", "Targa:", 30, RefuseA | Trim | Upper},
    {"Questioni", "Questioni in sospeso:", 250, None},
    {"Note", "Note:", 250, None},
    {"CodiceDest", "Codice Destinatario:", 7, RefuseB | Trim | Upper},
};
// clang-format on

bool isProvince(const Field& field) {
    // These two names become editable combo boxes instead of line edits; their rules apply to the
    // combo's own line edit.
    return qstrcmp(field.name, "ProvRes") == 0 || qstrcmp(field.name, "ProvNasc") == 0;
}

// The character limit always applies, and each set bit installs one more rule of its own. For
// example, CapRes gets a limit of 5, digits only, and trimming and upper-casing while typing;
// Sesso gets a limit of 1 and upper-casing at each key release.
void applyRules(QLineEdit* edit, const Field& field) {
    InputRules::limitTyping(edit, field.maxChars);
    if (field.rules & RefuseA)
        InputRules::refuse(edit, InputRules::refusedSetA());
    if (field.rules & RefuseB)
        InputRules::refuse(edit, InputRules::refusedSetB());
    if (field.rules & Digits)
        InputRules::digitsOnly(edit);
    if (field.rules & Trim)
        InputRules::trimWhileTyping(edit);
    if (field.rules & Upper)
        InputRules::upperWhileTyping(edit);
    if (field.rules & LeaveTrim)
        InputRules::trimOnLeave(edit);
    if (field.rules & LeaveUpper)
        InputRules::upperOnLeave(edit);
    if (field.rules & ReleaseUpper)
        InputRules::upperOnKeyRelease(edit);
}

// Just before a province list takes the focus its selection goes; the text it shows stays.
class ProvinceFocus : public QObject {
public:
    // The filter is a child of the combo, so it is deleted along with the combo; the combo is both
    // the object watched and the owner.
    explicit ProvinceFocus(QComboBox* combo)
        : QObject(combo)
        , m_combo(combo) {
        combo->installEventFilter(this);
    }

protected:
    // The event is passed on unchanged, so the combo still takes the focus as usual after its
    // selection is cleared.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            clearSelection(m_combo);
        return QObject::eventFilter(watched, event);
    }

public:
    // The text is read first and written back after the index is reset, so the field keeps showing
    // the same code while the list has no current item.
    static void clearSelection(QComboBox* combo) {
        const QString text = combo->currentText();
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }

private:
    QComboBox* m_combo;
};

// The pictures of the commands' set, the few of this window's own (clients/icons) and the ones
// drawn in code.
QIcon commandIcon(const QString& name) {
    // Names drawn in code are checked first, so they win over any resource picture of the same
    // name. Next comes this window's own resource folder, and last the shared command set.
    if (name == QLatin1StringView("pdf"))
        return QIcon(Icons::pdf(48));
    if (name == QLatin1StringView("envelope"))
        return QIcon(Icons::envelope(36));
    if (name == QLatin1StringView("vehicle"))
        return QIcon(QPixmap::fromImage(Placeholders::carSide(QSize(72, 40))));
    const QString own = QString(QStringLiteral(":/clients/icons/") + name + QStringLiteral(".png"));
    if (QFile::exists(own))
        return QIcon(own);
    return CommandButtons::icon(name);
}

// A section's picture, at the left of its frame.
QLabel* sectionPicture(QWidget* parent, const char* name, const QPixmap& picture) {
    // The fixed 56×48 box gives every section picture the same width, so the fields of all five
    // sections start in one column. Smaller pictures, such as the 56×32 car, are centred in it.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setPixmap(picture);
    label->setFixedSize(56, 48);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The list is built once, on the first call, by splitting on single spaces; both province combos
// use it, in the order written.
const QStringList& TfrmClienti::provinceCodes() {
    static const QStringList codes =
        QStringLiteral(
            "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE "
            "EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU "
            "OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA "
            "TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
            .split(QLatin1Char(' '));
    return codes;
}

TfrmClienti::TfrmClienti(QWidget* parent)
    : RecordWindow(parent, QStringLiteral("frmClienti"), QStringLiteral(" Torvale - Anagrafica Clienti"),
                   Layouts::clienti()) {
    // The order matters: buildLayout uses the pointers set by buildControls, and clearSheet starts
    // the window empty with the focus on the surname.
    resize(1016, 713);
    buildControls();
    buildLayout();
    wireBehaviour();
    clearSheet();
}

TfrmClienti::~TfrmClienti() = default;

void TfrmClienti::buildControls() {
    QWidget* central = centralWidget();

    // One control per table row, in table order, so m_inputs holds the order used by the Enter
    // chain and the tab order.
    for (const Field& field : fields) {
        const QString name = QString(QStringLiteral("txt") + QLatin1StringView(field.name));
        QLineEdit* edit = nullptr;
        QWidget* control = nullptr;
        if (isProvince(field)) {
            auto* combo = new QComboBox(central);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(provinceCodes());
            combo->setMaxVisibleItems(16);
            // The rules go on the combo's line edit, so the limits and case changes act on the
            // typed text.
            edit = combo->lineEdit();
            control = combo;
            // Owned by the combo through its parent, so it is not kept anywhere.
            new ProvinceFocus(combo);
        } else {
            edit = new QLineEdit(central);
            control = edit;
        }
        // The name goes on the combo itself rather than its line edit, so findChild<QComboBox*>
        // below finds it, and buildLayout can match the caption by it.
        control->setObjectName(name);
        applyRules(edit, field);
        m_inputs.push_back(control);
    }
    // findChild returns null when no child has the name, so renaming a row of the table without
    // changing the matching line below leaves that pointer null.
    const auto line = [&](const char* name) {
        return central->findChild<QLineEdit*>(QLatin1StringView(name));
    };
    const auto combo = [&](const char* name) {
        return central->findChild<QComboBox*>(QLatin1StringView(name));
    };
    txtCognome = line("txtCognome");
    txtNome = line("txtNome");
    txtDitta = line("txtDitta");
    txtSesso = line("txtSesso");
    txtRecapito = line("txtRecapito");
    txtIndirizzoRes = line("txtIndirizzoRes");
    txtProvRes = combo("txtProvRes");
    txtComuneRes = line("txtComuneRes");
    txtCapRes = line("txtCapRes");
    txtDataNasc = line("txtDataNasc");
    txtComuneNasc = line("txtComuneNasc");
    txtProvNasc = combo("txtProvNasc");
    txtTelCasa = line("txtTelCasa");
    txtTelUff = line("txtTelUff");
    txtTelCel = line("txtTelCel");
    txtPec = line("txtPec");
    txtEmail = line("txtEmail");
    txtCodFisc = line("txtCodFisc");
    txtCarta = line("txtCarta");
    txtScadeCarta = line("txtScadeCarta");
    txtPartitaIva = line("txtPartitaIva");
    txtIban = line("txtIban");
    txtVeicolo = line("txtVeicolo");
    txtMarca = line("txtMarca");
    txtColore = line("txtColore");
    txtImmatricolazione = line("txtImmatricolazione");
    txtAlimentazione = line("txtAlimentazione");
    txtTarga = line("txtTarga");
    txtQuestioni = line("txtQuestioni");
    txtNote = line("txtNote");
    txtCodiceDest = line("txtCodiceDest");

    // The check box is not in the field table, so it is not part of the Enter chain; buildLayout
    // places it in the tab order by hand.
    chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), central);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
    chkRicontatta->setStatusTip(
        QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso."));

    lblPosizione->setToolTip(QStringLiteral("Posizione in archivio della scheda visualizzata"));

    // Commands in a column on the right, each with its caption beside its picture.
    const auto command = [&](const char* name, const QString& caption, const char* icon,
                             const QString& status) {
        // Every column command has a 24-pixel icon with its caption beside it, and it widens to
        // fill the column.
        QToolButton* button = CommandButtons::captioned(central, QLatin1StringView(name), caption,
                                                        commandIcon(QLatin1StringView(icon)), 24, status);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return button;
    };
    cmdNuovo = command("cmdNuovo", QStringLiteral("Nuovo"), "document-new",
                       QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda."));
    cmdDuplica =
        command("cmdDuplica", QStringLiteral("Duplica"), "edit-copy",
                QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda duplicando "
                               "i dati correnti."));
    cmdFile = command("cmdFile", QStringLiteral("Allega file"), "mail-attachment",
                      QStringLiteral("Allega file alla scheda."));
    cmdSalva = command("cmdSalva", QStringLiteral("Salva"), "document-save",
                       QStringLiteral("Salva la scheda in archivio."));
    cmdTrova = command("cmdTrova", QStringLiteral("Trova"), "edit-find",
                       QStringLiteral("Trova una scheda in archivio."));
    cmdAnteprima = command("cmdAnteprima", QStringLiteral("Anteprima"), "document-print-preview",
                           QStringLiteral("Visualizza l'anteprima di stampa della scheda."));
    cmdStampa =
        command("cmdStampa", QStringLiteral("Stampa"), "document-print", QStringLiteral("Stampa la scheda."));
    cmdPDF = command("cmdPDF", QStringLiteral("Crea PDF"), "pdf",
                     QStringLiteral("Esporta la scheda in formato PDF."));
    cmdRicontatta = command("cmdRicontatta", QStringLiteral("Da ricontattare"), "call-start",
                            QStringLiteral("Visualizza l'elenco dei clienti da ricontattare."));
    cmdEsporta = command("cmdEsporta", QStringLiteral("Esporta archivio"), "x-office-spreadsheet",
                         QStringLiteral("Esporta l'archivio in Excel."));
    cmdGuida = command("cmdGuida", QStringLiteral("Guida"), "help-browser",
                       QStringLiteral("Visualizza la guida in linea."));
    cmdEsci = command("cmdEsci", QStringLiteral("Esci"), "application-exit",
                      QStringLiteral("Esci da questa schermata."));

    // Picture-only buttons: 24 pixels for the browse arrows, 20 for the small commands that sit
    // beside a field.
    const auto picture = [&](const char* name, const char* icon, int size, const QString& status) {
        return CommandButtons::picture(central, QLatin1StringView(name), commandIcon(QLatin1StringView(icon)),
                                       size, status);
    };
    cmdPrimo = picture("cmdPrimo", "go-first", 24, QStringLiteral("Visualizza la prima scheda in archivio."));
    cmdIndietro = picture("cmdIndietro", "go-previous", 24,
                          QStringLiteral("Visualizza la scheda precedente in archivio."));
    cmdAvanti =
        picture("cmdAvanti", "go-next", 24, QStringLiteral("Visualizza la scheda successiva in archivio."));
    cmdUltimo =
        picture("cmdUltimo", "go-last", 24, QStringLiteral("Visualizza l'ultima scheda in archivio."));
    btnEmail =
        picture("btnEmail", "envelope", 20, QStringLiteral("Invia una e-mail all'indirizzo indicato."));
    btnCodFisc = picture("btnCodFisc", "emblem-default", 20, QStringLiteral("Controlla il codice fiscale."));
    btnCarta =
        picture("btnCarta", "emblem-default", 20, QStringLiteral("Controlla il numero di carta di credito."));
    btnPartitaIva =
        picture("btnPartitaIva", "emblem-default", 20, QStringLiteral("Controlla il numero di partita IVA."));
    btnIban = picture("btnIban", "emblem-default", 20, QStringLiteral("Controlla l'IBAN."));
    impAutomezzo =
        picture("impAutomezzo", "vehicle", 20, QStringLiteral("Importa i dati dal parco automezzi."));
}

void TfrmClienti::buildLayout() {
    QWidget* central = centralWidget();

    // Captions take the 8-point font of the central widget, while each input gets the 9-point bold
    // font set on it directly.
    QFont captionFont = font();
    captionFont.setPointSizeF(8);
    central->setFont(captionFont);
    QFont fieldFont = font();
    fieldFont.setPointSizeF(9);
    fieldFont.setBold(true);
    // Every field is as tall as the small commands beside some of them, so that the rows line up.
    constexpr int fieldHeight = 24;
    for (QWidget* input : m_inputs) {
        input->setFont(fieldFont);
        // The combo's line edit is given the font as well, so typed text matches the other fields.
        if (auto* combo = qobject_cast<QComboBox*>(input))
            combo->lineEdit()->setFont(fieldFont);
        input->setFixedHeight(fieldHeight);
    }
    for (QToolButton* b : {btnEmail, btnCodFisc, btnCarta, btnPartitaIva, btnIban, impAutomezzo}) {
        b->setIconSize(QSize(18, 18));
        // 26×24, the height of the fields, so each button lines up with the field it follows.
        b->setFixedSize(fieldHeight + 2, fieldHeight);
    }
    // The car is wider than it is tall.
    impAutomezzo->setIconSize(QSize(30, 17));
    impAutomezzo->setFixedSize(34, fieldHeight);
    QFont positionFont = fieldFont;
    positionFont.setPointSizeF(11);
    // The position label is larger than the field text and sits between the browse arrows.
    lblPosizione->setFont(positionFont);
    lblPosizione->setFixedSize(64, 30);

    // One section: a frame with its picture on the left and rows of captioned fields. In a row a field
    // takes room by its stretch (0: its own fixed width), and a command follows the field it acts on.
    struct Cell {
        QWidget* field; // nullptr: the rest of the row stays empty
        int stretch = 0;
        QWidget* button = nullptr;
    };
    const auto section = [&](const QString& title, QLabel* picture,
                             std::initializer_list<std::initializer_list<Cell>> rows) {
        auto* box = new QGroupBox(title, central);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(8, 6, 10, 8);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(6);
        // The picture spans every row in column 0, and column 1 takes all the spare width.
        grid->addWidget(picture, 0, 0, static_cast<int>(rows.size()), 1, Qt::AlignTop | Qt::AlignHCenter);
        grid->setColumnStretch(1, 1);
        int r = 0;
        for (const auto& cells : rows) {
            // Each field stands under its caption; the check box lines up with the fields.
            auto* line = new QHBoxLayout;
            line->setSpacing(12);
            for (const Cell& cell : cells) {
                // A null cell adds a stretch, so the fields before it keep their own widths
                // instead of spreading, as in the second row of the payment section.
                if (!cell.field) {
                    line->addStretch(1);
                    continue;
                }
                auto* stack = new QVBoxLayout;
                stack->setSpacing(1);
                QLabel* caption = nullptr;
                // The caption comes from the table row whose name equals the object name without
                // "txt". A widget not in the table, such as chkRicontatta, gets an empty label
                // instead, which keeps it on the same line as the fields beside it.
                const QString name = cell.field->objectName().mid(3);
                for (const Field& field : fields)
                    if (name == QLatin1StringView(field.name))
                        caption = new QLabel(QString::fromUtf8(field.caption), box);
                // The buddy links each caption to its field.
                if (caption)
                    caption->setBuddy(cell.field);
                else
                    caption = new QLabel(box);
                stack->addWidget(caption);
                auto* fieldRow = new QHBoxLayout;
                fieldRow->setSpacing(2);
                fieldRow->addWidget(cell.field, 1);
                if (cell.button)
                    fieldRow->addWidget(cell.button);
                stack->addLayout(fieldRow);
                // A cell's stretch sets its share of the row; with 0, a fixed-width field keeps
                // its width.
                line->addLayout(stack, cell.stretch);
            }
            grid->addLayout(line, r++, 1);
        }
        return box;
    };
    // Fields that hold a few characters get a width to match.
    const auto fixWidth = [&](QWidget* field, const char* sample) {
        // The width is the advance of the sample text in the bold field font plus 18 pixels. The
        // samples follow the field limits: two letters for the one-character Sesso, six digits for
        // the five-digit CAP, and sixteen letters for the sixteen-character tax code.
        field->setFixedWidth(QFontMetrics(fieldFont).horizontalAdvance(QLatin1StringView(sample)) + 18);
    };
    fixWidth(txtSesso, "MM");
    fixWidth(txtProvRes, "MMMMM");
    fixWidth(txtProvNasc, "MMMMM");
    fixWidth(txtCapRes, "000000");
    fixWidth(txtCodiceDest, "MMMMMMMM");
    fixWidth(txtPartitaIva, "000000000000");
    fixWidth(txtCodFisc, "MMMMMMMMMMMMMMMM");
    fixWidth(txtIban, "MMMMMMMMMMMMMMMMMMMMMMMMMMM");

    // Each inner list is one row of cells from left to right; the numbers are the stretches, and a
    // third value is the command placed after the field.
    QGroupBox* personal = section(
        QStringLiteral("Dati anagrafici"),
        sectionPicture(central, "imgAnagrafica", commandIcon(QStringLiteral("user-info")).pixmap(48, 48)),
        {{{txtCognome, 3}, {txtNome, 3}, {txtDitta, 4}},
         {{txtSesso, 0}, {txtRecapito, 2}, {txtIndirizzoRes, 4}, {txtProvRes, 0}},
         {{txtComuneRes, 3}, {txtCapRes, 0}, {txtDataNasc, 2}, {txtComuneNasc, 3}, {txtProvNasc, 0}}});
    QGroupBox* contacts =
        section(QStringLiteral("Recapiti"),
                sectionPicture(central, "imgRecapiti",
                               commandIcon(QStringLiteral("x-office-address-book")).pixmap(48, 48)),
                {{{txtTelCasa, 1}, {txtTelUff, 1}, {txtTelCel, 1}}, {{txtPec, 1}, {txtEmail, 1, btnEmail}}});
    QGroupBox* payment =
        section(QStringLiteral("Dati fiscali e di pagamento"),
                sectionPicture(central, "imgFiscali",
                               commandIcon(QStringLiteral("accessories-calculator")).pixmap(48, 48)),
                {{{txtCodFisc, 0, btnCodFisc}, {txtCarta, 3, btnCarta}, {txtScadeCarta, 2}},
                 {{txtPartitaIva, 0, btnPartitaIva}, {txtIban, 0, btnIban}, {nullptr}}});
    QGroupBox* vehicle = section(
        QStringLiteral("Veicolo"),
        sectionPicture(central, "imgVeicolo", QPixmap::fromImage(Placeholders::carSide(QSize(56, 32)))),
        {{{txtVeicolo, 2}, {txtMarca, 3}, {txtColore, 3}},
         {{txtImmatricolazione, 2}, {txtAlimentazione, 2}, {txtTarga, 2, impAutomezzo}}});
    QGroupBox* issues = section(
        QStringLiteral("Questioni in sospeso e note"),
        sectionPicture(central, "imgQuestioni", commandIcon(QStringLiteral("task-due")).pixmap(48, 48)),
        {{{txtQuestioni, 1}, {chkRicontatta, 0}}, {{txtNote, 1}, {txtCodiceDest, 0}}});

    auto* sections = new QVBoxLayout;
    sections->setSpacing(6);
    // Room left over goes evenly between the sections.
    for (QGroupBox* box : {personal, contacts, payment, vehicle, issues}) {
        sections->addWidget(box);
        sections->addStretch(1);
    }

    auto* commands = new QFrame(central);
    commands->setObjectName(QStringLiteral("panComandi"));
    auto* column = new QVBoxLayout(commands);
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(1);
    for (QToolButton* b : {cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPDF,
                           cmdRicontatta, cmdEsporta, cmdGuida, cmdEsci})
        column->addWidget(b);
    column->addStretch();
    // btnFocus sits below the stretch, just above the browse strip.
    column->addWidget(btnFocus);
    // The browse commands round the position, at the bottom of the column.
    auto* browse = new QWidget(commands);
    browse->setObjectName(QStringLiteral("panNavigazione"));
    auto* strip = new QHBoxLayout(browse);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo})
        strip->addWidget(w);
    column->addWidget(browse);
    // The fixed width keeps the command column the same size while the sections take any extra
    // width.
    commands->setFixedWidth(214);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 6, 8, 4);
    body->setSpacing(10);
    body->addLayout(sections, 1);
    body->addWidget(commands);

    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(body, 1);

    // The tab order is the Enter chain's; the check box follows the issues.
    for (qsizetype i = 0; i + 1 < m_inputs.size(); ++i)
        setTabOrder(m_inputs[i], m_inputs[i + 1]);
    setTabOrder(txtQuestioni, chkRicontatta);
    setTabOrder(chkRicontatta, txtNote);

    // The commands stand in a column on the right rather than along the top.
    addStyle(
        QStringLiteral("#panComandi { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #FFFFFF,"
                       "  stop:1 @commandBarShade); border: none; border-left: 1px solid @commandBarLine; }"
                       "#panComandi QToolButton { padding: 3px 6px; }"
                       "#panNavigazione QToolButton { padding: 2px; }"
                       "QGroupBox QCheckBox { color: @captionText; }"));
}

void TfrmClienti::wireBehaviour() {
    // Wrap makes Enter on the last field, CodiceDest, go back to the surname.
    EnterChain::link(m_inputs, EnterChain::End::Wrap);
    // Surname and name are the two required fields, each with its own warning. A failed save is
    // reported as an error.
    setCommands({.required = {{txtCognome, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                          "indicare il cognome del cliente.")},
                              {txtNome, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                       "indicare il nome del cliente.")}},
                 .saveFailure = MessageKind::Error});

    // Duplicate, save and the four browse commands use RecordWindow's shared handlers; the others
    // are this window's own.
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &RecordWindow::cmdDuplicaClick);
    connect(cmdSalva, &QToolButton::clicked, this, &RecordWindow::cmdSalvaClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmClienti::cmdTrovaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmClienti::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmClienti::cmdStampaClick);
    connect(cmdPDF, &QToolButton::clicked, this, &TfrmClienti::cmdPDFClick);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmClienti::cmdFileClick);
    connect(impAutomezzo, &QToolButton::clicked, this, &TfrmClienti::impAutomezzoClick);
    connect(cmdRicontatta, &QToolButton::clicked, this, &TfrmClienti::cmdRicontattaClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmClienti::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmClienti::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmClienti::cmdEsciClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &RecordWindow::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &RecordWindow::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &RecordWindow::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &RecordWindow::cmdUltimoClick);
    connect(btnEmail, &QToolButton::clicked, this, &TfrmClienti::btnEmailClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmClienti::btnCodFiscClick);
    connect(btnCarta, &QToolButton::clicked, this, &TfrmClienti::btnCartaClick);
    connect(btnPartitaIva, &QToolButton::clicked, this, &TfrmClienti::btnPartitaIvaClick);
    connect(btnIban, &QToolButton::clicked, this, &TfrmClienti::btnIbanClick);
}

void TfrmClienti::showRecord(const Record& record, qint64 position) {
    // Display goes through RecordDisplay, which is given this window, the record and its position
    // in the archive.
    RecordDisplay::show(this, record, position);
}

// The copy keeps every field and the call-back flag. The archive is opened and closed at once, so
// that one the copy could not be saved to is reported now.
void TfrmClienti::duplicateRecord() {
    ArchiveFile archive(Layouts::clienti());
    txtCognome->setFocus();
}

void TfrmClienti::showEvent(QShowEvent* e) {
    // A non-spontaneous show comes from the program opening the window, and it starts an empty
    // sheet. A show from the window system, such as restoring it from the task bar, keeps what is
    // on screen.
    if (!e->spontaneous())
        clearSheet();
    RecordWindow::showEvent(e);
}

void TfrmClienti::clearSheet() {
    // After clearRecord, the focus goes to the first field of the Enter chain.
    clearRecord();
    txtCognome->setFocus();
}

void TfrmClienti::cmdNuovoClick() {
    clearSheet();
    // After the sheet is cleared, both province lists also lose their current item while keeping
    // the text they show.
    for (QComboBox* province : {txtProvRes, txtProvNasc})
        ProvinceFocus::clearSelection(province);
}

void TfrmClienti::cmdTrovaClick() {
    openOwned<TfrmTrovaClienti>(TfrmTrovaClienti::tagClienti);
}

void TfrmClienti::cmdAnteprimaClick() {
    ClientSheetOutput::preview(this);
}

void TfrmClienti::cmdStampaClick() {
    ClientSheetOutput::print(this);
}

void TfrmClienti::cmdPDFClick() {
    ClientSheetOutput::exportPdf(this);
}

// The attachments come back into the hidden labels; the next Salva stores them.
void TfrmClienti::cmdFileClick() {
    // The files are attached under the clients folder.
    TfrmAllegaCartella::attach(this, QStringLiteral("clienti"));
}

void TfrmClienti::cmdEsportaClick() {
    openOwned<TfrmExpClienti>();
}

// The vehicle search fills the six vehicle boxes; the client is saved with Salva.
void TfrmClienti::impAutomezzoClick() {
    openOwned<TfrmTrovaAutomezzi>(TfrmTrovaAutomezzi::tagClienti);
}

void TfrmClienti::cmdRicontattaClick() {
    openOwned<TfrmRicontatta>();
}

void TfrmClienti::cmdGuidaClick() {
    HelpPages::open(this, HelpTopic::Clients);
}

void TfrmClienti::cmdEsciClick() {
    close();
}

void TfrmClienti::btnEmailClick() {
    // The address is trimmed and put after "mailto:" in double quotes, and the whole string goes
    // to TMisc::Open; an empty field gives a bare mailto.
    TMisc::Open(QString(QStringLiteral("\"mailto:") + TextRules::trim(txtEmail->text()) + QLatin1Char('"')));
}

// A tax code of digits only is a company's, which is its VAT number.
void TfrmClienti::btnCodFiscClick() {
    const QString code = TextRules::trim(txtCodFisc->text());
    // An empty code does not count as digits, so it goes to the tax-code check. "12345678901"
    // would go to the VAT check, and any code with a letter to the tax-code check.
    const bool digits = !code.isEmpty() &&
                        std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digits)
        TfrmPartitaIva::open(this, code);
    else
        TfrmCodFisc::open(this, code);
}

void TfrmClienti::btnCartaClick() {
    // Like every check here, it receives the field's trimmed text.
    TfrmCarta::open(this, TextRules::trim(txtCarta->text()));
}

void TfrmClienti::btnPartitaIvaClick() {
    TfrmPartitaIva::open(this, TextRules::trim(txtPartitaIva->text()));
}

void TfrmClienti::btnIbanClick() {
    TfrmIban::open(this, TextRules::trim(txtIban->text()));
}
