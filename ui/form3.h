#pragma once

#include "ui/about_box.h"

namespace quorvel {

// The Ukrainian About box; the only one whose links carry hints.
class TForm3 : public TAboutBox {
    Q_OBJECT

public:
    TForm3(TShellOpen shellOpen, TErrorBox& errors, QWidget* parent = nullptr);
};

} // namespace quorvel
