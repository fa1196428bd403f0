#pragma once

#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

// Checks shared by the tests of the application windows.

// Hovers each control named in `cases` and expects its status text in `panInfo`, then leaves it and
// expects the status line empty.
void expectStatusTexts(QWidget* window, const QLabel* panInfo,
                       std::initializer_list<std::pair<const char*, const char*>> cases);
