#include "lists/ListenDateien.h"

namespace tmk {

// The writers come with the text and HTML lists; the print page calls them already.
void ListeAlsTextDatei() {}
void ListeAlsHTMLDatei() {}

} // namespace tmk
