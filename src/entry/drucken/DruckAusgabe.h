// The print page's five outputs: preview, print, text file, HTML file and PDF file. They use the
// page (entry/drucken/DruckSeite.h); the page does not call them, so the two do not include each other.
#pragma once

namespace tmk {

struct FileDialogSetup;

void BtnDrPrevClick();
void BtnDrDruckClick();
void BtnDrDateiClick();
void BtnDrHTMLClick();
void BtnDrPdfClick();

// The save dialog of the PDF files and its folder ([Verzeichnis] "PdfDatei" of the program ini).
FileDialogSetup &SaveDlgPdfDatei();

// Connects the five output buttons of the print page (once, when the work form exists).
void DruckAusgabeVerbinden();

} // namespace tmk
