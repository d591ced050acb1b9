/*
 * Writes the remark memo back to the current class's record if it was edited.
 */
#include "entry/formular/Arbeitsformular.h"
#include "entry/wertung/KlHinweis.h"
#include "store/DataMod.h"
#include "store/Globals.h"

namespace tmk {

void KlHinweisSpeichern()
{
    if (!FormA || !FormA->MemoKlHinweis->document()->isModified())
        return;
    FormA->MemoKlHinweis->document()->setModified(false);
    Table &k = DataModule2->Klass;
    if (!k.Active() || AktKlNr < 1 || AktKlNr > 15)
        return;
    if (!k.Locate("KlNr", AktKlNr))
        return;
    k.Edit();
    // Only the first 250 characters are stored; the memo itself keeps its full text.
    k.FieldByName("KlHinweis").SetAsString(FormA->MemoKlHinweis->toPlainText().left(250));
    k.Post();
}

} // namespace tmk
