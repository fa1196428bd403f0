#include "ui/RecordWindow.h"

#include "archive/StorageError.h"

#include <gtest/gtest.h>

// The browse commands' table: what each command does from the position label and the record count.
TEST(RecordWindow, BrowseStepsFollowThePositionLabelAndTheRecordCount) {
    using Browse = RecordWindow::Browse;
    using Kind = RecordWindow::BrowseStep::Kind;
    struct Case {
        Browse command;
        const char* label;
        qint64 count;
        Kind kind;
        qint64 target;
    };
    const Case cases[] = {
        // An empty archive: every command tells it, except Previous at position 1.
        {Browse::First, "", 0, Kind::Empty, 0},
        {Browse::Last, "3", 0, Kind::Empty, 0},
        {Browse::Next, "", 0, Kind::Empty, 0},
        {Browse::Previous, "2", 0, Kind::Empty, 0},
        {Browse::Previous, "1", 0, Kind::Stay, 0},
        // A new record on screen: both directions start at the first record.
        {Browse::Next, "", 5, Kind::Show, 1},
        {Browse::Previous, "", 5, Kind::Show, 1},
        {Browse::Last, "", 5, Kind::Show, 5},
        // A stored record.
        {Browse::First, "4", 5, Kind::Show, 1},
        {Browse::Previous, "4", 5, Kind::Show, 3},
        {Browse::Previous, "1", 5, Kind::Stay, 0},
        {Browse::Next, "4", 5, Kind::Show, 5},
        {Browse::Next, "5", 5, Kind::Stay, 0},
        {Browse::Next, "9", 5, Kind::Stay, 0},
        {Browse::Last, "2", 5, Kind::Show, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.command) << " at '" << c.label << "' of " << c.count);
        const RecordWindow::BrowseStep step =
            RecordWindow::browseStep(c.command, QString::fromLatin1(c.label), c.count);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.target, c.target);
    }
    // A label that is no number fails the command (its guard tells the archive-access message); it is
    // read only when the command needs it.
    EXPECT_THROW(RecordWindow::browseStep(Browse::Next, QStringLiteral("x"), 5), StorageError);
    EXPECT_THROW(RecordWindow::browseStep(Browse::Previous, QStringLiteral("x"), 5), StorageError);
    EXPECT_EQ(RecordWindow::browseStep(Browse::First, QStringLiteral("x"), 5).target, 1);
}
