// Measures the library against yardsticks in the same run, and prints the ratios.
// With --small, everything runs once at a small size, and the ratios mean nothing.

#include "isolated.h"
#include "models.h"
#include "support/temp_directory.h"
#include "workloads.h"

#include <qel/kvx/exchange_data.h>

#include <benchmark/benchmark.h>
#include <host/local_payload.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

using namespace std::chrono_literals;

// The assets, and a tenth of them, must divide by five: PlacedParts builds whole groups of one
// part and four instances, and the loads demand an exact number of objects. 1,000 and 100 fit,
// while 1,001 would fail the check.
struct Sizes {
    int repetitions;
    size_t assets;
    size_t triangles;
    size_t meshes;
    size_t styles;
    size_t tasks;
    ServiceShape service;
};

constexpr Sizes kFull{7, 100'000, 1'000'000, 10'000, 1'000, 100'000, {32, 3, 64, 300ms}};
constexpr Sizes kSmall{1, 1'000, 10'000, 100, 10, 1'000, {2, 3, 4, 5ms}};

constexpr size_t kLanes = 8;
constexpr size_t kPacksAtOnce = 16;

/// The exchanges and the snapshot; the sync URLs and one run of pages, twice; two for each window of packs.
double SerialSeconds(const ServiceShape& shape)
{
    // Rounds up, so a partly filled window counts as a whole one: 64 packs give (64 + 15) / 16 = 4
    // windows, and 4 packs give 1.
    const size_t windows = (shape.packs + kPacksAtOnce - 1) / kPacksAtOnce;
    // At full size this is 2 + 2 * (1 + 3) + 2 * 4 = 18 round trips, or 5.4 seconds at 300 ms
    // each. The number of runs does not enter the sum.
    const size_t roundTrips = 2 + 2 * (1 + shape.pagesPerRun) + 2 * windows;
    return std::chrono::duration<double>(roundTrips * shape.delay).count();
}

// Prepares the payloads, registers the benchmarks and keeps their costs by name. The constructor
// must run before the benchmarks do, and PrintRatios after them. The registered functions refer to
// m_costs, so the suite has to stay alive and in place while they run.
class Suite {
public:
    explicit Suite(const Sizes& sizes) : m_sizes(sizes)
    {
        // Beside what a model is named for, a load makes its root design and the file.
        constexpr size_t kTop = 2;
        const auto large = Write("large", [&] { return PlacedParts(sizes.assets); });
        const auto tenth = Write("tenth", [&] { return PlacedParts(sizes.assets / 10); });
        const auto mesh = Write("mesh", [&] { return OneLargeMesh(sizes.triangles); });
        const auto meshes = Write("meshes", [&] { return SmallMeshes(sizes.meshes, sizes.styles); });
        // With a pack size of 1, PackWriter closes the pack before it appends another mesh, so 64
        // meshes become 64 packs. LoadFromService relies on that number.
        const auto served = Write(
            "served", [&] { return SmallMeshes(sizes.service.packs, sizes.service.packs); }, 1);

        // The works capture by value because they run after this constructor has returned.
        Add("parse assets", [=] { return ParsePayload(large); });
        // 100,000 assets are 20,000 parts and 80,000 instances, and with the root and the file the
        // load must give 100,002 objects.
        Add("load assets", [=] { return LoadPayload(large, sizes.assets + kTop); });
        Add("parse assets, whole process", [=] { return ParsePayloadProcess(large); });
        Add("read assets, whole process", [=] { return ReadPayloadProcess(large, sizes.assets + kTop); });
        Add("load a tenth", [=] { return LoadPayload(tenth, sizes.assets / 10 + kTop); });
        Add("copy mesh", [=] { return CopyPack(mesh); });
        Add("serialize mesh", [=] { return SerializeMesh(sizes.triangles); });
        Add("load mesh", [=] { return LoadPayload(mesh, 1 + kTop); });
        Add("parse meshes", [=] { return ParsePayload(meshes); });
        Add("load meshes", [=] { return LoadPayload(meshes, sizes.meshes + sizes.styles + kTop); });
        // There are as many styles as meshes here, hence twice the packs: 64 meshes, 64 styles and
        // the two on top make 130 objects.
        Add("service",
            [=] { return LoadFromService(served, sizes.service, 2 * sizes.service.packs + kTop); });
        Add("tasks", [=] { return RunEmptyTasks(sizes.tasks, kLanes); });
        Add("a tenth of the tasks", [=] { return RunEmptyTasks(sizes.tasks / 10, kLanes); });
    }

    /// A ratio is left out when a filter kept one of its sides from running.
    void PrintRatios() const
    {
        // A zero from Median marks a side that did not run. The goal is only printed beside the
        // ratio, and missing it does not change the exit code.
        const auto print = [](const char* name, double work, double yardstick, double goal) {
            if (work > 0 && yardstick > 0)
                std::printf("%-58s %7.2fx %7.1fx\n", name, work / yardstick, goal);
        };
        const auto time = [&](const char* name) { return Median(name, &Cost::seconds); };
        const auto memory = [&](const char* name) { return Median(name, &Cost::peakBytes); };

        std::printf("\n%-58s %8s %8s\n", "Ratio of medians", "measured", "goal");
        print("load of assets / parse of their file, time", time("load assets"), time("parse assets"), 2);
        print("load of assets / parse of their file, peak memory", memory("load assets"),
              memory("parse assets"), 1.5);
        print("whole process: read_exchange / parse of its file", time("read assets, whole process"),
              time("parse assets, whole process"), 2);
        // A cost that grows in proportion to the assets gives a ratio near 10, so a goal of 12
        // leaves some room above linear growth.
        print("load of assets / load of a tenth of them", time("load assets"), time("load a tenth"), 12);
        print("serializing a large mesh / copy of its payload", time("serialize mesh"), time("copy mesh"), 8);
        print("load of a large mesh / copy of its payload", time("load mesh"), time("copy mesh"), 8);
        print("load of small meshes / parse of their file", time("load meshes"), time("parse meshes"), 4);
        print("service read / its serial round trips", time("service"), SerialSeconds(m_sizes.service), 1.2);
        print("empty tasks / a tenth of them", time("tasks"), time("a tenth of the tasks"), 12);
    }

private:
    std::filesystem::path Write(const char* name, const std::function<example::Model()>& makeModel,
                                size_t maxPackSize = example::kDefaultMaxPackSize) const
    {
        auto directory = m_directory.Path() / name;
        // The model is built in a child, so its memory never enters this process, from which the
        // measured children are forked later. The zero seconds only satisfy the signature, and the
        // returned cost is dropped.
        RunIsolated([&] {
            example::WriteLocalPayload(makeModel(), *QEL::KVXExchangeData::CreateDummy(), directory,
                                       maxPackSize);
            return 0.0;
        });
        return directory;
    }

    void Add(const char* name, const std::function<double()>& work)
    {
        // The reference to the map's entry stays valid as later calls add more names, since a
        // std::map does not move its elements.
        const auto measure = [&costs = m_costs[name], work](benchmark::State& state) {
            while (state.KeepRunning()) {
                const Cost& cost = costs.emplace_back(RunIsolated(work));
                state.SetIterationTime(cost.seconds);
                state.counters["peak bytes"] = cost.peakBytes;
            }
        };
        // Manual time makes the library report the seconds that the child measured, without the
        // fork and the preparations. One iteration for each repetition means that seven
        // repetitions leave seven costs, each from a fresh process.
        benchmark::RegisterBenchmark(name, measure)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(m_sizes.repetitions)
            ->DisplayAggregatesOnly();
    }

    // The name must be one that was given to Add, or at() throws. Sorting a copy by the chosen
    // figure lets the median time and the median memory come from different runs. Of seven costs
    // it takes the fourth, and of an even number the upper of the middle two.
    double Median(const std::string& name, double Cost::*figure) const
    {
        std::vector<Cost> costs = m_costs.at(name);
        std::ranges::sort(costs, {}, figure);
        return costs.empty() ? 0 : costs[costs.size() / 2].*figure;
    }

    Sizes m_sizes;
    QEL::test::TempDirectory m_directory;
    std::map<std::string, std::vector<Cost>> m_costs;
};

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags that it knows from argv, so --small can be combined
    // with those. Next to an argument that is left over, --small is reported as unrecognized too.
    const bool small = argc == 2 && argv[1] == std::string("--small");
    if (!small && benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    try {
        bench::Suite suite(small ? bench::kSmall : bench::kFull);
        benchmark::RunSpecifiedBenchmarks();
        suite.PrintRatios();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "error: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
}
