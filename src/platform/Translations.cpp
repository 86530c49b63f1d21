#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's translations are compiled in, under this folder of its resources.
const QString OwnFolder = QStringLiteral(":/i18n");

} // namespace

void InstallTranslations()
{
    const QLocale locale;
    auto *own = new QTranslator(QCoreApplication::instance());
    // A language the program has no texts for (and the C locale) reads English, whose plural
    // forms ("In 1 hour", "In 10 minutes") live in a file of their own.
    if (own->load(locale, QStringLiteral("tallimar"), QStringLiteral("_"), OwnFolder) ||
        own->load(QStringLiteral("tallimar_en"), OwnFolder))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

QString TranslatedEarly(const char *context, const char *source)
{
    QTranslator own;
    if (own.load(QLocale::system(), QStringLiteral("tallimar"), QStringLiteral("_"), OwnFolder)) {
        // An empty result means the file has no such text, so the source text is given.
        const QString text = own.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}
