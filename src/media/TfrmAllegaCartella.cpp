/*
 * Builds a fixed-size dialog with three attachment rows; each row has a read-only file-name box, a
 * red cross that empties it, Sfoglia, Apri and a description box. attach opens it modally over an
 * owner window, filling the boxes from the trimmed texts of the owner's six File and Desc labels
 * and putting the caller's tag in lblMemory; if reading fails, the dialog is not shown. Sfoglia
 * copies a chosen file into the attachments' folder under a storable name, and Apri opens a named
 * copy there. Applica writes the trimmed boxes back into the owner's labels and closes, and does
 * so only for one of three known tags.
 */
#include "media/TfrmAllegaCartella.h"

#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "media/AttachmentFiles.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "platform/OpenURL.h"
#include "ui/ArchiveGuard.h"
#include "ui/ClickLabel.h"
#include "ui/NamedControls.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// The owner's labels and this window's boxes, in the order the boxes are filled.
constexpr const char* fileFields[] = {"File01", "File02", "File03"};
// These arrays are indexed by row, so each needs an entry for every row.
constexpr const char* descriptionFields[] = {"Desc01", "Desc02", "Desc03"};
// Applica writes anything back only for these tags.
constexpr const char* tags[] = {"clienti", "autoparco", "interventi"};

// "File01" becomes "lblFile01", the name of the owner's label.
QString labelOf(const char* field) {
    return QStringLiteral("lbl") + QLatin1StringView(field);
}

// Two digits, zero-padded: ("txtFile", 1) gives "txtFile01" and ("lblCampo", 6) gives
// "lblCampo06".
QString numbered(const char* prefix, int n) {
    return QLatin1StringView(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The red cross beside a name: it takes the attachment off the row.
QPixmap redCross() {
    // A transparent 18×18 pixmap with two round-capped red strokes from corner to corner, 4 pixels
    // in from each edge.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD0, 0x1F, 0x1F), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
    return pixmap;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    // The controls are gathered here row by row and handed to the numbered members after the loop.
    std::array<QLabel*, 2 * rows> captions{};
    std::array<ClickLabel*, rows> crosses{};
    std::array<QPushButton*, rows> browse{};
    for (int row = 0; row < rows; ++row) {
        const int n = row + 1;
        auto* group = new QFrame(this);
        // All three frames share the name panAllegato, which the style sheet below targets.
        group->setObjectName(QStringLiteral("panAllegato"));
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(10, 8, 10, 10);
        grid->setVerticalSpacing(3);
        grid->setHorizontalSpacing(6);

        auto* fileCaption = new QLabel(QStringLiteral("Nome %1° file allegato:").arg(n), group);
        // Each row owns two captions: row 0 gets lblCampo01 and 02, and row 2 gets 05 and 06.
        fileCaption->setObjectName(numbered("lblCampo", 2 * row + 1));
        auto* file = new QLineEdit(group);
        file->setObjectName(numbered("txtFile", n));
        file->setReadOnly(true);
        // Filled only by Sfoglia and the cross: the Tab key goes past it, a click can still select it.
        file->setFocusPolicy(Qt::ClickFocus);
        file->setMinimumWidth(360);
        fileCaption->setBuddy(file);
        auto* cross = new ClickLabel(group);
        cross->setObjectName(numbered("imgCancella", n));
        cross->setPixmap(redCross());
        cross->setToolTip(QStringLiteral("Rimuove l'allegato da questa riga."));
        auto* sfoglia = new QPushButton(QStringLiteral("Sfoglia..."), group);
        sfoglia->setObjectName(numbered("btnSfoglia", n));
        auto* apri = new QPushButton(QStringLiteral("Apri"), group);
        apri->setObjectName(numbered("btnApri", n));
        // Apri stays disabled until the textChanged handler below sees non-blank text.
        apri->setEnabled(false);
        auto* descriptionCaption = new QLabel(QStringLiteral("Descrizione %1° file allegato:").arg(n), group);
        descriptionCaption->setObjectName(numbered("lblCampo", 2 * row + 2));
        auto* description = new QLineEdit(group);
        description->setObjectName(numbered("txtDesc", n));
        descriptionCaption->setBuddy(description);

        grid->addWidget(fileCaption, 0, 0, 1, 4);
        grid->addWidget(file, 1, 0);
        grid->addWidget(cross, 1, 1);
        grid->addWidget(sfoglia, 1, 2);
        grid->addWidget(apri, 1, 3);
        grid->addWidget(descriptionCaption, 2, 0, 1, 4);
        grid->addWidget(description, 3, 0, 1, 4);
        grid->setRowMinimumHeight(2, 22);
        layout->addWidget(group);

        // Captions are stored in screen order, file then description, so captions[k] becomes
        // lblCampo(k+1).
        captions[static_cast<std::size_t>(2 * row)] = fileCaption;
        captions[static_cast<std::size_t>(2 * row + 1)] = descriptionCaption;
        m_files[static_cast<std::size_t>(row)] = file;
        m_descriptions[static_cast<std::size_t>(row)] = description;
        m_open[static_cast<std::size_t>(row)] = apri;
        crosses[static_cast<std::size_t>(row)] = cross;
        browse[static_cast<std::size_t>(row)] = sfoglia;

        // "Apri" only for a row that names a copy, whoever filled the box.
        connect(file, &QLineEdit::textChanged, apri,
                [apri](const QString& text) { apri->setEnabled(!TextRules::trim(text).isEmpty()); });
        // row is captured by value, so each button acts on its own row after the loop ends.
        connect(sfoglia, &QPushButton::clicked, this, [this, row] { btnSfogliaClick(row); });
        connect(apri, &QPushButton::clicked, this, [this, row] { btnApriClick(row); });
        connect(cross, &ClickLabel::clicked, this, [this, row] { imgCancellaClick(row); });
    }
    lblCampo01 = captions[0];
    lblCampo02 = captions[1];
    lblCampo03 = captions[2];
    lblCampo04 = captions[3];
    lblCampo05 = captions[4];
    lblCampo06 = captions[5];
    // The numbered public members point at the same widgets as the per-row arrays.
    std::tie(txtFile01, txtFile02, txtFile03) = std::tuple(m_files[0], m_files[1], m_files[2]);
    std::tie(txtDesc01, txtDesc02, txtDesc03) =
        std::tuple(m_descriptions[0], m_descriptions[1], m_descriptions[2]);
    std::tie(imgCancella01, imgCancella02, imgCancella03) = std::tuple(crosses[0], crosses[1], crosses[2]);
    std::tie(btnSfoglia01, btnSfoglia02, btnSfoglia03) = std::tuple(browse[0], browse[1], browse[2]);
    std::tie(btnApri01, btnApri02, btnApri03) = std::tuple(m_open[0], m_open[1], m_open[2]);

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    // Enter in a description box must not apply: only a click does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // lblMemory carries the caller's tag, which attach sets and btnApplicaClick checks.
    lblMemory = NamedControls::addCallerTag(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);
    layout->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Its own look, whatever the calling window's style sheet says of its boxes.
    setStyleSheet(QStringLiteral(
        "#panAllegato { background: #F7F9FC; border: 1px solid #B8C7D6; border-radius: 5px; }"
        "#panAllegato QLabel { background: transparent; color: #1E4F8A; }"
        "QLineEdit { background: white; border: 1px solid #9AB3CC; border-radius: 2px; padding: 2px 4px; }"
        "QLineEdit:read-only { background: #EEF2F7; }"
        "QLineEdit:focus { background: #FFFF00; }"));

    // Annulla rejects without touching the owner's labels.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
}

// The dialog lives on the stack with owner as its parent, and that parent is the widget Applica
// later writes into.
void TfrmAllegaCartella::attach(QWidget* owner, const QString& tag) {
    TfrmAllegaCartella window(owner);
    window.lblMemory->setText(tag);
    // The window opens only when run returns true for the reading step.
    const bool read = ArchiveGuard::run(owner, MessageKind::Error, [&] {
        for (int row = 0; row < rows; ++row) {
            const auto r = static_cast<std::size_t>(row);
            window.m_files[r]->setText(TextRules::trim(NamedControls::text(owner, labelOf(fileFields[r]))));
            window.m_descriptions[r]->setText(
                TextRules::trim(NamedControls::text(owner, labelOf(descriptionFields[r]))));
        }
    });
    if (read)
        ModalRunner::exec(window);
}

void TfrmAllegaCartella::btnSfogliaClick(int row) {
    const QString chosen = FileDialogs::openFile(this, QStringLiteral("Selezionare il file da allegare:"), {},
                                                 QStringLiteral("Tutti i file (*)"));
    // An empty name leaves the row as it was, and nothing is copied.
    const QString name = AttachmentFiles::storableName(AttachmentFiles::bareName(chosen));
    if (name.isEmpty())
        return;
    QLineEdit* box = m_files[static_cast<std::size_t>(row)];
    // The previous text is kept so it can be put back if the copy fails.
    const QString before = box->text();
    box->setText(name);
    // Chosen from inside the folder: the copy is the file itself.
    if (AttachmentFiles::isTheCopy(chosen, name))
        return;
    // An existing copy with the same name is replaced only after the user agrees.
    if (QFileInfo::exists(AttachmentFiles::pathOf(name)) &&
        !Messages::confirm(this,
                           QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un "
                                          "file con lo stesso nome.\r\n\r\n"
                                          "Si vuole sovrascrivere il file esistente?")))
        return; // the name now refers to the copy already there
    // A StorageError from copyIn is turned into the warning below.
    try {
        AttachmentFiles::copyIn(chosen, name);
    } catch (const StorageError& e) {
        // A name whose copy was not made would open nothing, or another file of that name.
        box->setText(before);
        QString reason = e.message();
        // The error text gets a capital first letter so it opens its own sentence after the
        // warning's first line.
        reason[0] = reason[0].toUpper();
        Messages::show(this, MessageKind::Warning,
                       QStringLiteral("Attenzione: il file non è stato allegato.\r\n\r\n") + reason);
    }
}

void TfrmAllegaCartella::btnApriClick(int row) {
    const QString name = TextRules::trim(m_files[static_cast<std::size_t>(row)]->text());
    if (name.isEmpty())
        return;
    // A record may hold anything: a path in it must not open a file outside the attachments' folder.
    if (!AttachmentFiles::isBareName(name)) {
        Messages::show(this, MessageKind::Warning,
                       QStringLiteral("Attenzione: il nome del file allegato non è valido.\r\n\r\n"
                                      "Si aprono solo i file della cartella dei documenti allegati: il nome "
                                      "non può contenere cartelle, unità disco o \"..\"."));
        return;
    }
    // The full path in the folder, with native separators and wrapped in double quotes, goes to
    // TMisc::Open.
    TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(AttachmentFiles::pathOf(name)) +
                QLatin1Char('"'));
}

// Only the name is cleared: the description stays, and the copy in the folder is not touched here.
void TfrmAllegaCartella::imgCancellaClick(int row) {
    m_files[static_cast<std::size_t>(row)]->clear();
}

// An unknown tag returns without writing or closing, so the window stays open.
void TfrmAllegaCartella::btnApplicaClick() {
    const QString tag = lblMemory->text();
    if (std::none_of(std::begin(tags), std::end(tags),
                     [&](const char* t) { return tag == QLatin1StringView(t); }))
        return;
    const bool applied = ArchiveGuard::run(this, MessageKind::Error, [&] {
        // All six labels or none: a caller missing one keeps its attachments as they were.
        for (std::size_t r = 0; r < rows; ++r)
            for (const char* field : {fileFields[r], descriptionFields[r]})
                NamedControls::find<QLabel>(parentWidget(), labelOf(field));
        // This is reached only once every label was found; each box's trimmed text then replaces
        // its label's text.
        for (std::size_t r = 0; r < rows; ++r) {
            NamedControls::setText(parentWidget(), labelOf(fileFields[r]),
                                   TextRules::trim(m_files[r]->text()));
            NamedControls::setText(parentWidget(), labelOf(descriptionFields[r]),
                                   TextRules::trim(m_descriptions[r]->text()));
        }
    });
    // On failure the window stays open with the edits still in its boxes.
    if (applied)
        accept();
}
