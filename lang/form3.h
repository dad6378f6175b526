#pragma once

#include "lang/about_box.h"

namespace quorvel {

// The Ukrainian About box; the only one whose links carry hints.
class TForm3 : public TAboutBox {
    Q_OBJECT

public:
    explicit TForm3(TShellOpen shellOpen, QWidget* parent = nullptr);
};

} // namespace quorvel
