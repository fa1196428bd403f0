/*
 * Edits work-order sheets in a RecordWindow bound to Layouts::interventi(). The constructor
 * creates the controls, lays them out, wires keys, checks and commands, then clears the sheet.
 * Saving, duplicating and browsing are connected to the base class's handlers. The methods here
 * clear, duplicate and show a sheet, store its two photos after a save, and open the owned search,
 * print and list windows. The company letterhead is kept outside the records in a settings file:
 * it is read on each non-spontaneous show, written on close, and left in place by clearSheet. The
 * total is normalised to two decimals whenever its box loses focus.
 */
#include "workorders/TfrmInterventi.h"

#include "archive/ArchiveFile.h"
#include "archive/Formats.h"
#include "archive/IniFile.h"
#include "archive/Layouts.h"
#include "archive/SettingsFiles.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "clients/TfrmTrovaClienti.h"
#include "lists/RecordDisplay.h"
#include "media/PhotoFiles.h"
#include "media/PhotoSlot.h"
#include "media/Placeholders.h"
#include "media/TfrmAllegaCartella.h"
#include "media/TfrmCalendario.h"
#include "media/TfrmLogo.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "print/TfrmAnteprimaScheda.h"
#include "print/TfrmStampaScheda.h"
#include "ui/CommandButtons.h"
#include "ui/EnterChain.h"
#include "ui/FocusHighlight.h"
#include "ui/HelpPages.h"
#include "ui/HouseStyle.h"
#include "ui/InputRules.h"
#include "ui/MemoEdit.h"
#include "ui/PictureFrame.h"
#include "ui/RecordBinder.h"
#include "workorders/TfrmDaSaldare.h"
#include "workorders/TfrmNumerazione.h"
#include "workorders/TfrmTrovaInterventi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

TfrmInterventi* frmInterventi = nullptr;

namespace {

// File, section and key together locate the letterhead text that loadLetterhead reads and
// storeLetterhead writes.
const QString settingsFile = QLatin1StringView(SettingsFiles::letterhead);
const QString settingsSection = QStringLiteral("Schede Interventi");
const QString letterheadKey = QStringLiteral("Intestazione Azienda");

// Character limit handed to the MemoEdit of the works memo.
constexpr int memoLimit = 5000;

// A letter badge that marks a photo frame.
QPixmap letterBadge(QChar letter) {
    // The circle is inset by 1 px inside the 22 px pixmap so its antialiased edge is not clipped.
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(HouseStyle::titleBlue);
    p.drawEllipse(QRectF(1, 1, 20, 20));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, QString(letter));
    return pixmap;
}

// The edit is parented to the given widget, so Qt deletes it along with the window. limitTyping
// caps what can be typed at maxChars.
QLineEdit* newEdit(QWidget* parent, const char* name, int maxChars) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    InputRules::limitTyping(edit, maxChars);
    return edit;
}

// Rounds a typed amount exactly as written, digit by digit, so that 12,345 becomes 12,35 as the
// user expects (the nearest double of 12,345 lies just below it).
QString roundedDecimalText(const QString& integerDigits, const QString& fractionDigits) {
    // Works on text, never on a double. For "12" and "345", digits becomes "1234"; the third
    // fraction digit is 5, so the last digit goes up and the result is "12,35". A missing fraction
    // is padded: "7" gives "7,00".
    QString digits = integerDigits + fractionDigits.left(2).leftJustified(2, QLatin1Char('0'));
    // Only the third fraction digit decides the rounding and any later digits are ignored, so
    // "0,004999" gives "0,00".
    if (fractionDigits.size() > 2 && fractionDigits[2] >= QLatin1Char('5')) {
        qsizetype i = digits.size() - 1;
        // Carry: trailing nines turn to zeros. For "9" with "995", digits "999" becomes "000", i
        // ends at -1, and a leading 1 is added, giving "10,00".
        while (i >= 0 && digits[i] == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        if (i >= 0)
            digits[i] = QChar(digits[i].unicode() + 1);
        else
            digits.prepend(QLatin1Char('1'));
    }
    // digits always holds at least the two cent digits thanks to the padding, so whole is
    // everything before them.
    QString whole = digits.left(digits.size() - 2);
    // Leading zeros are dropped, but one digit is always kept: "007" becomes "7" and "0" stays
    // "0".
    while (whole.size() > 1 && whole[0] == QLatin1Char('0'))
        whole.remove(0, 1);
    // An empty integer part, as in ",5", becomes "0", giving "0,50".
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return QString(whole + QLatin1Char(',') + digits.right(2));
}

} // namespace

// The order matters: the layout places the controls built first, wireBehaviour needs them all, and
// clearSheet last sets the starting values and the focus.
TfrmInterventi::TfrmInterventi(QWidget* parent)
    : RecordWindow(parent, QStringLiteral("frmInterventi"), QStringLiteral(" Torvale - Schede Interventi"),
                   Layouts::interventi()) {
    resize(1016, 713);
    buildControls();
    buildLayout();
    wireBehaviour();
    clearSheet();
}

TfrmInterventi::~TfrmInterventi() = default;

void TfrmInterventi::buildControls() {
    QWidget* central = centralWidget();

    // Each number is the typing limit of that field.
    txtNumScheda = newEdit(central, "txtNumScheda", 50);
    txtNumScheda->setAlignment(Qt::AlignCenter);
    txtNumScheda->setMaximumWidth(240);
    txtData = newEdit(central, "txtData", 10);
    txtTecnico = newEdit(central, "txtTecnico", 120);
    txtAzienda = newEdit(central, "txtAzienda", 500);
    txtPratica = newEdit(central, "txtPratica", 250);
    txtCliente = newEdit(central, "txtCliente", 500);
    txtRecapito = newEdit(central, "txtRecapito", 50);
    txtVeicolo = newEdit(central, "txtVeicolo", 50);
    txtTarga = newEdit(central, "txtTarga", 30);
    txtMarca = newEdit(central, "txtMarca", 50);
    txtChilometraggio = newEdit(central, "txtChilometraggio", 50);
    txtDanni = newEdit(central, "txtDanni", 1000);
    txtDataInizio = newEdit(central, "txtDataInizio", 10);
    txtStato = newEdit(central, "txtStato", 50);
    txtDataFine = newEdit(central, "txtDataFine", 10);
    txtVernice = newEdit(central, "txtVernice", 500);
    txtRicambi = newEdit(central, "txtRicambi", 1000);
    // Tab leaves the memo instead of inserting a tab character.
    txtInterventi = new MemoEdit(memoLimit, central);
    txtInterventi->setObjectName(QStringLiteral("txtInterventi"));
    txtInterventi->setTabChangesFocus(true);
    txtInterventi->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // This frame is later placed behind the memo and coloured by FocusHighlight while the memo has
    // focus.
    effInterventi = new QFrame(central);
    effInterventi->setObjectName(QStringLiteral("effInterventi"));
    txtManodopera = newEdit(central, "txtManodopera", 50);
    chkPagato = new QCheckBox(QStringLiteral(" Pagato"), central);
    chkPagato->setObjectName(QStringLiteral("chkPagato"));
    chkPagato->setStatusTip(
        QStringLiteral("Spunta questa casella per annotare che il conto è stato saldato."));
    txtNote = newEdit(central, "txtNote", 1000);
    txtTotale = newEdit(central, "txtTotale", 15);
    txtTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* date : {txtData, txtDataInizio, txtDataFine})
        date->setAlignment(Qt::AlignCenter);

    // lblPosizione is not created here; only its tooltip is set. Its text also names the photo
    // files in storePhotos.
    lblPosizione->setToolTip(QStringLiteral("Posizione in archivio della scheda visualizzata"));
    // This hidden label only holds the numbering start that cmdNuovoClick reads.
    lblInizio = new QLabel(central);
    lblInizio->setObjectName(QStringLiteral("lblInizio"));
    lblInizio->hide();

    // The commands: caption, picture and the status text shown while the mouse is over them.
    const struct {
        // A pointer to member lets the single loop below assign each button to its own field.
        QToolButton* TfrmInterventi::*control;
        const char* name;
        const char* caption;
        const char* icon;
        const char* status;
    } commands[] = {
        {&TfrmInterventi::cmdNuovo, "cmdNuovo", "Nuovo", "document-new",
         "Prepara la schermata per l'emissione di una nuova scheda."},
        {&TfrmInterventi::cmdDuplica, "cmdDuplica", "Duplica", "edit-copy",
         "Prepara la schermata per l'emissione di una nuova scheda duplicando i dati correnti."},
        {&TfrmInterventi::cmdSalva, "cmdSalva", "Salva", "document-save", "Salva la scheda in archivio."},
        {&TfrmInterventi::cmdTrova, "cmdTrova", "Trova", "edit-find", "Trova una scheda in archivio."},
        {&TfrmInterventi::cmdFile, "cmdFile", "Allegati", "mail-attachment", "Allega file alla scheda."},
        {&TfrmInterventi::cmdAnteprima, "cmdAnteprima", "Anteprima", "document-print-preview",
         "Visualizza l'anteprima di stampa della scheda."},
        {&TfrmInterventi::cmdStampa, "cmdStampa", "Stampa", "document-print", "Stampa la scheda."},
        {&TfrmInterventi::cmdPrimo, "cmdPrimo", "Prima", "go-first",
         "Visualizza la prima scheda in archivio."},
        {&TfrmInterventi::cmdIndietro, "cmdIndietro", "Indietro", "go-previous",
         "Visualizza la scheda precedente in archivio."},
        {&TfrmInterventi::cmdAvanti, "cmdAvanti", "Avanti", "go-next",
         "Visualizza la scheda successiva in archivio."},
        {&TfrmInterventi::cmdUltimo, "cmdUltimo", "Ultima", "go-last",
         "Visualizza l'ultima scheda in archivio."},
        {&TfrmInterventi::cmdNonPagati, "cmdNonPagati", "Da saldare", "emblem-important",
         "Visualizza il riepilogo dei conti non ancora saldati."},
        {&TfrmInterventi::cmdNumerazione, "cmdNumerazione", "Numerazione", "accessories-calculator",
         "Imposta il numero iniziale per la numerazione delle schede interventi."},
        {&TfrmInterventi::cmdGuida, "cmdGuida", "Guida", "help-browser", "Visualizza la guida in linea."},
        {&TfrmInterventi::cmdEsci, "cmdEsci", "Esci", "application-exit", "Esci da questa schermata."},
        {&TfrmInterventi::btnLogo, "btnLogo", nullptr, "insert-image", "Imposta il logo dell'azienda."},
        {&TfrmInterventi::impCliente, "impCliente", nullptr, "contact-new",
         "Importa i dati dall'archivio anagrafico dei clienti."},
    };
    // Entries with a caption become labelled top-bar commands. Entries without one (btnLogo,
    // impCliente) become icon-only buttons placed beside a field.
    for (const auto& c : commands) {
        const QString status = QString::fromUtf8(c.status);
        this->*c.control = c.caption ? CommandButtons::barCommand(central, QLatin1StringView(c.name),
                                                                  QString::fromUtf8(c.caption),
                                                                  QLatin1StringView(c.icon), status)
                                     : CommandButtons::fieldCommand(central, QLatin1StringView(c.name),
                                                                    QLatin1StringView(c.icon), status);
    }

    fotoA = new PhotoSlot({QString(), Placeholders::damagedCarSide(),
                           QStringLiteral("Carica una foto esistente."), QStringLiteral("foto01")},
                          central);
    fotoB = new PhotoSlot({QStringLiteral("02"), Placeholders::damagedCarFront(),
                           QStringLiteral("Carica una foto esistente."), QStringLiteral("foto02")},
                          central);
    // These members point at the slots' own inner widgets; no copies are made.
    imgFoto = fotoA->imgFoto;
    imgBianco = fotoA->imgBianco;
    imgFoto02 = fotoB->imgFoto;
    imgBianco02 = fotoB->imgBianco;
    icoA = new QLabel(central);
    icoA->setObjectName(QStringLiteral("icoA"));
    icoA->setPixmap(letterBadge(QLatin1Char('A')));
    icoB = new QLabel(central);
    icoB->setObjectName(QStringLiteral("icoB"));
    icoB->setPixmap(letterBadge(QLatin1Char('B')));
}

void TfrmInterventi::buildLayout() {
    QWidget* central = centralWidget();

    // Every line edit plus the memo gets the house fonts. The 13-point total font is set
    // afterwards, so it would be lost if the two steps were swapped.
    QList<QWidget*> boxes;
    for (QLineEdit* edit : central->findChildren<QLineEdit*>())
        boxes << edit;
    boxes << txtInterventi;
    QFont totalFont = setHouseFonts(boxes);
    totalFont.setPointSizeF(13);
    txtTotale->setFont(totalFont);

    // Commands along the top, in their fixed order, the position between the browse commands.
    QFrame* commands = commandBar({{cmdNuovo, cmdDuplica, cmdSalva},
                                   {cmdTrova, cmdFile, cmdAnteprima, cmdStampa},
                                   {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo},
                                   {cmdNonPagati, cmdNumerazione, cmdGuida}},
                                  {cmdEsci});

    // Photos on the left, each marked with its letter.
    auto* photos = new QVBoxLayout;
    photos->setSpacing(4);
    // Each photo gets a title row (badge, bold caption, stretch) above its slot.
    auto photoBlock = [&](QLabel* badge, const QString& caption, PhotoSlot* slot) {
        auto* title = new QHBoxLayout;
        title->setSpacing(6);
        title->addWidget(badge);
        auto* text = new QLabel(caption, central);
        text->setObjectName(QStringLiteral("lblTitoloFoto"));
        title->addWidget(text);
        title->addStretch();
        photos->addLayout(title);
        photos->addWidget(slot);
    };
    photoBlock(icoA, QStringLiteral("Foto del veicolo (lato)"), fotoA);
    photos->addSpacing(6);
    photoBlock(icoB, QStringLiteral("Foto del veicolo (fronte)"), fotoB);
    photos->addStretch();

    // Fields on the right, in three groups whose caption columns line up.
    QList<QLabel*> firstCaptions;
    QList<QGridLayout*> grids;
    // The buddy makes the caption's mnemonic move focus to its field.
    auto caption = [&](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, central);
        label->setBuddy(buddy);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    // Every grid is collected so column 0 can later get one shared minimum width; column 1
    // stretches by default.
    auto group = [&](const QString& title) {
        auto* box = new QGroupBox(title, central);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(8, 6, 8, 8);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(5);
        grid->setColumnStretch(1, 1);
        grids << grid;
        return std::pair{box, grid};
    };
    // A field with its caption in the first (side = 0) or second pair of columns; a wide field
    // runs to the right edge.
    auto place = [&](QGridLayout* grid, int row, int side, const QString& text, QWidget* field,
                     QWidget* extra = nullptr, bool wide = false) {
        QLabel* label = caption(text, field);
        if (side == 0)
            firstCaptions << label;
        // Side 0 puts the caption in column 0 and the field in column 1; side 1 uses columns 2 and
        // 3.
        grid->addWidget(label, row, side * 2);
        QWidget* cell = field;
        // A side button shares a cell with its field. When the field has a maximum width
        // (txtNumScheda is capped at 240), a stretch keeps the button right beside it instead of
        // letting the space open between them.
        if (extra) {
            cell = new QWidget(central);
            auto* pair = new QHBoxLayout(cell);
            pair->setContentsMargins(0, 0, 0, 0);
            pair->setSpacing(2);
            pair->addWidget(field, 1);
            pair->addWidget(extra);
            if (field->maximumWidth() < QWIDGETSIZE_MAX)
                pair->addStretch();
        }
        // A wide field on side 0 spans 4 - 1 = 3 columns, from column 1 to the right edge.
        grid->addWidget(cell, row, side * 2 + 1, 1, wide ? 4 - (side * 2 + 1) : 1);
    };

    auto [boxScheda, gridScheda] = group(QStringLiteral("Dati della scheda"));
    place(gridScheda, 0, 0, QStringLiteral("Scheda n."), txtNumScheda, btnLogo);
    place(gridScheda, 0, 1, QStringLiteral("Data emissione:"), txtData);
    place(gridScheda, 1, 0, QStringLiteral("Tecnico assegnato:"), txtTecnico, nullptr, true);
    place(gridScheda, 2, 0, QStringLiteral("Intestazione azienda carrozzeria:"), txtAzienda, nullptr, true);
    // The date column keeps its natural width, so the extra width goes to the number.
    gridScheda->setColumnStretch(3, 0);

    auto [boxCliente, gridCliente] = group(QStringLiteral("Cliente e veicolo"));
    place(gridCliente, 0, 0, QStringLiteral("Estremi pratica assicurativa:"), txtPratica, nullptr, true);
    place(gridCliente, 1, 0, QStringLiteral("Cliente:"), txtCliente, impCliente);
    place(gridCliente, 1, 1, QStringLiteral("Recapito telefonico:"), txtRecapito);
    place(gridCliente, 2, 0, QStringLiteral("Tipo veicolo:"), txtVeicolo);
    place(gridCliente, 2, 1, QStringLiteral("Targa:"), txtTarga);
    place(gridCliente, 3, 0, QStringLiteral("Marca e modello:"), txtMarca);
    place(gridCliente, 3, 1, QStringLiteral("Chilometraggio:"), txtChilometraggio);
    place(gridCliente, 4, 0, QStringLiteral("Descrizione danni:"), txtDanni, nullptr, true);
    // The extra width is split 3:2 between the left and right fields.
    gridCliente->setColumnStretch(1, 3);
    gridCliente->setColumnStretch(3, 2);

    auto [boxLavori, gridLavori] = group(QStringLiteral("Lavorazione"));
    place(gridLavori, 0, 0, QStringLiteral("Data inizio lavori:"), txtDataInizio);
    place(gridLavori, 0, 1, QStringLiteral("Stato avanzamento lavori:"), txtStato);
    place(gridLavori, 1, 0, QStringLiteral("Data fine lavori:"), txtDataFine);
    place(gridLavori, 1, 1, QStringLiteral("Vernice:"), txtVernice);
    place(gridLavori, 2, 0, QStringLiteral("Ricambi e materiali utilizzati:"), txtRicambi, nullptr, true);
    auto* memoCaption = new QLabel(
        QStringLiteral("Interventi eseguiti (lattoneria, verniciatura, lucidatura ecc.):"), central);
    memoCaption->setBuddy(txtInterventi);
    // The memo caption spans all four columns.
    gridLavori->addWidget(memoCaption, 3, 0, 1, 4);
    // The yellow frame lies behind the memo, a little larger, in the same cell.
    auto* memoInset = new QVBoxLayout;
    memoInset->setContentsMargins(3, 3, 3, 3);
    memoInset->addWidget(txtInterventi);
    // The frame is added before the inset layout in the same cell, so it lies behind the memo. The
    // 3 px margins leave a visible border, and the row stretch gives the memo any spare height.
    gridLavori->addWidget(effInterventi, 4, 0, 1, 4);
    gridLavori->addLayout(memoInset, 4, 0, 1, 4);
    gridLavori->setRowStretch(4, 1);
    QLabel* labourCaption = caption(QStringLiteral("Manodopera:"), txtManodopera);
    // This caption is placed by hand, not through place, so it is added to firstCaptions here to
    // count in the shared column width.
    firstCaptions << labourCaption;
    gridLavori->addWidget(labourCaption, 5, 0);
    auto* labourRow = new QHBoxLayout;
    labourRow->addWidget(txtManodopera, 1);
    labourRow->addSpacing(12);
    labourRow->addWidget(chkPagato);
    // Labour and the Pagato box share columns 1 to 3.
    gridLavori->addLayout(labourRow, 5, 1, 1, 3);
    place(gridLavori, 6, 0, QStringLiteral("Note:"), txtNote, nullptr, true);
    // Dates need little room: the second pair of columns takes the rest.
    gridLavori->setColumnStretch(1, 0);
    gridLavori->setColumnStretch(3, 1);
    // The width is measured with the house font already applied, plus 16 px of padding, so this
    // must run after setHouseFonts.
    for (QLineEdit* date : {txtData, txtDataInizio, txtDataFine})
        date->setFixedWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);

    // The total stands apart, large, at the bottom right.
    auto* totalPanel = new QFrame(central);
    totalPanel->setObjectName(QStringLiteral("panTotale"));
    auto* totalRow = new QHBoxLayout(totalPanel);
    totalRow->setContentsMargins(10, 4, 10, 4);
    totalRow->addWidget(btnFocus);
    totalRow->addStretch();
    auto* totalCaption = new QLabel(QStringLiteral("Totale: €"), totalPanel);
    totalCaption->setObjectName(QStringLiteral("lblTotale"));
    totalCaption->setBuddy(txtTotale);
    totalCaption->setFont(txtTotale->font());
    totalRow->addWidget(totalCaption);
    txtTotale->setFixedWidth(160);
    totalRow->addWidget(txtTotale);

    // The widest first-column caption in any group becomes column 0's minimum width in every grid,
    // so the three groups line up.
    int firstWidth = 0;
    for (QLabel* label : firstCaptions)
        firstWidth = qMax(firstWidth, label->sizeHint().width());
    for (QGridLayout* grid : grids)
        grid->setColumnMinimumWidth(0, firstWidth);

    auto* fields = new QVBoxLayout;
    fields->setSpacing(6);
    fields->addWidget(boxScheda);
    fields->addWidget(boxCliente);
    // The Lavorazione group takes the spare height, which passes on to the memo row.
    fields->addWidget(boxLavori, 1);
    fields->addWidget(totalPanel);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 6, 8, 4);
    body->setSpacing(10);
    body->addLayout(photos);
    body->addLayout(fields, 1);

    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(commands);
    page->addLayout(body, 1);

    // Rules are keyed on the object names set above: the photo captions, the memo frame, the total
    // panel and its caption.
    addStyle(QStringLiteral("#lblTitoloFoto { color: @titleBlue; font-weight: bold; }"
                            "#effInterventi { background: @focusYellow; border: none; }"
                            "#panTotale { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF,"
                            "  stop:1 @panelShade); border: 1px solid @panelFrame; border-radius: 5px; }"
                            "#lblTotale { color: @titleBlue; }"));

    // Tab order: the fields in the order of the record, the check box between labour and notes.
    const QList<QWidget*> order = {txtNumScheda,      txtData,     txtTecnico,    txtAzienda,    txtPratica,
                                   txtCliente,        txtRecapito, txtVeicolo,    txtTarga,      txtMarca,
                                   txtChilometraggio, txtDanni,    txtDataInizio, txtStato,      txtDataFine,
                                   txtVernice,        txtRicambi,  txtInterventi, txtManodopera, chkPagato,
                                   txtNote,           txtTotale};
    // Each pair links one control to the next, so Tab follows the list from the number to the
    // total.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TfrmInterventi::wireBehaviour() {
    // Enter moves along the fixed chain; in the memo it starts a new line.
    EnterChain::link({txtNumScheda, txtData, txtTecnico, txtAzienda, txtPratica, txtCliente, txtRecapito,
                      txtVeicolo, txtTarga, txtMarca, txtChilometraggio, txtDanni, txtDataInizio, txtStato,
                      txtDataFine, txtVernice, txtRicambi, txtInterventi},
                     EnterChain::End::Leave);
    EnterChain::link({txtManodopera, txtNote, txtTotale, txtNumScheda}, EnterChain::End::Leave);

    // Each date box opens the calendar with its own tag.
    const std::pair<QLineEdit*, const char*> dates[] = {{txtData, "interventi_data"},
                                                        {txtDataInizio, "interventi_datainizio"},
                                                        {txtDataFine, "interventi_datafine"}};
    for (const auto& [date, tag] : dates)
        InputRules::dateBox(date, [this, tag = QLatin1StringView(tag)] { TfrmCalendario::pick(this, tag); });

    // The plate is trimmed and uppercased as it is typed.
    InputRules::trimWhileTyping(txtTarga);
    InputRules::upperWhileTyping(txtTarga);

    // Seven fields are required, each paired with the message that names what is missing;
    // technician, vehicle type, dates and the other fields may stay empty.
    setCommands({.required = {{txtNumScheda, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                            "assegnarle un numero.")},
                              {txtData, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                       "indicare la data di emissione.")},
                              {txtAzienda, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                          "indicare l'intestazione dell'azienda di "
                                                          "carrozzeria.")},
                              {txtCliente, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                          "indicare il nome del cliente.")},
                              {txtRecapito, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                           "indicare il recapito telefonico del cliente.")},
                              {txtTarga, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                        "indicare il numero di targa del veicolo.")},
                              {txtMarca, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                                        "indicare marca e modello del veicolo.")}},
                 .saveFailure = MessageKind::Plain});

    // The event filter catches the total's focus-out so normalizedAmount runs each time the box is
    // left.
    InputRules::amount(txtTotale);
    txtTotale->installEventFilter(this);
    FocusHighlight::bindFrame(txtInterventi, effInterventi);

    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmInterventi::cmdNuovoClick);
    // Save, duplicate and the four browse commands go straight to the base's handlers; the rest go
    // to methods of this class.
    connect(cmdSalva, &QToolButton::clicked, this, &RecordWindow::cmdSalvaClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &RecordWindow::cmdDuplicaClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &RecordWindow::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &RecordWindow::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &RecordWindow::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &RecordWindow::cmdUltimoClick);
    connect(cmdNumerazione, &QToolButton::clicked, this, &TfrmInterventi::cmdNumerazioneClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmInterventi::cmdGuidaClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmInterventi::cmdTrovaClick);
    connect(cmdNonPagati, &QToolButton::clicked, this, &TfrmInterventi::cmdNonPagatiClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmInterventi::cmdStampaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmInterventi::cmdAnteprimaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmInterventi::cmdEsciClick);
    connect(btnLogo, &QToolButton::clicked, this, &TfrmInterventi::btnLogoClick);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmInterventi::cmdFileClick);
    connect(impCliente, &QToolButton::clicked, this, &TfrmInterventi::impClienteClick);
}

bool TfrmInterventi::eventFilter(QObject* watched, QEvent* e) {
    // Only the total's focus-out is acted on. Every event still goes on to the base filter, so
    // focus handling itself is unchanged.
    if (watched == txtTotale && e->type() == QEvent::FocusOut)
        txtTotaleExit();
    return QMainWindow::eventFilter(watched, e);
}

void TfrmInterventi::showEvent(QShowEvent* e) {
    // A spontaneous show comes from the window system (for example, restoring a minimised window).
    // Only a show requested by the program reloads the letterhead and clears the sheet, so
    // restoring the window keeps any edits. The letterhead is loaded first because clearSheet
    // leaves it in place.
    if (!e->spontaneous()) {
        loadLetterhead();
        clearSheet();
    }
    QMainWindow::showEvent(e);
}

void TfrmInterventi::closeEvent(QCloseEvent* e) {
    // The letterhead is written before the base class handles the close.
    storeLetterhead();
    ApplicationWindow::closeEvent(e);
}

void TfrmInterventi::loadLetterhead() {
    try {
        // A missing key or file leaves whatever IniFile::read returns for it.
        txtAzienda->setText(IniFile::read(ProgramFolder::file(settingsFile), settingsSection, letterheadKey));
    } catch (const StorageError&) {
        // An unreadable settings file counts as a missing one.
        txtAzienda->clear();
    }
}

void TfrmInterventi::storeLetterhead() {
    try {
        // The letterhead is written trimmed, so loadLetterhead reads it back without stray spaces.
        IniFile::write(ProgramFolder::file(settingsFile), settingsSection, letterheadKey,
                       TextRules::trim(txtAzienda->text()));
    } catch (const StorageError&) {
        // The letterhead only spares typing at the next opening; a read-only folder must not keep the
        // user from leaving the window.
    }
}

// The letterhead stays: it belongs to the shop, not to the sheet.
void TfrmInterventi::clearSheet() {
    // Every field except Azienda is emptied. The total then gets the same "0,00" that
    // normalizedAmount gives for an empty box.
    clearRecord({u"Azienda"});
    txtTotale->setText(QStringLiteral("0,00"));
    fotoA->showPlaceholder();
    fotoB->showPlaceholder();
    txtNumScheda->setFocus();
}

// The same routine the lists use to open a sheet here: fields, position, then the photos (when
// photo A cannot be read, B is not tried and both frames show their placeholders).
void TfrmInterventi::showRecord(const Record& record, qint64 position) {
    RecordDisplay::show(this, record, position);
}

// The record is already saved when this runs: a photo that cannot be written costs that photo's file,
// never the sheet; the frames keep their photos so the next Salva writes them. Returns the files
// that could not be written.
QStringList TfrmInterventi::storePhotos() {
    // The photo file names come from the position label, so each photo follows its record's place
    // in the archive.
    const QString position = lblPosizione->text();
    QStringList failed;
    // Each slot is tried on its own; a failed photo A does not stop photo B.
    for (const auto& [slot, path] : {std::pair{fotoA, PhotoFiles::workOrderPhotoA(position)},
                                     std::pair{fotoB, PhotoFiles::workOrderPhotoB(position)}})
        if (!slot->save(path))
            failed << path;
    return failed;
}

QString TfrmInterventi::normalizedAmount(const QString& text) {
    // Empty input gives "0,00", the same value clearSheet sets.
    const QString trimmed = TextRules::trim(text);
    if (trimmed.isEmpty())
        return QStringLiteral("0,00");
    // Accepts only digits with an optional comma and more digits. The check below rejects a lone
    // ",", and a group that did not match reads as empty.
    static const QRegularExpression typed(QStringLiteral("^([0-9]*)(?:,([0-9]*))?$"));
    const QRegularExpressionMatch match = typed.match(trimmed);
    // For example, ",5" gives "0,50" and "12,345" gives "12,35", all through exact text rounding.
    if (match.hasMatch() && !(match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return roundedDecimalText(match.captured(1), match.captured(2));
    // Anything else that still reads as a number (a pasted sign, say) goes through arithmetic.
    const std::optional<double> value = Formats::parseAmount(trimmed);
    // Unparseable text, infinity and NaN all fall back to "0,00".
    if (!value || !std::isfinite(*value))
        return QStringLiteral("0,00");
    // Adding 0.5 and truncating rounds to cents. For -3.456 this gives trunc(-345.1) = -345, so
    // the value is -3.45.
    return Formats::amount(std::trunc(*value * 100 + 0.5) / 100, 2);
}

void TfrmInterventi::txtTotaleExit() {
    txtTotale->setText(normalizedAmount(txtTotale->text()));
}

void TfrmInterventi::cmdNuovoClick() {
    // guarded runs the whole command; a StorageError thrown inside ends it at that point.
    guarded(MessageKind::Error, [&] {
        lblInizio->setText(TfrmNumerazione::readStart());
        // A blank start setting counts as 1.
        if (TextRules::trim(lblInizio->text()).isEmpty())
            lblInizio->setText(QStringLiteral("1"));
        qint64 count = 0;
        {
            ArchiveFile archive(Layouts::interventi());
            count = archive.count();
        }
        // clearSheet empties the number and date, so it must run before they are filled.
        clearSheet();
        const qint64 start = wholeNumber(lblInizio->text());
        // A start too close to the largest number fails as a start that is no number does.
        if (start > std::numeric_limits<qint64>::max() - count)
            throw StorageError("numbering start out of range");
        // With a start of 1 and 40 saved sheets, the new number is 41. The check above keeps start
        // + count from overflowing qint64. The sheet is already cleared when that check throws.
        txtNumScheda->setText(QString::number(start + count));
        txtData->setText(Formats::date(Clock::today()));
        txtTecnico->setFocus();
    });
}

void TfrmInterventi::fieldLeft(QWidget* typing) {
    // The amount is saved as the user sees it once the field is left.
    if (typing == txtTotale)
        txtTotaleExit();
}

QString TfrmInterventi::afterSave() {
    const QStringList photosNotSaved = storePhotos();
    // Empty when both photos were written; otherwise the warning text that names the files left
    // unwritten.
    return photosNotSaved.isEmpty() ? QString() : PhotoSlot::notSavedWarning(photosNotSaved, true);
}

void TfrmInterventi::duplicateRecord() {
    // Every other field keeps the copied data. The number must be filled again, since it is
    // required, and the date becomes today.
    txtNumScheda->clear();
    txtData->setText(Formats::date(Clock::today()));
    fotoA->showPlaceholder();
    fotoB->showPlaceholder();
    txtNumScheda->setFocus();
}

void TfrmInterventi::cmdNumerazioneClick() {
    openOwned<TfrmNumerazione>(QStringLiteral("contratti"));
}

void TfrmInterventi::cmdTrovaClick() {
    openOwned<TfrmTrovaInterventi>(QStringLiteral("interventi"));
}

// The attachments come back into the hidden labels; the next Salva stores them.
void TfrmInterventi::cmdFileClick() {
    TfrmAllegaCartella::attach(this, QStringLiteral("interventi"));
}

// The client search writes the chosen client's name, telephone and vehicle into this sheet.
void TfrmInterventi::impClienteClick() {
    openOwned<TfrmTrovaClienti>(TfrmTrovaClienti::tagInterventi);
}

void TfrmInterventi::cmdNonPagatiClick() {
    // TfrmDaSaldare takes no tag; a sheet opened from its list comes back to this window as its
    // owner.
    openOwned<TfrmDaSaldare>();
}

// The print windows read the sheet from this window's controls, saved or not, and report their
// own failures.
void TfrmInterventi::cmdStampaClick() {
    openOwned<TfrmStampaScheda>();
}

void TfrmInterventi::cmdAnteprimaClick() {
    openOwned<TfrmAnteprimaScheda>();
}

void TfrmInterventi::cmdGuidaClick() {
    HelpPages::open(this, HelpTopic::WorkOrders);
}

void TfrmInterventi::cmdEsciClick() {
    // close() goes through closeEvent, so leaving by this button also stores the letterhead.
    close();
}

void TfrmInterventi::btnLogoClick() {
    openOwned<TfrmLogo>();
}
