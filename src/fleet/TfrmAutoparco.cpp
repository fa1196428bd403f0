/*
 * The vehicle record window fills the RecordWindow frame with 32 field boxes, each limited to its
 * field's width in the autoparco layout. It also builds the command bar and a photo slot, and lays
 * them out in titled groups on a sheet centred over the background. The constructor has to run
 * buildControls, then buildLayout, then wireBehaviour, because layout and wiring use the widgets
 * made first; clearSheet then leaves an empty record. Saving, browsing and duplicating belong to
 * RecordWindow, which calls back into this class through showRecord, afterSave and
 * duplicateRecord. The photo is written only after the record is saved. Each show from the program
 * starts again from an empty sheet.
 */
#include "fleet/TfrmAutoparco.h"

#include "archive/Layouts.h"
#include "export/TfrmExpAutoparco.h"
#include "fleet/TfrmScadenze.h"
#include "fleet/TfrmSlideshow_Automezzi.h"
#include "fleet/TfrmTrovaAutomezzi.h"
#include "lists/RecordDisplay.h"
#include "media/PhotoFiles.h"
#include "media/PhotoSlot.h"
#include "media/Placeholders.h"
#include "media/TfrmAllegaCartella.h"
#include "media/TfrmCalendario.h"
#include "print/TfrmAnteprimaAutomezzo.h"
#include "print/TfrmStampaAutomezzo.h"
#include "ui/CommandButtons.h"
#include "ui/EnterChain.h"
#include "ui/HelpPages.h"
#include "ui/HouseStyle.h"
#include "ui/InputRules.h"
#include "ui/PictureFrame.h"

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

// Global window pointer; it starts null.
TfrmAutoparco* frmAutoparco = nullptr;

namespace {

// The sheet's content takes at most this size, centred over the gradient; on a short screen (a
// taskbar, a title bar) it gives up the room its fields do not need.
const QSize sheetSize(996, 692);

// The chassis box takes a long number whole; the record keeps its first ten characters.
constexpr int chassisTyping = 50;

// The date boxes and the tags with which they open the date picker.
constexpr std::pair<const char*, const char*> dateTags[] = {
    {"txtLettura", "autoparco_lettura"},
    {"txtScadRevisione", "autoparco_scadrevisione"},
    {"txtScadTagliando", "autoparco_scadtagliando"},
    {"txtScadAssicurazione", "autoparco_scadassicurazione"},
    {"txtScadBollo", "autoparco_scadbollo"},
};

// A box of field `name` ("txt" + the field's name), typing limited to the field's width.
QLineEdit* newEdit(QWidget* parent, const char* name) {
    // The box takes its name, minus the "txt" prefix, as a field name in the autoparco layout:
    // "txtTarga" looks up "Targa". That field's maxChars then limits typing.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    const Layout& layout = Layouts::autoparco();
    // mid(3) drops exactly the three characters of "txt"; a name without that prefix would look up
    // a wrong field.
    const int field = layout.indexOf(QString(QLatin1StringView(name).mid(3)));
    // Q_ASSERT is checked only in debug builds; in a release build an unknown name would go on to
    // index the fields with -1.
    Q_ASSERT(field >= 0);
    InputRules::limitTyping(edit, layout.fields[static_cast<std::size_t>(field)].maxChars());
    return edit;
}

// A thin adapter that turns literal names into the QLatin1StringView arguments CommandButtons
// takes.
QToolButton* newCommand(QWidget* parent, const char* name, const QString& caption, const char* icon,
                        const QString& status) {
    return CommandButtons::barCommand(parent, QLatin1StringView(name), caption, QLatin1StringView(icon),
                                      status);
}

} // namespace

TfrmAutoparco::TfrmAutoparco(QWidget* parent)
    : RecordWindow(parent, QStringLiteral("frmAutoparco"), QStringLiteral(" Torvale - Parco Automezzi"),
                   Layouts::autoparco()) {
    resize(1016, 713);
    buildControls();
    buildLayout();
    wireBehaviour();
    // The ready text is set before clearSheet, which leaves the focus on txtTipo.
    panInfo->setText(QStringLiteral("Pronto per registrare una nuova scheda..."));
    clearSheet();
}

TfrmAutoparco::~TfrmAutoparco() = default;

void TfrmAutoparco::buildControls() {
    // Every control is created on the central widget; buildLayout later moves each into its place
    // on the sheet.
    QWidget* central = centralWidget();

    txtTipo = newEdit(central, "txtTipo");
    txtDestinazione = newEdit(central, "txtDestinazione");
    txtMarca = newEdit(central, "txtMarca");
    txtModello = newEdit(central, "txtModello");
    txtTarga = newEdit(central, "txtTarga");
    txtAnno = newEdit(central, "txtAnno");
    txtColore = newEdit(central, "txtColore");
    txtTelaio = newEdit(central, "txtTelaio");
    // This is applied after newEdit's limit from the field width, so the chassis box accepts up to
    // 50 characters.
    InputRules::limitTyping(txtTelaio, chassisTyping);
    txtPneumatici = newEdit(central, "txtPneumatici");
    txtStato = newEdit(central, "txtStato");
    txtChilometri = newEdit(central, "txtChilometri");
    txtLettura = newEdit(central, "txtLettura");
    txtAlimentazione = newEdit(central, "txtAlimentazione");
    txtCilindrata = newEdit(central, "txtCilindrata");
    txtKW = newEdit(central, "txtKW");
    txtAmbiente = newEdit(central, "txtAmbiente");
    txtPosti = newEdit(central, "txtPosti");
    txtPortata = newEdit(central, "txtPortata");
    txtCompagnia = newEdit(central, "txtCompagnia");
    txtTelAssicuratore = newEdit(central, "txtTelAssicuratore");
    txtPolizza = newEdit(central, "txtPolizza");
    txtIncidenti = newEdit(central, "txtIncidenti");
    txtProprietario = newEdit(central, "txtProprietario");
    txtAutista = newEdit(central, "txtAutista");
    txtTelAutista = newEdit(central, "txtTelAutista");
    txtMeccanico = newEdit(central, "txtMeccanico");
    txtTelMeccanico = newEdit(central, "txtTelMeccanico");
    txtScadRevisione = newEdit(central, "txtScadRevisione");
    txtScadTagliando = newEdit(central, "txtScadTagliando");
    txtScadAssicurazione = newEdit(central, "txtScadAssicurazione");
    txtScadBollo = newEdit(central, "txtScadBollo");
    txtNote = newEdit(central, "txtNote");
    // The people, their telephones, the due dates and the note are drawn on white.
    for (QLineEdit* edit : {txtAutista, txtTelAutista, txtMeccanico, txtTelMeccanico, txtScadRevisione,
                            txtScadTagliando, txtScadAssicurazione, txtScadBollo, txtNote})
        edit->setProperty("white", true);

    // lblPosizione is not made here; the command bar places it between the browse commands.
    lblPosizione->setToolTip(QStringLiteral("Posizione in archivio della scheda visualizzata"));

    // Each command takes an object name, a caption, an icon name and a status text.
    cmdNuovo = newCommand(central, "cmdNuovo", QStringLiteral("Nuovo"), "document-new",
                          QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda."));
    cmdDuplica = newCommand(
        central, "cmdDuplica", QStringLiteral("Duplica"), "edit-copy",
        QStringLiteral(
            "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."));
    cmdSalva = newCommand(central, "cmdSalva", QStringLiteral("Salva"), "document-save",
                          QStringLiteral("Salva la scheda in archivio."));
    cmdTrova = newCommand(central, "cmdTrova", QStringLiteral("Trova"), "edit-find",
                          QStringLiteral("Trova una scheda in archivio."));
    cmdFile = newCommand(central, "cmdFile", QStringLiteral("Allegati"), "mail-attachment",
                         QStringLiteral("Allega file alla scheda."));
    cmdAnteprima = newCommand(central, "cmdAnteprima", QStringLiteral("Anteprima"), "document-print-preview",
                              QStringLiteral("Visualizza l'anteprima di stampa della scheda."));
    cmdStampa = newCommand(central, "cmdStampa", QStringLiteral("Stampa"), "document-print",
                           QStringLiteral("Stampa la scheda."));
    cmdPrimo = newCommand(central, "cmdPrimo", QStringLiteral("Prima"), "go-first",
                          QStringLiteral("Visualizza la prima scheda in archivio."));
    cmdIndietro = newCommand(central, "cmdIndietro", QStringLiteral("Indietro"), "go-previous",
                             QStringLiteral("Visualizza la scheda precedente in archivio."));
    cmdAvanti = newCommand(central, "cmdAvanti", QStringLiteral("Avanti"), "go-next",
                           QStringLiteral("Visualizza la scheda successiva in archivio."));
    cmdUltimo = newCommand(central, "cmdUltimo", QStringLiteral("Ultima"), "go-last",
                           QStringLiteral("Visualizza l'ultima scheda in archivio."));
    cmdEsporta = newCommand(central, "cmdEsporta", QStringLiteral("Esporta"), "x-office-spreadsheet",
                            QStringLiteral("Esporta l'archivio in Excel."));
    cmdSlideshow = newCommand(central, "cmdSlideshow", QStringLiteral("Slide show"), "x-office-presentation",
                              QStringLiteral("Esegui lo slide show del parco automezzi."));
    cmdGuida = newCommand(central, "cmdGuida", QStringLiteral("Guida"), "help-browser",
                          QStringLiteral("Visualizza la guida in linea."));
    cmdScadenze = newCommand(central, "cmdScadenze", QStringLiteral("Scadenze"), "x-office-calendar",
                             QStringLiteral("Visualizza le scadenze di revisione, tagliando, assicurazione e "
                                            "bollo del parco automezzi."));
    cmdEsci = newCommand(central, "cmdEsci", QStringLiteral("Esci"), "application-exit",
                         QStringLiteral("Esci da questa schermata."));

    // The slot starts on the car placeholder. imgFoto and imgBianco are only aliases of the slot's
    // own labels, not separate widgets.
    foto = new PhotoSlot({QString(), Placeholders::carSide(), QStringLiteral("Carica una foto."), QString()},
                         central);
    imgFoto = foto->imgFoto;
    imgBianco = foto->imgBianco;
}

void TfrmAutoparco::buildLayout() {
    QWidget* central = centralWidget();

    // The house fonts go to the boxes in the order of fields().
    QList<QWidget*> boxes;
    for (QLineEdit* edit : fields())
        boxes << edit;
    setHouseFonts(boxes);

    // The sheet: a panel in the middle of the gradient.
    auto* sheet = new QFrame(central);
    sheet->setObjectName(QStringLiteral("panScheda"));
    sheet->setMaximumSize(sheetSize);
    sheet->setMinimumWidth(sheetSize.width());
    sheet->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Commands along the top, in their fixed order, the position between the browse commands.
    QFrame* commands = commandBar({{cmdNuovo, cmdDuplica, cmdSalva},
                                   {cmdTrova, cmdFile, cmdAnteprima, cmdStampa},
                                   {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo},
                                   {cmdEsporta, cmdSlideshow, cmdGuida, cmdScadenze}},
                                  {cmdEsci});

    // Every field with its caption above it; a group is a grid of such cells.
    auto group = [&](const QString& title) {
        // Returns the group box and its grid together, so callers can place cells and set column
        // stretches.
        auto* box = new QGroupBox(title, sheet);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(8, 4, 8, 6);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(4);
        return std::pair{box, grid};
    };
    // A caption stays right over its box; the room a group has to spare goes below the boxes.
    auto place = [&](QGridLayout* grid, int row, int column, const QString& text, QLineEdit* field,
                     int span = 1) {
        auto* caption = new QLabel(text, sheet);
        caption->setBuddy(field);
        auto* cell = new QVBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(caption);
        cell->addWidget(field);
        // The stretch goes under the box, so extra cell height stays below the box and the caption
        // remains directly above it.
        cell->addStretch();
        // A span of 2 covers two grid columns: Destinazione starts at column 1 and also fills
        // column 2.
        grid->addLayout(cell, row, column, 1, span);
    };

    auto [boxVeicolo, gridVeicolo] = group(QStringLiteral("Dati del veicolo"));
    place(gridVeicolo, 0, 0, QStringLiteral("Tipo veicolo:"), txtTipo);
    place(gridVeicolo, 0, 1, QStringLiteral("Destinazione ed uso:"), txtDestinazione, 2);
    place(gridVeicolo, 1, 0, QStringLiteral("Marca:"), txtMarca);
    place(gridVeicolo, 1, 1, QStringLiteral("Modello:"), txtModello);
    place(gridVeicolo, 1, 2, QStringLiteral("Targa:"), txtTarga);
    place(gridVeicolo, 2, 0, QStringLiteral("Immatricolazione:"), txtAnno);
    place(gridVeicolo, 2, 1, QStringLiteral("Colore:"), txtColore);
    place(gridVeicolo, 2, 2, QStringLiteral("Telaio:"), txtTelaio);
    place(gridVeicolo, 3, 0, QStringLiteral("Pneumatici:"), txtPneumatici, 2);
    place(gridVeicolo, 3, 2, QStringLiteral("Stato veicolo:"), txtStato);
    place(gridVeicolo, 4, 0, QStringLiteral("Chilometri percorsi:"), txtChilometri);
    place(gridVeicolo, 4, 1, QStringLiteral("Data lettura:"), txtLettura);
    place(gridVeicolo, 4, 2, QStringLiteral("Alimentazione:"), txtAlimentazione);
    place(gridVeicolo, 5, 0, QStringLiteral("Cilindrata:"), txtCilindrata);
    place(gridVeicolo, 5, 1, QStringLiteral("kW:"), txtKW);
    place(gridVeicolo, 5, 2, QStringLiteral("Compatibilità ambientale:"), txtAmbiente);
    place(gridVeicolo, 6, 0, QStringLiteral("Numero posti:"), txtPosti);
    place(gridVeicolo, 6, 1, QStringLiteral("Portata massima:"), txtPortata);
    place(gridVeicolo, 6, 2, QStringLiteral("Concessionario:"), txtProprietario);
    // Equal stretches give the three columns equal shares of the spare width, so the boxes line up
    // from row to row.
    for (int column = 0; column < 3; ++column)
        gridVeicolo->setColumnStretch(column, 1);

    auto [boxAssicurazione, gridAssicurazione] = group(QStringLiteral("Assicurazione"));
    place(gridAssicurazione, 0, 0, QStringLiteral("Compagnia assicurativa:"), txtCompagnia, 2);
    place(gridAssicurazione, 0, 2, QStringLiteral("Tel. assicuratore:"), txtTelAssicuratore);
    place(gridAssicurazione, 1, 0, QStringLiteral("Numero polizza:"), txtPolizza);
    place(gridAssicurazione, 1, 1, QStringLiteral("Incidenti subiti:"), txtIncidenti, 2);
    for (int column = 0; column < 3; ++column)
        gridAssicurazione->setColumnStretch(column, 1);

    auto* boxFoto = new QGroupBox(QStringLiteral("Foto del veicolo"), sheet);
    auto* fotoLayout = new QVBoxLayout(boxFoto);
    fotoLayout->setContentsMargins(8, 6, 8, 8);
    fotoLayout->addWidget(foto);

    auto [boxPersone, gridPersone] = group(QStringLiteral("Proprietario, meccanico e scadenze"));
    place(gridPersone, 0, 0, QStringLiteral("Proprietario:"), txtAutista);
    place(gridPersone, 0, 1, QStringLiteral("Telefono:"), txtTelAutista);
    place(gridPersone, 1, 0, QStringLiteral("Meccanico:"), txtMeccanico);
    place(gridPersone, 1, 1, QStringLiteral("Telefono:"), txtTelMeccanico);
    place(gridPersone, 2, 0, QStringLiteral("Scad. revisione:"), txtScadRevisione);
    place(gridPersone, 2, 1, QStringLiteral("Scad. tagliando:"), txtScadTagliando);
    place(gridPersone, 3, 0, QStringLiteral("Scad. assicurazione:"), txtScadAssicurazione);
    place(gridPersone, 3, 1, QStringLiteral("Scad. bollo:"), txtScadBollo);
    gridPersone->setColumnStretch(0, 1);
    gridPersone->setColumnStretch(1, 1);

    // The note group has no title; its grid holds the single note cell.
    auto [boxNote, gridNote] = group(QString());
    place(gridNote, 0, 0, QStringLiteral("Note:"), txtNote);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(boxFoto);
    // Only the people group stretches in the left column; the photo group keeps its size hint.
    left->addWidget(boxPersone, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    // Spare height shared by rows alike, so both groups space their rows the same.
    right->addWidget(boxVeicolo, 7);
    // Two rows against the vehicle group's seven: 90 spare pixels split 70 and 20, ten per row in
    // each group.
    right->addWidget(boxAssicurazione, 2);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    body->addLayout(left);
    // The right column takes all spare width; the left column keeps its size hint.
    body->addLayout(right, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(boxNote, 1);
    // btnFocus, made by RecordWindow, sits to the right of the note group.
    bottom->addWidget(btnFocus);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(8, 6, 8, 8);
    content->setSpacing(6);
    content->addLayout(body, 1);
    content->addLayout(bottom);

    auto* page = new QVBoxLayout(sheet);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(commands);
    page->addLayout(content, 1);

    // The sheet is centred horizontally; over the 996 px minimum width the central widget shows
    // around its sides.
    auto* centring = new QGridLayout(central);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addWidget(sheet, 0, 0, Qt::AlignHCenter);

    // The first rule fills #panSfondo with a gradient from the print blue to white; the @ names
    // are left for addStyle.
    addStyle(
        QStringLiteral("#panSfondo { background: %1; }")
            .arg(HouseStyle::gradientToWhite(HouseStyle::printBlue)) +
        QStringLiteral(
            "#panScheda { background: @windowBackground; border: 1px solid @panelFrame; border-radius: 6px; }"
            "QLineEdit[white=\"true\"] { background: #FFFFFF; }"
            "QLineEdit[white=\"true\"]:focus { background: @focusYellow; }"));

    // The tab order follows fields() pair by pair, so 32 boxes need 31 calls; the bound i + 1 <
    // size stops at the last pair.
    const QList<QLineEdit*> order = fields();
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TfrmAutoparco::wireBehaviour() {
    // The Enter chain uses the same order as the tab order, with End::Wrap at the end of the
    // chain.
    QList<QWidget*> chain;
    for (QLineEdit* edit : fields())
        chain << edit;
    EnterChain::link(chain, EnterChain::End::Wrap);

    // Each date box is centred and given the date-box rule. Its action opens the picker with the
    // box's tag.
    for (const auto& [name, tag] : dateTags) {
        auto* date = findChild<QLineEdit*>(QLatin1StringView(name));
        date->setAlignment(Qt::AlignCenter);
        // The tag view points into a string literal with static storage, so the captured view
        // stays valid for as long as the lambda lives.
        InputRules::dateBox(date, [this, tag = QLatin1StringView(tag)] { TfrmCalendario::pick(this, tag); });
    }

    // The plate box refuses one set of characters, trims itself and turns to upper case as the
    // user types.
    InputRules::refuse(txtTarga, InputRules::refusedSetA());
    InputRules::trimWhileTyping(txtTarga);
    InputRules::upperWhileTyping(txtTarga);

    // Each required box has its own message for an empty box; a failed save is reported as an
    // error.
    setCommands(
        {.required = {{txtTipo, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                               "il tipo di veicolo.")},
                      {txtMarca, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                                "la marca del veicolo.")},
                      {txtModello, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                  "indicare il modello del veicolo.")},
                      {txtTarga, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                                "la targa del veicolo.")}},
         .saveFailure = MessageKind::Error});

    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmAutoparco::cmdNuovoClick);
    // Save, duplicate and browse are handled by RecordWindow; the other commands have handlers in
    // this class.
    connect(cmdSalva, &QToolButton::clicked, this, &RecordWindow::cmdSalvaClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &RecordWindow::cmdDuplicaClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &RecordWindow::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &RecordWindow::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &RecordWindow::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &RecordWindow::cmdUltimoClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmAutoparco::cmdTrovaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmAutoparco::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmAutoparco::cmdStampaClick);
    connect(cmdSlideshow, &QToolButton::clicked, this, &TfrmAutoparco::cmdSlideshowClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmAutoparco::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmAutoparco::cmdEsciClick);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmAutoparco::cmdFileClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmAutoparco::cmdEsportaClick);
    connect(cmdScadenze, &QToolButton::clicked, this, &TfrmAutoparco::cmdScadenzeClick);
}

// This list is the one order for house fonts, tab order and the Enter chain, so a new box must be
// added here too.
QList<QLineEdit*> TfrmAutoparco::fields() const {
    return {txtTipo,       txtDestinazione, txtMarca,         txtModello,       txtTarga,
            txtAnno,       txtColore,       txtTelaio,        txtPneumatici,    txtStato,
            txtChilometri, txtLettura,      txtAlimentazione, txtCilindrata,    txtKW,
            txtAmbiente,   txtPosti,        txtPortata,       txtCompagnia,     txtTelAssicuratore,
            txtPolizza,    txtIncidenti,    txtProprietario,  txtAutista,       txtTelAutista,
            txtMeccanico,  txtTelMeccanico, txtScadRevisione, txtScadTagliando, txtScadAssicurazione,
            txtScadBollo,  txtNote};
}

// The sheet is cleared before the base handler runs, so the base sees an empty record.
void TfrmAutoparco::showEvent(QShowEvent* e) {
    // Every showing starts on an empty sheet, as Nuovo leaves it.
    if (!e->spontaneous())
        clearSheet();
    RecordWindow::showEvent(e);
}

// Clears the fields through RecordWindow, drops the photo back to the placeholder and puts the
// focus on the first box.
void TfrmAutoparco::clearSheet() {
    clearRecord();
    foto->showPlaceholder();
    txtTipo->setFocus();
}

void TfrmAutoparco::cmdNuovoClick() {
    clearSheet();
}

// The same routine the vehicle search uses to open a vehicle here: fields, position, then the photo.
void TfrmAutoparco::showRecord(const Record& record, qint64 position) {
    // RecordDisplay fills this window from the record and its position.
    RecordDisplay::show(this, record, position);
}

// The record is already saved when this runs: a photo that cannot be written costs the photo's file,
// never the record, and the frame keeps the photo for the next Salva.
QString TfrmAutoparco::afterSave() {
    // The folder is made before the path is built. The path comes from the position label of the
    // record just saved.
    PhotoFiles::makeVehicleFolder();
    const QString path = PhotoFiles::vehiclePhoto(lblPosizione->text());
    // An empty string means the photo was saved; otherwise the warning text names the path, and
    // the caller decides how to show it.
    return foto->save(path) ? QString() : PhotoSlot::notSavedWarning({path}, true);
}

// Only the photo and the focus change here: a duplicate starts without the photo.
void TfrmAutoparco::duplicateRecord() {
    foto->showPlaceholder();
    txtTipo->setFocus();
}

void TfrmAutoparco::cmdTrovaClick() {
    // The search window opens owned by this window, with the "autoparco" tag.
    openOwned<TfrmTrovaAutomezzi>(QStringLiteral("autoparco"));
}

// The attachments come back into the hidden labels; the next Salva stores them.
void TfrmAutoparco::cmdFileClick() {
    TfrmAllegaCartella::attach(this, QStringLiteral("autoparco"));
}

void TfrmAutoparco::cmdEsportaClick() {
    // Opens the vehicle export dialog as a window owned by this one.
    openOwned<TfrmExpAutoparco>();
}

void TfrmAutoparco::cmdAnteprimaClick() {
    openOwned<TfrmAnteprimaAutomezzo>();
}

void TfrmAutoparco::cmdStampaClick() {
    openOwned<TfrmStampaAutomezzo>();
}

void TfrmAutoparco::cmdSlideshowClick() {
    openOwned<TfrmSlideshow_Automezzi>();
}

void TfrmAutoparco::cmdGuidaClick() {
    // The fleet help topic here is separate from the vehicle-export topic used by the export
    // window.
    HelpPages::open(this, HelpTopic::Fleet);
}

// The list's owner is this window, so the vehicle it opens is shown here, in place of the sheet on
// screen, as the search does.
void TfrmAutoparco::cmdScadenzeClick() {
    openOwned<TfrmScadenze>();
}

void TfrmAutoparco::cmdEsciClick() {
    // Leaving goes through close(), as the export window's Esci does.
    close();
}
