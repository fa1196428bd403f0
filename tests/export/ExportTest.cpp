/*
 * Tests the export path from stored records to the file on disk. Records are appended to an
 * archive in a temporary program folder, and an ExportTable or ExportTableModel loads them through
 * ArchiveFile. ExportDocument then builds the HTML spreadsheet markup or writes it to a file. The
 * written files are read back by read_sheet.py, once as a browser's parser and once as a
 * spreadsheet program, and compared cell for cell with hand-built rows. Other tests pin the exact
 * markup of an empty export, keep grid edits out of the archive, check that a failed write keeps
 * the old file, and drive the command-line front end.
 */
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/StorageError.h"
#include "cli/CliRun.h"
#include "export/ExportDocument.h"
#include "export/ExportTable.h"
#include "export/ExportTableModel.h"
#include "support/FileSizeLimit.h"
#include "support/LockedPath.h"
#include "support/QtPrinting.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <ostream>
#include <utility>

namespace {

using Fields = std::initializer_list<std::pair<int, QString>>;

// Builds a record of the given layout with only the listed fields set through setText; every other
// field keeps what a fresh Record holds.
Record recordOf(const Layout& layout, Fields fields) {
    Record r(layout);
    for (const auto& [field, text] : fields)
        r.setText(field, text);
    return r;
}

// Opens the layout's archive anew on each call and appends one record, so repeated calls grow the
// archive in call order.
void append(const Layout& layout, const Record& r) {
    ArchiveFile archive(layout);
    archive.append(r);
}

// What a browser's HTML parser finds in an exported file (read_sheet.py beside this test).
struct ReadBack {
    // Encoding the file declares, as the parser found it.
    QString charset;
    // Element names the parser met, which shows whether cell text was taken as markup.
    QStringList tags;
    // Cell texts of each table row, header row first.
    QList<QStringList> rows;
    // Width attribute of each cell, row by row, with "-" where the script reported null.
    QList<QStringList> widths;
};

// Turns a JSON array into strings and maps null entries to "-", so a missing value stays distinct
// from an empty text.
QStringList strings(const QJsonArray& array) {
    QStringList out;
    for (const QJsonValue& v : array)
        out.append(v.isNull() ? QStringLiteral("-") : v.toString());
    return out;
}

enum class Reader { Html, Calc };

// Runs read_sheet.py under python3 on the file and parses the JSON it prints. With Reader::Calc
// the --calc flag goes in right after the script, before the path. A timeout or a non-zero exit is
// reported through EXPECT, with the script's stderr, and the caller still gets whatever ReadBack
// the output yields, possibly empty.
ReadBack readBack(const QString& path, Reader reader = Reader::Html) {
    QProcess python;
    QStringList args{QStringLiteral(TORVALE_SOURCE_DIR "/tests/export/read_sheet.py"), path};
    if (reader == Reader::Calc)
        args.insert(1, QStringLiteral("--calc"));
    python.start(QStringLiteral("/usr/bin/python3"), args);
    EXPECT_TRUE(python.waitForFinished(150000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject json = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    ReadBack out{
        json[QLatin1String("charset")].toString(), strings(json[QLatin1String("tags")].toArray()), {}, {}};
    for (const QJsonValue& row : json[QLatin1String("rows")].toArray())
        out.rows.append(strings(row.toArray()));
    for (const QJsonValue& row : json[QLatin1String("widths")].toArray())
        out.widths.append(strings(row.toArray()));
    return out;
}

// Header texts decoded from the sheet's UTF-8 bytes, which make the first row the reader should
// find.
QStringList fileHeaders(const ExportSheet& sheet) {
    QStringList out;
    for (const ExportColumn& c : sheet.columns)
        out.append(QString::fromUtf8(c.fileHeader));
    return out;
}

// Width each header cell should carry, as decimal text.
QStringList fileWidths(const ExportSheet& sheet) {
    QStringList out;
    for (const ExportColumn& c : sheet.columns)
        out.append(QString::number(c.fileWidth));
    return out;
}

// A row of 25 empty cells with the given ones filled (column numbers of the grid, 1 to 25).
QStringList row(std::initializer_list<std::pair<int, QString>> cells) {
    // Column numbers are 1-based, so column 1 lands in out[0]; cells not named stay empty strings.
    QStringList out(25);
    for (const auto& [column, text] : cells)
        out[column - 1] = text;
    return out;
}

// Loads every record of the sheet's layout archive into a new table; the archive is open only for
// the load.
ExportTable loaded(const ExportSheet& sheet) {
    ExportTable table(sheet);
    ArchiveFile archive(*sheet.layout);
    table.load(archive);
    return table;
}

} // namespace

// Three records go in: one full of markup, quotes, line breaks and accented text, one with half of
// two composed cells, and one written byte by byte. The table has 26 columns and the file 25,
// because table column 0 holds the record position and is not written; file column c shows table
// column c.
TEST(Export, ClientsReadBackCellForCellWithTheirSpecialCharactersAsText) {
    TempProgramFolder folder;
    namespace C = ClientField;
    append(Layouts::clienti(),
           recordOf(Layouts::clienti(),
                    {{C::Cognome, QStringLiteral("Rossi")},
                     {C::Nome, QStringLiteral("Mario")},
                     {C::Ditta, QStringLiteral("Rossi & Figli <srl>")},
                     {C::ComuneRes, QStringLiteral("Forlì")},
                     {C::ProvRes, QStringLiteral("FC")},
                     {C::CapRes, QStringLiteral("00184")},
                     {C::TelCel, QStringLiteral("3331234567")},
                     {C::Carta, QStringLiteral("4111111111111111")},
                     {C::Immatricolazione, QStringLiteral("01/02/2010")},
                     {C::CodiceDest, QStringLiteral("-12,5")},
                     {C::Colore, QStringLiteral("ZFA31200000")},
                     {C::Marca, QStringLiteral("Fiat \"Panda\" 4x4")},
                     {C::Questioni, QStringLiteral("Saldo di 150,00 €\r\nda ricevere;\rentro\nmarzo")},
                     {C::Note, QStringLiteral("<script>alert('x')</script>")},
                     {C::DataNasc, QStringLiteral("01/02/1960")},
                     {C::File01, QStringLiteral("documento.pdf")}}));
    // Halves of a composed cell that are missing leave no blank behind.
    append(Layouts::clienti(), recordOf(Layouts::clienti(), {{C::Nome, QStringLiteral("Anna")},
                                                             {C::ProvRes, QStringLiteral("BO")}}));
    // Stored by another tool: blanks and a control character around the text, a length byte beyond
    // the field and a tab inside it.
    Record raw(Layouts::clienti());
    const FieldDef& targa = Layouts::clienti().fields[C::Targa];
    // The nine bytes go straight into the record buffer at the plate's offset, bypassing setText.
    // The expected cell "AB 12" shows the export turning the tab into a space and dropping the
    // control character and the blanks around the text.
    std::memcpy(raw.data() + targa.offset, "\x08 AB\t12\x01 ", 9);
    const FieldDef& sesso = Layouts::clienti().fields[C::Sesso];
    // Written the same way for the sex field; the expected file cell in column 3 is "M" alone.
    std::memcpy(raw.data() + sesso.offset, "\xFFMF", 3);
    append(Layouts::clienti(), raw);

    // Expected read-back: the header row, then one row per record in archive order. In the
    // Questioni text, each \r\n, lone \r and lone \n comes back as one \n. "Rossi Mario" and
    // "Forlì FC" are each two fields joined by a space.
    const QList<QStringList> expected = {
        fileHeaders(ExportSheets::clienti()),
        row({{1, QStringLiteral("Rossi Mario")},
             {2, QStringLiteral("Rossi & Figli <srl>")},
             {6, QStringLiteral("Forlì FC")},
             {7, QStringLiteral("00184")},
             {10, QStringLiteral("3331234567")},
             {15, QStringLiteral("4111111111111111")},
             {18, QStringLiteral("Fiat \"Panda\" 4x4")},
             {19, QStringLiteral("ZFA31200000")},
             {23, QStringLiteral("Saldo di 150,00 €\nda ricevere;\nentro\nmarzo")},
             {20, QStringLiteral("01/02/2010")},
             {24, QStringLiteral("<script>alert('x')</script>")},
             {25, QStringLiteral("-12,5")}}),
        row({{1, QStringLiteral("Anna")}, {6, QStringLiteral("BO")}}),
        row({{3, QStringLiteral("M")}, {22, QStringLiteral("AB 12")}}),
    };

    const ExportTable table = loaded(ExportSheets::clienti());
    ASSERT_EQ(table.rowCount(), 3);
    ASSERT_EQ(table.columnCount(), 26);
    // Column 0 is the 1-based record position, so the third record shows "3".
    EXPECT_EQ(table.text(2, 0), QStringLiteral("3"));
    EXPECT_EQ(table.text(0, 1), QStringLiteral("Rossi Mario"));
    // The table keeps the stored line breaks as they are; they are changed only when the document
    // is written.
    EXPECT_EQ(table.text(0, 23), QStringLiteral("Saldo di 150,00 €\r\nda ricevere;\rentro\nmarzo"));

    // pathIn puts the file in the program folder, named after the sheet.
    const QString path = ExportDocument::pathIn(ExportSheets::clienti());
    EXPECT_EQ(path, folder.file(QStringLiteral("Clienti.xls")));
    ExportDocument::write(table, path);
    const QByteArray bytes = folder.readFile(QStringLiteral("Clienti.xls"));
    // Line breaks inside cells are written as markup, so the file holds no raw CR or LF byte.
    EXPECT_FALSE(bytes.contains('\n') || bytes.contains('\r'));
    // Header cells are bold, left-aligned and carry the sheet's width.
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left; font-weight: bold;\" width=150>Sesso</td>"));
    // Data cells carry no width, and their text is encoded in the single-byte code page the file
    // declares rather than UTF-8, so the accented letter is a single byte.
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left;\">Forl\xEC FC</td>"));

    const ReadBack sheet = readBack(path);
    EXPECT_EQ(sheet.charset, QStringLiteral("windows-1252"));
    // The note's script is text, not an element; the workbook markup is inside a comment.
    EXPECT_EQ(sheet.tags, QString::fromLatin1("body br head html meta table td tr").split(u' '));
    ASSERT_EQ(sheet.rows.size(), expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r)
        EXPECT_EQ(sheet.rows[r], expected[r]) << "row " << r;
    // Only the header row has widths; the 25 data cells of the first record report none, so each
    // is "-".
    EXPECT_EQ(sheet.widths[0], fileWidths(ExportSheets::clienti()));
    EXPECT_EQ(sheet.widths[1], QStringList(25, QStringLiteral("-")));

    // The spreadsheet program shows the same texts: no number or date of its own making.
    EXPECT_EQ(readBack(path, Reader::Calc).rows, expected);
}

TEST(Export, FullFieldsOfSpecialCharactersReadBackWhole) {
    // Every field full and every character escaped: far more than the buffers are first sized for.
    TempProgramFolder folder;
    Record full(Layouts::clienti());
    for (std::size_t f = 0; f < Layouts::clienti().fields.size(); ++f) {
        const int n = Layouts::clienti().fields[f].maxChars();
        // Each field gets '<', then '&' characters, then '>', cut to the field's maxChars n. For n
        // = 5 this gives "<&&&>". For n = 1 the '&' part has a negative count and is empty, so
        // "<>" is cut to "<". Every character needs escaping, so each written cell is several
        // times its stored length.
        full.setText(static_cast<int>(f), QString(u'<' + QString(n - 2, u'&') + u'>').left(n));
    }
    // Forty identical copies, so the first and the last data rows of the file can both be checked
    // against the same cells.
    for (int i = 0; i < 40; ++i)
        append(Layouts::clienti(), full);
    const ExportTable table = loaded(ExportSheets::clienti());
    ASSERT_EQ(table.rowCount(), 40);
    QStringList cells;
    // Starting at column 1 skips the position column, so cells[i] is file column i + 1: cells[0]
    // is the composed name and cells[23] the note.
    for (int column = 1; column < table.columnCount(); ++column)
        cells.append(table.text(39, column));
    EXPECT_EQ(cells[0], full.text(ClientField::Cognome) + u' ' + full.text(ClientField::Nome));
    EXPECT_EQ(cells[23], full.text(ClientField::Note));

    ExportDocument::write(table, folder.file(QStringLiteral("Clienti.xls")));
    const ReadBack sheet = readBack(folder.file(QStringLiteral("Clienti.xls")));
    // 41 rows: the header plus the 40 records.
    ASSERT_EQ(sheet.rows.size(), 41);
    EXPECT_EQ(sheet.rows[1], cells);
    EXPECT_EQ(sheet.rows[40], cells);
}

// Pins the exact bytes of an empty vehicle export: the Office namespaces, the charset meta, the
// worksheet options inside a conditional comment, then a table holding a single header row.
TEST(Export, AnEmptyArchiveGivesTheMarkupAndTheHeaderRowOnly) {
    TempProgramFolder folder;
    const ExportTable table = loaded(ExportSheets::autoparco());
    EXPECT_EQ(table.rowCount(), 0);

    QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Parco Automezzi</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
        "</x:Pane></x:Panes>"
        "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></"
        "head>"
        "<body><table x:str><tr>";
    // Header text and width of each of the 25 columns in file order. Non-ASCII header text is
    // given as the byte the document writes in its code page.
    const std::pair<const char*, int> headers[] = {{"Tipo veicolo", 250},
                                                   {"Destinazione ed uso", 300},
                                                   {"Marca", 250},
                                                   {"Modello", 250},
                                                   {"Targa", 200},
                                                   {"Immatricolazione", 200},
                                                   {"Colore", 250},
                                                   {"Telaio", 250},
                                                   {"Pneumatici", 300},
                                                   {"Stato veicolo", 250},
                                                   {"Km percorsi", 250},
                                                   {"Alimentazione", 250},
                                                   {"Cilindrata", 250},
                                                   {"kW", 250},
                                                   {"Compatibilit\xE0 ambientale", 250},
                                                   {"Concessionario", 300},
                                                   {"Proprietario", 280},
                                                   {"Tel. proprietario", 200},
                                                   {"Meccanico", 250},
                                                   {"Tel. meccanico", 200},
                                                   {"Scad. revisione", 200},
                                                   {"Scad. tagliando", 200},
                                                   {"Scad. assicurazione", 200},
                                                   {"Scad. bollo", 200},
                                                   {"Note", 400}};
    // Each header cell gets the same bold, left-aligned style with its own width, concatenated in
    // order into one line of markup.
    for (const auto& [text, width] : headers)
        expected += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) +
                    '>' + text + "</td>";
    expected += "</tr></table></body></html>";
    EXPECT_EQ(ExportDocument::build(table), expected);
}

TEST(Export, TheGridShowsEveryRecordAndItsEditsGoToTheFileNeverToTheArchive) {
    TempProgramFolder folder;
    namespace C = ClientField;
    for (const char* name : {"Rossi", "Bianchi"})
        append(Layouts::clienti(), recordOf(Layouts::clienti(), {{C::Cognome, QString::fromLatin1(name)},
                                                                 {C::ComuneRes, QStringLiteral("Parma")}}));
    // The archive bytes are taken before the model loads, to prove later that neither loading nor
    // editing writes to it.
    const QByteArray archiveBefore = folder.readFile(QStringLiteral("Clienti.pro"));
    ExportTableModel model(ExportSheets::clienti());
    ArchiveFile archive(Layouts::clienti());
    model.load(archive);

    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 26);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    EXPECT_EQ(model.headerData(25, Qt::Horizontal).toString(), QStringLiteral("Codice Destinatario"));
    // The second record is position 2, and its composed name cell holds the surname alone.
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("2"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("Bianchi"));

    // Counts dataChanged; only an accepted edit emits it, so three attempts with one success give
    // a count of 1.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // An edit counts only when the cell is flagged editable and setData accepts the text, as a
    // view would require.
    const auto edit = [&model](int column, const QString& text) {
        const QModelIndex index = model.index(0, column);
        return model.flags(index).testFlag(Qt::ItemIsEditable) && model.setData(index, text);
    };
    EXPECT_FALSE(edit(0, QStringLiteral("9")));            // the record position
    EXPECT_FALSE(edit(1, QStringLiteral("Verdi")));        // marked read-only
    EXPECT_TRUE(edit(6, QStringLiteral("  Modena € ☺ "))); // trimmed; no ☺ in the code page
    EXPECT_EQ(changed.count(), 1);
    // The edit is stored as "Modena € ?": the outer blanks are trimmed, € is kept because the code
    // page has it, and ☺ becomes '?'.
    EXPECT_EQ(model.data(model.index(0, 6)).toString(), QStringLiteral("Modena € ?"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("Rossi"));
    // The edited text reaches the built document, with € written as its single code-page byte.
    EXPECT_TRUE(
        ExportDocument::build(model.table()).contains("<td style=\"text-align: left;\">Modena \x80 ?</td>"));
    // The archive file is byte for byte as before the edits.
    EXPECT_EQ(folder.readFile(QStringLiteral("Clienti.pro")), archiveBefore);
}

// A full disk, a folder nobody may write in, or a file that may not be replaced (as the spreadsheet
// program holds it on some systems): the export fails and the previous file stays whole.
TEST(Export, AFailedExportLeavesThePreviousFileIntact) {
    enum class Failure { ReadOnlyFolder, FileNotReplaceable, DiskFull };
    // DiskFull runs first, so a GTEST_SKIP on a system where locking has no effect ends the test
    // after the disk-full case.
    for (const Failure failure : {Failure::DiskFull, Failure::ReadOnlyFolder, Failure::FileNotReplaceable}) {
        // Labels any failure with the case's enum number.
        SCOPED_TRACE(static_cast<int>(failure));
        TempProgramFolder folder;
        append(Layouts::clienti(),
               recordOf(Layouts::clienti(), {{ClientField::Cognome, QStringLiteral("Rossi")}}));
        ExportTable table = loaded(ExportSheets::clienti());
        const QString path = folder.file(QStringLiteral("Clienti.xls"));
        // A first successful export provides the previous file that each failure must leave alone.
        ExportDocument::write(table, path);
        const QByteArray before = folder.readFile(QStringLiteral("Clienti.xls"));

        // Lengthening the note by 200 characters makes the new document at least that much bigger.
        // Under a limit of the old size plus 100 bytes, the write must run out of room.
        table.setText(0, 24, QString(200, u'x'));
        if (failure == Failure::DiskFull) {
            // The new file stops growing a few bytes past the size of the old one.
            const FileSizeLimit full(static_cast<rlim_t>(before.size() + 100));
            EXPECT_THROW(ExportDocument::write(table, path), StorageError);
        } else {
            // ReadOnlyFolder locks the folder itself; FileNotReplaceable locks only the export
            // file.
            const LockedPath locked(failure == Failure::ReadOnlyFolder ? QDir(folder.path()).absolutePath()
                                                                       : path);
            if (!locked.holds())
                GTEST_SKIP() << "this system lets the folder or the file be changed";
            EXPECT_THROW(ExportDocument::write(table, path), StorageError);
        }
        EXPECT_EQ(folder.readFile(QStringLiteral("Clienti.xls")), before);
        // Only the archive and the old export remain, so a failed write leaves no temporary file
        // in the folder.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  (QStringList{QStringLiteral("Clienti.pro"), QStringLiteral("Clienti.xls")}))
            << "no temporary file is left behind";
    }
}

TEST(Export, CliWritesTheWindowsDocumentWhereAskedAndReportsFailuresInItalian) {
    TempProgramFolder folder;
    namespace V = VehicleField;
    for (const auto& [plate, owner] :
         {std::pair{u"AB123CD", u"Rossi Mario"}, std::pair{u"ZZ999ZZ", u"Bianchi Anna"}})
        append(Layouts::autoparco(),
               recordOf(Layouts::autoparco(), {{V::Tipo, QStringLiteral("Autovettura")},
                                               {V::Targa, QString::fromUtf16(plate)},
                                               {V::Proprietario, QStringLiteral("Autosalone Emilia")},
                                               {V::Autista, QString::fromUtf16(owner)},
                                               {V::Lettura, QStringLiteral("01/01/2024")}}));
    const QString dir = QDir(folder.path()).absolutePath();
    // The document built for the same archive is the reference that the command line must write
    // byte for byte.
    const QByteArray window = ExportDocument::build(loaded(ExportSheets::autoparco()));

    CliResult r = runCli({QStringLiteral("export"), dir, QStringLiteral("autoparco")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The report gives the number of records exported and the full path of the file.
    EXPECT_EQ(r.out, QStringLiteral("Schede esportate: 2, nel file %1\n")
                         .arg(folder.file(QStringLiteral("Parco_Automezzi.xls"))));
    EXPECT_EQ(folder.readFile(QStringLiteral("Parco_Automezzi.xls")), window);
    const ReadBack sheet = readBack(folder.file(QStringLiteral("Parco_Automezzi.xls")));
    ASSERT_EQ(sheet.rows.size(), 3);
    // Row 2 is the second record, after the header and the first record. The four filled fields
    // land in file columns 1, 5, 16 and 17; Lettura fills none of the 25 cells.
    EXPECT_EQ(sheet.rows[2], row({{1, QStringLiteral("Autovettura")},
                                  {5, QStringLiteral("ZZ999ZZ")},
                                  {16, QStringLiteral("Autosalone Emilia")},
                                  {17, QStringLiteral("Bianchi Anna")}}));

    // A file name with a space, given through --output, gets the same bytes.
    const QString other = folder.file(QStringLiteral("altro nome.xls"));
    r = runCli(
        {QStringLiteral("export"), dir, QStringLiteral("autoparco"), QStringLiteral("--output"), other});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(folder.readFile(QStringLiteral("altro nome.xls")), window);

    // No client archive: the header row only, and no archive is created.
    r = runCli({QStringLiteral("export"), dir, QStringLiteral("clienti")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // With no client archive the export still succeeds and holds only the header row.
    EXPECT_EQ(readBack(folder.file(QStringLiteral("Clienti.xls"))).rows,
              QList<QStringList>{fileHeaders(ExportSheets::clienti())});
    // Exporting must not create the missing archive.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Clienti.pro"))));

    // Neither an archive nor a file that is no export is ever replaced.
    const QByteArray archive = folder.readFile(QStringLiteral("Parco_Automezzi.pro"));
    // An .xls file whose content is not an export; it must be refused just like the archive
    // itself.
    folder.writeFile(QStringLiteral("lettera.xls"), "Gentile cliente");
    for (const QString& name : {QStringLiteral("Parco_Automezzi.pro"), QStringLiteral("lettera.xls")}) {
        r = runCli({QStringLiteral("export"), dir, QStringLiteral("autoparco"), QStringLiteral("--output"),
                    folder.file(name)});
        // A refused output file gives exit code 2 and an Italian message naming the path.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("File di uscita rifiutato: ") + folder.file(name)))
            << r.err.toStdString();
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("Parco_Automezzi.pro")), archive);
    EXPECT_EQ(folder.readFile(QStringLiteral("lettera.xls")), QByteArray("Gentile cliente"));

    // An output path inside a folder that does not exist fails with exit code 2 and the export
    // error message.
    const QString nowhere = folder.file(QStringLiteral("manca/altro.xls"));
    r = runCli(
        {QStringLiteral("export"), dir, QStringLiteral("autoparco"), QStringLiteral("--output"), nowhere});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Impossibile esportare i dati in ") + nowhere))
        << r.err.toStdString();

    struct Bad {
        QStringList args;
        QString err;
    };
    const QString usage =
        QStringLiteral("Uso: torvale-cli export CARTELLA clienti|autoparco [--output FILE]\n");
    // Argument errors: no folder, an unknown sheet name, --output with no value (each answered
    // with the usage line), and a folder that does not exist, reported by its path. All exit with
    // code 2.
    const Bad bad[] = {
        {{QStringLiteral("export")}, usage},
        {{QStringLiteral("export"), dir, QStringLiteral("interventi")}, usage},
        {{QStringLiteral("export"), dir, QStringLiteral("clienti"), QStringLiteral("--output")}, usage},
        {{QStringLiteral("export"), dir + QStringLiteral("/manca"), QStringLiteral("clienti")},
         QStringLiteral("Cartella non trovata: %1/manca\n").arg(dir)},
    };
    // stderr must match exactly, including the trailing newline.
    for (const Bad& b : bad) {
        r = runCli(b.args);
        EXPECT_EQ(r.exitCode, 2) << b.args.join(u' ').toStdString();
        EXPECT_EQ(r.err, b.err);
    }
}
