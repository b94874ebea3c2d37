#include "reader/graft.h"
#include "reader/served_sample.h"

#include <gmock/gmock.h>
#include <host/local_payload.h>

#include <deque>

namespace QEL::test {
namespace {

using namespace testing;

/// Serves each payload text as an exchange of its own, and reads it back as a reader of that kind would.
class GraftedService {
public:
    GraftedService()
    {
        const auto written =
            example::WriteLocalPayload(ModelOfEveryKind(), *KVXExchangeData::CreateDummy(), m_written.Path());
        payload = web::json::value::parse(ReadFile(written));
    }

    template <typename Reader, typename... Arguments>
    Outcome Load(const std::string& text, const Arguments&... arguments)
    {
        const std::string urn = "urn:graft:" + std::to_string(m_directories.size());
        const TempDirectory& directory = m_directories.emplace_back();
        for (const auto& entry : std::filesystem::directory_iterator(m_written.Path()))
            std::filesystem::copy(entry.path(), directory.Path());
        Serve(m_service, directory, text, {.id = urn, .fileUrn = urn});

        const std::wstring url =
            L"https://api.kvx.example/exchange/v1/exchanges?filters=attribute.exchangeFileUrn==" +
            KVXStringUtil::ToKVXString(urn);
        Host<Reader> host(KVXStringUtil::ToWString(url), arguments..., &kToken);
        return OutcomeOf(host.reader, host.events, host.model);
    }

    web::json::value payload;

private:
    TempDirectory m_written;
    std::deque<TempDirectory> m_directories;
    ExchangeService m_service{{.runs = 1, .pagesPerRun = 1}};
};

// Each load opens several connections, which cost more than anything else here; so the rows are a
// sample of the table that a local payload goes through whole.
TEST(WrongJsonType, IsNeverSilentInTheServicesAnswers)
{
    GraftedService service;
    const auto grafts = GraftsInComponents(service.payload);
    const Outcome intact = service.Load<KVXReaderUtil>(service.payload.serialize());
    ASSERT_THAT(intact.said, IsEmpty());
    ASSERT_EQ(intact.objects.size(), 8u);

    constexpr size_t kEvery = 13;
    for (size_t i = 0; i < grafts.size(); i += kEvery) {
        const Outcome outcome = service.Load<KVXReaderUtil>(grafts[i].Apply(service.payload));
        EXPECT_TRUE(outcome.objects == intact.objects || !outcome.said.empty()) << grafts[i].Name();
    }
}

TEST(WrongJsonType, IsNeverSilentInAnUpdate)
{
    GraftedService service;
    const auto grafts = GraftsInComponents(service.payload);
    // Since revision 0, everything has changed.
    const UTF16String revision(L"0");
    const Outcome intact = service.Load<KVXUpdateReader>(service.payload.serialize(), revision);
    ASSERT_THAT(intact.said, IsEmpty());
    ASSERT_EQ(intact.objects.size(), 8u);

    constexpr size_t kEvery = 29;
    for (size_t i = kEvery / 2; i < grafts.size(); i += kEvery) {
        const Outcome outcome = service.Load<KVXUpdateReader>(grafts[i].Apply(service.payload), revision);
        EXPECT_TRUE(outcome.objects == intact.objects || !outcome.said.empty()) << grafts[i].Name();
    }
}

} // namespace
} // namespace QEL::test
