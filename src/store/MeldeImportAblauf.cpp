#include "store/MeldeImportAblauf.h"

#include "platform/text/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "store/Globals.h"

#include <QFileInfo>

namespace tmk {

namespace {

const char *kSektion = "MeldeDatenfelder in der CSV-Datei";

// One person's six fields: label prefix, field prefix.
void Person(QStringList &l, const QString &label, const QString &feld)
{
    l << label + "-Name=" + feld + "Name20" << label + "-Vorname=" + feld + "VName15"
      << label + "-Geburtstag=" + feld + "JGL10" << label + "-Jahrgang=" + feld + "JG04"
      << label + "-Club=" + feld + "Club08" << label + "-DSV-Nr=" + feld + "DSV05";
}

} // namespace

QStringList MeldeFeldListe()
{
    QStringList l = {"Primärklassen-Nr=PKl02", "LandesKenner=Nat03", "Segel-Nr=SNr10", "Yacht-Name=YachtName16"};
    Person(l, "Steuermann", "Stm");
    Person(l, "Vorschoter", "Vsch");
    Person(l, "3.Crew", "Vsch2");
    l << "Boots-Typ=Boot30" << "Yardstick=Ystck03" << "Yst-Korrektur=YstckK02" << "Yst-Korrekturgrund=YKGrund16"
      << "Steuermann-Strasse=StmStrasse30" << "Steuermann-PLZ-Ort=StmPLZOrt30" << "Steuermann-Telefon=StmTel16"
      << "Steuermann-EMail=StmEMail35" << "Steuermann-Sonstiges=Sonstiges12";
    Person(l, "4.Crew", "Crew4");
    Person(l, "5.Crew", "Crew5");
    Person(l, "6.Crew", "Crew6");
    l << "Quali für Gruppenwertung=QualRg04" << "ORC-TMF=ILC06" << "ORC-GPH=GPH05" << "ORC-PLT=PLT05"
      << "ORC-PLD=PLD05";
    return l;
}

void MeldeIniAnlegen()
{
    IniFile ini(IniOrdner + QStringLiteral("MeldeDaten.ini"));
    QStringList labels;
    for (const QString &e : MeldeFeldListe())
        labels << e.left(e.indexOf(QLatin1Char('=')));
    // Each person's birth year comes before the birth date; the nation is written "Landeskenner".
    for (qsizetype i = 0; i + 1 < labels.size(); ++i)
        if (labels[i].endsWith(QLatin1String("-Geburtstag")) && labels[i + 1].endsWith(QLatin1String("-Jahrgang")))
            labels.swapItemsAt(i, i + 1);
    for (QString &l : labels)
        if (l == QLatin1String("LandesKenner"))
            l = QStringLiteral("Landeskenner");
    for (const QString &l : labels)
        ini.WriteString(QString::fromUtf8(kSektion), l, QString());
}

QString MeldeIniSicherstellen()
{
    const QString name = IniOrdner + QStringLiteral("MeldeDaten.ini");
    if (!QFileInfo::exists(name)) {
        MeldeIniAnlegen();
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Die Ini-Datei zum Import der Meldedaten\n\n\"") + name +
                             QStringLiteral("\"\n\nwurde nicht gefunden.\nEs wird eine neue Ini-Datei angelegt."),
                         MsgButtons::Ok);
    }
    return name;
}

// The import run itself comes with the entry import.
void MeldeImpStarten() {}

} // namespace tmk
