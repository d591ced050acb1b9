// The list files of the print page: the chosen list of the class AktKlNr for Listenart as a
// tab-separated text file or as an HTML file.
#pragma once

namespace tmk {

void ListeAlsTextDatei();
void ListeAlsHTMLDatei();

} // namespace tmk
