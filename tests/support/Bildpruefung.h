// What a picture of a window or of a printed page shows, checked on the widgets and on the page
// model: the faults a person sees at a glance. The pictures themselves are written only for a
// look, into the folder that TM_SCREENSHOTS names.
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace tmk {
struct PageModel;
}

namespace tmtest {

// Two controls laid over each other on purpose.
using Ueberlagert = QList<QPair<const QWidget *, const QWidget *>>;

// The faults in the shown part of a window, one line each (none: empty): a control a user reads
// or works with that sticks out of the control it stands in, that covers another one, whose
// caption is cut, or whose field is too narrow for the text it shows. Only named controls count
// (the program names every control it makes).
QStringList Darstellungsfehler(const QWidget *fenster, const Ueberlagert &erlaubt = {});

// The faults of the printed pages, one line each: a text beyond the paper's edge, a text cut in
// its box, two texts printed over each other.
QStringList Seitenfehler(const tmk::PageModel &m);

// The folder for pictures (empty: no pictures are wanted).
QString BilderOrdner();
// The widget as "<name>.png" in the picture folder, when one is named.
void BildSpeichern(QWidget *w, const QString &name);
// What a picture of w shows, checked (Darstellungsfehler): its controls inside it and apart,
// captions and field texts whole; the picture goes into the picture folder as "name" (".png"
// may stand at its end).
void Screenshot(QWidget *w, const char *name, const Ueberlagert &erlaubt = {});
// The pages from..to (1-based) of a run as "<name>.pdf" and "<name>.png" (or "<name>-<n>.png" for
// several pages) in the picture folder, when one is named.
void SeitenAlsBild(const tmk::PageModel &m, const QString &name, int von = 1, int bis = 1);

} // namespace tmtest
