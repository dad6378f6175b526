#pragma once

#include "lang/about_box.h"

namespace quorvel {

// The English About box, shown for the English and the Russian interface.
class TForm2 : public TAboutBox {
    Q_OBJECT

public:
    explicit TForm2(TShellOpen shellOpen, QWidget* parent = nullptr);
};

} // namespace quorvel
