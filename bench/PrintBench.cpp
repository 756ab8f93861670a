// Printing a full return to a file: 100 copies spread over the kinds, with their lists and
// worksheets, on the delivered screen and layout files, printed whole (selection 1).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/FullReturn.h"
#include "model/WorkFile.h"
#include "print/PrintOrder.h"
#include "print/PrinterDevice.h"
#include "tests/support/PrinterFile.h"
#include "tests/support/TestFolder.h"

namespace {

void BM_PrintReturnOf100Copies(benchmark::State& state) {
    const TestFolder folder("bench-print");
    const PrinterFile printer(folder);
    const FullReturn r = buildFullReturn();
    if (!r.fault.empty()) {
        state.SkipWithError(r.fault.c_str());
        return;
    }
    for (auto _ : state) {
        if (!openPrinterDevice()) {
            state.SkipWithError("the printer file cannot be opened");
            break;
        }
        printReturn(1);
        closePrinterDevice();
    }
    state.counters["copies"] = r.instances;
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(printer.path(), ec));
    closeWorkFile();
    deleteWorkFile();
}
BENCHMARK(BM_PrintReturnOf100Copies)->Unit(benchmark::kMillisecond);

}  // namespace
