// Window placements: the text "Left,Top,Width,Height,State" that the program ini keeps in its
// section "Fenster" under a form's name, and the routines that make and apply it.
//
// State is 0 normal, 1 minimised, 2 maximised. The work form lives in an MDI sub-window, so its
// placement is that sub-window's. Forms designed with a dialog border cannot be resized: a text
// moves them but leaves their size and state. A text is read whole before anything is applied,
// so a malformed one leaves the form exactly as it was.
#pragma once
#include "store/Globals.h"

#include <QString>
#include <QWidget>

namespace tmk {

// 0 normal, 1 minimised, every other number maximised.
Qt::WindowStates ZahlZuFensterStatus(int zahl);
// Normal 0, minimised 1, maximised 2.
int FensterStatusZuZahl(Qt::WindowStates status);

// Whether a placement text sets size and state as well (false for the dialog-border forms).
bool GroesseVeraenderbar(const QWidget *form);

QString FensterText(const QWidget *form);
// An empty text changes nothing. A part that is not a whole number, or a sixth part, throws
// std::runtime_error and nothing is applied; missing parts keep the form's current values.
void FensterSetzen(const QString &text, QWidget *form);
// Reads the text of key in section (callers pass ProgrammIniDatei and "Fenster") and applies it;
// a malformed text does not stop the form's creation: the form keeps its designed placement.
void FensterLaden(const QString &iniDatei, const QString &abschnitt, const QString &schluessel,
                  QWidget *form);

} // namespace tmk
