/*
 * Builds the export dialog and runs its two tasks: loading the grid and writing the spreadsheet.
 * Every child is placed by absolute geometry on a fixed-size panel: a painted heading, a
 * pointing-hand glyph, three picture commands, a grid over an ExportTableModel, and an information
 * bar. On each show from the program, the dialog centres itself and FormShow reads the archive
 * read-only into the model, storing in m_readWhole whether the read succeeded. Export commits any
 * open cell editor, asks for confirmation, refuses a partial read, and writes the table under a
 * wait cursor. It then offers to open the file. Hovered commands fill the information bar through
 * event(), and mouse moves over the filtered surfaces empty it through eventFilter.
 */
#include "export/ExportWindow.h"

#include "archive/ArchiveFile.h"
#include "archive/StorageError.h"
#include "export/ExportDocument.h"
#include "export/ExportTableModel.h"
#include "platform/Messages.h"
#include "platform/OpenURL.h"
#include "ui/ArchiveGuard.h"
#include "ui/CommandButtons.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolButton>

namespace {

// The heading: the words ESPORTAZIONE IN EXCEL in white on the spreadsheet's green.
QPixmap heading(QSize size) {
    // A new QPixmap has undefined contents; the gradient drawn over the whole rect below is what
    // gives every pixel a colour.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    // The gradient runs top to bottom: for the 505x55 label it goes from y 0 to y 55.
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(0x2E, 0x8B, 0x57));
    fill.setColorAt(1, QColor(0x1D, 0x6F, 0x42));
    p.fillRect(pixmap.rect(), fill);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    // The text area is inset 16 px on the left and 8 px on the right, and the text is centred
    // vertically in the full height.
    p.drawText(pixmap.rect().adjusted(16, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("ESPORTAZIONE IN EXCEL"));
    return pixmap;
}

// A hand pointing at the Excel icon.
QPixmap pointingHand(QSize size) {
    QPixmap pixmap(size);
    // The transparent fill is needed because only the glyph's strokes are painted; without it the
    // rest of the pixmap would stay undefined.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x1D, 0x6F, 0x42));
    QFont font(QStringLiteral("DejaVu Sans"));
    // The pixel size equals the pixmap height, so the glyph fills it: for the 36x30 label it is 30
    // px.
    font.setPixelSize(size.height());
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(0x261B)));
    return pixmap;
}

// The icon never takes the focus: a cell being typed is committed here, so that it goes into the file.
// The open editor is the visible child of the grid's viewport (the grid has no cell widgets).
void commitEdit(QTableView& grid) {
    // The delegate is taken for the current index, the cell being edited; every visible direct
    // child of the viewport is then treated as its editor.
    QAbstractItemDelegate* delegate = grid.itemDelegateForIndex(grid.currentIndex());
    // Only direct children are taken, so widgets nested inside an editor are not committed as
    // editors of their own.
    for (QWidget* editor : grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible())
            continue;
        // commitData comes first so the typed value reaches the model through setData; closing the
        // editor before that would lose it.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor);
    }
}

// Sets the busy cursor for as long as the object lives. The destructor restores it even when an
// exception leaves the scope, and copying is deleted so each set has exactly one restore.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// With CustomizeWindowHint and only WindowTitleHint, the title bar shows no system buttons.
// m_model is parented to the dialog, so the model goes with it.
ExportWindow::ExportWindow(const ExportSheet& sheet, HelpTopic help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sheet(&sheet)
    , m_help(help)
    , m_model(new ExportTableModel(sheet, this)) {
    setWindowTitle(QString::fromUtf8(sheet.caption));
    // The fixed size matches the absolute geometries below; there are no layouts, so nothing would
    // rearrange on a resize.
    setFixedSize(862, 560);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panExport"));
    panel->setGeometry(12, 13, 837, 533);
    auto* header = new QFrame(panel);
    header->setObjectName(QStringLiteral("panTitolo"));
    header->setGeometry(8, 8, 821, 65);

    imgTitolo = new QLabel(panel);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setGeometry(13, 13, 505, 55);
    // The heading is painted at the label's size, so it is painted only after setGeometry has
    // fixed that size at 505x55.
    imgTitolo->setPixmap(heading(imgTitolo->size()));
    imgMano = new QLabel(panel);
    imgMano->setObjectName(QStringLiteral("imgMano"));
    imgMano->setGeometry(526, 28, 36, 30);
    imgMano->setPixmap(pointingHand(imgMano->size()));

    // Maps an icon name to the resource path, for example "help-browser" gives
    // ":/export/icons/help-browser.png".
    const auto icon = [](const char* name) {
        return QIcon(QStringLiteral(":/export/icons/%1.png").arg(QLatin1StringView(name)));
    };
    cmdEsporta =
        CommandButtons::picture(panel, QStringLiteral("cmdEsporta"), icon("x-office-spreadsheet"), 44,
                                QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    cmdEsporta->setGeometry(566, 15, 49, 50);
    cmdGuida =
        CommandButtons::picture(panel, QStringLiteral("cmdGuida"), icon("help-browser"), 44,
                                QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    cmdGuida->setGeometry(670, 13, 50, 55);
    cmdEsci = CommandButtons::picture(panel, QStringLiteral("cmdEsci"), icon("application-exit"), 36,
                                      QStringLiteral("Esci da questo ambiente di lavoro."));
    cmdEsci->setGeometry(766, 15, 40, 50);

    grdRecords = new QTableView(panel);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(8, 80, 821, 409);
    grdRecords->setModel(m_model);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    // Every row the same height: the view then places a hundred thousand rows without measuring one.
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setMinimumSectionSize(16);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->horizontalHeader()->setHighlightSections(false);
    // Column 0 is the position column; grid column c takes the width of sheet.columns[c-1], so
    // grid column 3 uses columns[2].
    grdRecords->setColumnWidth(0, ExportSheet::positionWidth);
    for (int column = 1; column < sheet.gridColumns(); ++column)
        grdRecords->setColumnWidth(column, sheet.columns[static_cast<std::size_t>(column - 1)].gridWidth);

    auto* infoBar = new QFrame(panel);
    infoBar->setObjectName(QStringLiteral("panBarra"));
    infoBar->setGeometry(8, 493, 821, 32);
    // panInfo is a sibling laid over infoBar, not its child. Being created later, it stacks above
    // it, and it is inset 6 px so its text clears the bar's edge.
    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), panel);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(14, 493, 809, 32);
    QFont infoFont(QStringLiteral("Tahoma"));
    infoFont.setPointSize(12);
    panInfo->setFont(infoFont);

    // A style sheet set on the dialog reaches every descendant; the # selectors rely on the object
    // names set above.
    setStyleSheet(QStringLiteral(
        "ExportWindow { background: #EEEDED; }"
        "#panExport { background: #EEEDED; border: 1px solid #C9C7C7; border-radius: 4px; }"
        "#panTitolo { background: white; border: 1px solid #D6D4D4; }"
        "#panBarra { background: #6A5ACD; border: none; }"
        "#panInfo { color: white; background: transparent; }"
        "QTableView { background: white; alternate-background-color: #F1F6EF; gridline-color: #D8D8D8;"
        "  selection-background-color: #CDE5C4; selection-color: black; }"
        "QHeaderView::section { background: #E4EDE0; border: none; border-right: 1px solid #C8D3C4;"
        "  border-bottom: 1px solid #C8D3C4; padding: 2px 4px; font-weight: bold; }"
        "QToolButton { border: none; background: transparent; }"
        "QToolButton:hover { background: #EAF3E6; border-radius: 4px; }"));

    // Moving over the background, the panel or the grid empties the information bar.
    for (QWidget* surface :
         std::initializer_list<QWidget*>{this, panel, header, imgTitolo, imgMano, grdRecords->viewport()}) {
        // Mouse tracking delivers MouseMove without a button held. For the grid, the viewport is
        // filtered because the viewport, not the view, receives the mouse events over cells.
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }

    connect(cmdEsporta, &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);
}

QString ExportWindow::exportQuestion() {
    return QStringLiteral(
        "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
        "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}

QString ExportWindow::openQuestion() {
    return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                          "Si vuole aprire il file di Excel?");
}

QString ExportWindow::failureMessage() {
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

void ExportWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void ExportWindow::FormShow() {
    // A missing archive has nothing to show, and this window never writes one.
    if (!QFileInfo::exists(ArchiveFile::pathOf(*m_sheet->layout)))
        return;
    // The guard's boolean result becomes m_readWhole. When the archive file is missing, the early
    // return above leaves the flag as it was, true at first, so an empty grid can still be
    // exported.
    m_readWhole = ArchiveGuard::run(this, MessageKind::Warning, [&] {
        // The archive object lives only inside the lambda, so it is released whether load finishes
        // or throws.
        ArchiveFile archive(*m_sheet->layout, {}, ArchiveFile::Access::ReadOnly);
        m_model->load(archive);
    });
}

void ExportWindow::cmdEsportaClick() {
    // The open cell is committed before the question, so the typed value is already in the table
    // whatever the answer.
    commitEdit(*grdRecords);
    if (!Messages::confirm(this, exportQuestion()))
        return;
    // Part of an archive in the file would pass for all of it.
    if (!m_readWhole) {
        Messages::show(this, MessageKind::Plain,
                       QStringLiteral("Attenzione: l'archivio non è stato letto per intero e non viene "
                                      "esportato.\n\r\n\rChiudere questa finestra e riaprirla quando "
                                      "l'archivio è di nuovo accessibile."));
        return;
    }
    const QString path = ExportDocument::pathIn(*m_sheet);
    try {
        // The wait cursor covers only the write; it is restored before any message box, both on
        // success and when StorageError leaves the block.
        const WaitCursor wait;
        // Only StorageError is caught here; any other exception passes out of the slot.
        ExportDocument::write(m_model->table(), path);
    } catch (const StorageError& e) {
        // The previous file stays whole: it is replaced only once the new one is complete.
        Messages::show(this, MessageKind::Plain, failureMessage() + QStringLiteral("\n\r\n\r") + e.message());
        return;
    }
    // Opening is offered only after a write that threw nothing.
    if (Messages::confirm(this, openQuestion()))
        TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick() {
    HelpPages::open(this, m_help);
}

void ExportWindow::cmdEsciClick() {
    close();
}

bool ExportWindow::event(QEvent* e) {
    // Hovering a command writes its description in the information bar; leaving it empties the bar.
    if (e->type() == QEvent::StatusTip) {
        panInfo->setText(static_cast<QStatusTipEvent*>(e)->tip());
        // Returning true marks the status tip as handled here.
        return true;
    }
    return QDialog::event(e);
}

bool ExportWindow::eventFilter(QObject* watched, QEvent* e) {
    // The event is still passed to the base filter, so the watched widgets receive the move as
    // usual.
    if (e->type() == QEvent::MouseMove)
        panInfo->clear();
    return QDialog::eventFilter(watched, e);
}
