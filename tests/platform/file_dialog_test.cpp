#include "platform/file_dialog.h"
#include "platform/toolkit_translation.h"

#include "tests/support/immutable_flag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <vector>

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

// Answers the dialog as a user types: into the field with the focus, which keeps the text when
// the dialog selects the files the text names in its list, then Enter.
void TypeAndEnter(QFileDialog& d, const char* typed) {
    auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    QApplication::setActiveWindow(&d);
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    edit->setText(QString::fromUtf8(typed));
    QTest::keyClick(edit, Qt::Key_Return);
}

struct TTypedCase {
    const char* Typed;
    QString Chosen;
};

void ExpectEachTypedNameChosen(const QTemporaryDir& dir, const std::vector<TTypedCase>& cases) {
    for (const TTypedCase& c : cases) {
        for (TFileDialogKind kind : {TFileDialogKind::Save, TFileDialogKind::Open}) {
            const bool open = kind == TFileDialogKind::Open;
            if (open && !QFileInfo::exists(c.Chosen)) continue; // opening wants an existing file
            TFileDialog dialog(kind);
            dialog.SetFileName(dir.filePath(QStringLiteral("x")));
            WhenDialogOpens([&c](QFileDialog& d) {
                TypeAndEnter(d, c.Typed);
                if (d.isVisible()) d.reject();
            });
            EXPECT_TRUE(dialog.Execute(nullptr)) << c.Typed << (open ? " to open" : " to save");
            EXPECT_EQ(dialog.FileName(), c.Chosen) << c.Typed << (open ? " to open" : " to save");
        }
    }
}

// Whether the file system takes quotes and wildcards in names; Windows refuses them.
bool TakesQuotesInNames(const QTemporaryDir& dir) {
    return QFile(dir.filePath(QStringLiteral("\"probe\""))).open(QIODevice::WriteOnly);
}

// What a user types into the name field and presses Enter on is the file chosen: ~ does not lead
// into another user's home. Only "~/" means the home folder, where the desktop has that
// convention; Windows has none, and Qt's dialog there reads "~" as a name like any other.
TEST(FileDialog, TheNameTypedIsTheNameChosen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile(dir.filePath(QStringLiteral("sub/best"))).open(QIODevice::WriteOnly));
#ifdef Q_OS_WIN
    const QString homeBoard = dir.filePath(QStringLiteral("~/board"));
    // Backslashes and a drive letter are Windows' own way to write a path.
    const QByteArray absolute =
        QDir::toNativeSeparators(dir.filePath(QStringLiteral("sub/best"))).toUtf8();
    ExpectEachTypedNameChosen(dir,
                              {{"sub\\best", dir.filePath(QStringLiteral("sub/best"))},
                               {absolute.constData(), dir.filePath(QStringLiteral("sub/best"))}});
#else
    const QString homeBoard = QDir::home().filePath(QStringLiteral("board"));
#endif
    ExpectEachTypedNameChosen(
        dir, {
                 {"~root", dir.filePath(QStringLiteral("~root"))},
                 {"sub/best", dir.filePath(QStringLiteral("sub/best"))},
                 {" leading and trailing ", dir.filePath(QStringLiteral(" leading and trailing "))},
                 {"~/board", homeBoard},
             });
}

// Quotes do not make a list of names (Qt's dialog saved `my "best" pattern` as "best"), nor do
// wildcards make a filter, where the file system takes them in names.
TEST(FileDialog, QuotesAndWildcardsAreTakenAsTyped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (!TakesQuotesInNames(dir)) GTEST_SKIP() << "this file system takes no quotes in names";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    for (const char* name : {"best", "q", "sub/best"})
        ASSERT_TRUE(QFile(dir.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly));
    ExpectEachTypedNameChosen(
        dir, {
                 {"my \"best\" pattern", dir.filePath(QStringLiteral("my \"best\" pattern"))},
                 {"\"q\"", dir.filePath(QStringLiteral("\"q\""))},
                 {"sub/\"best\"", dir.filePath(QStringLiteral("sub/\"best\""))},
                 {"~draft \"2\"", dir.filePath(QStringLiteral("~draft \"2\""))},
                 {"a*b?[c]", dir.filePath(QStringLiteral("a*b?[c]"))},
             });
}

// A quoted name of an existing file opens that file; a name of a folder, quoted or not, goes
// into it and chooses nothing yet.
TEST(FileDialog, AQuotedNameOfAFolderGoesIntoIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (!TakesQuotesInNames(dir)) GTEST_SKIP() << "this file system takes no quotes in names";
    const QString folder = dir.filePath(QStringLiteral("my \"old\" boards"));
    ASSERT_TRUE(QDir().mkdir(folder));
    TSaveDialog save;
    save.SetFileName(dir.filePath(QStringLiteral("x")));
    QString shown;
    WhenDialogOpens([&shown](QFileDialog& d) {
        TypeAndEnter(d, "my \"old\" boards");
        shown = d.directory().absolutePath();
        d.reject();
    });
    EXPECT_FALSE(save.Execute(nullptr));
    EXPECT_EQ(shown, folder);
}

void ExpectColumnsAndPlacesWhole() {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile big(dir.filePath(QStringLiteral("a pattern with a long name.quorvel")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(37 * 1024 + 100, 'x'));
    big.close();
    TSaveDialog save;
    save.SetFilter(QStringLiteral("*.quorvel|*.quorvel"));
    save.SetFileName(dir.filePath(QStringLiteral("x.quorvel")));
    QStringList cut;
    WhenDialogOpens([&cut](QFileDialog& d) {
        auto* files = d.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* places = d.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(files, nullptr);
        ASSERT_NE(places, nullptr);
        const auto row = [files] { return files->model()->index(0, 0, files->rootIndex()); };
        ASSERT_TRUE(QTest::qWaitFor([&row] {
            return row().isValid() && !row().siblingAtColumn(1).data().toString().isEmpty();
        }));
        QCoreApplication::processEvents();
        // A text shows whole when its cell is wider than the text with the style's margins.
        const int margins = 2 * (files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int column = 1; column < files->model()->columnCount(); ++column) {
            const QString text = row().siblingAtColumn(column).data().toString();
            if (files->header()->sectionSize(column) <
                files->fontMetrics().horizontalAdvance(text) + margins)
                cut << text;
        }
        for (int i = 0; i < places->model()->rowCount(); ++i) {
            // A place is drawn across the list's width, and elided when it needs more.
            const QModelIndex place = places->model()->index(i, 0);
            if (places->sizeHintForIndex(place).width() > places->viewport()->width())
                cut << place.data().toString();
        }
        d.reject();
    });
    save.Execute(nullptr);
    EXPECT_EQ(cut, QStringList());
}

// Every column of the file list and the list of places shows its texts whole, no "37....KiB",
// in English and in the longer Ukrainian.
TEST(FileDialog, ColumnsAndPlacesAreWideEnoughForTheirTexts) {
    for (const char* language : {"en", "uk"}) {
        TToolkitTranslation texts;
        texts.Use(QString::fromLatin1(language));
        SCOPED_TRACE(language);
        ExpectColumnsAndPlacesWhole();
    }
}

} // namespace
} // namespace quorvel
