#include "platform/shell_open.h"

#include <gtest/gtest.h>

#include <QDir>

namespace quorvel {
namespace {

TEST(ShellOpen, LinksOpenAsTheyStandAndBareNamesInTheWorkingDirectory) {
    const QString here = QDir::currentPath();
    struct TCase {
        QString target;
        QUrl expected;
    };
    const TCase cases[] = {
        {"http://example.org/quorvel.html", QUrl("http://example.org/quorvel.html")},
        {"mailto:someone@example.org", QUrl("mailto:someone@example.org")},
        {"Quorvel.chm", QUrl::fromLocalFile(here + "/Quorvel.chm")},
        {"help file.chm", QUrl::fromLocalFile(here + "/help file.chm")},
        {"a;b&c.chm", QUrl::fromLocalFile(here + "/a;b&c.chm")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DesktopUrl(c.target), c.expected) << c.target.toStdString();
}

} // namespace
} // namespace quorvel
