// The helper that makes the PDFs of a statically linked program: the printer bytes on its
// input, the PDF through libharu on its output; exit status 0 when it was made.
#include <string>

#include "print/PdfHelper.h"
#include "print/PdfRenderer.h"

int main() {
    std::string bytes, pdf;
    if (!readWhole(0, &bytes) || !renderPdf(bytes, &pdf)) return 1;
    return writeWhole(1, pdf) ? 0 : 1;
}
