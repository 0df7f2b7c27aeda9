// The format catalogue and the whole video-info record from a large yt-dlp answer (about 1 MB,
// 150 formats).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "cache.h"
#include "db.h"
#include "debuger.h"
#include "formater.h"
#include "largeAnswer.h"

namespace {

// The video-info cache the records write their live flags into; it needs no database.
Cache& records() {
    // Built on the first call and destroyed in reverse order, so the database outlives the cache
    // constructed from it.
    static DB db;
    static Cache cache{db};
    return cache;
}

const std::string& answer() {
    // Generated once; later calls return the same text, so the timed loops don't pay for making
    // it.
    static const std::string text = largeAnswer();
    return text;
}

void CatalogueBuild(benchmark::State& state) {
    // Parsed outside the loop, so the time covers only the catalogue and the webpage_url lookup.
    // `formats` refers into `o`, which must stay alive and unchanged.
    ojson o = parseOrderedJSON(answer());
    const ojson& formats = o["formats"];
    int64_t duration = memberInt(o, "duration");
    for (auto _ : state) {
        ojson catalogue = buildFormats(formats, duration, memberText(o, "webpage_url"));
        benchmark::DoNotOptimize(catalogue);
    }
    state.SetLabel("target: < 10 ms");
}

void ParseAnswer(benchmark::State& state) {
    for (auto _ : state) {
        ojson o = parseOrderedJSON(answer());
        benchmark::DoNotOptimize(o);
    }
    // Iterations times text size lets the library report throughput in bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer().size()));
}

// Same loop and input as ParseAnswer, so the two parsers compare directly.
void ParseAnswerForRecords(benchmark::State& state) {
    for (auto _ : state) {
        ojson o = parseVideoAnswer(answer());
        benchmark::DoNotOptimize(o);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer().size()));
}

void RecordFromAnswerText(benchmark::State& state) {
    for (auto _ : state) {
        // Parsing is timed here too; subtract ParseAnswerForRecords to estimate the record's
        // share. Every iteration shares one cache.
        Result<ojson> record = gDefaultFormater.videoInfo(parseVideoAnswer(answer()), records());
        benchmark::DoNotOptimize(record);
    }
}

BENCHMARK(CatalogueBuild)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(ParseAnswer)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(ParseAnswerForRecords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(RecordFromAnswerText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    gDebuger.init(false, "");
    records().init("");
    // This first call generates the text before any timing. The 150 is fixed wording, not counted
    // from the answer.
    std::printf("answer: %zu bytes, 150 formats\n", answer().size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
