#pragma once

#include "export/ExportWindow.h"

// The vehicle archive to "Parco_Automezzi.xls".
class TfrmExpAutoparco : public ExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpAutoparco(QWidget* parent = nullptr);
};
