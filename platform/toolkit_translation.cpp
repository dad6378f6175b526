#include "platform/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quorvel {

TToolkitTranslation::~TToolkitTranslation() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

void TToolkitTranslation::Use(const QString& language) {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    const QString name = QStringLiteral("qtbase_") + language;
    // Windows has no shared Qt: the program's folder brings the translations along. On Linux
    // that folder has none, and the system's Qt has them in its own translations path.
    installed_ = language != QLatin1String("en") &&
                 (translator_.load(name, QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/translations")) ||
                  translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) &&
                 QCoreApplication::installTranslator(&translator_);
}

} // namespace quorvel
