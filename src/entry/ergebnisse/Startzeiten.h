// The start times of the current race: the start-time dialog and the transfer of the stored class
// starts to the boats of the entry list.
#pragma once
#include <QString>

namespace tmk {

// Fills the start-time dialog for the race AktWfNr and shows it.
void StartZeitDialogZeigen();
// Gives every boat of a chosen "Z" or "U" class in the entry list the start of its class for the
// race and a new elapsed time, written into Ergeb.
void StartZeitUebernehmen();
// What is wrong with a start typed for a class of this result kind ("U" a time of day, "Z" a stop
// watch offset of any two-digit hours); empty when it is a valid time. An emptied edit is none.
QString StartZeitFehler(const QString &zeit, const QString &ergArt);

} // namespace tmk
