#include "platform/shell_open.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace quorvel {
namespace {

// Characters a shell or a URL parser would take for something else stay part of the path:
// the URL names exactly the file, and its encoded form escapes them.
TEST(ShellOpen, FileOfTheCurrentFolderIsAFileUrlOfItsAbsolutePath) {
    const QString before = QDir::currentPath();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folders[] = {QStringLiteral("with spaces"), QStringLiteral("it's \"quoted\""),
                               QStringLiteral("a;b&c|d"), QStringLiteral("$HOME $(id) `id`"),
                               QStringLiteral("100% %41 #x ?y")};
    for (const QString& name : folders) {
        const QString folder = root.path() + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir::setCurrent(folder));
        const QUrl url = FileInCurrentFolder(QStringLiteral("Quorvel.chm"));
        EXPECT_TRUE(url.isLocalFile()) << name.toStdString();
        EXPECT_EQ(url.toLocalFile(), QDir::currentPath() + QStringLiteral("/Quorvel.chm"))
            << name.toStdString();
        EXPECT_EQ(QUrl(url.toString(QUrl::FullyEncoded)), url) << "survives its encoded form";
        EXPECT_EQ(url.query(), QString()) << name.toStdString();
        EXPECT_EQ(url.fragment(), QString()) << name.toStdString();
    }
    QDir::setCurrent(before);
}

} // namespace
} // namespace quorvel
