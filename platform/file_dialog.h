#pragma once
// The old toolkit's file dialogs over Qt's own (not the native) modal dialog; the message loop
// and the timers keep running while it is open. The filter is written as pairs
// "description|pattern|..." (patterns separated by ';'); FilterIndex counts from 1; FileName is
// kept between uses and is where the dialog opens. The open dialog accepts only an existing
// file; the save dialog never asks before an existing file is replaced.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

enum class TFileDialogKind { Open, Save };

// "*.txt|*.txt|All|*.*" -> {"*.txt (*.txt)", "All (*)"}. "*.*" means every file, as it does on
// Windows, so it becomes "*", which also matches names without a dot.
QStringList ToNameFilters(const QString& filter);

class TFileDialog {
public:
    explicit TFileDialog(TFileDialogKind kind) : kind_(kind) {}

    QString Filter() const { return filter_; }
    void SetFilter(const QString& filter) { filter_ = filter; }
    int FilterIndex() const { return filterIndex_; }
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }

    // Tests answer instead of a user: nullopt cancels, a name is chosen as the user would.
    using TAnswerer = std::function<std::optional<QString>()>;
    void SetAnswerer(TAnswerer answerer) { answerer_ = std::move(answerer); }

    // True when a file was chosen; FileName and FilterIndex then hold the choice.
    bool Execute(QWidget* parent);

private:
    std::optional<QString> AskUser(QWidget* parent);

    TFileDialogKind kind_;
    QString filter_;
    int filterIndex_ = 1;
    QString fileName_;
    TAnswerer answerer_;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(TFileDialogKind::Open) {}
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(TFileDialogKind::Save) {}
};

} // namespace quorvel
