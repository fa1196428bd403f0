#include "clients/TfrmClienti.h"

#include "ui/Launcher.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrmClienti* frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Torvale - Anagrafica Clienti"));
    setMinimumSize(1016, 713);
    setWindowState(Qt::WindowMaximized);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("panSfondo"));
    central->setStyleSheet(QStringLiteral("QWidget#panSfondo { background: #E9EEF4; }"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    lblTitoloApp = new QLabel(QStringLiteral("Anagrafica Clienti"), central);
    lblTitoloApp->setObjectName(QStringLiteral("lblTitoloApp"));
    lblTitoloApp->setFixedHeight(72);
    lblTitoloApp->setContentsMargins(24, 0, 24, 0);
    lblTitoloApp->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 26px; font-weight: bold; "
                                               "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                               "stop:0 #0B2E5C, stop:1 #1F5FA8); "
                                               "border-bottom: 4px solid #F29E1F; }"));
    layout->addWidget(lblTitoloApp);
    layout->addStretch();
    setCentralWidget(central);
}

void TfrmClienti::closeEvent(QCloseEvent* event) {
    Launcher::show();
    hide();
    event->accept();
}
