#include "lists/RecordDisplay.h"

#include "archive/ClientLists.h"
#include "archive/FleetLists.h"
#include "support/ListArchives.h"
#include "support/OwnerWindow.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The sorted lists open a chosen line as the work-order lists do: every record's line rebuilt and
// compared, the last identical record left in the window.
TEST(RecordDisplay, SortedClientAndVehicleLinesOpenTheLastIdenticalRecord) {
    TempProgramFolder folder;
    struct Case {
        const Layout* layout;
        const SummaryLine* line;
        std::function<void(ArchiveFile&, SummaryLines&)> fill;
        Record twin;
        int unseen; // a field the line does not show, told apart in the twins
    };
    Client client{.cognome = QStringLiteral("Rossi"), .nome = QStringLiteral("Mario"), .ricontatta = true};
    Vehicle vehicle{.tipo = QStringLiteral("Autovettura"), .marca = QStringLiteral("Fiat")};
    const Case cases[] = {
        {&Layouts::clienti(), &ClientLists::searchLine(),
         [](ArchiveFile& a, SummaryLines& l) { ClientLists::search(a, ClientLists::searchFilter({}), l); },
         recordOf(client), ClientField::Ditta},
        {&Layouts::clienti(), &ClientLists::callBackLine(),
         [](ArchiveFile& a, SummaryLines& l) { ClientLists::callBack(a, l); }, recordOf(client),
         ClientField::Note},
        {&Layouts::autoparco(), &FleetLists::searchLine(),
         [](ArchiveFile& a, SummaryLines& l) { FleetLists::search(a, FleetLists::searchFilter({}), l); },
         recordOf(vehicle), VehicleField::Colore},
    };
    for (const Case& c : cases) {
        // The program folder is shared by all three cases, so the archive file is deleted to start
        // each case from an empty archive.
        QFile::remove(ArchiveFile::pathOf(*c.layout));
        ArchiveFile archive(*c.layout);
        // "other" differs from the twins in field 0, so its line differs from theirs.
        Record other = c.twin;
        other.setText(0, QStringLiteral("Zanardi"));
        // The twins differ only in the unseen field, so their lines are equal and only the loaded
        // box can tell them apart.
        Record first = c.twin;
        first.setText(c.unseen, QStringLiteral("la prima"));
        Record last = c.twin;
        last.setText(c.unseen, QStringLiteral("la seconda"));
        // "last" is the fourth record appended, which is why the position label must read "4".
        for (const Record* r : {&other, &first, &other, &last, &other})
            archive.append(*r);
        SummaryLines lines;
        c.fill(archive, lines);
        ASSERT_EQ(lines.size(), 5);
        // The twins' equal lines come first, before the three "Zanardi" lines.
        ASSERT_EQ(lines.text(0), c.line->build(first.data()));
        ASSERT_EQ(lines.text(1), lines.text(0));
        const auto window = windowFor(*c.layout);
        RecordDisplay::showLine(window.get(), *c.line, lines.text(0));
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("4"));
        // The box of the unseen field is found by its object name, "txt" followed by the field's
        // layout name.
        EXPECT_EQ(
            window
                ->findChild<QLineEdit*>(QString(u"txt" + QLatin1StringView(c.layout->fields[c.unseen].name)))
                ->text(),
            QStringLiteral("la seconda"));
    }
}
