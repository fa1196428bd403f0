/*
 * Sets up and starts the program: configure fixes the Italian locale, installs Qt's own Italian
 * texts when they are found, and keeps the program alive with no window open. createWindows builds
 * each global window only while its pointer is null, then gives Launcher a callback that shows the
 * launcher maximised. run chains both, shows the login window and enters the event loop;
 * beforeApplication must run before the QApplication is constructed.
 */
#include "app/Startup.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "clients/TfrmClienti.h"
#include "fleet/TfrmAutoparco.h"
#include "ui/Launcher.h"
#include "workorders/TfrmInterventi.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Startup {

void beforeApplication() {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

void configure(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Parented to the application so it lives as long as it; when the qtbase file is not found it
    // is simply never installed.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    // The windows are hidden and shown, never closed for good: only the launcher and "Esci" end the
    // program, and they do it explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
}

void createWindows() {
    if (!frmPassword)
        frmPassword = new TfrmPassword;
    if (!frmAvvio)
        frmAvvio = new TfrmAvvio;
    if (!frmCambiaPassword)
        frmCambiaPassword = new TfrmCambiaPassword;
    if (!frmAutoparco)
        frmAutoparco = new TfrmAutoparco;
    if (!frmClienti)
        frmClienti = new TfrmClienti;
    if (!frmInterventi)
        frmInterventi = new TfrmInterventi;
    Launcher::setShow([] { frmAvvio->showMaximized(); });
}

int run(QApplication& app) {
    configure(app);
    createWindows();
    frmPassword->show();
    return QApplication::exec();
}

} // namespace Startup
