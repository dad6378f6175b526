#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>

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
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    if (const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter()); chosen >= 0)
        filterIndex_ = int(chosen) + 1;
    return dialog.selectedFiles().constFirst();
}

} // namespace quorvel
