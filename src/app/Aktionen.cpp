#include "app/Aktionen.h"

#include "app/MainUnit.h"
#include "store/DataMod.h"

namespace tmk {

void BearbeitenMenueFiltern(int tag)
{
    if (!MainForm)
        return;
    QMenu *m = MainForm->MenuBearbeiten;
    if (tag == 0) {
        m->setEnabled(false);
        return;
    }
    if (!DataModule2 || !DataModule2->Klassen.Active())
        return;
    m->setEnabled(true);
    for (QAction *a : m->actions())
        a->setVisible(a->property("tag").toInt() == tag);
}

// The page updaters set their actions with the pages they belong to.
void SeglerAktionenSetzen() {}
void StammAktionenSetzen() {}
void ClubsAktionenSetzen() {}
void BooteAktionenSetzen() {}

} // namespace tmk
