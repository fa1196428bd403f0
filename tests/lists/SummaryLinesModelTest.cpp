#include "lists/SummaryLinesModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

SummaryLines threeLines() {
    return SummaryLines(QStringList{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")});
}

} // namespace

// The model answers index() itself: only rows 0 to count - 1 of column 0, under no parent, exist.
TEST(SummaryLinesModel, IndexesOnlyTheLinesThatExist) {
    SummaryLinesModel model;
    model.setLines(threeLines());
    const QModelIndex first = model.index(0);

    struct Case {
        int row;
        int column;
        bool underParent;
        QString text; // empty: no index
    };
    const Case cases[] = {
        {0, 0, false, QStringLiteral("uno")},
        {2, 0, false, QStringLiteral("tre")},
        {3, 0, false, {}},
        {-1, 0, false, {}},
        {0, 1, false, {}},
        {0, -1, false, {}},
        {1, 0, true, {}},
    };
    for (const Case& c : cases) {
        const QModelIndex index = model.index(c.row, c.column, c.underParent ? first : QModelIndex());
        SCOPED_TRACE(testing::Message()
                     << "row " << c.row << " column " << c.column << " parent " << c.underParent);
        EXPECT_EQ(index.isValid(), !c.text.isEmpty());
        EXPECT_EQ(index.data().toString(), c.text);
        if (index.isValid()) {
            EXPECT_EQ(index.row(), c.row);
            EXPECT_EQ(index.model(), &model);
            EXPECT_FALSE(index.parent().isValid());
        }
    }

    model.clear();
    EXPECT_FALSE(model.index(0).isValid());
}

// Qt's own consistency checks of a model (index, parent, row count, data), through a reset to more
// lines and one to none; a failure ends the test program.
TEST(SummaryLinesModel, PassesQtsModelChecks) {
    SummaryLinesModel model;
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setLines(threeLines());
    model.setLines(SummaryLines(QStringList{QStringLiteral("solo")}));
    model.clear();
    SUCCEED();
}
