#pragma once
// An error box that keeps every message instead of showing it.

#include "platform/error_box.h"

#include <QStringList>

namespace quorvel::testing {

class TRecordingErrorBox final : public TErrorBox {
public:
    void ShowError(const QString& message) override { Messages << message; }
    QStringList Messages;
};

} // namespace quorvel::testing
