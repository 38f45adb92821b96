/*
 * Loads Qt's own texts in Chinese and installs them if they are found.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installQtTranslation()
{
    // Static because the application keeps only a pointer to an installed translator, which must
    // outlive this call.
    static QTranslator translator;
#ifdef ROLVEX_QT_TRANSLATIONS_BUILT_IN
    const QString directory = QStringLiteral(":/qt-translations");
#else
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                        directory))
        QCoreApplication::installTranslator(&translator);
}
