// The printout as a PDF: the printer byte stream laid out on US Letter pages in Courier at ten
// characters to the inch, 66 lines to the page within a quarter-inch margin, one page per form
// feed, overstruck underlines drawn.
#pragma once

#include <string>

constexpr int PdfLinesPerPage = 66;  // a printer's 11-inch sheet at six lines to the inch
constexpr int PdfColumns = 80;

// The PDF of the printer bytes into `pdf`; 1 when it was made, 0 otherwise (also when the
// program was built without the PDF library).
int renderPdf(const std::string& bytes, std::string* pdf);
// renderPdf written to the host file; 1 when it was written.
int renderPrintout(const std::string& bytes, const std::string& hostPath);
// Makes the platform's PDF printer target use renderPdf.
void registerPdfRenderer();
