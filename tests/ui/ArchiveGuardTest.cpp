#include "ui/ArchiveGuard.h"
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(ArchiveGuard, AFailureStopsTheCommandAndShowsTheAccessMessageOfTheCallersKind) {
    TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro"))); // cannot be opened
    for (MessageKind kind : {MessageKind::Plain, MessageKind::Error}) {
        UiFakes fakes;
        bool reachedTheEnd = false;
        const bool done = ArchiveGuard::run(nullptr, kind, [&] {
            ArchiveFile file(Layouts::clienti());
            reachedTheEnd = true;
        });
        EXPECT_FALSE(done);
        EXPECT_FALSE(reachedTheEnd);
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, kind);
        EXPECT_EQ(fakes.messages[0].text,
                  QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                 "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                 "installazione del programma."));
    }
}

TEST(ArchiveGuard, SuccessAndSilentFailureShowNothing) {
    TempProgramFolder folder;
    UiFakes fakes;
    EXPECT_TRUE(ArchiveGuard::run(nullptr, MessageKind::Error, [] { ArchiveFile file(Layouts::clienti()); }));
    EXPECT_FALSE(ArchiveGuard::runSilently([] { throw std::runtime_error("controllo mancante"); }));
    EXPECT_TRUE(fakes.messages.empty());
}
