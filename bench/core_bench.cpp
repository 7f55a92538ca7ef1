// Speed of the work behind one keystroke and of loading the shipped name file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/category_map.h"
#include "catalogue/fetch_units.h"
#include "catalogue/name_table.h"
#include "convert/result_text.h"

namespace zarn {
namespace {

const std::filesystem::path kNameFile = std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll";

// Convert text to Result text: parse, convert, format.
void BM_Keystroke(benchmark::State& state) {
    NameTable names;
    const auto kind = CreatePageKind(PageKindId::Length, names);
    for (auto _ : state) {
        auto text = ResultText(u"1234.5678", *kind, 0.3048, 1609.344);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Keystroke);

void BM_KeystrokeTemperature(benchmark::State& state) {
    NameTable names;
    const auto kind = CreatePageKind(PageKindId::Temperature, names);
    for (auto _ : state) {
        auto text = ResultText(u"-40.25", *kind, 0, 1);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_KeystrokeTemperature);

void BM_LoadNameFile(benchmark::State& state) {
    for (auto _ : state) {
        NameTable names;
        benchmark::DoNotOptimize(names.Load(kNameFile));
    }
}
BENCHMARK(BM_LoadNameFile);

// Every table of every page kind by count-then-fill, names looked up.
void FetchWholeCatalogue(const NameTable& names) {
    for (int i = 0; i < kPageKindCount; ++i) {
        const auto kind = CreatePageKind(static_cast<PageKindId>(i), names);
        benchmark::DoNotOptimize(FetchBasicUnits(*kind));
        benchmark::DoNotOptimize(FetchAdvancedUnits(*kind));
    }
}

void BM_FetchWholeCatalogue(benchmark::State& state) {
    NameTable names;
    names.Load(kNameFile);
    for (auto _ : state) FetchWholeCatalogue(names);
}
BENCHMARK(BM_FetchWholeCatalogue);

// The same, with a million other pairs ahead of the real ones in the name file.
void BM_FetchWholeCatalogueBehindAMillionPairs(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < 1000000; ++i) bytes += "junk" + std::to_string(i) + "\r\nx\r\n";
    std::ifstream shipped(kNameFile, std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>());
    NameTable names;
    names.LoadBytes(bytes);
    for (auto _ : state) FetchWholeCatalogue(names);
}
BENCHMARK(BM_FetchWholeCatalogueBehindAMillionPairs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarn
