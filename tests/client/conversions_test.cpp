#include <quendal/kvx/client/model/common_models.h>

#include <gmock/gmock.h>

#include <locale>
#include <optional>
#include <sstream>

namespace quendal::kvx::client::model {
namespace {

using namespace testing;
using Json = web::json::value;

constexpr int kBefore = 9;

template <typename T>
std::pair<bool, T> FromJson(const char* text)
{
    auto out = static_cast<T>(kBefore);
    const bool fits = ModelBase::fromJson(Json::parse(text), out);
    return {fits, out};
}

/// Expects the same of the text itself and of a part that holds it.
template <typename T>
std::pair<bool, T> FromText(const char* text)
{
    auto out = static_cast<T>(kBefore), outOfPart = out;
    const bool fits = ModelBase::fromString(text, out);
    EXPECT_EQ(ModelBase::fromHttpContent(ModelBase::toHttpContent("n", text, ""), outOfPart), fits) << text;
    EXPECT_EQ(outOfPart, out) << text;
    return {fits, out};
}

std::string Bytes(const std::shared_ptr<std::istream>& stream)
{
    return {std::istreambuf_iterator<char>(*stream), {}};
}

TEST(Conversions, AJsonIntegerMustBeInRange)
{
    const struct {
        const char* text;
        std::optional<int32_t> narrow;
        std::optional<int64_t> wide;
    } cases[] = {
        {"2147483647", INT32_MAX, INT32_MAX},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"2147483648", {}, 2147483648},
        {"-2147483649", {}, -2147483649},
        {"9223372036854775807", {}, INT64_MAX},
        {"-9223372036854775808", {}, INT64_MIN},
        {"9223372036854775808", {}, {}},
        {"-9223372036854775809", {}, {}},
        {"18446744073709551615", {}, {}},
        {"1e300", {}, {}},
        {"3.0", {}, 3},
        {"-2.9", {}, -2},
        {"\"7\"", {}, {}},
    };
    for (const auto& [text, narrow, wide] : cases) {
        EXPECT_THAT(FromJson<int32_t>(text), Pair(narrow.has_value(), narrow.value_or(0))) << text;
        EXPECT_THAT(FromJson<int64_t>(text), Pair(wide.has_value(), wide.value_or(0))) << text;
    }
}

TEST(Conversions, JsonOfAnotherTypeLeavesADefault)
{
    EXPECT_THAT(FromJson<bool>("1"), Pair(false, false));
    EXPECT_THAT(FromJson<double>("5"), Pair(true, 5.0));
    EXPECT_THAT(FromJson<double>("\"5\""), Pair(false, IsNan()));
    EXPECT_THAT(FromJson<float>("0.5"), Pair(true, 0.5F));
    EXPECT_THAT(FromJson<float>("null"), Pair(false, IsNan()));

    Json copy(1);
    EXPECT_FALSE(ModelBase::fromJson(Json::null(), copy));
    EXPECT_TRUE(copy.is_null());
}

TEST(Conversions, TextWithoutANumberOrBoolAnswersFalse)
{
    EXPECT_THAT(FromText<bool>("0"), Pair(true, false));
    EXPECT_THAT(FromText<bool>("true"), Pair(false, false));
    EXPECT_THAT(FromText<int32_t>(" -12"), Pair(true, -12));
    EXPECT_THAT(FromText<int32_t>("x"), Pair(false, 0));
    EXPECT_THAT(FromText<int32_t>(""), Pair(false, kBefore));
    EXPECT_THAT(FromText<int32_t>("5000000000"), Pair(false, INT32_MAX));
    EXPECT_THAT(FromText<int64_t>("5000000000"), Pair(true, 5000000000));
    EXPECT_THAT(FromText<int64_t>("x"), Pair(false, 0));
    EXPECT_THAT(FromText<float>("x"), Pair(false, 0));
    EXPECT_THAT(FromText<double>("1e3"), Pair(true, 1000));
    EXPECT_THAT(FromText<double>("x"), Pair(false, 0));
}

TEST(Conversions, OnlyFromStringKeepsTheOldDateWhenThereIsNoNewOne)
{
    const auto before = utility::datetime::utc_now();
    auto date = before;
    EXPECT_FALSE(ModelBase::fromString("soon", date));
    EXPECT_EQ(date, before);
    EXPECT_FALSE(ModelBase::fromHttpContent(ModelBase::toHttpContent("n", "soon", ""), date));
    EXPECT_FALSE(date.is_initialized());

    for (const Json& none : {Json::null(), Json::string("soon")}) {
        EXPECT_TRUE(ModelBase::fromString("2024-02-29T12:30:00Z", date));
        EXPECT_FALSE(ModelBase::fromJson(none, date));
        EXPECT_FALSE(date.is_initialized());
    }
}

TEST(Conversions, AStringReadFromTextIsOneWord)
{
    std::string word;
    EXPECT_TRUE(ModelBase::fromString(" two words", word));
    EXPECT_EQ(word, "two");
}

TEST(Conversions, NumbersIgnoreTheGlobalLocale)
{
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const auto previous = std::locale::global(std::locale(std::locale::classic(), new Continental));
    EXPECT_EQ(ModelBase::toString(1234567), "1234567");
    EXPECT_EQ(ModelBase::toString(1234.5678), "1234.57");
    EXPECT_THAT(FromText<double>("1.5"), Pair(true, 1.5));
    std::locale::global(previous);
}

TEST(Conversions, ReadingAddsToWhatIsThere)
{
    std::vector<int32_t> list = {1};
    EXPECT_TRUE(ModelBase::fromJson(Json::parse("[2]"), list));
    EXPECT_FALSE(ModelBase::fromJson(Json::object(), list));
    EXPECT_THAT(list, ElementsAre(1, 2));

    std::map<std::string, int32_t> map = {{"b", 1}};
    EXPECT_TRUE(ModelBase::fromJson(Json::parse(R"({"a":2, "b":3})"), map));
    EXPECT_THAT(map, ElementsAre(Pair("a", 2), Pair("b", 1)));

    std::shared_ptr<Pagination> page;
    EXPECT_TRUE(ModelBase::fromString(R"({"limit":1})", page));
    EXPECT_TRUE(ModelBase::fromJson(Json::parse(R"({"cursor":"c"})"), page));
    EXPECT_EQ(ModelBase::toJson(page).serialize(), R"({"cursor":"c","limit":1})");
}

TEST(Conversions, APartHasAJsonFormWithoutItsName)
{
    const Json form =
        Json::parse(R"({"ContentDisposition":"d", "ContentType":"t", "FileName":"f", "InputStream":"QUI="})");
    std::shared_ptr<HttpContent> part;
    EXPECT_TRUE(ModelBase::toJson(part).is_null());
    EXPECT_FALSE(ModelBase::fromJson(form, part));
    EXPECT_EQ(part, nullptr);

    EXPECT_TRUE(ModelBase::fromHttpContent(ModelBase::toHttpContent("n", "old", ""), part));
    EXPECT_EQ(ModelBase::toString(part), "old");
    EXPECT_TRUE(ModelBase::fromJson(form, part));
    EXPECT_EQ(ModelBase::toJson(part), form);

    // After a member that does not fit, the later ones count as empty.
    EXPECT_FALSE(ModelBase::fromJson(Json::parse(R"({"ContentType":1, "FileName":"g"})"), part));
    EXPECT_EQ(ModelBase::toJson(part).serialize(),
              R"({"ContentDisposition":"d","ContentType":"","FileName":"","InputStream":"QUI="})");
}

TEST(Conversions, APartWithoutDataHoldsNoBytesAndAMissingPartIsNotRead)
{
    std::string text = "before";
    EXPECT_FALSE(ModelBase::fromHttpContent(nullptr, text));
    EXPECT_EQ(text, "before");
    std::vector<int32_t> list;
    EXPECT_TRUE(ModelBase::fromHttpContent(nullptr, list));

    const auto part = std::make_shared<HttpContent>();
    EXPECT_TRUE(ModelBase::fromHttpContent(part, text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(ModelBase::toJson(part).at("InputStream"), Json::string(""));
    std::ostringstream stream;
    part->writeTo(stream);
    EXPECT_TRUE(stream.good() && stream.str().empty());
}

TEST(Conversions, ACopyOfAPartWritesAllThatItsSourceGives)
{
    struct Generated : HttpContent {
        std::shared_ptr<std::istream> getData() const override
        {
            return std::make_shared<std::stringstream>("ab");
        }
    };
    const auto copy = ModelBase::toHttpContent("n", std::make_shared<Generated>());
    std::ostringstream stream;
    copy->writeTo(stream);
    copy->writeTo(stream);
    EXPECT_EQ(stream.str(), "abab");
}

TEST(Base64, EveryLengthAndEveryByteComesBack)
{
    EXPECT_EQ(ModelBase::toBase64("\xFB\xFF\xBF\x80"), "+/+/gA==");
    std::string bytes;
    for (int byte = 0; byte <= 256; bytes += static_cast<char>(byte++)) {
        const std::string text = ModelBase::toBase64(std::make_shared<std::stringstream>(bytes));
        EXPECT_EQ(Bytes(ModelBase::fromBase64(text)), bytes);
    }
}

TEST(Base64, MalformedTextThrows)
{
    const auto expectError = [](const char* message, std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            EXPECT_THAT([&] { ModelBase::fromBase64(text); },
                        ThrowsMessage<web::json::json_exception>(StrEq(message)))
                << text;
    };
    expectError("Invalid Padding in Base 64!",
                {"=", "A=", "==", "QQ=", "QUI==", "Q===", "QUJD=", "QQ==QUJD"});
    expectError("Non-Valid Character in Base 64!", {"Q", "QUJ", "Q!==", "QUJD\n", "QU\xC3\xBC"});
    EXPECT_EQ(Bytes(ModelBase::fromBase64("QQ=!")), "A");
}

} // namespace
} // namespace quendal::kvx::client::model
