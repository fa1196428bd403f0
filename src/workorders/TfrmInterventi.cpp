#include "workorders/TfrmInterventi.h"

#include "archive/ArchiveFile.h"
#include "archive/Formats.h"
#include "archive/IniFile.h"
#include "archive/Layouts.h"
#include "archive/SettingsFiles.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "lists/RecordDisplay.h"
#include "media/PhotoFiles.h"
#include "media/PhotoSlot.h"
#include "media/Placeholders.h"
#include "media/TfrmCalendario.h"
#include "media/TfrmLogo.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "platform/ProgramFolder.h"
#include "print/TfrmAnteprimaScheda.h"
#include "print/TfrmStampaScheda.h"
#include "ui/ArchiveGuard.h"
#include "ui/CommandButtons.h"
#include "ui/EnterChain.h"
#include "ui/FocusHighlight.h"
#include "ui/HelpPages.h"
#include "ui/InputRules.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

TfrmInterventi* frmInterventi = nullptr;

namespace {

const QString settingsFile = QLatin1StringView(SettingsFiles::letterhead);
const QString settingsSection = QStringLiteral("Schede Interventi");
const QString letterheadKey = QStringLiteral("Intestazione Azienda");

const QString emptyArchiveMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
constexpr int memoLimit = 5000;

// A whole number written in a label or a settings file; anything else fails the command.
qint64 wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 value = TextRules::trim(text).toLongLong(&ok);
    if (!ok)
        throw StorageError("not a whole number");
    return value;
}

// Date boxes are never typed into: Backspace and Delete empty them, Enter goes on along the chain,
// any key that would type a character opens the date picker instead.
class DateKeys : public QObject {
public:
    DateKeys(QLineEdit* edit, QString tag)
        : QObject(edit)
        , m_edit(edit)
        , m_tag(std::move(tag)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            m_edit->clear();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        if (text.isEmpty() || text[0].unicode() < 32 || text[0].unicode() == 127)
            return false;
        TfrmCalendario::pick(m_edit->window(), m_tag);
        return true;
    }

private:
    QLineEdit* m_edit;
    QString m_tag;
};

// The amount box takes the digits and the comma; any other typed character is dropped.
class AmountKeys : public QObject {
public:
    explicit AmountKeys(QLineEdit* edit)
        : QObject(edit) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() != 127) {
                for (const QChar c : text)
                    if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char(','))
                        return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The memo holds at most 5000 characters as stored, where a line break takes two (CR LF).
class MemoLimit : public QObject {
public:
    explicit MemoLimit(QPlainTextEdit* memo)
        : QObject(memo)
        , m_memo(memo) {
        memo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool types =
                !key->text().isEmpty() && (key->text()[0].unicode() >= 32 || key->key() == Qt::Key_Return ||
                                           key->key() == Qt::Key_Enter);
            if (types && !m_memo->textCursor().hasSelection()) {
                const QString text = m_memo->toPlainText();
                if (text.size() + text.count(QLatin1Char('\n')) >= memoLimit)
                    return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* m_memo;
};

// A letter badge that marks a photo frame.
QPixmap letterBadge(QChar letter) {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x4F, 0x8A));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, QString(letter));
    return pixmap;
}

QLineEdit* newEdit(QWidget* parent, const char* name, int maxChars) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    InputRules::limitTyping(edit, maxChars);
    return edit;
}

QLabel* newHidden(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->hide();
    return label;
}

// The grey arrows and the clip of the icon theme look disabled on a toolbar: give them a blue tint.
QIcon commandIcon(const QString& name) {
    QImage picture(QString(QStringLiteral(":/workorders/icons/") + name + QStringLiteral(".png")));
    if (name.startsWith(QLatin1StringView("go-")) || name == QLatin1StringView("mail-attachment")) {
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&picture);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.setOpacity(0.55);
        p.fillRect(picture.rect(), QColor(0x1E, 0x5F, 0xB4));
    }
    return QIcon(QPixmap::fromImage(picture));
}

QToolButton* newCommand(QWidget* parent, const char* name, const QString& caption, const QString& icon,
                        const QString& status) {
    QToolButton* button =
        CommandButtons::captioned(parent, QLatin1StringView(name), caption, commandIcon(icon), 32, status);
    button->setMinimumWidth(58);
    return button;
}

QToolButton* newSmallCommand(QWidget* parent, const char* name, const QString& icon, const QString& status) {
    return CommandButtons::picture(
        parent, QLatin1StringView(name),
        QIcon(QString(QStringLiteral(":/workorders/icons/") + icon + QStringLiteral(".png"))), 20, status);
}

// Rounds a typed amount exactly as written, digit by digit, so that 12,345 becomes 12,35 as the
// user expects (the nearest double of 12,345 lies just below it).
QString roundedDecimalText(const QString& integerDigits, const QString& fractionDigits) {
    QString digits = integerDigits + fractionDigits.left(2).leftJustified(2, QLatin1Char('0'));
    if (fractionDigits.size() > 2 && fractionDigits[2] >= QLatin1Char('5')) {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        if (i >= 0)
            digits[i] = QChar(digits[i].unicode() + 1);
        else
            digits.prepend(QLatin1Char('1'));
    }
    QString whole = digits.left(digits.size() - 2);
    while (whole.size() > 1 && whole[0] == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return QString(whole + QLatin1Char(',') + digits.right(2));
}

} // namespace

TfrmInterventi::TfrmInterventi(QWidget* parent)
    : ApplicationWindow(parent, QStringLiteral("frmInterventi"),
                        QStringLiteral(" Torvale - Schede Interventi"))
    , m_buffer(Layouts::interventi()) {
    resize(1016, 713);
    buildControls();
    buildLayout();
    wireBehaviour();
    clearSheet();
}

TfrmInterventi::~TfrmInterventi() = default;

void TfrmInterventi::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("panSfondo"));
    setCentralWidget(central);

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
    txtInterventi = new QPlainTextEdit(central);
    txtInterventi->setObjectName(QStringLiteral("txtInterventi"));
    txtInterventi->setTabChangesFocus(true);
    txtInterventi->setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
    for (QLineEdit* date : {txtData, txtDataInizio, txtDataFine}) {
        date->setReadOnly(true);
        date->setAlignment(Qt::AlignCenter);
        date->setCursor(Qt::PointingHandCursor);
        date->setToolTip(
            QStringLiteral("Premere un tasto per scegliere la data dal calendario; Canc per cancellarla."));
    }

    lblPosizione = new QLabel(central);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setToolTip(QStringLiteral("Posizione in archivio della scheda visualizzata"));
    lblFile01 = newHidden(central, "lblFile01");
    lblFile02 = newHidden(central, "lblFile02");
    lblFile03 = newHidden(central, "lblFile03");
    lblDesc01 = newHidden(central, "lblDesc01");
    lblDesc02 = newHidden(central, "lblDesc02");
    lblDesc03 = newHidden(central, "lblDesc03");
    lblInizio = newHidden(central, "lblInizio");

    // Takes the focus at the start of Salva, so that the field being typed is left first. It is
    // visible (a hidden widget cannot hold the focus) but has no size and no place in the tab order.
    btnFocus = new QPushButton(central);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    btnFocus->setFixedSize(0, 0);
    btnFocus->setFocusPolicy(Qt::NoFocus);
    btnFocus->setFlat(true);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));

    cmdNuovo = newCommand(central, "cmdNuovo", QStringLiteral("Nuovo"), QStringLiteral("document-new"),
                          QStringLiteral("Prepara la schermata per l'emissione di una nuova scheda."));
    cmdDuplica = newCommand(
        central, "cmdDuplica", QStringLiteral("Duplica"), QStringLiteral("edit-copy"),
        QStringLiteral(
            "Prepara la schermata per l'emissione di una nuova scheda duplicando i dati correnti."));
    cmdSalva = newCommand(central, "cmdSalva", QStringLiteral("Salva"), QStringLiteral("document-save"),
                          QStringLiteral("Salva la scheda in archivio."));
    cmdTrova = newCommand(central, "cmdTrova", QStringLiteral("Trova"), QStringLiteral("edit-find"),
                          QStringLiteral("Trova una scheda in archivio."));
    cmdFile = newCommand(central, "cmdFile", QStringLiteral("Allegati"), QStringLiteral("mail-attachment"),
                         QStringLiteral("Allega file alla scheda."));
    cmdAnteprima = newCommand(central, "cmdAnteprima", QStringLiteral("Anteprima"),
                              QStringLiteral("document-print-preview"),
                              QStringLiteral("Visualizza l'anteprima di stampa della scheda."));
    cmdStampa = newCommand(central, "cmdStampa", QStringLiteral("Stampa"), QStringLiteral("document-print"),
                           QStringLiteral("Stampa la scheda."));
    cmdPrimo = newCommand(central, "cmdPrimo", QStringLiteral("Prima"), QStringLiteral("go-first"),
                          QStringLiteral("Visualizza la prima scheda in archivio."));
    cmdIndietro =
        newCommand(central, "cmdIndietro", QStringLiteral("Indietro"), QStringLiteral("go-previous"),
                   QStringLiteral("Visualizza la scheda precedente in archivio."));
    cmdAvanti = newCommand(central, "cmdAvanti", QStringLiteral("Avanti"), QStringLiteral("go-next"),
                           QStringLiteral("Visualizza la scheda successiva in archivio."));
    cmdUltimo = newCommand(central, "cmdUltimo", QStringLiteral("Ultima"), QStringLiteral("go-last"),
                           QStringLiteral("Visualizza l'ultima scheda in archivio."));
    cmdNonPagati =
        newCommand(central, "cmdNonPagati", QStringLiteral("Da saldare"), QStringLiteral("emblem-important"),
                   QStringLiteral("Visualizza il riepilogo dei conti non ancora saldati."));
    cmdNumerazione = newCommand(
        central, "cmdNumerazione", QStringLiteral("Numerazione"), QStringLiteral("accessories-calculator"),
        QStringLiteral("Imposta il numero iniziale per la numerazione delle schede interventi."));
    cmdGuida = newCommand(central, "cmdGuida", QStringLiteral("Guida"), QStringLiteral("help-browser"),
                          QStringLiteral("Visualizza la guida in linea."));
    cmdEsci = newCommand(central, "cmdEsci", QStringLiteral("Esci"), QStringLiteral("application-exit"),
                         QStringLiteral("Esci da questa schermata."));
    btnLogo = newSmallCommand(central, "btnLogo", QStringLiteral("insert-image"),
                              QStringLiteral("Imposta il logo dell'azienda."));
    impCliente = newSmallCommand(central, "impCliente", QStringLiteral("contact-new"),
                                 QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti."));

    fotoA = new PhotoSlot({QString(), Placeholders::damagedCarSide(),
                           QStringLiteral("Carica una foto esistente."), QStringLiteral("foto01")},
                          central);
    fotoB = new PhotoSlot({QStringLiteral("02"), Placeholders::damagedCarFront(),
                           QStringLiteral("Carica una foto esistente."), QStringLiteral("foto02")},
                          central);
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

    // Captions small and plain, field contents larger and bold: what was typed stands out.
    QFont captionFont = font();
    captionFont.setPointSizeF(8);
    central->setFont(captionFont);
    QFont fieldFont = font();
    fieldFont.setPointSizeF(9);
    fieldFont.setBold(true);
    for (QLineEdit* edit : central->findChildren<QLineEdit*>())
        edit->setFont(fieldFont);
    txtInterventi->setFont(fieldFont);
    QFont totalFont = fieldFont;
    totalFont.setPointSizeF(13);
    txtTotale->setFont(totalFont);
    QFont positionFont = fieldFont;
    positionFont.setPointSizeF(11);
    lblPosizione->setFont(positionFont);

    // Commands along the top, in their fixed order, the position between the browse commands.
    auto* commands = new QFrame(central);
    commands->setObjectName(QStringLiteral("panComandi"));
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setContentsMargins(6, 2, 6, 2);
    commandRow->setSpacing(0);
    auto separator = [&] {
        auto* line = new QFrame(commands);
        line->setFrameShape(QFrame::VLine);
        line->setObjectName(QStringLiteral("sepComandi"));
        commandRow->addSpacing(3);
        commandRow->addWidget(line);
        commandRow->addSpacing(3);
    };
    for (QToolButton* b : {cmdNuovo, cmdDuplica, cmdSalva})
        commandRow->addWidget(b);
    separator();
    for (QToolButton* b : {cmdTrova, cmdFile, cmdAnteprima, cmdStampa})
        commandRow->addWidget(b);
    separator();
    commandRow->addWidget(cmdPrimo);
    commandRow->addWidget(cmdIndietro);
    lblPosizione->setMinimumWidth(64);
    lblPosizione->setFixedHeight(30);
    commandRow->addWidget(lblPosizione);
    commandRow->addWidget(cmdAvanti);
    commandRow->addWidget(cmdUltimo);
    separator();
    for (QToolButton* b : {cmdNonPagati, cmdNumerazione, cmdGuida})
        commandRow->addWidget(b);
    commandRow->addStretch();
    commandRow->addWidget(cmdEsci);

    // Photos on the left, each marked with its letter.
    auto* photos = new QVBoxLayout;
    photos->setSpacing(4);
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
    auto caption = [&](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, central);
        label->setBuddy(buddy);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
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
        grid->addWidget(label, row, side * 2);
        QWidget* cell = field;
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
        grid->addWidget(cell, row, side * 2 + 1, 1, wide ? 4 - (side * 2 + 1) : 1);
    };

    auto [boxScheda, gridScheda] = group(QStringLiteral("Dati della scheda"));
    place(gridScheda, 0, 0, QStringLiteral("Scheda n."), txtNumScheda, btnLogo);
    place(gridScheda, 0, 1, QStringLiteral("Data emissione:"), txtData);
    place(gridScheda, 1, 0, QStringLiteral("Tecnico assegnato:"), txtTecnico, nullptr, true);
    place(gridScheda, 2, 0, QStringLiteral("Intestazione azienda carrozzeria:"), txtAzienda, nullptr, true);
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
    gridLavori->addWidget(memoCaption, 3, 0, 1, 4);
    // The yellow frame lies behind the memo, a little larger, in the same cell.
    auto* memoInset = new QVBoxLayout;
    memoInset->setContentsMargins(3, 3, 3, 3);
    memoInset->addWidget(txtInterventi);
    gridLavori->addWidget(effInterventi, 4, 0, 1, 4);
    gridLavori->addLayout(memoInset, 4, 0, 1, 4);
    gridLavori->setRowStretch(4, 1);
    QLabel* labourCaption = caption(QStringLiteral("Manodopera:"), txtManodopera);
    firstCaptions << labourCaption;
    gridLavori->addWidget(labourCaption, 5, 0);
    auto* labourRow = new QHBoxLayout;
    labourRow->addWidget(txtManodopera, 1);
    labourRow->addSpacing(12);
    labourRow->addWidget(chkPagato);
    gridLavori->addLayout(labourRow, 5, 1, 1, 3);
    place(gridLavori, 6, 0, QStringLiteral("Note:"), txtNote, nullptr, true);
    // Dates need little room: the second pair of columns takes the rest.
    gridLavori->setColumnStretch(1, 0);
    gridLavori->setColumnStretch(3, 1);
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

    int firstWidth = 0;
    for (QLabel* label : firstCaptions)
        firstWidth = qMax(firstWidth, label->sizeHint().width());
    for (QGridLayout* grid : grids)
        grid->setColumnMinimumWidth(0, firstWidth);

    auto* fields = new QVBoxLayout;
    fields->setSpacing(6);
    fields->addWidget(boxScheda);
    fields->addWidget(boxCliente);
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

    statusBar()->addWidget(panInfo, 1);
    statusBar()->setSizeGripEnabled(false);

    central->setStyleSheet(QStringLiteral(
        "#panSfondo { background: #E9EEF4; }"
        "#panComandi { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCE6F1);"
        "  border-bottom: 1px solid #A9BCD0; }"
        "#panComandi QToolButton { color: #1B2A49; padding: 2px 3px; border: 1px solid transparent; "
        "border-radius: 4px; }"
        "#panComandi QToolButton:hover { background: #FFFFFF; border: 1px solid #8FB0D6; }"
        "#panComandi QToolButton:pressed { background: #CFE0F3; }"
        "#sepComandi { color: #B7C6D6; }"
        "#lblPosizione { background: white; border: 1px solid #87CEEB; border-radius: 3px; color: #1E4F8A;"
        "  margin: 0 4px; }"
        "#lblTitoloFoto { color: #1E4F8A; font-weight: bold; }"
        "QGroupBox { background: #F7F9FC; border: 1px solid #B8C7D6; border-radius: 5px; margin-top: 9px;"
        "  font-weight: bold; color: #1E4F8A; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QGroupBox QLabel { color: #2B3A4A; }"
        "QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; border-radius: 2px; padding: 1px 4px;"
        "  color: #10243E; }"
        "QLineEdit:focus { background: #FFFF00; }"
        "QPlainTextEdit { background: #F0F8FF; border: 1px solid #87CEEB; color: #10243E; }"
        "#effInterventi { background: #FFFF00; border: none; }"
        "#panTotale { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #E3ECF6);"
        "  border: 1px solid #B8C7D6; border-radius: 5px; }"
        "#lblTotale { color: #1E4F8A; }"));

    // Tab order: the fields in the order of the record, the check box between labour and notes.
    const QList<QWidget*> order = {txtNumScheda,      txtData,     txtTecnico,    txtAzienda,    txtPratica,
                                   txtCliente,        txtRecapito, txtVeicolo,    txtTarga,      txtMarca,
                                   txtChilometraggio, txtDanni,    txtDataInizio, txtStato,      txtDataFine,
                                   txtVernice,        txtRicambi,  txtInterventi, txtManodopera, chkPagato,
                                   txtNote,           txtTotale};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TfrmInterventi::wireBehaviour() {
    // Enter moves along the fixed chain; in the memo it starts a new line.
    const QList<QWidget*> chain = {txtNumScheda,      txtData,     txtTecnico,    txtAzienda, txtPratica,
                                   txtCliente,        txtRecapito, txtVeicolo,    txtTarga,   txtMarca,
                                   txtChilometraggio, txtDanni,    txtDataInizio, txtStato,   txtDataFine,
                                   txtVernice,        txtRicambi,  txtInterventi};
    const QList<QWidget*> tail = {txtManodopera, txtNote, txtTotale, txtNumScheda};
    for (const QList<QWidget*>& links : {chain, tail}) {
        for (qsizetype i = 0; i + 1 < links.size(); ++i)
            EnterChain::onEnter(links[i], [next = links[i + 1]] { next->setFocus(Qt::TabFocusReason); });
    }

    new DateKeys(txtData, QStringLiteral("interventi_data"));
    new DateKeys(txtDataInizio, QStringLiteral("interventi_datainizio"));
    new DateKeys(txtDataFine, QStringLiteral("interventi_datafine"));

    InputRules::trimWhileTyping(txtTarga);
    InputRules::upperWhileTyping(txtTarga);

    new AmountKeys(txtTotale);
    txtTotale->installEventFilter(this);
    new MemoLimit(txtInterventi);
    FocusHighlight::bindFrame(txtInterventi, effInterventi);

    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmInterventi::cmdNuovoClick);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmInterventi::cmdSalvaClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmInterventi::cmdDuplicaClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmInterventi::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmInterventi::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmInterventi::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmInterventi::cmdUltimoClick);
    connect(cmdNumerazione, &QToolButton::clicked, this, &TfrmInterventi::cmdNumerazioneClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmInterventi::cmdGuidaClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmInterventi::cmdTrovaClick);
    connect(cmdNonPagati, &QToolButton::clicked, this, &TfrmInterventi::cmdNonPagatiClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmInterventi::cmdStampaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmInterventi::cmdAnteprimaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmInterventi::cmdEsciClick);
    connect(btnLogo, &QToolButton::clicked, this, &TfrmInterventi::btnLogoClick);
}

bool TfrmInterventi::event(QEvent* e) {
    // Hovering a command writes its description in the status line; leaving it empties the line.
    if (e->type() == QEvent::StatusTip) {
        panInfo->setText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

bool TfrmInterventi::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtTotale && e->type() == QEvent::FocusOut)
        txtTotaleExit();
    return QMainWindow::eventFilter(watched, e);
}

void TfrmInterventi::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        loadLetterhead();
        clearSheet();
    }
    QMainWindow::showEvent(e);
}

void TfrmInterventi::closeEvent(QCloseEvent* e) {
    storeLetterhead();
    ApplicationWindow::closeEvent(e);
}

void TfrmInterventi::loadLetterhead() {
    try {
        txtAzienda->setText(IniFile::read(ProgramFolder::file(settingsFile), settingsSection, letterheadKey));
    } catch (const StorageError&) {
        // An unreadable settings file counts as a missing one.
        txtAzienda->clear();
    }
}

void TfrmInterventi::storeLetterhead() {
    try {
        IniFile::write(ProgramFolder::file(settingsFile), settingsSection, letterheadKey,
                       TextRules::trim(txtAzienda->text()));
    } catch (const StorageError&) {
        // The letterhead only spares typing at the next opening; a read-only folder must not keep the
        // user from leaving the window.
    }
}

void TfrmInterventi::clearAttachments() {
    for (QLabel* label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
        label->clear();
}

void TfrmInterventi::clearSheet() {
    for (QLineEdit* edit : {txtNumScheda, txtData, txtTecnico, txtPratica, txtCliente, txtRecapito,
                            txtVeicolo, txtTarga, txtMarca, txtChilometraggio, txtDanni, txtDataInizio,
                            txtStato, txtDataFine, txtVernice, txtRicambi, txtManodopera, txtNote})
        edit->clear();
    txtInterventi->clear();
    txtTotale->setText(QStringLiteral("0,00"));
    chkPagato->setChecked(false);
    clearAttachments();
    fotoA->showPlaceholder();
    fotoB->showPlaceholder();
    lblPosizione->clear();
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
    const QString position = lblPosizione->text();
    QStringList failed;
    for (const auto& [slot, path] : {std::pair{fotoA, PhotoFiles::workOrderPhotoA(position)},
                                     std::pair{fotoB, PhotoFiles::workOrderPhotoB(position)}})
        if (!slot->save(path))
            failed << path;
    return failed;
}

QString TfrmInterventi::normalizedAmount(const QString& text) {
    const QString trimmed = TextRules::trim(text);
    if (trimmed.isEmpty())
        return QStringLiteral("0,00");
    static const QRegularExpression typed(QStringLiteral("^([0-9]*)(?:,([0-9]*))?$"));
    const QRegularExpressionMatch match = typed.match(trimmed);
    if (match.hasMatch() && !(match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return roundedDecimalText(match.captured(1), match.captured(2));
    // Anything else that still reads as a number (a pasted sign, say) goes through arithmetic.
    const std::optional<double> value = Formats::parseAmount(trimmed);
    if (!value || !std::isfinite(*value))
        return QStringLiteral("0,00");
    return Formats::amount(std::trunc(*value * 100 + 0.5) / 100, 2);
}

void TfrmInterventi::txtTotaleExit() {
    txtTotale->setText(normalizedAmount(txtTotale->text()));
}

void TfrmInterventi::cmdNuovoClick() {
    ArchiveGuard::run(this, MessageKind::Error, [&] {
        lblInizio->setText(TfrmNumerazione::readStart());
        if (TextRules::trim(lblInizio->text()).isEmpty())
            lblInizio->setText(QStringLiteral("1"));
        qint64 count = 0;
        {
            ArchiveFile archive(Layouts::interventi());
            count = archive.count();
        }
        clearSheet();
        const qint64 start = wholeNumber(lblInizio->text());
        // A start too close to the largest number fails as a start that is no number does.
        if (start > std::numeric_limits<qint64>::max() - count)
            throw StorageError("numbering start out of range");
        txtNumScheda->setText(QString::number(start + count));
        txtData->setText(Formats::date(Clock::today()));
        txtTecnico->setFocus();
    });
}

void TfrmInterventi::cmdSalvaClick() {
    // Leaving the field being typed runs its leave handling first, so the amount is saved as the
    // user sees it once the field is left.
    QWidget* typing = focusWidget();
    btnFocus->setFocus();
    if (typing == txtTotale)
        txtTotaleExit();

    const std::pair<QLineEdit*, QString> required[] = {
        {txtNumScheda,
         QStringLiteral("Attenzione: per salvare la scheda è necessario assegnarle un numero.")},
        {txtData,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di emissione.")},
        {txtAzienda, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'intestazione "
                                    "dell'azienda di carrozzeria.")},
        {txtCliente,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
        {txtRecapito, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il recapito "
                                     "telefonico del cliente.")},
        {txtTarga,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero di targa "
                        "del veicolo.")},
        {txtMarca,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare marca e modello del "
                        "veicolo.")},
    };
    for (const auto& [field, warning] : required) {
        if (TextRules::trim(field->text()).isEmpty()) {
            Messages::show(this, MessageKind::Warning, warning);
            field->setFocus();
            return;
        }
    }

    bool appended = false;
    const bool saved = ArchiveGuard::run(this, MessageKind::Plain, [&] {
        const QString label = TextRules::trim(lblPosizione->text());
        const qint64 position = label.isEmpty() ? 0 : wholeNumber(label);
        ArchiveFile archive(Layouts::interventi());
        RecordBinder::collect(this, m_buffer);
        if (position > 0) {
            archive.writeAt(position, m_buffer);
        } else if (label.isEmpty()) {
            appended = true;
            archive.append(m_buffer);
        } else {
            throw StorageError("not a record position");
        }
        lblPosizione->setText(QString::number(archive.position()));
    });
    if (!saved)
        return;
    const QStringList photosNotSaved = storePhotos();
    Messages::show(
        this, MessageKind::Information,
        appended
            ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
            : QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    if (!photosNotSaved.isEmpty())
        Messages::show(this, MessageKind::Warning, PhotoSlot::notSavedWarning(photosNotSaved, true));
}

void TfrmInterventi::cmdDuplicaClick() {
    if (TextRules::trim(lblPosizione->text()).isEmpty()) {
        Messages::show(
            this, MessageKind::Warning,
            QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                           "è stata inserita in archivio."));
        return;
    }
    txtNumScheda->clear();
    txtData->setText(Formats::date(Clock::today()));
    clearAttachments();
    lblPosizione->clear();
    fotoA->showPlaceholder();
    fotoB->showPlaceholder();
    txtNumScheda->setFocus();
    Messages::show(
        this, MessageKind::Information,
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                       "Al termine premere Salva per inserire la scheda in archivio."));
}

void TfrmInterventi::browse(Browse command) {
    bool empty = false;
    ArchiveGuard::run(this, MessageKind::Error, [&] {
        qint64 target = 0;
        {
            ArchiveFile archive(Layouts::interventi());
            const qint64 count = archive.count();
            const QString label = TextRules::trim(lblPosizione->text());
            switch (command) {
            case Browse::First:
                if (count > 0)
                    target = 1;
                break;
            case Browse::Previous:
                if (label == QLatin1StringView("1"))
                    return;
                if (count > 0)
                    target = label.isEmpty() ? 1 : wholeNumber(label) - 1;
                break;
            case Browse::Next:
                if (count == 0) {
                    lblPosizione->clear();
                    break;
                }
                if (label.isEmpty()) {
                    target = 1;
                } else {
                    const qint64 current = wholeNumber(label);
                    if (current >= count)
                        return;
                    target = current + 1;
                }
                break;
            case Browse::Last:
                target = count;
                break;
            }
            if (count == 0) {
                empty = true;
                return;
            }
            archive.readAt(target, m_buffer);
        }
        showRecord(m_buffer, target);
    });
    if (empty)
        Messages::show(this, MessageKind::Information, emptyArchiveMessage);
}

void TfrmInterventi::cmdPrimoClick() {
    browse(Browse::First);
}
void TfrmInterventi::cmdIndietroClick() {
    browse(Browse::Previous);
}
void TfrmInterventi::cmdAvantiClick() {
    browse(Browse::Next);
}
void TfrmInterventi::cmdUltimoClick() {
    browse(Browse::Last);
}

void TfrmInterventi::cmdNumerazioneClick() {
    TfrmNumerazione numbering(this);
    numbering.lblMemory->setText(QStringLiteral("contratti"));
    ModalRunner::exec(numbering);
}

void TfrmInterventi::cmdTrovaClick() {
    TfrmTrovaInterventi search(this);
    search.lblMemory->setText(QStringLiteral("interventi"));
    ModalRunner::exec(search);
}

void TfrmInterventi::cmdNonPagatiClick() {
    TfrmDaSaldare unpaid(this);
    ModalRunner::exec(unpaid);
}

// The print windows read the sheet from this window's controls, saved or not, and report their
// own failures.
void TfrmInterventi::cmdStampaClick() {
    TfrmStampaScheda window(this);
    ModalRunner::exec(window);
}

void TfrmInterventi::cmdAnteprimaClick() {
    TfrmAnteprimaScheda window(this);
    ModalRunner::exec(window);
}

void TfrmInterventi::cmdGuidaClick() {
    HelpPages::open(this, HelpTopic::WorkOrders);
}

void TfrmInterventi::cmdEsciClick() {
    close();
}

void TfrmInterventi::btnLogoClick() {
    TfrmLogo logo(this);
    ModalRunner::exec(logo);
}
