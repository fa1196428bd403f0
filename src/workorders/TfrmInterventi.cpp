#include "workorders/TfrmInterventi.h"

#include "archive/IniFile.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "platform/ProgramFolder.h"
#include "ui/Launcher.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmInterventi* frmInterventi = nullptr;

namespace {
const QString settingsFile = QStringLiteral("Torvale.ini");
const QString settingsSection = QStringLiteral("Schede Interventi");
const QString letterheadKey = QStringLiteral("Intestazione Azienda");
} // namespace

TfrmInterventi::TfrmInterventi(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmInterventi"));
    setWindowTitle(QStringLiteral(" Torvale - Schede Interventi"));
    resize(1016, 713);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    txtAzienda = new QLineEdit(central);
    txtAzienda->setObjectName(QStringLiteral("txtAzienda"));
    txtAzienda->setMaxLength(500);
    layout->addWidget(txtAzienda);
    layout->addStretch();
    setCentralWidget(central);
}

TfrmInterventi::~TfrmInterventi() = default;

void TfrmInterventi::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        loadLetterhead();
    QMainWindow::showEvent(event);
}

void TfrmInterventi::closeEvent(QCloseEvent* event) {
    storeLetterhead();
    // The window is hidden, never destroyed: the launcher shows it again later.
    event->ignore();
    hide();
    Launcher::show();
}

void TfrmInterventi::loadLetterhead() {
    try {
        txtAzienda->setText(IniFile::read(ProgramFolder::file(settingsFile), settingsSection, letterheadKey));
    } catch (const StorageError&) {
        // An unreadable settings file is a missing one: the letterhead starts empty.
        txtAzienda->clear();
    }
}

void TfrmInterventi::storeLetterhead() {
    try {
        IniFile::write(ProgramFolder::file(settingsFile), settingsSection, letterheadKey,
                       TextRules::trim(txtAzienda->text()));
    } catch (const StorageError&) {
        // The letterhead is a convenience for the next opening; a read-only folder must not keep the
        // user from leaving the window.
    }
}
