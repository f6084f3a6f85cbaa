// Saving and loading a full profile (its .pro, .opt and .sta files), next to a plain copy of
// the same bytes measured in the same run. The profile's saves sync every file to the disk
// before renaming it into place, so the plain copy is measured with and without a sync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame_reference.h"
#include "profiles/profile.h"

namespace {

namespace fs = std::filesystem;

struct SProfileFolder {
    SProfileFolder()
    {
        char pattern[] = "/tmp/tavlora-bench-XXXXXX";
        root = mkdtemp(pattern);
        previous = fs::current_path();
        fs::current_path(root);
        fs::create_directories(root / "data/profiles");
        profile.name = L"Robin";
        for (unsigned day = 0; day < 25; ++day) {
            for (unsigned gid = 1; gid < 10; ++gid) {
                profile.stats.CountCorrect(day, gid, 4, day % 2 != 0);
                profile.stats.AddPoints(day, gid, 4, 30);
            }
        }
        profile.Save(true, true, true);
        for (const char* ending : {".pro", ".opt", ".sta"}) {
            std::ifstream in(root / "data/profiles" / ("Robin" + std::string(ending)),
                             std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            bytes += content.str();
        }
    }
    ~SProfileFolder()
    {
        fs::current_path(previous);
        fs::remove_all(root);
    }

    // Writes the profile's bytes as one plain file, optionally synced.
    void PlainCopy(bool sync) const
    {
        const fs::path path = root / "plain.bin";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) return;
        if (::write(fd, bytes.data(), bytes.size()) < 0) return;
        if (sync) ::fsync(fd);
        ::close(fd);
    }

    fs::path root, previous;
    CProfile profile;
    std::string bytes;
};

void BM_SaveProfile(benchmark::State& state)
{
    SProfileFolder folder;
    for (auto _ : state) {
        folder.profile.Save(true, true, true);
    }
    const double start = ThreadMicros();
    for (int i = 0; i < 20; ++i) folder.PlainCopy(true);
    const double syncedCopy = (ThreadMicros() - start) / 20;
    const double plainStart = ThreadMicros();
    for (int i = 0; i < 20; ++i) folder.PlainCopy(false);
    state.counters["bytes"] = static_cast<double>(folder.bytes.size());
    state.counters["copy_synced_cpu_us"] = syncedCopy;
    state.counters["copy_cpu_us"] = (ThreadMicros() - plainStart) / 20;
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadProfile(benchmark::State& state)
{
    SProfileFolder folder;
    const double start = ThreadMicros();
    for (auto _ : state) {
        folder.profile.Load(true, true, true);
    }
    const double loadMicros =
        (ThreadMicros() - start) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    // The plain copy of the same bytes: read them back in one go.
    const double copyStart = ThreadMicros();
    for (int i = 0; i < 50; ++i) {
        std::ifstream in(folder.root / "data/profiles/Robin.sta", std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        benchmark::DoNotOptimize(content.str().size());
    }
    const double copyMicros = (ThreadMicros() - copyStart) / 50;
    state.counters["load_us"] = loadMicros;
    state.counters["read_copy_us"] = copyMicros;
    state.counters["load_per_copy"] = loadMicros / copyMicros;
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
