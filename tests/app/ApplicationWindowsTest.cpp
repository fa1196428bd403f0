#include "clients/TfrmClienti.h"
#include "fleet/TfrmAutoparco.h"
#include "support/LayoutChecks.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "workorders/TfrmInterventi.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The three application windows on the smallest screen they must serve: every command of the bar along
// the top keeps its whole caption, and no command covers another or the position between them.
TEST(ApplicationWindows, CommandBarFitsWholeAt1366x768) {
    TempProgramFolder folder;
    UiFakes ui;
    const std::function<std::unique_ptr<RecordWindow>()> windows[] = {
        [] { return std::make_unique<TfrmAutoparco>(); },
        [] { return std::make_unique<TfrmClienti>(); },
        [] { return std::make_unique<TfrmInterventi>(); },
    };
    for (const auto& make : windows) {
        const std::unique_ptr<RecordWindow> window = make();
        SCOPED_TRACE(window->objectName().toStdString());
        // Laid out at that size whatever the test's own screen is.
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->setWindowState(Qt::WindowNoState);
        window->resize(1366, 768);
        window->show();
        window->layout()->activate();
        QApplication::processEvents();
        const auto* bar = window->findChild<QFrame*>(QStringLiteral("panComandi"));
        ASSERT_NE(bar, nullptr);
        QList<const QWidget*> parts{window->lblPosizione};
        for (const QToolButton* command : bar->findChildren<QToolButton*>())
            parts << command;
        ASSERT_GE(parts.size(), 10);
        expectWholeAndApart(*window, parts);
        expectCaptionsWhole(*window);
    }
}
