// Cost of replacing a small save file atomically, against the bare disk flush it is built on.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "bench/core/bench_folder.h"
#include "platform/core/text_file.h"

namespace platform {
namespace {

constexpr std::size_t kSmallFileBytes = 4096;

void BM_AtomicWrite4KB(benchmark::State& state) {
    bench::BenchFolder folder;
    const auto file = folder / "save.json";
    std::string content(kSmallFileBytes, 'x');
    for (auto _ : state) {
        content[0] = static_cast<char>('a' + state.iterations() % 26);
        if (!WriteTextFileAtomic(file, content)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSmallFileBytes));
}
BENCHMARK(BM_AtomicWrite4KB)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The unit of comparison: overwrite 4 KB in place in an open file and fsync it.
void BM_BareFsync4KB(benchmark::State& state) {
    bench::BenchFolder folder;
    const auto file = folder / "flush.bin";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot open file");
        return;
    }
    std::string content(kSmallFileBytes, 'x');
    for (auto _ : state) {
        content[0] = static_cast<char>('a' + state.iterations() % 26);
        if (::pwrite(fd, content.data(), content.size(), 0) !=
                static_cast<ssize_t>(content.size()) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("write or fsync failed");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_BareFsync4KB)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
