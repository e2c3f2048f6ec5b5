/*
 * Pins down the exact XML and JSON text of one sample record, reads it back, and checks that
 * damaged input ends in a SerializationError. The Boost descriptions supply the names and order of
 * the fields, base class first, so reordering them changes the expected text. The last test covers
 * the packing that is applied to such text.
 */
#include "Engine/Serialization/Encoding.h"
#include "Engine/Serialization/Serializer.h"

#include <gtest/gtest.h>

namespace Lanternfold
{
namespace
{
enum class Mood
{
    Calm,
    Wary
};
BOOST_DESCRIBE_ENUM(Mood, Calm, Wary)

struct Note
{
    std::string Text;
    float Weight = 0;
    bool operator==(const Note&) const = default;
};
BOOST_DESCRIBE_STRUCT(Note, (), (Text, Weight))

struct Numbered
{
    // The sample holds 2^53 + 1 here, which a double cannot represent, so a reader or writer that
    // goes through double fails the comparison.
    std::int64_t Stamp = 0;
    bool operator==(const Numbered&) const = default;
};
BOOST_DESCRIBE_STRUCT(Numbered, (), (Stamp))

struct Dossier : Numbered
{
    // A default other than zero shows that a field missing from the input keeps its initial value
    // instead of being cleared.
    int Pages = 5;
    Mood Temper = Mood::Calm;
    // The sample leaves the first unset and makes the second an empty string: an unset one is not
    // written at all, an empty one is, and reading must keep them apart.
    std::optional<std::string> Absent, Empty;
    std::vector<Note> Notes;
    std::vector<float> Times;
    bool operator==(const Dossier&) const = default;
};
BOOST_DESCRIBE_STRUCT(Dossier, (Numbered), (Pages, Temper, Absent, Empty, Notes, Times))

const Dossier Sample{{9007199254740993}, 2, Mood::Wary, {}, "", {{"a<b & ё", 0.1f}}, {1.5f}};

TEST(Serialization, XmlHasTheSavedFormAndReadsBack)
{
    const std::string xml = ToXml(Sample);
    EXPECT_EQ(xml, R"(<?xml version="1.0" encoding="utf-16"?>
<Dossier xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Stamp>9007199254740993</Stamp>
  <Pages>2</Pages>
  <Temper>Wary</Temper>
  <Empty />
  <Notes>
    <Note>
      <Text>a&lt;b &amp; ё</Text>
      <Weight>0.1</Weight>
    </Note>
  </Notes>
  <Times>
    <float>1.5</float>
  </Times>
</Dossier>
)");
    EXPECT_EQ(FromXml<Dossier>(xml), Sample);
    // A leading UTF-8 byte order mark is skipped, whatever encoding the declaration names.
    EXPECT_EQ(FromXml<Dossier>("\xEF\xBB\xBF" + xml), Sample);
    EXPECT_EQ(FromXml<Dossier>("<Dossier><Unknown>1</Unknown></Dossier>"), Dossier());
}

TEST(Serialization, JsonKeepsOrderAndExactIntegers)
{
    const std::string json = ToJson(Sample, {.EnumsAsNumbers = true});
    EXPECT_EQ(json, R"({"Stamp":9007199254740993,"Pages":2,"Temper":1,"Empty":"",)"
                    R"("Notes":[{"Text":"a<b & ё","Weight":0.1}],"Times":[1.5]})");
    EXPECT_EQ(FromJson<Dossier>(json), Sample);
    // Enums are read back from their names as well as from their numbers.
    EXPECT_EQ(FromJson<Dossier>(ToJson(Sample)), Sample);
}

TEST(Serialization, AnErrorNamesTheField)
{
    // List positions count from 0, so Notes[1] is the second note. 3000000000 is a valid number
    // but exceeds a 32-bit int. The misspelt field fails only because unknown ones are refused
    // here, and the deep nesting must end in an error, not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Notes":[{},{"Weight":"heavy"}]})", "Notes[1].Weight: expected a number, found 'heavy'"},
        {R"({"Pages":3000000000})", "Pages: expected a number from"},
        {R"({"Temper":"Jolly"})", "Temper: expected a Mood"},
        {R"({"Notes":{}})", "Notes: expected a list"},
        {R"({"Pagse":1})", "Pagse: no such field"},
        {R"({"Pages":)", "not JSON"},
        {std::string(100000, '['), "nested too deeply"}};
    for (const auto& [json, message] : cases)
        try
        {
            FromJson<Dossier>(json, UnknownFields::Refuse);
            ADD_FAILURE() << "accepted: " << message;
        }
        catch (const SerializationError& failure)
        {
            EXPECT_NE(std::string(failure.what()).find(message), std::string::npos) << failure.what();
        }
}

TEST(Serialization, XmlRefusesDamageAndExpandsNoEntity)
{
    for (const char* bad : {"", "<Dossier><Pages>1", "<Other/>", "\x01\x02"})
        EXPECT_THROW(FromXml<Dossier>(bad), SerializationError) << bad;
    // The external entity is neither looked up nor dropped: its reference stays in the text as
    // written.
    EXPECT_EQ(FromXml<Note>(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "/etc/passwd">]><Note><Text>&e;</Text></Note>)").Text,
              "&e;");
}

TEST(Encoding, RoundTripsAndRefusesDamage)
{
    const std::string text(100000, 'x');
    const std::string packed = Deflate(text);
    EXPECT_EQ(EncodeBase64("lamp"), "bGFtcA==");
    EXPECT_EQ(Inflate(DecodeBase64(EncodeBase64(packed)), text.size()), text);
    // The second argument limits the unpacked size, so one byte too few is an error, not a
    // shortened result. Packed data that lacks its last bytes is refused too.
    EXPECT_THROW(Inflate(packed, text.size() - 1), SerializationError);
    EXPECT_THROW(Inflate(packed.substr(0, packed.size() - 2), text.size()), SerializationError);
    EXPECT_THROW(DecodeBase64("bG*t"), SerializationError);
}
}
}
