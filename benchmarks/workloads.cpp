/*
 * Holds the work that the benchmarks time. A function prepares its input, puts just the part that
 * counts into SecondsOf or RunProgram, and afterwards checks that the work really happened, so a
 * fast but incomplete run is not taken for a good one. Both kinds of in-process load, from a
 * directory and from the loopback service, go through Load, which counts objects and events.
 */
#include "workloads.h"

#include "isolated.h"
#include "models.h"
#include "support/exchange_service.h"
#include "support/framework.h"

#include <qel/kvx/kvx.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <fstream>

namespace bench {
namespace {

using namespace QEL;

// Throws rather than asserts, so the check holds in release builds too. Inside RunIsolated the
// exception ends the child without an answer, and the parent throws in turn.
void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("Expected ") + what);
}

std::filesystem::path PayloadFile(const std::filesystem::path& directory)
{
    return directory / "output.payload.json";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::string content(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

struct Collector final : ObjectCollector {
    std::vector<std::unique_ptr<IObject>> objects;

    // Takes ownership of the raw pointer. The objects are freed with the collector, after the
    // clock has stopped.
    void AddObject(IObject* object) override { objects.emplace_back(object); }
};

double Load(KVXReaderUtil& reader, size_t objects)
{
    test::EventRecorder events;
    Collector collector;
    reader.SetEventManager(&events);
    reader.SetObjectCollector(&collector);
    const double seconds = SecondsOf([&] { reader.Load(); });
    Require(events.Events().empty() && collector.objects.size() == objects, "every object and no event");
    return seconds;
}

} // namespace

double ParsePayload(const std::filesystem::path& directory)
{
    // Declared outside the timed lambda so that freeing the document does not count. Reading the
    // file does count.
    web::json::value document;
    const double seconds =
        SecondsOf([&] { document = web::json::value::parse(ReadFile(PayloadFile(directory))); });
    Require(document.has_field("assets"), "a payload");
    return seconds;
}

double LoadPayload(const std::filesystem::path& directory, size_t objects)
{
    KVXReaderUtil reader(KVXStringUtil::ToWString(PayloadFile(directory).string()));
    return Load(reader, objects);
}

double ParsePayloadProcess(const std::filesystem::path& directory)
{
    std::string output;
    return RunProgram({KVX_PARSE_FILE, PayloadFile(directory).string(), "assets"}, output);
}

double ReadPayloadProcess(const std::filesystem::path& directory, size_t objects)
{
    std::string output;
    // The time covers the start and the exit of the process as well as the load. The number is
    // matched from the first character of the output, so 12 objects cannot pass for 2.
    const double seconds =
        RunProgram({KVX_READ_EXCHANGE, PayloadFile(directory).string(), "--summary"}, output);
    Require(output.starts_with(std::to_string(objects) + " objects\n"), "every object");
    return seconds;
}

double CopyPack(const std::filesystem::path& directory)
{
    std::string pack;
    // One mesh always lies whole in one pack, because PackWriter does not split a payload. If
    // there were several packs, the one visited last would be copied.
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        if (file.path().extension() == ".bin")
            pack = ReadFile(file);
    }
    Require(!pack.empty(), "a pack");
    std::unique_ptr<char[]> copy;
    return SecondsOf([&] {
        // The new memory is left uninitialized, so the copy is the first to write to it and no
        // time goes into zeroing. DoNotOptimize keeps the compiler from dropping a copy that
        // nobody reads.
        copy = std::make_unique_for_overwrite<char[]>(pack.size());
        benchmark::DoNotOptimize(std::memcpy(copy.get(), pack.data(), pack.size()));
    });
}

double SerializeMesh(size_t triangles)
{
    const example::Model model = OneLargeMesh(triangles);
    // Relies on OneLargeMesh adding its mesh last. The cast throws if the last object is something
    // else.
    const auto& mesh = dynamic_cast<const IPolygonMesh&>(*model.objects.back());
    const auto exchange = KVXExchangeData::CreateDummy();
    Blob payload;
    const double seconds =
        SecondsOf([&] { payload = KVXProtoUtil::SerializeQELPolygonMesh(*exchange, mesh); });
    // A lower bound: 10,000 triangles have 30,000 corners, and the payload must be larger than
    // that many normals.
    Require(payload.Size() > triangles * 3 * sizeof(Normal), "a normal for each corner");
    return seconds;
}

double LoadFromService(const std::filesystem::path& directory, const ServiceShape& shape, size_t objects)
{
    test::ExchangeService service(
        {.runs = shape.runs, .pagesPerRun = shape.pagesPerRun, .delay = shape.delay});
    service.Add(directory);
    const test::FixedToken token;
    KVXReaderUtil reader(test::ExchangeService::kExchangeUrl, &token);
    const double seconds = Load(reader, objects);

    const auto requests = [&](const char* route) { return service.Http().Requests(route).size(); };
    const size_t pages = shape.runs * shape.pagesPerRun;
    // At full size, 32 runs of 3 pages mean 96 requests to each of the two page routes, and 64
    // packs mean 64 signed URLs. A page fetched twice would fail the check, even if the objects
    // came out right.
    Require(requests(test::route::kAssets) == pages && requests(test::route::kRelationships) == pages &&
                requests(test::route::kSignedUrl) == shape.packs,
            "one request for each page and pack");
    return seconds;
}

double RunEmptyTasks(size_t tasks, size_t lanes)
{
    const test::FixedToken token;
    const TaskCreationHelper helper(&token, ComponentRoleEnum::kWriter, KVXUtil::StgEndPoint,
                                    std::chrono::seconds(30), 1, KVXLogOptionEnum::kNoLog);
    // Atomic because the bodies may run on several threads at once.
    std::atomic<size_t> done = 0;
    const auto body = [&](const KVXTask&) {
        ++done;
        return pplx::task_from_result(KVXTaskResult::Success());
    };
    const double seconds = SecondsOf([&] {
        // Creating the group and the tasks, pushing them, finishing and destroying the group all
        // fall within the measured time.
        KVXTaskGroup group(lanes, helper);
        for (size_t i = 0; i < tasks; ++i)
            group.Push(helper.CreateTask(body));
        group.Finish();
    });
    Require(done == tasks, "every task to run");
    return seconds;
}

} // namespace bench
