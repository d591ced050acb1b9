/*
 * Edits seven helmsman fields directly in the current Segler record through data-bound edits.
 * Showing the dialog notes their values and whether the record was already in edit. Cancelling
 * needs both to choose between dropping the whole edit and putting back only these fields, while
 * OK posts everything pending in the record.
 */
#include "entry/segler/StmAdr.h"

#include "entry/formular/Fenster.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "store/IniNamen.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include <tuple>

namespace tmk {

TDialogStmAdr *DialogStmAdr = nullptr;

TDialogStmAdr::TDialogStmAdr(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogStmAdr");
    setWindowTitle(QStringLiteral("Steuerman/frau Adressen-Eingabe"));
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QFormLayout;
    // Holds a reference to the member pointer, so the loop below fills EdName and the others
    // through it.
    struct Feld {
        DbEdit *&edit;
        const char *name, *field, *label;
        int breite;
    };
    const Feld liste[] = {{EdName, "EdName", "STMNAME", "&Name", 200},
                          {EdVorName, "EdVorName", "STMVNAME", "&Vorname", 160},
                          {EdStrasse, "EdStrasse", "StmStrasse", "&Straße", 280},
                          {EdPLZOrt, "EdPLZOrt", "StmPLZOrt", "&PLZ / Ort", 280},
                          {EdTel, "EdTel", "StmTel", "&Telefon", 160},
                          {EdEMail, "EdEMail", "StmEmail", "&eMail", 300},
                          {EdSonstiges, "EdSonstiges", "Sonstiges", "S&onstiges", 120}};
    for (const Feld &f : liste) {
        f.edit = Ctl<DbEdit>(this, f.name);
        f.edit->setMinimumWidth(f.breite);
        if (DataModule2)
            f.edit->SetDataSource(&DataModule2->DataSrcSe);
        f.edit->SetDataField(QString::fromLatin1(f.field));
        // The label's name swaps the prefix: "EdName" without its first two characters is "Name",
        // which gives "LaName".
        QLabel *la = Label(this, QStringLiteral("La") + QString::fromLatin1(f.name).mid(2), QString::fromUtf8(f.label));
        la->setBuddy(f.edit);
        felder->addRow(la, f.edit);
    }
    layout->addLayout(felder);
    std::tie(BtnOk, BtnAbr) = OkAbbrechenKnoepfe(this, layout, "BtnOk", "BtnAbr");
    Connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    Connect(BtnAbr, &QPushButton::clicked, this, [this] { BtnAbrClick(); });
    enter_ = new EnterAsTab(this);
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DialogStmAdr"), this);
}

void TDialogStmAdr::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Cleared first, so that values from an earlier showing cannot be restored into another
    // record. A field the table lacks keeps an invalid value here and is skipped on cancelling
    // too.
    warBearbeitet_ = false;
    vorher_ = {};
    Table *s = DataModule2 ? &DataModule2->Segler : nullptr;
    if (s && s->Active()) {
        warBearbeitet_ = s->Editing();
        const auto edits = Edits();
        for (size_t i = 0; i < edits.size(); ++i)
            if (Field *f = s->FindField(edits[i]->DataField()))
                vorher_[i] = f->Value();
    }
    FokusNachher(EdName);
}

void TDialogStmAdr::BtnOkClick()
{
    // The dialog is already hidden when Post runs.
    accept();
    Table &s = DataModule2->Segler;
    if (s.Active() && s.Editing())
        s.Post();
}

void TDialogStmAdr::BtnAbrClick()
{
    // Cancelling closes with accept as well, so the result of the dialog does not tell it from OK.
    accept();
    Table &s = DataModule2->Segler;
    if (!s.Active() || !s.Editing())
        return;
    if (!warBearbeitet_) {
        // Only the dialog's typing put the record into edit: nothing else is pending.
        s.Cancel();
        return;
    }
    const auto edits = Edits();
    for (size_t i = 0; i < edits.size(); ++i) {
        // Only fields that differ are written back: a phone number changed from "123" to "456"
        // returns to "123", while a club changed before the dialog opened stays pending.
        if (Field *f = s.FindField(edits[i]->DataField()))
            if (f->Value() != vorher_[i])
                f->SetValue(vorher_[i]);
        edits[i]->Reset(); // what was typed and not yet written goes too
    }
}

// BtnAbrClick closes through accept and not through reject, so this override does not call itself
// again.
void TDialogStmAdr::reject() { Guarded([this] { BtnAbrClick(); }); }

} // namespace tmk
