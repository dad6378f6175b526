#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

// The immutable flag keeps even root from writing into a folder; false where there is none.
bool SetImmutable(const QString& folder, bool on) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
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

    const bool immutable = SetImmutable(dir.path(), true);
    if (immutable) {
        EXPECT_EQ(opensIn(save), QDir::homePath());
        EXPECT_EQ(opensIn(open), QDir::homePath());
        SetImmutable(dir.path(), false);
    }
    QDir::setCurrent(before);
    if (!immutable) GTEST_SKIP() << "this file system has no immutable folders";
}

} // namespace
} // namespace quorvel
