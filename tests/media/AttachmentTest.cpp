/*
 * Tests the attachment window TfrmAllegaCartella and the AttachmentFiles helpers behind it. The
 * window loads the six hidden labels of its calling window, copies files chosen by browsing into
 * Documenti_Allegati, asks before replacing a copy of the same name, reports failed copies, opens
 * only bare names and writes the six texts back on Applica. Every test runs in its own
 * TempProgramFolder, with UiFakes answering the file and message dialogs from prepared lists and
 * recording what was asked. The attach helper runs the modal window through ui.onDialog, so each
 * test drives the buttons inside a callback.
 */
#include "archive/Cp1252.h"
#include "archive/Layouts.h"
#include "media/AttachmentFiles.h"
#include "media/TfrmAllegaCartella.h"
#include "support/FileSizeLimit.h"
#include "support/LockedPath.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "ui/ClickLabel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

namespace {

// The rows' file and description labels in row order; Owner, texts() and boxes() all use this
// order, so index i means the same field everywhere.
constexpr const char* labelNames[] = {"lblFile01", "lblDesc01", "lblFile02",
                                      "lblDesc02", "lblFile03", "lblDesc03"};

// A calling window as the attachment window sees it: the six hidden labels and nothing else.
struct Owner {
    // texts.value(i) gives an empty string past the end of the list, so Owner({}) makes six empty
    // labels and Owner({name}) fills only the first file label.
    explicit Owner(const QStringList& texts) {
        for (int i = 0; i < 6; ++i) {
            auto* label = new QLabel(texts.value(i), &widget);
            label->setObjectName(QLatin1StringView(labelNames[i]));
            label->hide();
        }
    }
    // Reads the labels back by name after the window has closed, to see what Applica handed back.
    QStringList texts() const {
        QStringList out;
        for (const char* name : labelNames)
            out << widget.findChild<QLabel*>(QLatin1StringView(name))->text();
        return out;
    }
    // The labels are children of this widget, which is also the parent the window must be given.
    QWidget widget;
};

// Opens the window as Allega file does, for `owner` with `tag`, and lets `drive` use it.
void attach(UiFakes& ui, Owner& owner, const QString& tag,
            const std::function<void(TfrmAllegaCartella&)>& drive) {
    // Counts the windows reaching the callback, so each attach can check that exactly one was
    // opened.
    int shown = 0;
    // The callback receives the dialog instead of it being shown, checks title, parent and tag,
    // lets the test drive it, and returns the window's own result.
    ui.onDialog = [&](QDialog& dialog) {
        auto* window = qobject_cast<TfrmAllegaCartella*>(&dialog);
        EXPECT_NE(window, nullptr);
        // Any other kind of dialog fails the check above and is answered with 0 without being
        // driven.
        if (!window)
            return 0;
        ++shown;
        EXPECT_EQ(window->windowTitle(), QStringLiteral(" Allega file"));
        EXPECT_EQ(window->parentWidget(), &owner.widget);
        EXPECT_EQ(window->lblMemory->text(), tag);
        drive(*window);
        return window->result();
    };
    TfrmAllegaCartella::attach(&owner.widget, tag);
    EXPECT_EQ(shown, 1);
}

QStringList boxes(const TfrmAllegaCartella& w) {
    return {w.txtFile01->text(), w.txtDesc01->text(), w.txtFile02->text(),
            w.txtDesc02->text(), w.txtFile03->text(), w.txtDesc03->text()};
}

// A user's file outside the program folder.
QString userFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The exact replace question, with its CRLF line breaks, compared whole against what the window
// asked.
const QString replaceQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");

} // namespace

// Five cases: the three known tags with Applica hand the six texts back, while Annulla, or an
// unknown tag "altro", leaves the owner's labels as stored.
TEST(Attachment, OpensWithTheOwnersTrimmedLabelsAndHandsTheSixBackOnlyOnApply) {
    // Padded names and descriptions, and an empty file name in row 2, to show trimming and the
    // disabled Apri button.
    const QStringList stored{
        QStringLiteral(" libretto.pdf "),      QStringLiteral("Libretto  "),  QString(),
        QStringLiteral("Vecchia descrizione"), QStringLiteral("polizza.pdf"), QStringLiteral("Polizza")};
    struct Case {
        const char* tag;
        const char* button;
        bool handedBack;
    };
    const Case cases[] = {
        {"clienti", "btnApplica", true},    {"autoparco", "btnApplica", true},
        {"interventi", "btnApplica", true}, {"interventi", "btnAnnulla", false},
        {"altro", "btnApplica", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.button);
        TempProgramFolder folder;
        UiFakes ui;
        Owner owner(stored);
        attach(ui, owner, QString::fromLatin1(c.tag), [&](TfrmAllegaCartella& w) {
            // The boxes show the labels trimmed: " libretto.pdf " becomes "libretto.pdf" and
            // "Libretto  " becomes "Libretto".
            EXPECT_EQ(boxes(w), (QStringList{QStringLiteral("libretto.pdf"), QStringLiteral("Libretto"),
                                             QString(), QStringLiteral("Vecchia descrizione"),
                                             QStringLiteral("polizza.pdf"), QStringLiteral("Polizza")}));
            // The file box is read-only, so a name only arrives by browsing or goes by the cross.
            EXPECT_TRUE(w.txtFile01->isReadOnly());
            // Apri is enabled only for rows with a file name: row 2 has none, hence false in the
            // middle.
            EXPECT_EQ(
                (std::array{w.btnApri01->isEnabled(), w.btnApri02->isEnabled(), w.btnApri03->isEnabled()}),
                (std::array{true, false, true}));

            // The cross takes the name off; the description stays, for the record to keep.
            QTest::mouseClick(w.imgCancella03, Qt::LeftButton);
            EXPECT_EQ(w.txtFile03->text(), QString());
            EXPECT_FALSE(w.btnApri03->isEnabled());
            // The padded description is handed back trimmed, as "Bollo 2024".
            w.txtDesc02->setText(QStringLiteral("  Bollo 2024 "));

            w.findChild<QPushButton*>(QLatin1StringView(c.button))->click();
            // With the unknown tag Applica leaves the window open and rejected; Annulla then ends
            // it, so nothing is handed back.
            if (QLatin1StringView(c.tag) == QLatin1StringView("altro")) {
                EXPECT_EQ(w.result(), QDialog::Rejected) << "an unknown caller: the window stays open";
                w.btnAnnulla->click();
            }
        });
        // Row 3's file name is gone because of the cross while its description "Polizza" stays;
        // row 2 carries the edited, trimmed description.
        const QStringList expected = c.handedBack ? QStringList{QStringLiteral("libretto.pdf"),
                                                                QStringLiteral("Libretto"),
                                                                QString(),
                                                                QStringLiteral("Bollo 2024"),
                                                                QString(),
                                                                QStringLiteral("Polizza")}
                                                  : stored;
        EXPECT_EQ(owner.texts(), expected);
        // No case, not even the unknown tag, shows a message.
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Attaching C:\Doc\libretto.pdf names the copy libretto.pdf; a second libretto.pdf from elsewhere asks
// before replacing the shared copy, and either answer leaves the name in the box.
TEST(Attachment, BrowseCopiesIntoTheFolderAndAsksBeforeReplacingACopyOfTheSameName) {
    // Runs once for each answer to the replace question.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
        TempProgramFolder folder;
        // Two separate folders, so two different files can both be named libretto.pdf.
        QTemporaryDir first;
        QTemporaryDir second;
        UiFakes ui;
        Owner owner({});
        // One file answer is used for each browse click, in order, and the single message answer
        // serves the one replace question.
        ui.fileAnswers = {userFile(first, QStringLiteral("libretto.pdf"), "primo"),
                          userFile(second, QStringLiteral("libretto.pdf"), "secondo")};
        ui.answers = {answer};
        attach(ui, owner, QStringLiteral("clienti"), [&](TfrmAllegaCartella& w) {
            w.btnSfoglia01->click();
            EXPECT_EQ(w.txtFile01->text(), QStringLiteral("libretto.pdf"));
            EXPECT_TRUE(w.btnApri01->isEnabled());
            // The first copy is made without a question, because no file of that name is in the
            // folder yet.
            EXPECT_EQ(folder.readFile(QStringLiteral("Documenti_Allegati/libretto.pdf")),
                      QByteArray("primo"));
            EXPECT_TRUE(ui.messages.empty());

            w.btnSfoglia02->click();
            EXPECT_EQ(w.txtFile02->text(), QStringLiteral("libretto.pdf"));
            w.btnApplica->click();
        });
        // Both browse clicks opened a file dialog, and the first one carried the window's title.
        ASSERT_EQ(ui.fileRequests.size(), 2u);
        EXPECT_EQ(ui.fileRequests[0].title, QStringLiteral("Selezionare il file da allegare:"));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(ui.messages[0].text, replaceQuestion);
        // Yes replaces the copy's content with "secondo"; No keeps "primo".
        EXPECT_EQ(folder.readFile(QStringLiteral("Documenti_Allegati/libretto.pdf")),
                  QByteArray(answer == QMessageBox::Yes ? "secondo" : "primo"));
        // Either way the folder holds a single file, so no second copy was made under another
        // name.
        EXPECT_EQ(QDir(AttachmentFiles::folder()).entryList(QDir::Files),
                  QStringList{QStringLiteral("libretto.pdf")});
        // The first three labels: File01, Desc01 (left empty) and File02, both rows naming the
        // same shared copy.
        EXPECT_EQ(owner.texts().mid(0, 3),
                  (QStringList{QStringLiteral("libretto.pdf"), QString(), QStringLiteral("libretto.pdf")}));
    }
}

TEST(Attachment, AFileChosenInsideTheFolderIsItsOwnCopyAndCancelChangesNothing) {
    TempProgramFolder folder;
    UiFakes ui;
    Owner owner({QStringLiteral("vecchio.pdf")});
    // The folder and a file inside it exist before the window opens.
    QDir().mkpath(AttachmentFiles::folder());
    folder.writeFile(QStringLiteral("Documenti_Allegati/foto.jpg"), "foto");
    // An empty answer stands for a cancelled file dialog; the second answer is a path already
    // inside the folder.
    ui.fileAnswers = {QString(), AttachmentFiles::pathOf(QStringLiteral("foto.jpg"))};
    attach(ui, owner, QStringLiteral("autoparco"), [&](TfrmAllegaCartella& w) {
        w.btnSfoglia01->click(); // cancelled
        // The cancelled browse keeps the name loaded from the owner.
        EXPECT_EQ(w.txtFile01->text(), QStringLiteral("vecchio.pdf"));
        w.btnSfoglia01->click();
        EXPECT_EQ(w.txtFile01->text(), QStringLiteral("foto.jpg"));
        w.btnAnnulla->click();
    });
    EXPECT_TRUE(ui.messages.empty()) << "no question about replacing a file with itself";
    // The file chosen from inside the folder was not rewritten.
    EXPECT_EQ(folder.readFile(QStringLiteral("Documenti_Allegati/foto.jpg")), QByteArray("foto"));
    // Annulla closed the window, so the owner keeps its old name even though the box showed
    // foto.jpg.
    EXPECT_EQ(owner.texts()[0], QStringLiteral("vecchio.pdf"));
}

// A copy that fails is said, in Italian, and leaves neither a copy cut short nor a name that would
// open another file: the old copy of that name, if any, and the row's old name stay.
TEST(Attachment, AFailedCopyIsReportedAndLeavesTheOldCopyAndTheOldName) {
    // Three ways for the copy to fail: a file size limit, a folder that cannot be written, a
    // source that does not exist.
    enum class Failure { DiskFull, ReadOnlyFolder, MissingSource };
    // 64 KiB of data, far over the 4096-byte limit set for DiskFull, so that copy is cut short.
    const QByteArray big(64 * 1024, 'x');
    // The locked folder last: where the system lets root write in it anyway, the test stops there.
    for (const Failure failure : {Failure::DiskFull, Failure::MissingSource, Failure::ReadOnlyFolder}) {
        SCOPED_TRACE(static_cast<int>(failure));
        TempProgramFolder folder;
        QTemporaryDir source;
        UiFakes ui;
        Owner owner({QStringLiteral("vecchio.pdf")});
        QDir().mkpath(AttachmentFiles::folder());
        folder.writeFile(QStringLiteral("Documenti_Allegati/scansione.pdf"), "copia precedente");
        // For MissingSource the path is chosen but never written.
        const QString chosen = failure == Failure::MissingSource
                                   ? source.filePath(QStringLiteral("scansione.pdf"))
                                   : userFile(source, QStringLiteral("scansione.pdf"), big);
        ui.fileAnswers = {chosen};
        // The folder already holds scansione.pdf, so the replace question is asked and answered
        // Yes, and the failure happens during the copy itself.
        ui.answers = {QMessageBox::Yes};
        // Held in optionals so the lock and the size limit exist only for their own case and can
        // be lifted with reset before the checks.
        std::optional<LockedPath> locked;
        if (failure == Failure::ReadOnlyFolder) {
            locked.emplace(QDir(AttachmentFiles::folder()).absolutePath());
            // Where the lock cannot take effect, the case cannot fail as meant and the test is
            // skipped; it runs last so the other two cases have already been checked.
            if (!locked->holds())
                GTEST_SKIP() << "this system lets the folder be written";
        }
        std::optional<FileSizeLimit> full;
        if (failure == Failure::DiskFull)
            full.emplace(4096);
        attach(ui, owner, QStringLiteral("interventi"), [&](TfrmAllegaCartella& w) {
            w.btnSfoglia01->click();
            // After the failure the box still shows the old name.
            EXPECT_EQ(w.txtFile01->text(), QStringLiteral("vecchio.pdf"));
            w.btnApplica->click();
        });
        // The limit and the lock are lifted first, so the reads and the folder listing below are
        // not hindered by them.
        full.reset();
        locked.reset();
        // Two messages: the replace question, then the warning about the failed copy.
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0].text, replaceQuestion);
        EXPECT_EQ(ui.messages[1].kind, MessageKind::Warning);
        EXPECT_TRUE(
            ui.messages[1].text.startsWith(QStringLiteral("Attenzione: il file non è stato allegato.")))
            << ui.messages[1].text.toStdString();
        EXPECT_EQ(folder.readFile(QStringLiteral("Documenti_Allegati/scansione.pdf")),
                  QByteArray("copia precedente"));
        // Hidden files are listed too, so a leftover temporary file would show up here.
        EXPECT_EQ(QDir(AttachmentFiles::folder()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("scansione.pdf")})
            << "no temporary file is left behind";
        EXPECT_EQ(owner.texts()[0], QStringLiteral("vecchio.pdf"));
    }
}

TEST(Attachment, TheFolderIsCreatedWithTheFirstCopy) {
    TempProgramFolder folder;
    QTemporaryDir source;
    // The attachments' folder must not exist before the first copy.
    ASSERT_FALSE(QFileInfo::exists(AttachmentFiles::folder()));
    // A name with a space is copied and kept as it is.
    AttachmentFiles::copyIn(userFile(source, QStringLiteral("a b.txt"), "testo"), QStringLiteral("a b.txt"));
    EXPECT_EQ(folder.readFile(QStringLiteral("Documenti_Allegati/a b.txt")), QByteArray("testo"));
}

// Whatever a record holds, Apri opens a file of the attachments' folder or nothing.
TEST(Attachment, ApriOpensOnlyBareNamesInsideTheFolder) {
    // Apri is checked both through isBareName and by clicking it in the window.
    struct Case {
        const char* name;
        bool opens;
    };
    // "..pdf" is a plain file name, while "..", any slash or backslash, and drive forms such as
    // "c:x.exe" are rejected.
    const Case cases[] = {
        {"libretto.pdf", true},
        {"Foto danno 2.jpg", true},
        {"..pdf", true},
        {"..\\x", false},
        {"../x", false},
        {"..\\..\\Windows\\system32\\calc.exe", false},
        {"C:\\x", false},
        {"c:x.exe", false},
        {"/etc/passwd", false},
        {"a/b", false},
        {"\\\\server\\share\\x", false},
        {"..", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(AttachmentFiles::isBareName(name), c.opens);
        TempProgramFolder folder;
        UiFakes ui;
        Owner owner({name});
        attach(ui, owner, QStringLiteral("clienti"), [&](TfrmAllegaCartella& w) {
            w.btnApri01->click();
            w.btnAnnulla->click();
        });
        if (c.opens) {
            // An accepted name is opened as the full path inside the folder, wrapped in double
            // quotes.
            EXPECT_EQ(ui.opened,
                      QStringList{QLatin1Char('"') + folder.path() + QStringLiteral("Documenti_Allegati/") +
                                  name + QLatin1Char('"')});
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_TRUE(ui.opened.isEmpty());
            // A rejected name opens nothing and gives exactly one warning.
            EXPECT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages.front().kind, MessageKind::Warning);
            EXPECT_TRUE(ui.messages.front().text.startsWith(
                QStringLiteral("Attenzione: il nome del file allegato non è valido.")));
        }
    }
}

TEST(Attachment, OnlyTheFileNamePartOfAChosenPathIsStored) {
    // Only the part after the last slash or backslash is kept, whichever style the path uses; a
    // path ending in a separator gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Doc\\libretto.pdf", "libretto.pdf"},
        {"/home/officina/Scansioni/bollo 2024.pdf", "bollo 2024.pdf"},
        {"\\\\server\\share\\polizza.pdf", "polizza.pdf"},
        {"nome.txt", "nome.txt"},
        {"/home/officina/", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(AttachmentFiles::bareName(QString::fromLatin1(path)), QString::fromLatin1(name)) << path;
}

// The record stores the name in the archives' single-byte code page, in a field of 250 characters: the
// copy is named so that the stored name finds it again.
TEST(Attachment, ACopyIsNamedSoThatTheStoredNameLeadsBackToIt) {
    // Every layout's three file fields hold exactly maxNameChars characters, the limit
    // storableName cuts to.
    for (const Layout* layout : Layouts::all())
        for (const char* field : {"File01", "File02", "File03"})
            EXPECT_EQ(layout->fields[static_cast<std::size_t>(layout->indexOf(QString::fromLatin1(field)))]
                          .maxChars(),
                      AttachmentFiles::maxNameChars);

    // A stem of 300 characters, over the 250 a field holds.
    const QString longStem(300, QLatin1Char('a'));
    // Characters outside the code page become "_", one for each: the emoji, and Ω, ř and č. A long
    // name keeps its extension within 250 characters (246 + ".pdf"); one with no extension is
    // simply cut to 250.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("libretto.pdf"), QStringLiteral("libretto.pdf")},
        {QString::fromUtf8("Perizia 1° sinistro – € 300.pdf"),
         QString::fromUtf8("Perizia 1° sinistro – € 300.pdf")},
        {QString::fromUtf8("foto 😀.jpg"), QStringLiteral("foto _.jpg")},
        {QString::fromUtf8("Ωmega řeč.pdf"), QString::fromUtf8("_mega _e_.pdf")},
        {longStem + QStringLiteral(".pdf"), QString(246, QLatin1Char('a')) + QStringLiteral(".pdf")},
        {longStem, QString(250, QLatin1Char('a'))},
    };
    for (const auto& [name, stored] : cases) {
        const QString got = AttachmentFiles::storableName(name);
        EXPECT_EQ(got, stored) << name.toStdString();
        // Every result survives a round trip through the code page unchanged, so the stored name
        // matches the copy's name.
        EXPECT_EQ(Cp1252::decode(Cp1252::encode(got)), got) << name.toStdString();
    }

    TempProgramFolder folder;
    QTemporaryDir outside;
    UiFakes ui;
    Owner owner({});
    // End to end: the emoji name is stored and copied as "foto _.jpg".
    ui.fileAnswers = {userFile(outside, QString::fromUtf8("foto 😀.jpg"), "jpeg")};
    attach(ui, owner, QStringLiteral("autoparco"), [&](TfrmAllegaCartella& w) {
        w.btnSfoglia01->click();
        w.btnApplica->click();
    });
    EXPECT_EQ(owner.texts().front(), QStringLiteral("foto _.jpg"));
    EXPECT_EQ(folder.readFile(QStringLiteral("Documenti_Allegati/foto _.jpg")), QByteArray("jpeg"));
}
