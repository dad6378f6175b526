#include "platform/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quorvel {

TToolkitTranslation::~TToolkitTranslation() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

void TToolkitTranslation::Use(const QString& language) {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    installed_ = language != QLatin1String("en") &&
                 translator_.load(QStringLiteral("qtbase_") + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&translator_);
}

} // namespace quorvel
