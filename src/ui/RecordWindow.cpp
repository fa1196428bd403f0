/*
 * Provides the shared part of the record windows. It builds the position label, the hidden
 * attachment labels, the focus button and the status line, and lays out the command bar. It runs
 * Salva, Duplica and the four browse commands. Every command decides from the trimmed text of
 * lblPosizione. Browsing computes a BrowseStep, reads the record into m_buffer and passes it to
 * showRecord. Salva collects the controls into that same m_buffer, writes it at the label's
 * position or appends it, then writes the new position back into the label. Archive work runs
 * through guarded(); setCommands must be called once the window's controls exist, before Salva
 * checks required fields.
 */
#include "ui/RecordWindow.h"

#include "archive/ArchiveFile.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "ui/ArchiveGuard.h"
#include "ui/HouseStyle.h"
#include "ui/RecordBinder.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace {

// Parented to the window and never shown; code reaches it by its objectName.
QLabel* newHidden(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->hide();
    return label;
}

} // namespace

RecordWindow::RecordWindow(QWidget* parent, const QString& objectName, const QString& title,
                           const Layout& layout)
    : ApplicationWindow(parent, objectName, title)
    , m_layout(layout)
    , m_buffer(layout) {
    // The look goes on the central widget, not the window: the dialogs this window opens would
    // inherit a window's style sheet.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("panSfondo"));
    central->setStyleSheet(HouseStyle::recordWindow());
    setCentralWidget(central);

    // Created unplaced: commandBar or the window puts it somewhere.
    lblPosizione = new QLabel(this);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblFile01 = newHidden(this, "lblFile01");
    lblFile02 = newHidden(this, "lblFile02");
    lblFile03 = newHidden(this, "lblFile03");
    lblDesc01 = newHidden(this, "lblDesc01");
    lblDesc02 = newHidden(this, "lblDesc02");
    lblDesc03 = newHidden(this, "lblDesc03");

    btnFocus = new QPushButton(this);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    // NoFocus blocks only keyboard and mouse focus; the setFocus() call in Salva still moves the
    // focus here.
    btnFocus->setFixedSize(0, 0);
    btnFocus->setFocusPolicy(Qt::NoFocus);
    btnFocus->setFlat(true);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    // Stretch 1 lets the status text take the whole width of the bar.
    statusBar()->addWidget(panInfo, 1);
    statusBar()->setSizeGripEnabled(false);
}

void RecordWindow::addStyle(const QString& rules) {
    // The new rules are appended after the existing ones, so for selectors of equal weight the
    // later rule wins.
    centralWidget()->setStyleSheet(centralWidget()->styleSheet() + HouseStyle::sheet(rules));
}

QFrame* RecordWindow::commandBar(const QList<QList<QWidget*>>& groups, const QList<QWidget*>& end) {
    auto* bar = new QFrame(centralWidget());
    bar->setObjectName(QStringLiteral("panComandi"));
    // Tight, in the sheet's small type: sixteen commands and the position fit the fleet's 996-pixel
    // sheet, every caption whole. Each command gets the type itself: a styled button keeps the font it
    // had when it was created.
    QFont captions = font();
    captions.setPointSizeF(8);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            auto* line = new QFrame(bar);
            line->setFrameShape(QFrame::VLine);
            line->setObjectName(QStringLiteral("sepComandi"));
            // One pixel each side of the separator, since the row itself has no spacing.
            row->addSpacing(1);
            row->addWidget(line);
            row->addSpacing(1);
        }
        for (QWidget* command : groups[g]) {
            if (command == lblPosizione) {
                // Wide enough for seven digits in the label's own font, so the browse commands stay
                // where they are at any position.
                const int digits =
                    QFontMetrics(lblPosizione->font()).horizontalAdvance(QStringLiteral("0000000"));
                // Measured with the label's current font, so calling setHouseFonts first makes the
                // width fit its 11-point position font; 16 pixels of padding are added to the
                // seven digits.
                lblPosizione->setFixedSize(digits + 16, 30);
            } else {
                command->setFont(captions);
            }
            row->addWidget(command);
        }
    }
    // The stretch pushes the `end` widgets to the right edge.
    row->addStretch();
    for (QWidget* command : end) {
        command->setFont(captions);
        row->addWidget(command);
    }
    return bar;
}

QFont RecordWindow::setHouseFonts(const QList<QWidget*>& fields) {
    QFont captionFont = font();
    captionFont.setPointSizeF(8);
    // Children without a font of their own inherit these 8-point captions; the listed fields
    // override them below.
    centralWidget()->setFont(captionFont);
    QFont fieldFont = font();
    fieldFont.setPointSizeF(9);
    fieldFont.setBold(true);
    for (QWidget* field : fields)
        field->setFont(fieldFont);
    // Starts from the field font, so the position stays bold at 11 points.
    QFont positionFont = fieldFont;
    positionFont.setPointSizeF(11);
    lblPosizione->setFont(positionFont);
    return fieldFont;
}

void RecordWindow::setCommands(Commands commands) {
    m_commands = std::move(commands);
}

QString RecordWindow::emptyArchiveMessage() {
    return QStringLiteral("L'archivio non contiene nessuna scheda.");
}

qint64 RecordWindow::wholeNumber(const QString& text) {
    bool ok = false;
    // "12 " gives 12; "", "abc" or "1.5" throw, so callers that accept an empty label check for it
    // first.
    const qint64 value = TextRules::trim(text).toLongLong(&ok);
    if (!ok)
        throw StorageError("not a whole number");
    return value;
}

bool RecordWindow::guarded(MessageKind failure, const std::function<void()>& work) {
    return ArchiveGuard::run(this, failure, work);
}

void RecordWindow::fieldLeft(QWidget*) {}

QString RecordWindow::afterSave() {
    return {};
}

void RecordWindow::clearRecord(std::initializer_list<QStringView> keep) {
    RecordBinder::clear(this, m_layout, keep);
    lblPosizione->clear();
}

void RecordWindow::clearAttachments() {
    for (QLabel* label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
        label->clear();
}

bool RecordWindow::event(QEvent* e) {
    // Hovering a command writes its description in the status line; leaving it empties the line.
    if (e->type() == QEvent::StatusTip) {
        panInfo->setText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return ApplicationWindow::event(e);
}

void RecordWindow::cmdSalvaClick() {
    // Taken before btnFocus takes the focus; afterwards focusWidget() would return btnFocus.
    QWidget* typing = focusWidget();
    btnFocus->setFocus();
    fieldLeft(typing);

    // Checked after fieldLeft, so whatever the leave handling writes into a required field counts.
    for (const RequiredField& required : m_commands.required) {
        if (TextRules::trim(required.field->text()).isEmpty()) {
            Messages::show(this, MessageKind::Warning, required.warning);
            required.field->setFocus();
            return;
        }
    }

    bool appended = false;
    const bool saved = guarded(m_commands.saveFailure, [&] {
        const QString label = TextRules::trim(lblPosizione->text());
        // An empty label gives 0 and appends; "5" rewrites record 5; "0" or "-3" are numbers but
        // not positions and reach the StorageError below.
        const qint64 position = label.isEmpty() ? 0 : wholeNumber(label);
        ArchiveFile archive(m_layout);
        // Collected before the position is acted on, so the screen's values go to either branch.
        RecordBinder::collect(this, m_buffer);
        if (position > 0) {
            archive.writeAt(position, m_buffer);
        } else if (label.isEmpty()) {
            appended = true;
            archive.append(m_buffer);
        } else {
            throw StorageError("not a record position");
        }
        // Set only after the write returns, so a failed save leaves the label as it was.
        lblPosizione->setText(QString::number(archive.position()));
    });
    if (!saved)
        return;
    // Runs before the confirmation box, but its warning is shown only after it.
    const QString warning = afterSave();
    Messages::show(
        this, MessageKind::Information,
        appended
            ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
            : QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    if (!warning.isEmpty())
        Messages::show(this, MessageKind::Warning, warning);
}

void RecordWindow::cmdDuplicaClick() {
    // An empty label means the record on screen is new and has nothing to copy from.
    if (TextRules::trim(lblPosizione->text()).isEmpty()) {
        Messages::show(
            this, MessageKind::Warning,
            QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                           "è stata inserita in archivio."));
        return;
    }
    // The copy is a new record: it has no attachments of its own until the user adds them.
    clearAttachments();
    // Both emptyings happen before the guarded step, so they stay emptied even when
    // duplicateRecord throws.
    lblPosizione->clear();
    if (!guarded(MessageKind::Error, [this] { duplicateRecord(); }))
        return;
    Messages::show(
        this, MessageKind::Information,
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                       "Al termine premere Salva per inserire la scheda in archivio."));
}

// With 10 records: First shows 1, Last shows 10, Previous from "7" shows 6, Next from "10" stays,
// and Previous or Next from an empty label show 1. Previous from "1" stays before the count is
// checked; otherwise a count of 0 gives Empty.
RecordWindow::BrowseStep RecordWindow::browseStep(Browse command, const QString& label, qint64 count) {
    using Kind = BrowseStep::Kind;
    // Back from the first record stays put, without a word even on an empty archive.
    if (command == Browse::Previous && label == QLatin1StringView("1"))
        return {Kind::Stay};
    if (count == 0)
        return {Kind::Empty};
    switch (command) {
    case Browse::First:
        return {Kind::Show, 1};
    case Browse::Last:
        return {Kind::Show, count};
    case Browse::Previous:
        // From a new record both directions start at the first.
        return {Kind::Show, label.isEmpty() ? 1 : wholeNumber(label) - 1};
    case Browse::Next:
        if (label.isEmpty())
            return {Kind::Show, 1};
        if (const qint64 current = wholeNumber(label); current < count)
            return {Kind::Show, current + 1};
        return {Kind::Stay};
    }
    // Reached only for a value outside the four enumerators.
    return {Kind::Stay};
}

void RecordWindow::browse(Browse command) {
    bool empty = false;
    // Returns false on failure; the guard has already shown the error, so browse has nothing more
    // to do.
    guarded(MessageKind::Error, [&] {
        BrowseStep step;
        {
            ArchiveFile archive(m_layout);
            step = browseStep(command, TextRules::trim(lblPosizione->text()), archive.count());
            if (step.kind == BrowseStep::Kind::Empty) {
                // Next on an empty archive also forgets the position on screen.
                if (command == Browse::Next)
                    lblPosizione->clear();
                // Only a flag here: the message box is shown after the guard has finished.
                empty = true;
                return;
            }
            if (step.kind == BrowseStep::Kind::Stay)
                return;
            // The same buffer that Salva later collects into and writes back.
            archive.readAt(step.target, m_buffer);
        }
        showRecord(m_buffer, step.target);
    });
    if (empty)
        Messages::show(this, MessageKind::Information, emptyArchiveMessage());
}

void RecordWindow::cmdPrimoClick() {
    browse(Browse::First);
}
void RecordWindow::cmdIndietroClick() {
    browse(Browse::Previous);
}
void RecordWindow::cmdAvantiClick() {
    browse(Browse::Next);
}
void RecordWindow::cmdUltimoClick() {
    browse(Browse::Last);
}
