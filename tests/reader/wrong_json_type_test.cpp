/*
 * Applies one graft at a time to the JSON of a valid payload and loads the result. A load passes
 * if it gives the same objects as the intact payload or reports something; a silent difference
 * fails. With null in place of a value, no event may speak of a wrong type.
 */
#include "reader/graft.h"
#include "support/temp_directory.h"

#include <qel/kvx/kvx.h>

#include <gmock/gmock.h>
#include <host/local_payload.h>

namespace QEL::test {
namespace {

using namespace testing;

// Each call has its own recorder, collector and reader, so nothing carries over from one graft to
// the next. The load itself is left to OutcomeOf.
Outcome LoadPayload(const std::filesystem::path& path)
{
    EventRecorder events;
    example::Collector model;
    KVXReaderUtil reader(KVXStringUtil::ToWString(path.string()));
    reader.SetEventManager(&events);
    reader.SetObjectCollector(&model);
    return OutcomeOf(reader, events, model);
}

TEST(WrongJsonType, IsNeverSilentInAPayload)
{
    const TempDirectory directory;
    const auto path =
        example::WriteLocalPayload(ModelOfEveryKind(), *KVXExchangeData::CreateDummy(), directory.Path());
    const auto written = web::json::value::parse(ReadFile(path));
    const Outcome intact = LoadPayload(path);
    ASSERT_THAT(intact.said, testing::IsEmpty());
    ASSERT_EQ(intact.objects.size(), 8u);

    const auto grafts = EveryGraft(written);
    for (const Graft& graft : grafts) {
        // Each graft starts from the parsed original, not from the file, so that grafts do not add
        // up.
        WriteFile(path, graft.Apply(written));
        const Outcome outcome = LoadPayload(path);
        EXPECT_TRUE(outcome.objects == intact.objects || !outcome.said.empty()) << graft.Name();
    }
    // With few or no grafts the loop would pass without having tested much.
    EXPECT_GT(grafts.size(), 500u);
}

TEST(WrongJsonType, NullIsAMissingValueAndNoneOfTheWrongType)
{
    const TempDirectory directory;
    const auto path =
        example::WriteLocalPayload(ModelOfEveryKind(), *KVXExchangeData::CreateDummy(), directory.Path());
    const auto written = web::json::value::parse(ReadFile(path));
    for (const Graft& graft : NullGrafts(written)) {
        WriteFile(path, graft.Apply(written));
        EXPECT_THAT(LoadPayload(path).said, Each(Not(HasSubstr("Wrong JSON type")))) << graft.Name();
    }
}

} // namespace
} // namespace QEL::test
