#pragma once

#include "archive/Layout.h"

#include <QStringView>
#include <span>

// One column of an export after the record position: the grid shows it, the file gets it. Texts are
// UTF-8; the document holds them in Windows-1252.
struct ExportColumn {
    const char* gridHeader;
    int gridWidth; // pixels
    bool readOnly; // the grid marks the cell as not to be changed
    const char* fileHeader;
    int fileWidth;   // the header cell's width attribute in the file
    int field;       // an index into the layout's fields
    int second = -1; // a composed cell: field, one blank, this field
};

// What the two exports differ in: the archive, its columns, the worksheet and the file.
struct ExportSheet {
    const Layout* layout;
    const char* fileName;  // in the program folder
    const char* worksheet; // the worksheet's name inside the file
    const char* caption;   // the export window's caption; its help page is in ui/HelpPages
    std::span<const ExportColumn> columns;

    // Column 0 of the grid, never exported.
    static constexpr const char* positionHeader = "N.";
    static constexpr int positionWidth = 60;

    // Grid columns: the record position, then one per exported column.
    int gridColumns() const { return static_cast<int>(columns.size()) + 1; }
};

namespace ExportSheets {

const ExportSheet& clienti();   // Clienti.pro to Clienti.xls
const ExportSheet& autoparco(); // Parco_Automezzi.pro to Parco_Automezzi.xls

// The export of the archive whose key is `key` ("clienti", "autoparco"), or nullptr.
const ExportSheet* byKey(QStringView key);

} // namespace ExportSheets
