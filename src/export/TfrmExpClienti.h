#pragma once

#include "export/ExportWindow.h"

// The client archive to "Clienti.xls".
class TfrmExpClienti : public ExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);
};
