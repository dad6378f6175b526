// What the window hands to the desktop: the help file as a file URL of the current folder,
// whatever that folder's name holds, and the About boxes' two links, which never depend on it.

#include "platform/fonts.h"
#include "platform/menu_item.h"
#include "tests/support/recording_error_box.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

namespace quorvel::testing {
namespace {

// Puts the current folder back however the test ends, before its scratch folder goes.
class TCurrentFolderGuard {
public:
    ~TCurrentFolderGuard() { QDir::setCurrent(previous_); }

private:
    QString previous_ = QDir::currentPath();
};

TEST(DesktopTargets, HelpFileAndLinksAreExactUrlsInAnyCurrentFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const TCurrentFolderGuard guard;
    QList<QUrl> received;
    const auto record = [&received](const QUrl& target) { received << target; };
    TRecordingErrorBox errors;
    RegisterFontSubstitutes();
    TForm1 window(TFormEnvironment{1024, &errors, record});
    TForm2 english(record, errors);
    TForm3 ukrainian(record, errors);

    const QString folders[] = {
        QStringLiteral("my help files"), QStringLiteral("it's \"here\""),
        QStringLiteral("a;rm -rf x;b"),  QStringLiteral("$HOME and $(id) `id`"),
        QStringLiteral("100% %20 %41"),  QStringLiteral("all of ' \" ; $ % # ?")};
    for (const QString& name : folders) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = root.path() + QLatin1Char('/') + name;
        // Windows takes no '"' or '?' in a name: there such a folder cannot exist.
        if (!QDir().mkpath(folder) && name.contains(QRegularExpression(QStringLiteral("[\"?]")))) {
            std::cout << "[   NOTE   ] no folder named " << name.toStdString()
                      << " can be made on this system\n";
            continue;
        }
        ASSERT_TRUE(QDir(folder).exists());
        ASSERT_TRUE(QDir::setCurrent(folder));
        received.clear();

        window.Contents1->Action()->trigger(); // Help > Contents
        window.Action3->trigger();             // F1
        english.Label6Click();
        english.Label4Click();
        ukrainian.Label6Click();
        ukrainian.Label4Click();

        ASSERT_EQ(received.size(), 6);
        for (int i : {0, 1}) {
            EXPECT_TRUE(received[i].isLocalFile());
            EXPECT_EQ(received[i].toLocalFile(), folder + QStringLiteral("/Quorvel.chm"));
            EXPECT_EQ(received[i].query(), QString());
            EXPECT_EQ(received[i].fragment(), QString());
        }
        for (int i : {2, 4})
            EXPECT_EQ(received[i].toString(QUrl::FullyEncoded),
                      QStringLiteral("http://quorvel.example.org/quorvel.html"));
        for (int i : {3, 5})
            EXPECT_EQ(received[i].toString(QUrl::FullyEncoded),
                      QStringLiteral("mailto:info@quorvel.example.org"));
    }
    EXPECT_TRUE(errors.Messages.isEmpty());
}

// Started from a terminal in a folder of its own, the installed program opens its installed help.
TEST(DesktopTargets, HelpFileOfTheInstallationWhenTheCurrentFolderHasNone) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const TCurrentFolderGuard guard;
    const QDir prefix(root.path());
    ASSERT_TRUE(prefix.mkpath(QStringLiteral("bin")) && prefix.mkpath(QStringLiteral("work")) &&
                prefix.mkpath(QStringLiteral("share/quorvel")));
    const QString installed = prefix.filePath(QStringLiteral("share/quorvel/Quorvel.chm"));
    QFile help(installed);
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir::setCurrent(prefix.filePath(QStringLiteral("work"))));
    QList<QUrl> received;
    TRecordingErrorBox errors;
    RegisterFontSubstitutes();
    TForm1 window(TFormEnvironment{1024, &errors,
                                   [&received](const QUrl& target) { received << target; },
                                   prefix.filePath(QStringLiteral("bin"))});

    window.Contents1->Action()->trigger();
    window.Action3->trigger();

    ASSERT_EQ(received.size(), 2);
    for (const QUrl& target : received) EXPECT_EQ(target.toLocalFile(), installed);
    EXPECT_TRUE(errors.Messages.isEmpty());
}

} // namespace
} // namespace quorvel::testing
