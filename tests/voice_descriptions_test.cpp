/*
 * Checks the texts that tell speech voices apart, one table row per case. A name that is unique
 * stands alone; voices that share one get the language, then the module, then a running number,
 * each only where the text before it is still shared. The results keep the order of the voices.
 */
#include "platform/speechd/voice_descriptions.h"

#include <gtest/gtest.h>

using platform::ServiceVoice;

struct DescriptionCase
{
    const char *name;
    std::vector<ServiceVoice> voices;
    QStringList expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// struct's bytes.
void PrintTo(const DescriptionCase &c, std::ostream *os)
{
    *os << c.name;
}

class VoiceDescriptionsTest : public ::testing::TestWithParam<DescriptionCase>
{
};

TEST_P(VoiceDescriptionsTest, AreUniqueAndReadable)
{
    EXPECT_EQ(platform::voiceDescriptions(GetParam().voices), GetParam().expected);
}

// In ThenItsModule, "English (de)" is unique once the language is added, so only the two "en"
// voices get their module. The lambda turns each case's name into the test's suffix, so names must
// be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceDescriptionsTest,
    ::testing::Values(
        DescriptionCase{"None", {}, {}},
        DescriptionCase{
            "UniqueNamesStandAlone",
            {{"espeak-ng", "Afrikaans", "af"}, {"espeak-ng", "Chinese (Mandarin, latin as Pinyin)", "cmn-LATN-PINYIN"}},
            {"Afrikaans", "Chinese (Mandarin, latin as Pinyin)"}},
        DescriptionCase{
            "NamesDifferingInCaseAreDifferent", {{"m", "Voice", "en"}, {"m", "VOICE", "en"}}, {"Voice", "VOICE"}},
        DescriptionCase{"SharedNameGetsItsLanguage",
                        {{"m", "Anna", "de"}, {"m", "Bert", "en"}, {"m", "Anna", "en"}},
                        {"Anna (de)", "Bert", "Anna (en)"}},
        DescriptionCase{"ThenItsModule",
                        {{"espeak-ng", "English", "en"}, {"rhvoice", "English", "en"}, {"rhvoice", "English", "de"}},
                        {"English (en, espeak-ng)", "English (en, rhvoice)", "English (de)"}},
        DescriptionCase{"ThenARunningNumber",
                        {{"m", "X", "en"}, {"m", "X", "en"}, {"m", "X", "en"}},
                        {"X (en, m) 1", "X (en, m) 2", "X (en, m) 3"}}),
    [](const auto &info) { return std::string(info.param.name); });
