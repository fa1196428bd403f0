#pragma once

#include "fleetcore/DueDates.h"
#include "lists/SummaryListWindow.h"

#include <QColor>
#include <vector>

class QSpinBox;

// The fleet's due dates (revisione, tagliando, assicurazione, bollo) from some days before today to as
// many days after it, so that the shop calls its customers before a date passes: one line a date, by
// date and plate, the passed ones in red, then the fields that hold no real date under their own
// heading. The span is kept in "Torvale.ini". A double click opens the vehicle in the window that
// opened the list (its owner); Esporta calendario writes the dates as an iCalendar file.
class TfrmScadenze : public SummaryListWindow {
    Q_OBJECT

public:
    explicit TfrmScadenze(QWidget* owner = nullptr);

    // Where the span is remembered: section and key of "Torvale.ini".
    static inline const QString settingsSection = QStringLiteral("Parco Automezzi");
    static inline const QString daysKey = QStringLiteral("Giorni Scadenze");
    static inline const QString reportName = QStringLiteral("Riepilogo scadenze");
    // The colour of a date already passed.
    static inline const QColor pastColour = QColor(Qt::red);

    QLabel* lblGiorni;
    QSpinBox* txtGiorni; // days before and after today
    QLabel* lblPeriodo;  // the span as dates and how many lines it holds
    QPushButton* btnCalendario;

    // Reads the span from "Torvale.ini" and lists.
    void FormShow() override;
    // A changed span: remembered and listed again.
    void txtGiorniChange(int days);
    void btnCalendarioClick();

    static QString exportDoneMessage(const QString& path, qsizetype events);
    static QString exportFailedMessage(const QString& path, const QString& reason);
    static QString nothingToExportMessage();

protected:
    void openRow(QWidget* target, qsizetype row) override;
    QString printedTitle() const override;
    void done(int result) override;

private:
    void relist();

    DueDates::Listing m_listing;
    // The record position of each row's vehicle (0 for the heading).
    std::vector<qint64> m_positions;
};
