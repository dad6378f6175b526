#pragma once
// A status bar showing one simple text across its whole width. The text stays until replaced:
// it is a permanent label, not a temporary message that menu hints would clear.

#include <QStatusBar>

class QLabel;

namespace quorvel {

class TStatusBar : public QStatusBar {
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const;
    void SetSimpleText(const QString& text);

private:
    QLabel* label_;
};

} // namespace quorvel
