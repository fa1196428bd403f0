/*
 * Edits the number that sheet numbering starts from, kept under section "Numerazione Contratti",
 * key "Inizio" of the file that startPath names. When shown by the program with the caller tag
 * "contratti", the dialog loads the stored value; an empty one shows as "1". Leaving the field
 * rewrites its text through normalizedStart. Applica normalizes a field still being typed, writes
 * the trimmed text only for that tag, and closes only if the write succeeded; Annulla rejects and
 * writes nothing. With any other tag the dialog neither reads nor writes the file.
 */
#include "workorders/TfrmNumerazione.h"

#include "archive/Formats.h"
#include "archive/IniFile.h"
#include "archive/SettingsFiles.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "platform/ProgramFolder.h"
#include "ui/ArchiveGuard.h"
#include "ui/DialogCaption.h"
#include "ui/EnterChain.h"
#include "ui/FocusHighlight.h"
#include "ui/InputRules.h"
#include "ui/NamedControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QString section = QStringLiteral("Numerazione Contratti");
const QString key = QStringLiteral("Inizio");
// Compared with the caller tag in lblMemory; only this tag lets the dialog load or store the file.
const QString tagContratti = QStringLiteral("contratti");
} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));

    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    effInizio = new QFrame(grpNumerazione);
    effInizio->setObjectName(QStringLiteral("effInizio"));
    // Starts at "1" so the field is never blank before the first show.
    txtInizio = new QLineEdit(QStringLiteral("1"), grpNumerazione);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setAlignment(Qt::AlignCenter);
    QFont bold = txtInizio->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    txtInizio->setFont(bold);
    txtInizio->setFixedWidth(120);
    // These rules limit typing only; normalizedStart still handles whatever text reaches the
    // field.
    InputRules::digitsOnly(txtInizio);
    InputRules::limitTyping(txtInizio, 5);

    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    lblMemory = NamedControls::addCallerTag(this);

    // The yellow frame lies behind the box, a little larger, in the same cell.
    auto* cell = new QGridLayout(grpNumerazione);
    cell->setContentsMargins(16, 12, 16, 12);
    auto* inset = new QHBoxLayout;
    inset->setContentsMargins(3, 3, 3, 3);
    inset->addWidget(txtInizio);
    cell->addWidget(effInizio, 0, 0, Qt::AlignCenter);
    cell->addLayout(inset, 0, 0, Qt::AlignCenter);
    // The frame is 3 pixels larger than the field on each side, matching the inset's margins.
    effInizio->setFixedSize(txtInizio->sizeHint().width() + 6, txtInizio->sizeHint().height() + 6);
    // The width is then pinned to 126, the field's fixed 120 plus 6, since the size hint need not
    // equal the fixed width.
    effInizio->setFixedWidth(126);
    FocusHighlight::bindFrame(txtInizio, effInizio);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grpNumerazione);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DialogCaption::keepWhole(this);

    // Enter moves focus to Applica instead of applying, and the field's FocusOut then normalizes
    // the text before the user confirms.
    EnterChain::onEnter(txtInizio, [this] { btnApplica->setFocus(Qt::TabFocusReason); });
    txtInizio->installEventFilter(this);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmNumerazione::startPath() {
    return ProgramFolder::file(QLatin1StringView(SettingsFiles::numbering));
}

QString TfrmNumerazione::readStart() {
    // IniFile::read's result is returned as stored, with no trimming or checking here.
    try {
        return IniFile::read(startPath(), section, key);
    } catch (const StorageError&) {
        // A file that cannot be read counts as a missing one, here and for Nuovo alike.
        return {};
    }
}

// Whole numbers pass through unchanged, negatives and zero included: " 0042 " gives "42". Other
// amounts round half up through trunc(x + 0.5): 12.6 gives 13, while -2.5 gives -2.
QString TfrmNumerazione::normalizedStart(const QString& text) {
    const QString trimmed = TextRules::trim(text);
    if (trimmed.isEmpty())
        return QStringLiteral("1");
    bool whole = false;
    const qint64 value = trimmed.toLongLong(&whole);
    if (whole)
        return QString::number(value);
    const std::optional<double> number = Formats::parseAmount(trimmed);
    // The 1e15 bound keeps the value well inside qint64 before the cast; beyond it, or on NaN or
    // infinity, the start falls back to "1".
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 1e15)
        return QStringLiteral("1");
    return QString::number(static_cast<qint64>(std::trunc(*number + 0.5)));
}

void TfrmNumerazione::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows sent by the window system, such as a restore from minimized, leave the user's unsaved
    // text alone; only a show requested by the program reloads.
    if (event->spontaneous())
        return;
    if (lblMemory->text() == tagContratti) {
        txtInizio->setText(readStart());
    }
    // Matches readStart's rule that a missing value counts as a start of 1.
    if (TextRules::trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

bool TfrmNumerazione::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInizio && event->type() == QEvent::FocusOut)
        txtInizioExit();
    // The event is still passed on, so the field loses focus normally.
    return QDialog::eventFilter(watched, event);
}

void TfrmNumerazione::txtInizioExit() {
    txtInizio->setText(normalizedStart(txtInizio->text()));
}

void TfrmNumerazione::btnApplicaClick() {
    // Pressed while the field is being typed, the value is stored as it shows once left.
    if (focusWidget() == txtInizio)
        txtInizioExit();
    if (lblMemory->text() == tagContratti) {
        // A folder that cannot be written is reported, and the window stays open so that the user
        // knows the start was not kept.
        const bool written = ArchiveGuard::run(this, MessageKind::Error, [&] {
            // The trimmed text is stored, so the file holds the value exactly as the normalized
            // field shows it.
            IniFile::write(startPath(), section, key, TextRules::trim(txtInizio->text()));
        });
        if (!written)
            return;
    }
    // Reached for any tag other than "contratti" without touching the file.
    accept();
}
