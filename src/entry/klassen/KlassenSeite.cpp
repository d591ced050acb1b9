// The classes page: its handlers and the class pick list of the sailors page.
#include "entry/klassen/KlassenSeite.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"

namespace tmk {

namespace {

void FokusKlNr()
{
    if (FormA)
        FokusWennMoeglich(FormA->EdKlNr);
}

} // namespace

// Lists the occupied classes of Klasse that fit the Tag of the list: 24 takes those with Kl_Art
// "P", a higher Tag those with "S", a lower one none. The list is then placed above EdPKl and gets
// the focus if it is enabled.
void KlassenAuswahlZeigen()
{
    TFormA &f = *FormA;
    TabbedListBox &l = *f.LBoxPSKl;
    int tag = Tag(&l);
    l.clear();
    int n = 0;
    for (int k = 1; k <= 15; ++k) {
        const TKlassenDaten &d = Klasse[size_t(k)];
        if (!d.Belegt)
            continue;
        bool passt = tag == 24 ? d.Kl_Art == QLatin1String("P") : (tag > 24 && d.Kl_Art == QLatin1String("S"));
        if (!passt)
            continue;
        // The leading tab leaves the first column empty; number and name follow in the next two.
        l.AddItem(QStringLiteral("\t") + QString::number(k) + QStringLiteral("\t") + d.KlName);
        ++n;
    }
    l.setFixedWidth(150);
    // Up to 7 entries get the low box, 8 or more the high one. The height must be set before the
    // move below, which reads it.
    l.setFixedHeight(n < 8 ? 97 : 199);
    QWidget *edPkl = f.EdPKl;
    QPoint unten = edPkl->mapTo(l.parentWidget(), QPoint(0, 0));
    // The Tag is also the horizontal offset from EdPKl. An edit at y 60 with a list 97 high would
    // give -37, so the list is kept at 0.
    l.move(unten.x() + tag, std::max(0, unten.y() - l.height()));
    l.show();
    l.raise();
    if (l.isEnabled())
        l.setFocus();
}

void KlassenSeiteVerbinden()
{
    TFormA &f = *FormA;
    Table &k = DataModule2->Klassen;
    // After a failed check the modified mark stays set, so the next exit checks the number again.
    f.EdKlNr->OnExit = [&f] {
        if (!f.EdKlNr->Modified())
            return;
        KlassenNrPruefen();
        if (KlNrOk)
            f.EdKlNr->SetModified(false);
        else
            FokusKlNr();
    };
    f.Combo_WArt->OnChange = [&f, &k] {
        if (!k.Editing())
            return;
        QString t = f.Combo_WArt->Text();
        k.FieldByName("W_Art").SetAsString(t);
        // A scoring other than these two does not go with "Rangplatz": choosing
        // "Yardstick-Wertung" then turns E_Art into "Gestoppte Zeit" and Erg_Art into its code
        // "Z", so that text and code stay a pair.
        bool rang = t != QLatin1String("Klassen-Wertung") && t != QStringLiteral("Känguruh-Start") &&
                    f.Combo_EArt->Text() == QLatin1String("Rangplatz");
        if (rang) {
            k.FieldByName("E_Art").SetAsString(QStringLiteral("Gestoppte Zeit"));
            k.FieldByName("Erg_Art").SetAsString(QStringLiteral("Z"));
        }
        // The keys must match the combo texts to the letter, double blanks included. A text not
        // found here leaves Wert_Art as it was.
        static const QMap<QString, QString> code = {{"Klassen-Wertung", "K"}, {"Yardstick-Wertung", "Y"},
                                                    {"Yardstick/Strom", "S"}, {"Känguruh-Start", "K"},
                                                    {"ORC-Club  Zeit/Zeit", "I"}, {"ORC-Club  Zeit/Distanz", "G"}};
        if (code.contains(t))
            k.FieldByName("Wert_Art").SetAsString(code.value(t));
    };
    f.Combo_EArt->OnChange = [&f, &k] {
        if (!k.Editing())
            return;
        QString t = f.Combo_EArt->Text();
        k.FieldByName("E_Art").SetAsString(t);
        static const QMap<QString, QString> code = {
            {"Rangplatz", "R"}, {"Gestoppte Zeit", "Z"}, {"Uhrzeit", "U"}, {"Indiv.Startzeit", "S"}};
        if (code.contains(t))
            k.FieldByName("Erg_Art").SetAsString(code.value(t));
    };
    auto kopfExit = [](DbEdit *e) {
        // The pointer is captured by value, because the handler runs long after the parameter is
        // gone.
        e->OnExit = [e] {
            if (!e->Modified())
                return;
            SpeichernStatus(2);
            e->SetModified(false);
        };
    };
    for (DbEdit *e : {f.EdRegName, f.EdRegDatum, f.EdWfLtr, f.EdSchRichter})
        kopfExit(e);
    Connect(f.MemoRgBemerk, &QPlainTextEdit::textChanged, &f, [&f] {
        // 249 characters pass silently, 250 bring the message. A Tag other than 0 on the memo
        // mutes it.
        if (f.MemoRgBemerk->toPlainText().size() >= 250 && Tag(f.MemoRgBemerk) == 0)
            Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Sie haben für diese Bemerkung 250 Zeichen eingegeben.\n"
                                            "Dies ist leider die maximal mögliche Anzahl!"),
                             MsgButtons::Ok);
    });
    Connect(f.BtnRgBemerk, &QPushButton::clicked, &f, [&f] {
        f.MemoRgBemerk->document()->setModified(false);
        Table &r = DataModule2->Regatta;
        if (r.Active()) {
            // The record must be in edit state before the field is set.
            r.Edit();
            r.FieldByName("RegBemerk").SetAsString(f.MemoRgBemerk->toPlainText());
            RegattaAenderungOffen = true;
            r.Post();
        }
        f.PaRgBemerk->hide();
    });
}

} // namespace tmk
