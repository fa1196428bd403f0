/*
 * Tests TfrmCalendario::pick, which opens on Clock's date and, on Importa, writes the selected
 * date as day/month/year into the owner's line edit that the tag names, while Annulla or an
 * unknown tag changes no box.
 */
#include "media/TfrmCalendario.h"
#include "platform/Clock.h"
#include "support/UiFakes.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(DatePicker, WritesTheChosenDateIntoTheBoxNamedByTheTag) {
    // A fixed clock, so the calendar must open on 12 March 2024.
    Clock::setSource([] { return QDateTime(QDate(2024, 3, 12), QTime(8, 0)); });
    UiFakes ui;
    QWidget owner;
    // The boxes are found by object name; both start on the same date, so any change shows.
    auto* scadBollo = new QLineEdit(QStringLiteral("01/02/2015"), &owner);
    scadBollo->setObjectName(QStringLiteral("txtScadBollo"));
    auto* dataFine = new QLineEdit(QStringLiteral("01/02/2015"), &owner);
    dataFine->setObjectName(QStringLiteral("txtDataFine"));

    struct Step {
        const char* tag;
        bool import;
    };
    // The first tag targets txtScadBollo and imports; the second targets txtDataFine but is
    // cancelled.
    for (const Step step : {Step{"autoparco_scadbollo", true}, Step{"interventi_datafine", false}}) {
        ui.onDialog = [&](QDialog& dialog) {
            auto& picker = dynamic_cast<TfrmCalendario&>(dialog);
            EXPECT_EQ(picker.windowTitle(), QStringLiteral(" Importazione data"));
            EXPECT_EQ(picker.calAppuntamenti->selectedDate(), QDate(2024, 3, 12));
            // 5 March 2016 is expected back as "05/03/2016".
            picker.calAppuntamenti->setSelectedDate(QDate(2016, 3, 5));
            (step.import ? picker.btnImportaData : picker.btnAnnulla)->click();
            return picker.result();
        };
        TfrmCalendario::pick(&owner, QLatin1StringView(step.tag).toString());
    }
    EXPECT_EQ(scadBollo->text(), QStringLiteral("05/03/2016"));
    EXPECT_EQ(dataFine->text(), QStringLiteral("01/02/2015")) << "Annulla leaves the box alone";
    // Clears the clock source set at the start.
    Clock::setSource({});
}

TEST(DatePicker, AnUnknownTagKeepsThePickerOpen) {
    UiFakes ui;
    QWidget owner;
    ui.onDialog = [&](QDialog& dialog) {
        auto& picker = dynamic_cast<TfrmCalendario&>(dialog);
        // With an unknown tag Importa does not close the picker, so Annulla ends it.
        picker.btnImportaData->click();
        EXPECT_TRUE(picker.isVisible());
        picker.btnAnnulla->click();
        return picker.result();
    };
    TfrmCalendario::pick(&owner, QStringLiteral("sconosciuto"));
    // Two more tags and the box each one names.
    EXPECT_EQ(TfrmCalendario::targetOf(QStringLiteral("interventi_data")), QStringLiteral("txtData"));
    EXPECT_EQ(TfrmCalendario::targetOf(QStringLiteral("autoparco_lettura")), QStringLiteral("txtLettura"));
}
