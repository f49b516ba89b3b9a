// SPDX-License-Identifier: MIT
#include "platform/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vornel::platform {

bool installToolkitTranslation()
{
    // The application must exist already: it owns the translator, which has to outlive this
    // function because installing it does not copy it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString name = QStringLiteral("qtbase_ru");
    for (const QString &folder :
         {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(name, folder))
            return QCoreApplication::installTranslator(translator);
    }
    // Reached only when neither folder gave a file; the translator was never installed, so nothing
    // refers to it.
    delete translator;
    return false;
}

} // namespace vornel::platform
