#include "platform/ui/QtDeutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tmk {

bool QtTexteDeutsch()
{
    static QTranslator *installiert = nullptr;
    if (installiert)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    // "qtbase" holds the widgets' and dialogs' texts; "qt" is the meta catalogue of older set-ups.
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"), ordner) &&
        !t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"), ordner)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Dates and sizes in Qt's own dialogs as a German user reads them; the program's own number
    // and date texts keep their fixed format settings whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installiert = t;
    return true;
}

} // namespace tmk
