#pragma once

#include <QMainWindow>

class QLabel;

// One of the three application windows: it fills the screen, and closing it hands control back to the
// launcher. The window is hidden, never destroyed, and the launcher shows the same instance again.
class ApplicationWindow : public QMainWindow {
    Q_OBJECT

public:
    ApplicationWindow(QWidget* parent, const QString& objectName, const QString& title);

protected:
    void closeEvent(QCloseEvent* event) override;

    // A central background with a title banner at its top (`lblTitoloApp`) reading `caption`.
    QLabel* setTitleBanner(const QString& caption);
};
