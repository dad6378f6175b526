#pragma once
// The texts Qt itself shows (the file dialogs, a text control's context menu, the buttons of a
// message box) in the interface's language. The language is the program's choice alone, never
// the system's locale; a language with no translation installed leaves Qt's English. The
// translations are looked for in the folder translations/ beside the program first, where the
// Windows build puts them, then in Qt's own translations path.

#include <QString>
#include <QTranslator>

namespace quorvel {

class TToolkitTranslation {
public:
    TToolkitTranslation() = default;
    ~TToolkitTranslation();
    TToolkitTranslation(const TToolkitTranslation&) = delete;
    TToolkitTranslation& operator=(const TToolkitTranslation&) = delete;

    // `language` is an ISO 639 code ("uk", "ru"); "en" is Qt's own texts.
    void Use(const QString& language);

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace quorvel
