// Speed of initialising a conversion page with its lists filled (offscreen),
// and how it grows with the size of the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/category_map.h"
#include "catalogue/name_table.h"
#include "convert/convert_page.h"

namespace zarn {
namespace {

const NameTable& Names() {
    static const NameTable names = [] {
        NameTable table;
        table.Load(std::filesystem::path(ZARN_PROGRAM_DIR) / "ui.dll");
        return table;
    }();
    return names;
}

// Length on its advanced list of 295 units, or Volume flow's 160 basic units.
void BM_InitialisePage(benchmark::State& state) {
    const auto kind = static_cast<PageKindId>(state.range(0));
    const bool advanced = kind == PageKindId::Length;
    for (auto _ : state) {
        CConvertPage page(CreatePageKind(kind, Names()), nullptr, nullptr);
        if (advanced) page.SetAdvanced(true);
        benchmark::DoNotOptimize(page.GetFromUnitText());
    }
    state.SetLabel(std::string(PageKindName(kind)) + (advanced ? " advanced" : ""));
}
BENCHMARK(BM_InitialisePage)
    ->Arg(static_cast<int>(PageKindId::Length))
    ->Arg(static_cast<int>(PageKindId::VolumeFlow))
    ->Unit(benchmark::kMicrosecond);

// A page kind with `rows` generated units, to show how initialising grows.
class GeneratedPageKind : public PageKind {
public:
    explicit GeneratedPageKind(int rows) : m_rows(rows) {}
    void FillBasicUnits(UnitEntry* table, int& count) const override {
        count = m_rows;
        if (!table) return;
        for (int i = 0; i < m_rows; ++i) {
            // Names in scrambled order so that sorting has work to do.
            const std::string name = "unit " + std::to_string((i * 7919) % m_rows);
            table[i].name.assign(name.begin(), name.end());
            table[i].factor = 1.0 + i;
        }
    }

private:
    int m_rows;
};

void BM_InitialisePageOfSize(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CConvertPage page(std::make_unique<GeneratedPageKind>(rows), nullptr, nullptr);
        benchmark::DoNotOptimize(page.GetFromUnitText());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_InitialisePageOfSize)
    ->RangeMultiplier(10)
    ->Range(30, 30000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarn

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
