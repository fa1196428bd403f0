/*
 * Tests of the client sheet. ClientSheet::layout gives the empty A4 report, rows composes the 24
 * title and value pairs from Values, build fills the layout with them, and writePdf writes the
 * result to a file. prepare turns a report into pages of named draw operations, which PageChecks
 * inspects. FixedClock pins Clock so the footer shows a known moment, and OwnerSheets::client
 * reads Values from named line edits. The PDF tests read the written file back, and where chattr
 * exists they check that a failed export leaves the previous file intact.
 */
#include "print/ClientSheet.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "print/OwnerSheets.h"
#include "print/PageChecks.h"
#include "report/ReportLayout.h"
#include "report/ReportRenderer.h"
#include "support/LockedPath.h"
#include "support/PdfOutput.h"
#include "support/TempProgramFolder.h"
#include "ui/NamedControls.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using namespace PageChecks;

namespace {

// The fill of the title and the footer.
const QColor darkOrange(0xFF, 0x8C, 0x00);
// The fill of each row's title box.
const QColor teal(0x00, 0x80, 0x80);

// The values carry padding, tabs and accented letters, so trimming and text encoding both show up
// in the rows.
ClientSheet::Values filled() {
    ClientSheet::Values v;
    v.cognome = QStringLiteral("  Rossi ");
    v.nome = QStringLiteral("Niccolò\t");
    v.dataNasc = QStringLiteral("12/05/1970");
    v.comuneNasc = QStringLiteral("Forlì");
    v.provNasc = QStringLiteral("FC");
    v.codiceDest = QStringLiteral("ABC1234");
    v.recapito = QStringLiteral("333 1234567");
    v.indirizzoRes = QStringLiteral("Via Roma 1");
    v.comuneRes = QStringLiteral("Torino");
    v.provRes = QStringLiteral(" TO ");
    v.ditta = QStringLiteral("Rossi & Figli [srl]");
    v.telCasa = QStringLiteral("011 111");
    v.telUff = QStringLiteral("011 222");
    v.telCel = QStringLiteral("347 333");
    v.pec = QStringLiteral("rossi@pec.it");
    v.email = QStringLiteral("rossi@example.it");
    v.codFisc = QStringLiteral("RSSNCC70E12D704X");
    v.partitaIva = QStringLiteral("01234567890");
    v.carta = QStringLiteral("4111111111111111");
    v.scadeCarta = QStringLiteral("12/27");
    v.iban = QStringLiteral("IT60X0542811101000000123456");
    v.veicolo = QStringLiteral("Autovettura");
    v.marca = QStringLiteral("Fiat Panda");
    v.targa = QStringLiteral("AB123CD");
    v.immatricolazione = QStringLiteral("03/2019");
    v.colore = QStringLiteral("ZFA3120000");
    v.alimentazione = QStringLiteral("Benzina");
    v.questioni = QStringLiteral("Saldo preventivo 150 €");
    v.note = QStringLiteral("Richiamare a marzo");
    return v;
}

const QDateTime printedAt(QDate(2024, 3, 5), QTime(9, 7, 3));

// Pins the clock for the object's lifetime. The destructor restores the default source, so later
// tests see the real time.
struct FixedClock {
    explicit FixedClock(const QDateTime& at) {
        Clock::setSource([at] { return at; });
    }
    ~FixedClock() { Clock::setSource({}); }
};

// Pads the number to two digits: rowName("titCampo", 3) gives titCampo03.
QString rowName(const char* prefix, int n) {
    return QLatin1StringView(prefix) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

TEST(ClientSheetLayout, OneA4PageOfTwentyFourRowsUnderTheTitle) {
    const auto sheet = ClientSheet::layout();
    EXPECT_EQ(sheet->name(), QStringLiteral("Scheda informativa"));
    auto pages = prepare(*sheet);
    ASSERT_EQ(pages.size(), 1u);
    const PreparedPage& page = pages[0];
    EXPECT_EQ(page.name, QStringLiteral("Page1"));
    EXPECT_EQ(page.pageSize.id(), QPageSize::A4);
    EXPECT_EQ(page.orientation, QPageLayout::Portrait);

    struct Box {
        QString name;
        double l, t, w, h, points;
        QColor color, fill;
        HAlign align;
    };
    const HAlign c = HAlign::Center, l = HAlign::Left;
    std::vector<Box> boxes = {
        {QStringLiteral("txtTitolo"), 23, 3, 165, 9, 16, Qt::white, darkOrange, c},
        {QStringLiteral("txtCalce"), 3, 269, 185, 6, 10, Qt::white, darkOrange, c},
    };
    for (int n = 1; n <= 24; ++n) {
        // Rows are 10 mm apart, starting at 24. Row 24 sits at 24 + 10 * 23 = 254.
        const double top = 24 + 10 * (n - 1);
        // The title column is 52 wide, starting at 3. The value column starts at 60 and is 128
        // wide, so it ends at 188, level with the title and footer boxes.
        boxes.push_back({rowName("titCampo", n), 3, top, 52, 6, 9, Qt::white, teal, l});
        // An invalid QColor means the value box has no fill.
        boxes.push_back({rowName("txtCampo", n), 60, top, 128, 6, 10, Qt::black, QColor(), l});
    }
    EXPECT_NEAR(boxes.back().t, 254, tolerance) << "row 24";
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name.toStdString());
        const DrawOp& op = only(page, b.name);
        expectRect(op.rect, b.l, b.t, b.w, b.h, QStringLiteral("box"));
        EXPECT_EQ(op.font.family, QStringLiteral("Arial"));
        EXPECT_EQ(op.font.pointSize, b.points);
        EXPECT_FALSE(op.font.bold);
        EXPECT_EQ(op.color, b.color);
        EXPECT_EQ(op.fill, b.fill);
        EXPECT_EQ(op.hAlign, b.align);
        EXPECT_EQ(op.vAlign, VAlign::Center);
        EXPECT_FALSE(op.wordWrap);
    }

    const DrawOp& folder = only(page, QStringLiteral("imgCartella"));
    expectRect(folder.rect, 3, 3, 17, 13, QStringLiteral("folder picture"));
    EXPECT_FALSE(folder.picture.isNull());
    // The folder picture is drawn inside its own box.
    EXPECT_TRUE(folder.rect.contains(folder.pictureRect));

    std::vector<QLineF> lines;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line)
            lines.push_back(op.line.translated(-margin, -margin));
    // One line runs under the title from 23 to 188 at height 16. The other runs above the footer
    // from 3 to 188 at height 265.
    EXPECT_EQ(lines, (std::vector<QLineF>{{23, 16, 188, 16}, {3, 265, 188, 265}}));
}

TEST(ClientSheetValues, RowsAreComposedOfTrimmedParts) {
    // Each part is trimmed before joining: "  Rossi " and "Niccolò\t" give "Rossi Niccolò".
    const auto rows = ClientSheet::rows(filled());
    // clang-format off
    const std::array<std::pair<const char*, const char*>, 24> expected = {{
        {"Cognome e nome:", "Rossi Niccolò"},
        {"Data di nascita:", "12/05/1970"},
        {"Comune di nascita:", "Forlì FC"},
        {"Codice Destinatario:", "ABC1234"},
        {"Telefono preferenziale:", "333 1234567"},
        {"Indirizzo di residenza:", "Via Roma 1"},
        {"Comune di residenza:", "Torino TO"},
        {"Denominazione Ditta:", "Rossi & Figli [srl]"},
        {"Tel. casa:", "011 111"},
        {"Tel. ufficio:", "011 222"},
        {"Tel. cellulare:", "347 333"},
        {"Indirizzo PEC:", "rossi@pec.it"},
        {"E-mail:", "rossi@example.it"},
        {"Codice fiscale:", "RSSNCC70E12D704X"},
        {"Partita IVA:", "01234567890"},
        {"Carta di credito:", "N. 4111111111111111  -  Scadenza: 12/27"},
        {"IBAN:", "IT60X0542811101000000123456"},
        {"Tipo veicolo:", "Autovettura"},
        {"Marca e modello:", "Fiat Panda"},
        {"Targa:", "AB123CD"},
        {"Data immatricolazione:", "03/2019  -  Telaio: ZFA3120000"},
        {"Alimentazione:", "Benzina"},
        {"Questioni in sospeso:", "Saldo preventivo 150 €"},
        {"Note:", "Richiamare a marzo"},
    }};
    // clang-format on
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rows[i].title, QString::fromUtf8(expected[i].first)) << i + 1;
        EXPECT_EQ(rows[i].value, QString::fromUtf8(expected[i].second)) << i + 1;
    }

    // Missing parts leave the fixed parts and separators as they are, never trimmed away.
    struct Case {
        const char* what;
        QString ClientSheet::Values::*member;
        QString text;
        int row;
        const char* value;
    };
    const Case cases[] = {
        {"no first name", &ClientSheet::Values::nome, QStringLiteral("  "), 1, "Rossi "},
        {"no card number", &ClientSheet::Values::carta, QString(), 16, "N.   -  Scadenza: 12/27"},
        {"no chassis", &ClientSheet::Values::colore, QStringLiteral("\t"), 21, "03/2019  -  Telaio: "},
        {"no birth province", &ClientSheet::Values::provNasc, QString(), 3, "Forlì "},
    };
    for (const Case& c : cases) {
        ClientSheet::Values v = filled();
        // The member pointer picks the field that each case blanks, leaving the other values
        // filled.
        v.*c.member = c.text;
        EXPECT_EQ(ClientSheet::rows(v)[static_cast<size_t>(c.row - 1)].value, QString::fromUtf8(c.value))
            << c.what;
    }
    // With every value empty, rows 1, 16 and 21 still keep their blanks and fixed text.
    const auto empty = ClientSheet::rows(ClientSheet::Values{});
    EXPECT_EQ(empty[0].value, QStringLiteral(" "));
    EXPECT_EQ(empty[15].value, QStringLiteral("N.   -  Scadenza: "));
    EXPECT_EQ(empty[20].value, QStringLiteral("  -  Telaio: "));
}

TEST(ClientSheetValues, FilledPageCarriesTitleRowsAndTheMomentOfPrinting) {
    const FixedClock clock(printedAt);
    const auto pages = prepare(*ClientSheet::build(filled()));
    const PreparedPage& page = pages[0];
    EXPECT_EQ(allText(only(page, QStringLiteral("txtTitolo"))), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    EXPECT_EQ(allText(only(page, QStringLiteral("txtCalce"))),
              QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    const auto rows = ClientSheet::rows(filled());
    for (int n = 1; n <= 24; ++n) {
        const DrawOp& title = only(page, rowName("titCampo", n));
        EXPECT_EQ(allText(title), rows[static_cast<size_t>(n - 1)].title);
        // The title keeps a millimetre off the edge of its teal box.
        ASSERT_EQ(title.lines.size(), 1u);
        // The baseline starts 1 mm right of the box's left edge.
        EXPECT_NEAR(title.lines[0].baseline.x() - title.rect.left(), 1, tolerance);
        EXPECT_EQ(allText(only(page, rowName("txtCampo", n))), rows[static_cast<size_t>(n - 1)].value);
    }
}

TEST(ClientSheetValues, ReadFromTheClientWindowsControls) {
    QWidget owner;
    ClientSheet::Values shown;
    for (const auto& field : ClientSheet::fields()) {
        // Each edit holds its own name after a blank. The rows then show which control fed them,
        // and the trimming removes the blank.
        shown.*field.member = QStringLiteral(" ") + QLatin1StringView(field.name);
        (new QLineEdit(shown.*field.member, &owner))->setObjectName(QLatin1StringView(field.name));
    }
    const FixedClock clock(printedAt);
    const auto pages = prepare(*OwnerSheets::client(&owner));
    const auto rows = ClientSheet::rows(shown);
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(allText(only(pages[0], rowName("txtCampo", n))), rows[static_cast<size_t>(n - 1)].value);
    // " txtCognome" and " txtNome" are trimmed and joined with a single blank.
    EXPECT_EQ(rows[0].value, QStringLiteral("txtCognome txtNome"));

    delete owner.findChild<QLineEdit*>(QStringLiteral("txtIban"));
    // A missing control throws MissingControl instead of leaving its row empty.
    EXPECT_THROW(OwnerSheets::client(&owner), NamedControls::MissingControl);
}

TEST(ClientSheetPdf, ClientePdfIsOneA4PageWithEveryRowAndEmbeddedFonts) {
    TempProgramFolder folder;
    const FixedClock clock(printedAt);
    const QString path = ClientSheet::pdfPath();
    // The PDF path is Cliente.pdf in the program folder.
    EXPECT_EQ(path, folder.file(QStringLiteral("Cliente.pdf")));
    ClientSheet::writePdf(*ClientSheet::build(filled()), path);

    // One A4 page whose document title is the report name.
    expectA4Pdf(path, 1, QStringLiteral("Scheda informativa"));

    QStringList pieces{QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")};
    for (const auto& row : ClientSheet::rows(filled()))
        pieces << row.title << row.value.simplified();
    pieces << QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
    // pdftotext -layout may widen the blanks between words: compare the words.
    expectInOrder(pdfText(path).simplified(), pieces);

    // A second export replaces the file, without asking, with the second client.
    ClientSheet::Values other;
    other.cognome = QStringLiteral("Verdi");
    other.nome = QStringLiteral("Luca");
    ClientSheet::writePdf(*ClientSheet::build(other), path);
    const QString second = pdfText(path);
    EXPECT_TRUE(second.contains(QStringLiteral("Verdi Luca")));
    // Nothing from the first client remains in the replaced file.
    EXPECT_FALSE(second.contains(QStringLiteral("Rossi")));
}

// A folder nobody may write in, or a file that may not be replaced (as a viewer on some systems holds
// it): the export fails with a reason and the previous file stays whole.
TEST(ClientSheetPdf, AFailedExportLeavesThePreviousFileIntact) {
    if (QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
        GTEST_SKIP() << "chattr is not installed";
    struct Case {
        const char* what;
        bool lockFolder;
    };
    for (const Case c : {Case{"read-only folder", true}, Case{"file that cannot be replaced", false}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Cliente.pdf"));
        ClientSheet::writePdf(*ClientSheet::build(filled()), path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        // The first round locks the folder, the second only the file.
        const LockedPath locked(c.lockFolder ? dir.path() : path);
        if (!locked.holds())
            GTEST_SKIP() << "this system lets " << (c.lockFolder ? dir.path() : path).toStdString()
                         << " be changed";

        ClientSheet::Values other;
        other.cognome = QStringLiteral("Verdi");
        try {
            // The export must throw ReportError, so returning normally counts as a failure.
            ClientSheet::writePdf(*ClientSheet::build(other), path);
            ADD_FAILURE() << "the export reported success";
        } catch (const ReportError& e) {
            // The message starts with the fixed warning and names the file.
            const QString message = ClientSheet::pdfFailureMessage(path, QString::fromUtf8(e.what()));
            EXPECT_TRUE(message.startsWith(
                QStringLiteral("Attenzione: non è stato possibile creare il file PDF della scheda.")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("Cliente.pdf")));
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file still holds exactly the bytes of the first export.
        EXPECT_EQ(file.readAll(), before);
        file.close();
        // A failed replacement leaves no temporary file next to Cliente.pdf.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Cliente.pdf")})
            << "no temporary file is left behind";
    }
}
