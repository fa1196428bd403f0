/*
 * Gives one test its own temporary program folder: construction points ProgramFolder at a fresh
 * QTemporaryDir, destruction clears that path again, and files are read and written by name inside
 * it.
 */
#include "support/TempProgramFolder.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TempProgramFolder::TempProgramFolder()
    // A blank in the name keeps every path built from the folder honest about quoting.
    : m_dir(QDir::tempPath() + QStringLiteral("/Torvale prova-XXXXXX")) {
    EXPECT_TRUE(m_dir.isValid());
    ProgramFolder::setPath(m_dir.path());
}

TempProgramFolder::~TempProgramFolder() {
    ProgramFolder::setPath({});
}

// Answers from ProgramFolder rather than the directory, so file names are joined to the same path
// the program uses.
QString TempProgramFolder::path() const {
    return ProgramFolder::path();
}

QByteArray TempProgramFolder::readFile(const QString& name) const {
    QFile f(file(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

void TempProgramFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    // ASSERT in a void helper returns from writeFile only; the calling test goes on, marked
    // failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}
