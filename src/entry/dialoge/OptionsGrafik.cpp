// The logo and footer graphics of the options dialog: choosing a file, its checks, the preview.
//
// A chosen file is checked first (it exists, its name fits the 18 characters GrafikName can
// keep) and only then taken, so a refused choice leaves names, fields and preview as they were.
// File systems here tell "Logo.bmp" from "Logo.BMP"; the names a regatta keeps carry no
// extension, so a file is found whatever the case of its extension.
#include "entry/dialoge/OptionenDialog.h"
#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "store/Dateidialoge.h"
#include "store/Globals.h"
#include "store/Optionen.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace tmk {

namespace {

// The folder of a file name, with its separator.
QString Ordner(const QString &datei) { return QFileInfo(datei).absolutePath() + QLatin1Char('/'); }

// The name without the extension the regatta does not keep ("Stander.bmp" -> "Stander").
QString OhneEndung(const QString &name) { return name.size() > 4 ? name.left(name.size() - 4) : QString(); }

// Runs a handler under its failure number: an unexpected failure is reported with that number.
template <class F>
void MitFehlerNr(int nr, F f)
{
    FehlerNr = nr;
    try {
        f();
    } catch (const EAbort &) {
        FehlerNr = 0;
        throw;
    } catch (...) {
        FehlerMeldung(FehlerNr);
        return;
    }
    FehlerNr = 0;
}

bool ZuLang(const QString &name) { return name.size() > kMaxGrafikNameLaenge; }

// Asks for a graphic file and checks it; only a file that exists and whose name fits is handed
// to the taker, together with the folder the dialog opens next time.
template <class Nehmen>
void GrafikWaehlen(FileDialogSetup &dlg, const QString &wasNichtGefunden, const QString &wasZuLang, Nehmen nehmen)
{
    if (!Dlg().OpenFile(dlg))
        return;
    const QString gewaehlt = dlg.FileName;
    const QString datei = GrafikDateiSuchen(gewaehlt);
    if (datei.isEmpty()) {
        Dlg().MessageBox(MsgKind::Information, wasNichtGefunden + QLatin1Char('\n') + gewaehlt +
                                                   QStringLiteral("\nwurde nicht gefunden!"),
                         MsgButtons::Ok);
        return;
    }
    const QString name = QFileInfo(datei).fileName();
    if (ZuLang(name)) {
        Dlg().MessageBox(MsgKind::Error,
                         wasZuLang + QStringLiteral(" \"") + name +
                             QStringLiteral("\" ist zu lang!\nMaximal sind 18 Zeichen erlaubt."),
                         MsgButtons::Ok);
        return;
    }
    nehmen(datei, name);
    dlg.InitialDir = Ordner(datei);
}

} // namespace

void TOption::BtnGrafikClick()
{
    if (!CBGrafik->isChecked())
        return;
    MitFehlerNr(700, [this] {
        GrafikWaehlen(Dateidialoge().OpenDlgGrafik, QStringLiteral("Die Grafik für das Logo oben links"),
                      QStringLiteral("Der Dateiname der Logo-Datei"), [this](const QString &datei, const QString &name) {
                          LogoGrafikDatei = datei;
                          LogoName = name;
                          const int semikolon = GrafikNamen.indexOf(QLatin1Char(';'));
                          if (semikolon >= 0)
                              GrafikNamen = QLatin1Char(',') + OhneEndung(LogoName) + GrafikNamen.mid(semikolon);
                          EdGrafikName->setText(LogoName);
                          GrafikVorschauZeigen();
                      });
    });
}

void TOption::BtnFooterClick()
{
    if (!CBFooter->isChecked())
        return;
    MitFehlerNr(702, [this] {
        GrafikWaehlen(Dateidialoge().OpenDlgFooter, QStringLiteral("Die Werbegrafik für den unteren Seitenrand"),
                      QStringLiteral("Der Dateiname der Werbegrafik"), [this](const QString &datei, const QString &name) {
                          FooterGrafikDatei = datei;
                          FooterName = name;
                          const int semikolon = GrafikNamen.indexOf(QLatin1Char(';'));
                          if (semikolon >= 0)
                              GrafikNamen = GrafikNamen.left(semikolon + 1) + OhneEndung(FooterName);
                          EdFooterFile->setText(FooterName);
                      });
    });
}

void TOption::GrafikVorschauZeigen()
{
    const QString datei = GrafikDateiSuchen(LogoGrafikDatei);
    if (datei.isEmpty()) {
        Image1->hide();
        return;
    }
    EdGrafikName->setText(LogoName);
    Dateidialoge().OpenDlgGrafik.InitialDir = GrafikOrdner;
    QImageReader leser(datei);
    const QImage bild = leser.read();
    if (bild.isNull()) {
        Image1->hide();
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Beim Laden der Grafik \"") + LogoGrafikDatei +
                             QStringLiteral("\"\nist ein Fehler aufgetreten!"),
                         MsgButtons::Ok);
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(bild));
    Image1->show();
}

void TOption::FooterNameZeigen()
{
    if (GrafikDateiSuchen(FooterGrafikDatei).isEmpty())
        return;
    EdFooterFile->setText(FooterName);
    Dateidialoge().OpenDlgFooter.InitialDir = GrafikOrdner;
}

} // namespace tmk
