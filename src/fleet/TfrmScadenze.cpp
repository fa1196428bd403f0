/*
 * Builds the window that lists the fleet's due dates around today, with a spin box of days above
 * the list. Each committed change of the spin box is written to the settings file and triggers
 * relist. relist reads the fleet archive read-only through DueDates::collect, fills the list with
 * colours for passed dates, and records each row's archive position in m_positions, which openRow
 * uses to bring a vehicle back into the target window. m_listing is the state these methods share:
 * relist fills it, the printed title and the calendar export read it, and done clears it together
 * with m_positions.
 */
#include "fleet/TfrmScadenze.h"

#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/Formats.h"
#include "archive/IniFile.h"
#include "archive/Layouts.h"
#include "archive/OutputFile.h"
#include "archive/Record.h"
#include "archive/SettingsFiles.h"
#include "archive/StorageError.h"
#include "fleetcore/DueCalendar.h"
#include "lists/RecordDisplay.h"
#include "lists/SummaryList.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "ui/ArchiveGuard.h"
#include "ui/EnterChain.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString settingsPath() {
    return ProgramFolder::file(QLatin1StringView(SettingsFiles::letterhead));
}

// "1 scadenza", "12 scadenze".
QString counted(qsizetype n, const char* one, const char* many) {
    // Only exactly one takes the singular: 1 gives "1 scadenza", while 0 and 12 give "0 scadenze"
    // and "12 scadenze".
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

// The remembered span; a missing, unreadable or nonsensical value gives the usual thirty days.
int rememberedDays() {
    QString text;
    try {
        // A failed read throws StorageError, which falls back to the default span.
        text = IniFile::read(settingsPath(), TfrmScadenze::settingsSection, TfrmScadenze::daysKey);
    } catch (const StorageError&) {
        return DueDates::defaultDays;
    }
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    // " 45 " trims to 45 and is kept; "-3", "abc" or anything above maxDays gives defaultDays, the
    // same range the spin box accepts.
    return ok && days >= 0 && days <= DueDates::maxDays ? days : DueDates::defaultDays;
}

} // namespace

TfrmScadenze::TfrmScadenze(QWidget* owner)
    : SummaryListWindow(owner, {.objectName = QStringLiteral("frmScadenze"),
                                .title = QStringLiteral(" Scadenze del parco automezzi"),
                                .size = QSize(1300, 660),
                                .reportName = reportName,
                                .printedTitle = QStringLiteral("Scadenze del parco automezzi"),
                                .line = nullptr}) {
    QVBoxLayout* layout = buildListPart(
        this, QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda del veicolo"));

    lblGiorni = new QLabel(QStringLiteral("Giorni prima e dopo oggi:"), this);
    lblGiorni->setObjectName(QStringLiteral("lblGiorni"));
    txtGiorni = new QSpinBox(this);
    txtGiorni->setObjectName(QStringLiteral("txtGiorni"));
    // Screen readers announce the box with the label's own wording.
    txtGiorni->setAccessibleName(lblGiorni->text());
    // This is the same range that rememberedDays accepts, so a restored value is never clamped.
    txtGiorni->setRange(0, DueDates::maxDays);
    txtGiorni->setValue(DueDates::defaultDays);
    // The list follows a typed number once it is complete (Enter, or leaving the box), not at every digit.
    txtGiorni->setKeyboardTracking(false);
    txtGiorni->setMinimumWidth(90);
    lblGiorni->setBuddy(txtGiorni);
    lblPeriodo = new QLabel(this);
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    auto* span = new QHBoxLayout;
    span->addWidget(lblGiorni);
    span->addWidget(txtGiorni);
    span->addSpacing(16);
    span->addWidget(lblPeriodo, 1);
    // Index 0 puts the row of days and period above everything buildListPart placed in the layout.
    layout->insertLayout(0, span);

    btnCalendario = newButton(this, "btnCalendario", QStringLiteral("Esporta calendario"));
    addCommand(btnCalendario);

    // With keyboard tracking off, interpretText commits the typed number, which emits valueChanged
    // if it differs; selectAll lets the next typing replace it.
    EnterChain::onEnter(txtGiorni, [this] {
        txtGiorni->interpretText();
        txtGiorni->selectAll();
    });
    connect(txtGiorni, &QSpinBox::valueChanged, this, &TfrmScadenze::txtGiorniChange);
    connect(btnCalendario, &QPushButton::clicked, this, &TfrmScadenze::btnCalendarioClick);
}

void TfrmScadenze::FormShow() {
    SummaryListWindow::FormShow();
    {
        // Without the blocker, setValue would call txtGiorniChange, which writes the value just
        // read back to the file and lists a first time before the relist below.
        const QSignalBlocker quiet(txtGiorni);
        txtGiorni->setValue(rememberedDays());
    }
    // This call is needed because the signal was blocked, and also because a restored value equal
    // to the current one emits nothing.
    relist();
    txtTrova->setFocus();
}

void TfrmScadenze::txtGiorniChange(int days) {
    try {
        IniFile::write(settingsPath(), settingsSection, daysKey, QString::number(days));
    } catch (const StorageError&) {
        // The span only spares typing at the next opening; a read-only folder still lists.
    }
    // The list is rebuilt even when the span could not be saved.
    relist();
}

void TfrmScadenze::relist() {
    const int days = txtGiorni->value();
    const QDate today = Clock::today();
    // The listing is reset to the new span with no entries, so a missing or unreadable archive
    // still shows the period with zero dates. For example, 30 days gives today minus 30 to today
    // plus 30.
    m_listing = {today, today.addDays(-days), today.addDays(days), {}, {}};
    // An archive that cannot be read is said: a list that stayed silently short would hide dates
    // that are due.
    ArchiveGuard::run(this, MessageKind::Error, [&] {
        // A fleet file that does not exist yet is not an error: the list stays empty and no
        // message is shown.
        if (!QFileInfo::exists(ArchiveFile::pathOf(Layouts::autoparco())))
            return;
        ArchiveFile archive(Layouts::autoparco(), {}, ArchiveFile::Access::ReadOnly);
        m_listing = DueDates::collect(archive, today, days);
    });

    SummaryLines lines;
    std::vector<QColor> colours;
    m_positions.clear();
    // The reserve leaves room for every due and invalid entry plus one heading line.
    const std::size_t rows = m_listing.due.size() + m_listing.invalid.size() + 1;
    colours.reserve(rows);
    m_positions.reserve(rows);
    qsizetype past = 0;
    // Heading lines come with a null entry, so they are never counted as passed, take the default
    // colour and store position 0.
    DueDates::forEachLine(m_listing, [&](const QString& text, const DueDates::Entry* entry) {
        lines.append(Cp1252::encode(text));
        const bool passed = entry && DueDates::isPast(*entry, today);
        past += passed ? 1 : 0;
        colours.push_back(passed ? pastColour : QColor());
        m_positions.push_back(entry ? entry->position : 0);
    });
    lstRecords->setLines(std::move(lines), std::move(colours));

    // With 12 due dates, 2 of them passed, and 1 bad field, the label reads "Dal … al …: 12
    // scadenze (2 già passate), 1 data non valida".
    QString period = QStringLiteral("Dal %1 al %2: %3")
                         .arg(Formats::date(m_listing.from), Formats::date(m_listing.to),
                              counted(static_cast<qsizetype>(m_listing.due.size()), "scadenza", "scadenze"));
    if (past > 0)
        period += QStringLiteral(" (%1)").arg(counted(past, "già passata", "già passate"));
    if (!m_listing.invalid.empty())
        period += QStringLiteral(", %1").arg(
            counted(static_cast<qsizetype>(m_listing.invalid.size()), "data non valida", "date non valide"));
    lblPeriodo->setText(period);
}

void TfrmScadenze::openRow(QWidget* target, qsizetype row) {
    const auto r = static_cast<std::size_t>(row);
    // Heading rows (position 0) and rows past the end of m_positions ignore a double click.
    if (r < m_positions.size() && m_positions[r] > 0)
        RecordDisplay::showAt(target, Layouts::autoparco(), m_positions[r],
                              [this](QWidget* window, const Record& record, qint64 position) {
                                  openRecord(window, record, position);
                              });
}

QString TfrmScadenze::printedTitle() const {
    // The title uses the span of the last listing, not the spin box value, so the print matches
    // the list on screen.
    return QStringLiteral("Scadenze del parco automezzi dal %1 al %2")
        .arg(Formats::date(m_listing.from), Formats::date(m_listing.to));
}

void TfrmScadenze::done(int result) {
    // Clearing the listing means a reopened window holds no stale rows, and an export before the
    // next relist reports that there is nothing to export.
    m_positions.clear();
    m_listing = {};
    SummaryListWindow::done(result);
}

QString TfrmScadenze::exportDoneMessage(const QString& path, qsizetype events) {
    // The first arg fills %1 and %2; the second fills %3 with the alarm lead time that DueCalendar
    // writes.
    return QStringLiteral("Il calendario con %1 è stato salvato in %2.\r\n\r\nImportarlo nel calendario del "
                          "computer o del telefono: ogni scadenza ha un promemoria %3 giorni prima.")
        .arg(counted(events, "scadenza", "scadenze"), path)
        .arg(DueCalendar::reminderDays);
}

QString TfrmScadenze::exportFailedMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Attenzione: impossibile salvare il calendario in %1.\r\n\r\n%2").arg(path, reason);
}

QString TfrmScadenze::nothingToExportMessage() {
    return QStringLiteral("Nessuna scadenza da esportare nel periodo indicato.");
}

void TfrmScadenze::btnCalendarioClick() {
    // The check runs against the listing as last shown, not a fresh read; dates that are not valid
    // do not count.
    if (m_listing.due.empty()) {
        Messages::show(this, MessageKind::Information, nothingToExportMessage());
        return;
    }
    QString path = FileDialogs::saveFile(this, QStringLiteral("Esporta calendario"),
                                         ProgramFolder::file(QStringLiteral("Scadenze.ics")),
                                         QStringLiteral("Calendario iCalendar (*.ics)"));
    if (path.isEmpty())
        return;
    // "Scadenze" becomes "Scadenze.ics", while a name that already has any suffix, such as
    // "Scadenze.txt", is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".ics");
    // The absolute path is the one checked, written and quoted in the messages.
    path = QFileInfo(path).absoluteFilePath();
    // A reason from OutputFile::refusal stops the export with a warning before anything is
    // written.
    if (const std::optional<QString> why = OutputFile::refusal(path, DueCalendar::fileKind)) {
        Messages::show(this, MessageKind::Warning, exportFailedMessage(path, *why));
        return;
    }
    try {
        DueCalendar::write(m_listing.due, path);
    } catch (const StorageError& e) {
        Messages::show(this, MessageKind::Error, exportFailedMessage(path, e.message()));
        return;
    }
    Messages::show(this, MessageKind::Information,
                   exportDoneMessage(path, static_cast<qsizetype>(m_listing.due.size())));
}
