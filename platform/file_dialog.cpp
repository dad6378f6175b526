#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTreeView>

#include <unistd.h>

namespace quorvel {

namespace {

// Where a dialog with no file name yet opens: the working folder, unless nothing can be saved
// there (the installed program runs in its read-only help folder), then the home folder.
QString StartFolder() {
    const QString current = QDir::currentPath();
    // access() also sees what the permission bits do not say: a read-only mount, an immutable
    // folder.
    if (::access(QFile::encodeName(current).constData(), W_OK) == 0) return current;
    return QDir::homePath();
}

// Qt's dialog reads a typed name with a quote in it as a list of names ("a" "b" gives a and b)
// and one that starts with ~name as a path in that user's home folder. These dialogs take one
// file, and the name a user types is the name meant, quotes and all; "~" and "~/..." still lead
// to the home folder, as they do in every file dialog of the desktop.
bool QtReadsOtherwise(const QString& typed) {
    return typed.contains(QLatin1Char('"')) ||
           (typed.startsWith(QLatin1Char('~')) && typed != QLatin1String("~") &&
            !typed.startsWith(QLatin1String("~/")));
}

class TLiteralNameDialog : public QFileDialog {
public:
    explicit TLiteralNameDialog(QWidget* parent) : QFileDialog(parent) {}

    QString Chosen() const { return literal_ ? *literal_ : selectedFiles().value(0); }

    void accept() override {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit || !QtReadsOtherwise(edit->text())) {
            QFileDialog::accept();
            return;
        }
        const QString path = directory().absoluteFilePath(edit->text());
        const QFileInfo chosen(path);
        if (chosen.isDir()) {
            setDirectory(path);
            edit->clear();
            return;
        }
        if (fileMode() == ExistingFile && !chosen.exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1\nFile not found.\nPlease verify the correct file name "
                                    "was given.")
                                     .arg(chosen.fileName()));
            return;
        }
        literal_ = path;
        QDialog::accept();
    }

private:
    std::optional<QString> literal_;
};

// The columns beside the names take the width their texts need, in whatever language, and the
// names the rest; the list of places is as wide as its longest name.
void FitColumns(QFileDialog& dialog) {
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth());
}

} // namespace

QStringList ToNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

bool TFileDialog::Execute(QWidget* parent) {
    const std::optional<QString> chosen = answerer_ ? answerer_() : AskUser(parent);
    if (!chosen) return false;
    fileName_ = *chosen;
    return true;
}

std::optional<QString> TFileDialog::AskUser(QWidget* parent) {
    TLiteralNameDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FitColumns(dialog);
    dialog.setSizeGripEnabled(true);
    if (kind_ == TFileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    const QStringList filters = ToNameFilters(filter_);
    dialog.setNameFilters(filters);
    if (filterIndex_ >= 1 && filterIndex_ <= filters.size())
        dialog.selectNameFilter(filters[filterIndex_ - 1]);
    if (fileName_.isEmpty()) {
        dialog.setDirectory(StartFolder());
    } else {
        dialog.selectFile(fileName_);
    }

    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty()) return std::nullopt;
    if (const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter()); chosen >= 0)
        filterIndex_ = int(chosen) + 1;
    return dialog.Chosen();
}

} // namespace quorvel
