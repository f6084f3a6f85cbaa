// The results store is rewritten in full at the end of every game and read when a profile is
// started; the statistics screen recomputes its summaries each time it is shown. Each figure
// is set against a plain copy of the same number of bytes measured in the same run, because
// absolute times drift on shared machines: writing and reading against an ofstream write and
// an ifstream read of a same-sized buffer, the summaries against a memcpy of the stored tables.
//
// Times are thread CPU time. The store's write also syncs its file to the disk before renaming
// it over the old one; the wait for the disk is not CPU time and shows only in the wall time
// Google Benchmark reports beside the counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame_reference.h"
#include "platform/text_encoding.h"
#include "profiles/profile_stats.h"

namespace {

namespace fs = std::filesystem;

class CBenchFolder {
public:
    CBenchFolder()
        : folder(fs::temp_directory_path() / ("tavlora_stats_bench_" + std::to_string(::getpid())))
    {
        fs::create_directories(folder);
    }
    ~CBenchFolder()
    {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;

    fs::path Native(const std::string& name) const { return folder / name; }
    std::wstring Path(const std::string& name) const
    {
        return platform::FromUtf8(Native(name).string());
    }

private:
    fs::path folder;
};

// A profile well into its training: every game played on every day at most spans, so the
// file holds numbers of one to three digits as a real one does.
CProfileStats TrainedProfile()
{
    CProfileStats stats;
    for (unsigned int day = 0; day < CProfileStats::kDays; ++day) {
        for (unsigned int gid = 1; gid < CProfileStats::kGameSlots; ++gid) {
            for (unsigned int span = 2; span < CProfileStats::kSpanSlots; ++span) {
                const unsigned int seed = day * 31 + gid * 7 + span;
                for (unsigned int n = 0; n < seed % 13; ++n) {
                    stats.CountCorrect(day, gid, span, false);
                }
                for (unsigned int n = 0; n < seed % 5; ++n)
                    stats.CountCorrect(day, gid, span, true);
                for (unsigned int n = 0; n < seed % 4; ++n) stats.CountWrong(day, gid, span, false);
                for (unsigned int n = 0; n < seed % 3; ++n) stats.CountWrong(day, gid, span, true);
                stats.AddPoints(day, gid, span, static_cast<int>(seed % 151));
            }
        }
    }
    return stats;
}

double PerIteration(double micros, const benchmark::State& state)
{
    return micros / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

// Microseconds of thread CPU time for writing bytes to a new file with an ofstream.
double MeasurePlainWriteMicros(const fs::path& path, const std::string& bytes)
{
    constexpr int kRuns = 200;
    const double start = ThreadMicros();
    for (int run = 0; run < kRuns; ++run) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return (ThreadMicros() - start) / kRuns;
}

// Microseconds of thread CPU time for reading a whole file into a buffer with an ifstream.
double MeasurePlainReadMicros(const fs::path& path, size_t size)
{
    constexpr int kRuns = 200;
    std::vector<char> buffer(size);
    const double start = ThreadMicros();
    for (int run = 0; run < kRuns; ++run) {
        std::ifstream in(path, std::ios::binary);
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    return (ThreadMicros() - start) / kRuns;
}

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_StatsWrite(benchmark::State& state)
{
    const CBenchFolder folder;
    const CProfileStats stats = TrainedProfile();
    const std::wstring path = folder.Path("anna.sta");
    if (!stats.Write(path)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    const double start = ThreadMicros();
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats.Write(path));
    }
    const double writeMicros = PerIteration(ThreadMicros() - start, state);
    const std::string bytes = FileBytes(folder.Native("anna.sta"));
    const double plainMicros = MeasurePlainWriteMicros(folder.Native("plain.bin"), bytes);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["write_us"] = writeMicros;
    state.counters["plain_write_us"] = plainMicros;
    state.counters["write_per_plain"] = writeMicros / plainMicros;
}
BENCHMARK(BM_StatsWrite)->Unit(benchmark::kMicrosecond);

void BM_StatsRead(benchmark::State& state)
{
    const CBenchFolder folder;
    const std::wstring path = folder.Path("anna.sta");
    if (!TrainedProfile().Write(path)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    CProfileStats stats;
    const double start = ThreadMicros();
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats.Read(path));
    }
    const double readMicros = PerIteration(ThreadMicros() - start, state);
    const size_t size = fs::file_size(folder.Native("anna.sta"));
    const double plainMicros = MeasurePlainReadMicros(folder.Native("anna.sta"), size);
    state.counters["file_bytes"] = static_cast<double>(size);
    state.counters["read_us"] = readMicros;
    state.counters["plain_read_us"] = plainMicros;
    state.counters["read_per_plain"] = readMicros / plainMicros;
}
BENCHMARK(BM_StatsRead)->Unit(benchmark::kMicrosecond);

void BM_StatsComputeSummaries(benchmark::State& state)
{
    CProfileStats stats = TrainedProfile();
    const double start = ThreadMicros();
    for (auto _ : state) {
        stats.ComputeSummaries();
        benchmark::DoNotOptimize(stats.WeekAverage().data());
        benchmark::ClobberMemory();
    }
    const double computeMicros = PerIteration(ThreadMicros() - start, state);

    // The five stored tables the summaries are computed from.
    constexpr size_t kBytes = 5 * sizeof(CProfileStats::StoredTable);
    std::vector<unsigned char> from(kBytes, 0x5a), to(kBytes);
    constexpr int kRuns = 20000;
    const double copyStart = ThreadMicros();
    for (int run = 0; run < kRuns; ++run) {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    const double copyMicros = (ThreadMicros() - copyStart) / kRuns;
    state.counters["table_bytes"] = static_cast<double>(kBytes);
    state.counters["compute_us"] = computeMicros;
    state.counters["copy_us"] = copyMicros;
    state.counters["compute_per_copy"] = computeMicros / copyMicros;
}
BENCHMARK(BM_StatsComputeSummaries)->Unit(benchmark::kMicrosecond);

}  // namespace
