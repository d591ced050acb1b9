/*
 * Turns a window's place into five comma-separated numbers and back. Both directions go through
 * Flaeche, so for a form inside an MDI sub-window the numbers are those of the sub-window.
 * FensterSetzen parses the whole text first, then restores, moves, resizes and finally sets the
 * state; FensterLaden feeds it from an ini file and swallows its parse errors.
 */
#include "entry/formular/Fenster.h"

#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/ergebnisse/StartzeitDialog.h"
#include "entry/gruppen/GruppenAssistent.h"
#include "entry/segler/NeuerBootstypDialog.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/StmAdr.h"
#include "platform/text/IniFile.h"

#include <QMdiSubWindow>

#include <array>
#include <stdexcept>

namespace tmk {

namespace {

// The widget that carries the form's placement: the work form's MDI sub-window, else the form.
QWidget *Flaeche(const QWidget *form)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        return sub;
    // The const is cast away for FensterSetzen, whose own form is not const; FensterText only
    // reads from the result.
    return const_cast<QWidget *>(form);
}

[[noreturn]] void Fehler(const QString &text) { throw std::runtime_error(text.toStdString()); }

// The activation flag is not in this mask, so clearing these bits leaves the window's active state
// alone.
constexpr Qt::WindowStates kMinMax = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

Qt::WindowStates ZahlZuFensterStatus(int zahl)
{
    switch (zahl) {
    case 0:
        return Qt::WindowNoState;
    case 1:
        return Qt::WindowMinimized;
    default:
        return Qt::WindowMaximized;
    }
}

int FensterStatusZuZahl(Qt::WindowStates status)
{
    // Qt can set minimised together with maximised, so minimised is tested first: such a window
    // gives 1, not 2.
    if (status & Qt::WindowMinimized)
        return 1;
    // Full screen has no number of its own and comes back as maximised.
    if (status & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

bool GroesseVeraenderbar(const QWidget *form)
{
    return !(qobject_cast<const TOption *>(form) || qobject_cast<const TDlgMehrKl *>(form) ||
             qobject_cast<const TDlgStartZt *>(form) || qobject_cast<const TDialogBoot *>(form) ||
             qobject_cast<const TDialogClub *>(form) || qobject_cast<const TDlgGrup *>(form) ||
             qobject_cast<const TDialogStmAdr *>(form));
}

QString FensterText(const QWidget *form)
{
    const QWidget *w = Flaeche(form);
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height())
        .arg(FensterStatusZuZahl(w->windowState()));
}

void FensterSetzen(const QString &text, QWidget *form)
{
    if (text.isEmpty())
        return;
    std::array<int, 5> wert{};
    int anzahl = 0;
    // The added comma closes the last part: "10,20" becomes "10,20," and yields two. A text
    // already ending in a comma yields an empty part, which toInt rejects.
    QString rest = text + QLatin1Char(',');
    for (qsizetype komma; (komma = rest.indexOf(QLatin1Char(','))) >= 0; rest = rest.mid(komma + 1)) {
        const QString teil = rest.left(komma).trimmed();
        // Tested before the write below, so the index into the five values stays at 4 or less.
        if (anzahl == 5)
            Fehler(QStringLiteral("Die Fensterposition '%1' hat mehr als fünf Werte.").arg(text));
        bool ok = false;
        const int zahl = teil.toInt(&ok, 10);
        if (!ok)
            Fehler(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(teil));
        wert[anzahl++] = zahl;
    }

    QWidget *w = Flaeche(form);
    // A state belongs to windows; the work form before it is put into its sub-window has none.
    const bool hatStatus = w->isWindow() || qobject_cast<QMdiSubWindow *>(w);
    const bool groesse = GroesseVeraenderbar(form);
    // Position and size are those of the normal window, so a maximised one is restored first.
    if (groesse && anzahl == 5 && hatStatus && (w->windowState() & kMinMax))
        w->setWindowState(w->windowState() & ~kMinMax);
    // With "10" alone only the left edge changes.
    if (anzahl >= 1)
        w->move(wert[0], anzahl >= 2 ? wert[1] : w->y());
    if (!groesse)
        return;
    if (anzahl >= 3)
        w->resize(wert[2], anzahl >= 4 ? wert[3] : w->height());
    // The old state bits are cleared before the new one is added, so 0 gives a normal window.
    if (anzahl == 5 && hatStatus)
        w->setWindowState((w->windowState() & ~kMinMax) | ZahlZuFensterStatus(wert[4]));
}

void FensterLaden(const QString &iniDatei, const QString &abschnitt, const QString &schluessel,
                  QWidget *form)
{
    const QString text = IniFile(iniDatei).ReadString(abschnitt, schluessel, QString());
    try {
        FensterSetzen(text, form);
    } catch (const std::runtime_error &) {
        // A hand-edited text must not stop the start; the next normal end writes a valid one.
    }
}

} // namespace tmk
