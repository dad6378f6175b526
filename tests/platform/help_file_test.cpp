// Which Quorvel.chm F1 opens: the current folder's first, then the one installed beside the
// program or under its prefix, and the current folder's name when there is none at all.

#include "platform/help_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

struct THelpCase {
    const char* Name;
    QStringList HelpFiles; // where a Quorvel.chm lies, relative to the scratch root
    QString ProgramFolder; // relative to the root; empty: no program folder known
    QString Expected;      // the file opened, relative to the root
};

// An installation under prefix/ (bin/, share/quorvel/), a folder holding a program and its help
// side by side (as a Windows folder does), and a working folder.
const THelpCase Cases[] = {
    {"the current folder wins over the installation",
     {"work/Quorvel.chm", "prefix/share/quorvel/Quorvel.chm"},
     "prefix/bin",
     "work/Quorvel.chm"},
    {"the installed one under the program's prefix when the folder has none",
     {"prefix/share/quorvel/Quorvel.chm"},
     "prefix/bin",
     "prefix/share/quorvel/Quorvel.chm"},
    {"the one beside the program when the folder has none",
     {"side by side/Quorvel.chm"},
     "side by side",
     "side by side/Quorvel.chm"},
    {"a folder of that name is not the help file",
     {"work/Quorvel.chm/", "prefix/share/quorvel/Quorvel.chm"},
     "prefix/bin",
     "prefix/share/quorvel/Quorvel.chm"},
    {"none anywhere: the current folder's name, for the desktop to report",
     {},
     "prefix/bin",
     "work/Quorvel.chm"},
    {"no program folder known: the current folder alone",
     {"prefix/share/quorvel/Quorvel.chm"},
     "",
     "work/Quorvel.chm"},
};

TEST(HelpFile, CurrentFolderFirstThenTheInstalledOne) {
    for (const THelpCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QDir root(scratch.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("work")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/bin")));
        for (const QString& file : c.HelpFiles) {
            if (file.endsWith(QLatin1Char('/'))) {
                ASSERT_TRUE(root.mkpath(file));
                continue;
            }
            ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(file)).path()));
            QFile help(root.filePath(file));
            ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        }
        const QString program =
            c.ProgramFolder.isEmpty() ? QString() : root.filePath(c.ProgramFolder);

        const QUrl opened = HelpFileUrl(root.filePath(QStringLiteral("work")), program);

        EXPECT_TRUE(opened.isLocalFile());
        EXPECT_EQ(opened.toLocalFile(), root.filePath(c.Expected));
    }
}

} // namespace
} // namespace quorvel::testing
