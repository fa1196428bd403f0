/*
 * Base for the full-screen application windows. The constructor names, titles and maximizes the
 * window. closeEvent turns a close into showing the launcher and hiding this window.
 * setTitleBanner builds a central widget with a fixed-height gradient banner above a stretch.
 */
#include "ui/ApplicationWindow.h"

#include "ui/HouseStyle.h"
#include "ui/Launcher.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

ApplicationWindow::ApplicationWindow(QWidget* parent, const QString& objectName, const QString& title)
    : QMainWindow(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowState(Qt::WindowMaximized);
}

void ApplicationWindow::closeEvent(QCloseEvent* event) {
    // The launcher is shown before this window hides.
    Launcher::show();
    hide();
    // Ignored: the close is done by hiding, so Qt neither deletes the window nor takes it for the
    // last window closed.
    event->ignore();
}

QLabel* ApplicationWindow::setTitleBanner(const QString& caption) {
    auto* central = new QWidget(this);
    // The style sheet below selects this widget by the name panSfondo, so the name and the
    // selector must change together.
    central->setObjectName(QStringLiteral("panSfondo"));
    central->setStyleSheet(
        HouseStyle::sheet(QStringLiteral("QWidget#panSfondo { background: @windowBackground; }")));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* banner = new QLabel(caption, central);
    banner->setObjectName(QStringLiteral("lblTitoloApp"));
    banner->setFixedHeight(72);
    banner->setContentsMargins(24, 0, 24, 0);
    banner->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 26px; font-weight: bold; "
                                         "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 #0B2E5C, stop:1 #1F5FA8); "
                                         "border-bottom: 4px solid #F29E1F; }"));
    layout->addWidget(banner);
    // The stretch takes the remaining height, which keeps the 72-pixel banner at the top.
    layout->addStretch();
    // Qt deletes any central widget set before. The returned label stays owned by `central`.
    setCentralWidget(central);
    return banner;
}
