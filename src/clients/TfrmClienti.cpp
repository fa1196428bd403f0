#include "clients/TfrmClienti.h"

TfrmClienti* frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget* parent)
    : ApplicationWindow(parent, QStringLiteral("frmClienti"),
                        QStringLiteral(" Torvale - Anagrafica Clienti")) {
    setMinimumSize(1016, 713);
    lblTitoloApp = setTitleBanner(QStringLiteral("Anagrafica Clienti"));
}
