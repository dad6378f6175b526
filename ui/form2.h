#pragma once

#include "ui/about_box.h"

namespace quorvel {

// The English About box, shown for the English and the Russian interface.
class TForm2 : public TAboutBox {
    Q_OBJECT

public:
    TForm2(TShellOpen shellOpen, TErrorBox& errors, QWidget* parent = nullptr);
};

} // namespace quorvel
