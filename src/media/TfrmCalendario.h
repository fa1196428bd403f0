#pragma once

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;

// The date picker: the date chosen on the calendar goes, as dd/mm/yyyy, into the date box of the
// calling window named by the tag in `lblMemory`.
class TfrmCalendario : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCalendario(QWidget* parent = nullptr);

    QLabel* lblTitolo;
    QCalendarWidget* calAppuntamenti;
    QPushButton* btnAnnulla;
    QPushButton* btnImportaData;
    QLabel* lblMemory;

    // The date box that a tag fills, or an empty text for a tag the picker does not know.
    static QString targetOf(const QString& tag);

    // Builds a picker owned by `owner`, shows it modally for the box with `tag` and discards it.
    static void pick(QWidget* owner, const QString& tag);

    void btnImportaDataClick();
};
