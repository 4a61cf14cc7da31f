// Writing and reading a record list of 1,000,000 vertices (three extended values each), the size
// of a large layer's geometry. Reported as bytes per second.
#include "model/vl_stream.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 1000000;

// The write benchmark times this call and the read benchmark uses it to prepare its input, so both
// handle the same list.
void writeVertices(TStreamWriter &w)
{
    w.WriteListBegin();
    for (int i = 0; i < kRecords; ++i) {
        w.WriteFloat(3400000.0L + i * 0.25L);
        w.WriteFloat(7000000.0L - i * 0.5L);
        w.WriteFloat(0.0L);
    }
    w.WriteListEnd();
}

void BM_WriteVertices(benchmark::State &state)
{
    qsizetype size = 0;
    for (auto _ : state) {
        // A new writer for each pass keeps size at one list instead of a running total.
        TStreamWriter w;
        writeVertices(w);
        size = w.Data().size();
        benchmark::DoNotOptimize(w.Data().constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}

void BM_ReadVertices(benchmark::State &state)
{
    TStreamWriter w;
    writeVertices(w);
    // The list is written once, ahead of the timed loop, so only reading is measured.
    const QByteArray bytes = w.TakeData();
    for (auto _ : state) {
        TStreamReader r(bytes);
        long double sum = 0;
        r.ReadListBegin();
        // The end is tested once per vertex, which holds because the list was written in whole
        // groups of three values.
        while (!r.EndOfList()) {
            sum += r.ReadFloat();
            sum += r.ReadFloat();
            sum += r.ReadFloat();
        }
        r.ReadListEnd();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(BM_WriteVertices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadVertices)->Unit(benchmark::kMillisecond);
