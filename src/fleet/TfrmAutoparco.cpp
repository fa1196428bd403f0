#include "fleet/TfrmAutoparco.h"

TfrmAutoparco* frmAutoparco = nullptr;

TfrmAutoparco::TfrmAutoparco(QWidget* parent)
    : ApplicationWindow(parent, QStringLiteral("frmAutoparco"),
                        QStringLiteral(" Torvale - Parco Automezzi")) {
    setMinimumSize(1016, 713);
    lblTitoloApp = setTitleBanner(QStringLiteral("Parco Automezzi"));
}
