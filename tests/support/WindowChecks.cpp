/*
 * Hovers each named control with synthetic Enter and Leave events and checks the status label
 * after each, stopping at the first control that cannot be found.
 */
#include "support/WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

void expectStatusTexts(QWidget* window, const QLabel* panInfo,
                       std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [name, text] : cases) {
        auto* control = window->findChild<QWidget*>(QLatin1StringView(name));
        // ASSERT returns from this helper, so the cases after a missing name go unchecked.
        ASSERT_NE(control, nullptr) << name;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(panInfo->text(), QString::fromUtf8(text)) << name;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
        EXPECT_EQ(panInfo->text(), QString()) << name;
    }
}
