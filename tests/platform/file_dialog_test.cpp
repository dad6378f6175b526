#include "platform/file_dialog.h"

#include "tests/support/immutable_flag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace quorvel {
namespace {

TEST(FileDialog, FilterPairsBecomeQtNameFilters) {
    struct TCase {
        QString filter;
        QStringList expected;
    };
    const TCase cases[] = {
        {"*.*|*.*|*.txt|*.txt|*.quorvel|*.quorvel",
         {"*.* (*)", "*.txt (*.txt)", "*.quorvel (*.quorvel)"}},
        {"*.quorvel|*.quorvel", {"*.quorvel (*.quorvel)"}},
        {"Text and patterns|*.txt;*.quorvel", {"Text and patterns (*.txt *.quorvel)"}},
        {"", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ToNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(FileDialog, AnswererCancelsOrChoosesAName) {
    TSaveDialog dialog;
    dialog.SetFileName(QStringLiteral("old.quorvel"));

    dialog.SetAnswerer([] { return std::nullopt; });
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("old.quorvel")) << "a cancel keeps the name";

    dialog.SetAnswerer([] { return QStringLiteral("glider"); });
    EXPECT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("glider"));
}

// Answers the real dialog from a timer, which also shows that timers run while it is open.
template <class F> void WhenDialogOpens(F&& answer) {
    QTimer::singleShot(0, [answer = std::forward<F>(answer)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(FileDialog, OpenDialogIsQtsOwnAndWantsAnExistingFile) {
    TOpenDialog open;
    open.SetFilter(QStringLiteral("*.*|*.*|*.txt|*.txt|*.quorvel|*.quorvel"));
    WhenDialogOpens([](QFileDialog& d) {
        EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.selectedNameFilter(), QStringLiteral("*.* (*)"));
        d.reject();
    });
    EXPECT_FALSE(open.Execute(nullptr));
    EXPECT_EQ(open.FileName(), QString());
}

TEST(FileDialog, SaveDialogReplacesAnExistingFileWithoutAsking) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("board.quorvel"));
    ASSERT_TRUE(QFile(existing).open(QIODevice::WriteOnly));

    TSaveDialog save;
    save.SetFilter(QStringLiteral("*.quorvel|*.quorvel"));
    save.SetFileName(existing);
    WhenDialogOpens([](QFileDialog& d) {
        EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        static_cast<QDialog&>(d).accept(); // QFileDialog hides accept()
    });
    EXPECT_TRUE(save.Execute(nullptr));
    EXPECT_EQ(save.FileName(), existing);
    EXPECT_EQ(save.FilterIndex(), 1);
}

TEST(FileDialog, OpensInTheWorkingFolderOrAtHomeWhenNothingCanBeSavedThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const auto opensIn = [](TFileDialog& dialog) {
        QString shown;
        WhenDialogOpens([&shown](QFileDialog& d) {
            shown = d.directory().absolutePath();
            d.reject();
        });
        dialog.Execute(nullptr);
        return shown;
    };
    TSaveDialog save;
    TOpenDialog open;
    EXPECT_EQ(opensIn(save), QDir(dir.path()).absolutePath());

    const std::filesystem::path folder = QFile::encodeName(dir.path()).constData();
    const bool immutable = SetImmutable(folder, true);
    if (immutable) {
        EXPECT_EQ(opensIn(save), QDir::homePath());
        EXPECT_EQ(opensIn(open), QDir::homePath());
        SetImmutable(folder, false);
    }
    QDir::setCurrent(before);
    if (!immutable) GTEST_SKIP() << "this file system has no immutable folders";
}

} // namespace
} // namespace quorvel
