// SPDX-License-Identifier: GPL-3.0-or-later
// Any text given to the bench-file reader either is refused with a short message or gives a bench
// that keeps every rule and writes back to the very same bench.
#include <cstdint>
#include <cstdlib>

#include "BenchJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const BenchOrError read = BenchFromJson(text);
    if (const auto* error = std::get_if<BenchFileError>(&read)) {
        const QString message = error->Message();
        if (message.isEmpty() || message.size() > 400) std::abort();
        return 0;
    }
    const SavedBench& bench = std::get<SavedBench>(read);
    if (CheckBench(bench)) std::abort();
    const BenchOrError again = BenchFromJson(BenchToJson(bench));
    if (!std::holds_alternative<SavedBench>(again) || std::get<SavedBench>(again) != bench)
        std::abort();
    return 0;
}
