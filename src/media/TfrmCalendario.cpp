/*
 * Lets the user pick a day on a calendar and writes it into one date box of the window that opened
 * the picker. pick() builds the picker under the owner, stores the caller's tag in lblMemory and
 * runs it modally. Importa, or an activated date, looks the tag up in the targets table, formats
 * the selected date and sets it by object name on the parent, then accepts.
 */
#include "media/TfrmCalendario.h"

#include "archive/Formats.h"
#include "platform/Clock.h"
#include "platform/ModalRunner.h"
#include "ui/ArchiveGuard.h"
#include "ui/NamedControls.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One row of the lookup: a caller tag and the object name of the date box it fills.
struct TagTarget {
    const char* tag;
    const char* box;
};

// Tags are matched exactly and case-sensitively; "interventi_datafine", for instance, selects
// "txtDataFine". A tag not listed here makes targetOf return an empty text.
constexpr TagTarget targets[] = {
    {"autoparco_lettura", "txtLettura"},
    {"autoparco_scadrevisione", "txtScadRevisione"},
    {"autoparco_scadtagliando", "txtScadTagliando"},
    {"autoparco_scadassicurazione", "txtScadAssicurazione"},
    {"autoparco_scadbollo", "txtScadBollo"},
    {"interventi_data", "txtData"},
    {"interventi_datainizio", "txtDataInizio"},
    {"interventi_datafine", "txtDataFine"},
};
} // namespace

TfrmCalendario::TfrmCalendario(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmCalendario"));
    setWindowTitle(QStringLiteral(" Importazione data"));

    lblTitolo = new QLabel(QStringLiteral("Importare una data:"), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont bold = lblTitolo->font();
    bold.setBold(true);
    lblTitolo->setFont(bold);
    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    // Italian month and day names, with weeks starting on Monday.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Whatever the box holds, the calendar opens on today.
    calAppuntamenti->setSelectedDate(Clock::today());
    lblTitolo->setBuddy(calAppuntamenti);

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnImportaData = new QPushButton(QStringLiteral("Importa"), this);
    btnImportaData->setObjectName(QStringLiteral("btnImportaData"));
    btnImportaData->setDefault(true);
    lblMemory = NamedControls::addCallerTag(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnImportaData);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitolo);
    layout->addWidget(calAppuntamenti);
    layout->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    // Activating a date (double-click or Enter) imports it just as the Importa button does.
    connect(calAppuntamenti, &QCalendarWidget::activated, this, &TfrmCalendario::btnImportaDataClick);
}

QString TfrmCalendario::targetOf(const QString& tag) {
    // Linear search; the first row whose tag matches wins.
    for (const TagTarget& t : targets) {
        if (tag == QLatin1StringView(t.tag))
            return QLatin1StringView(t.box).toString();
    }
    return {};
}

void TfrmCalendario::pick(QWidget* owner, const QString& tag) {
    // Built on the stack with the owner as parent, so it is destroyed when pick returns, whatever
    // the result.
    TfrmCalendario picker(owner);
    // The tag must be set before the modal run, since btnImportaDataClick reads it from lblMemory.
    picker.lblMemory->setText(tag);
    ModalRunner::exec(picker);
}

void TfrmCalendario::btnImportaDataClick() {
    const QString target = targetOf(lblMemory->text());
    // An unknown tag leaves the picker open, because neither accept nor reject is called here.
    if (target.isEmpty())
        return;
    const QString date = Formats::date(calAppuntamenti->selectedDate());
    // A caller without the box gets nothing; the picker closes all the same.
    ArchiveGuard::runSilently([&] { NamedControls::setText(parentWidget(), target, date); });
    accept();
}
