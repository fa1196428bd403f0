/*
 * Tests the binding between a Record and a window's controls, which are found by object name. show
 * copies each field into the control named after it, and collect copies the controls back into a
 * record. windowFor builds such a window for any layout, so a round trip through show and collect
 * must give back the same bytes. The file also covers NamedControls, which resolves those names
 * and throws MissingControl when a name is absent or belongs to a control of another kind.
 */
#include "ui/RecordBinder.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "ui/NamedControls.h"
#include "ui/PictureFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// A window with a control for every field of a layout: txtX for texts, chkX for flags, the
// attachment fields as hidden labels.
std::unique_ptr<QWidget> windowFor(const Layout& layout) {
    auto window = std::make_unique<QWidget>();
    for (const FieldDef& field : layout.fields) {
        const QString name = QLatin1StringView(field.name).toString();
        QWidget* control = nullptr;
        if (field.flag)
            control = new QCheckBox(window.get());
        else if (name.startsWith(QLatin1StringView("File")) || name.startsWith(QLatin1StringView("Desc")))
            control = new QLabel(window.get());
        else if (name == QLatin1StringView("Interventi"))
            control = new QPlainTextEdit(window.get());
        else
            control = new QLineEdit(window.get());
        // The prefix follows the control's kind: chk for flags, lbl for labels, and txt for line
        // and plain-text edits alike. So Interventi gets a txt name even though it is a
        // QPlainTextEdit.
        const char* prefix = field.flag ? "chk" : qobject_cast<QLabel*>(control) ? "lbl" : "txt";
        control->setObjectName(QString(QLatin1StringView(prefix) + name));
    }
    return window;
}

} // namespace

TEST(RecordBinder, RoundTripsEveryFieldOfBothEncodings) {
    for (const Layout* layout : {&Layouts::interventi(), &Layouts::clienti()}) {
        auto window = windowFor(*layout);
        Record record(*layout);
        for (int i = 0; i < static_cast<int>(layout->fields.size()); ++i) {
            if (layout->fields[i].flag)
                record.setFlag(i, true);
            else
                record.setText(i, QStringLiteral("è%1").arg(i).left(layout->fields[i].maxChars()));
        }
        RecordBinder::show(window.get(), record);
        Record back(*layout);
        RecordBinder::collect(window.get(), back);
        // Comparing the whole record's bytes catches any field that show or collect skips or
        // alters.
        EXPECT_EQ(back.bytes(), record.bytes()) << layout->key;
    }
}

TEST(RecordBinder, FlagsSetTheBoxOnlyOnYesOrNo) {
    const Layout& layout = Layouts::interventi();
    auto window = windowFor(layout);
    auto* paid = window->findChild<QCheckBox*>(QStringLiteral("chkPagato"));
    Record record(layout);
    // The box is tried both checked and unchecked, to show that an empty flag leaves either state
    // alone.
    for (const bool before : {false, true}) {
        paid->setChecked(before);
        RecordBinder::show(window.get(), record); // the flag field is empty
        EXPECT_EQ(paid->isChecked(), before);
    }
    // An explicit no, unlike an empty field, does clear the box.
    record.setFlag(WorkOrderField::Pagato, false);
    RecordBinder::show(window.get(), record);
    EXPECT_FALSE(paid->isChecked());
}

TEST(RecordBinder, KeepsTextsUntrimmedAndWholeInNulTerminatedFields) {
    const Layout& layout = Layouts::interventi();
    auto window = windowFor(layout);
    auto* labour = window->findChild<QLineEdit*>(QStringLiteral("txtManodopera"));
    // The limit of 50 applies to typing only; the 120-character value below must still be shown
    // and saved whole.
    labour->setMaxLength(50);
    Record record(layout);
    // Another copy of the program may have stored more than the keyboard limit: showing and saving
    // the sheet must not cut it.
    const QString long120 = QString(120, QLatin1Char('m'));
    record.setText(WorkOrderField::Manodopera, long120);
    RecordBinder::show(window.get(), record);
    EXPECT_EQ(labour->text(), long120);
    labour->setText(QStringLiteral("  due ore  "));
    RecordBinder::collect(window.get(), record);
    // The 11 characters are stored with their blanks and followed by a NUL byte, 12 bytes in all.
    EXPECT_EQ(QByteArray(record.data() + 9248, 12), QByteArray("  due ore  \0", 12));
}

TEST(RecordBinder, AMissingControlThrowsForTheCommandsGuard) {
    const Layout& layout = Layouts::interventi();
    auto window = windowFor(layout);
    // Deleting a single control is enough for both directions to throw rather than skip the field.
    delete window->findChild<QLineEdit*>(QStringLiteral("txtTarga"));
    Record record(layout);
    EXPECT_THROW(RecordBinder::show(window.get(), record), NamedControls::MissingControl);
    EXPECT_THROW(RecordBinder::collect(window.get(), record), NamedControls::MissingControl);
}

TEST(NamedControls, ReadAndWriteTextsChecksAndPicturesByName) {
    QWidget owner;
    auto* edit = new QLineEdit(&owner);
    edit->setObjectName(QStringLiteral("txtCliente"));
    auto* check = new QCheckBox(&owner);
    check->setObjectName(QStringLiteral("chkPagato"));
    // The frame sits inside a child widget, so lookups also find controls below the direct
    // children.
    auto* frame = new PictureFrame(new QWidget(&owner));
    frame->setObjectName(QStringLiteral("imgFoto"));

    NamedControls::setText(&owner, QStringLiteral("txtCliente"), QStringLiteral("ROSSI"));
    EXPECT_EQ(edit->text(), QStringLiteral("ROSSI"));
    NamedControls::setChecked(&owner, QStringLiteral("chkPagato"), true);
    EXPECT_TRUE(NamedControls::isChecked(&owner, QStringLiteral("chkPagato")));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    NamedControls::setPicture(&owner, QStringLiteral("imgFoto"), picture);
    EXPECT_EQ(frame->picture(), picture);

    // The three throws cover a name that does not exist and two names of controls of the wrong
    // kind.
    EXPECT_THROW(NamedControls::setText(&owner, QStringLiteral("txtTarga"), {}),
                 NamedControls::MissingControl);
    EXPECT_THROW(NamedControls::isChecked(&owner, QStringLiteral("txtCliente")),
                 NamedControls::MissingControl);
    EXPECT_THROW(NamedControls::setPicture(&owner, QStringLiteral("chkPagato"), picture),
                 NamedControls::MissingControl);
}

// A long value shows from its beginning in a single-line box, whatever the box showed before.
TEST(RecordBinder, SingleLineBoxesShowAValueFromItsBeginning) {
    const Layout& layout = Layouts::interventi();
    auto window = windowFor(layout);
    window->resize(400, 300);
    auto* ricambi = window->findChild<QLineEdit*>(QStringLiteral("txtRicambi"));
    // Narrowing the box to 120 pixels makes the long value overflow it.
    ricambi->resize(120, ricambi->sizeHint().height());
    window->show();
    const int field = Record(layout).fieldIndex(u"Ricambi");
    Record record(layout);
    record.setText(field,
                   QStringLiteral("Paraurti anteriore cod. 52119-0D929, faro sx cod. 929-6017 € 238,47"));
    // On the second pass end(false) has scrolled the box to the end, so show must reset both the
    // cursor and the scroll.
    for (int shown = 0; shown < 2; ++shown) {
        RecordBinder::show(window.get(), record);
        EXPECT_EQ(ricambi->cursorPosition(), 0);
        ricambi->grab(); // the box scrolls its text when it paints
        EXPECT_LT(ricambi->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), ricambi->width() / 4)
            << "the box shows the value's start";
        ricambi->end(false);
        ricambi->grab();
    }
}
