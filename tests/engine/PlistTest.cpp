/*
 * Checks property lists in three ways: XML text parsed into a PlistValue tree, a tree built in
 * code and written out as text, and edits and conversions on single values. The writer tests feed
 * the written text back through PlistReader::parse, so they depend on reader and writer agreeing.
 * Documents that must be refused go through one parameterised table, which compares part of the
 * error message. The last test goes through the FileUtils singleton instead of strings, so it
 * first points that at a temporary directory and destroys it when done.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FileUtils.h"
#include "engine/PlistReader.h"
#include "engine/PlistWriter.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::PlistReader;
using engine::PlistValue;
using engine::PlistWriter;

namespace {

// The raw string keeps tabs and line breaks as they are, so the reader has to skip indentation
// between elements. The base64 text is deliberately spread over two indented lines, and one array
// mixes a real with integers.
const char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>nodeGraph</key>
	<dict>
		<key>baseClass</key><string>Layer</string>
		<key>customClass</key><string></string>
		<key>properties</key>
		<array>
			<dict>
				<key>name</key><string>position</string>
				<key>type</key><string>Position</string>
				<key>value</key><array><real>160.5</real><integer>-240</integer><integer>0</integer></array>
			</dict>
			<dict>
				<key>name</key><string>visible</string>
				<key>type</key><string>Check</string>
				<key>value</key><true/>
			</dict>
		</array>
		<key>children</key><array/>
	</dict>
	<key>sequences</key>
	<array>
		<dict>
			<key>name</key><string>Default Timeline</string>
			<key>length</key><real>1.5</real>
			<key>autoPlay</key><true/>
			<key>sequenceId</key><integer>0</integer>
		</dict>
	</array>
	<key>icon</key><data>
		aGVs
		bG8=
	</data>
	<key>saved</key><date>2024-01-02T03:04:05Z</date>
</dict>
</plist>
)";

TEST(PlistReaderTest, ReadsALayoutDocumentKeepingKeyOrderAndNumberKinds) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(PlistReader::parse(kLayout, root, &error)) << error;
    ASSERT_TRUE(root.isDict());
    // Comparing whole vectors checks the order as well as the names: a reader that sorted its keys
    // would put icon first.
    EXPECT_EQ(root.keys(), (std::vector<std::string>{"nodeGraph", "sequences", "icon", "saved"}));
    const PlistValue& node = root["nodeGraph"];
    EXPECT_EQ(node["baseClass"].asString(), "Layer");
    EXPECT_TRUE(node["customClass"].isString());
    // No entry here is called "keys", so the lookup gives a Null value instead of failing. An
    // empty string element, as in customClass, is still a string and not Null.
    EXPECT_EQ(node["keys"].type(), PlistValue::Type::Null);
    EXPECT_EQ(node.keys(), (std::vector<std::string>{"baseClass", "customClass", "properties", "children"}));
    const PlistValue& props = node["properties"];
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0]["name"].asString(), "position");
    const PlistValue& pos = props[0]["value"];
    // Each element keeps its own number kind even when both stand in one array, yet asDouble still
    // converts the integer. 160.5 has an exact binary form, so the equality checks need no
    // tolerance.
    EXPECT_TRUE(pos[0].isReal());
    EXPECT_TRUE(pos[1].isInteger());
    EXPECT_EQ(pos[0].asFloat(), 160.5f);
    EXPECT_EQ(pos[1].asDouble(), -240.0);
    EXPECT_TRUE(props[1]["value"].asBool());
    EXPECT_TRUE(node["children"].isArray());
    EXPECT_TRUE(node["children"].empty());
    const PlistValue& seq = root["sequences"][0];
    EXPECT_EQ(seq["name"].asString(), "Default Timeline");
    EXPECT_EQ(seq["length"].asDouble(), 1.5);
    EXPECT_EQ(seq["sequenceId"].asInt(), 0);
    // For data, asString gives the decoded bytes; for a date it gives the text as written in the
    // document.
    EXPECT_EQ(root["icon"].type(), PlistValue::Type::Data);
    EXPECT_EQ(root["icon"].asString(), "hello");
    EXPECT_EQ(root["saved"].asString(), "2024-01-02T03:04:05Z");
}

TEST(PlistReaderTest, BareValueRootAndTextEscapesAreRead) {
    PlistValue v;
    // The root is an array without a plist wrapper. Named escapes, decimal and hexadecimal
    // character references and a CDATA section all have to join into the one first string. Spaces
    // are kept inside a string but ignored around an integer.
    ASSERT_TRUE(PlistReader::parse("<array><string>a &amp; &lt;b&gt; &#13;&#x66F9;<![CDATA[<c>]]></string>"
                                   "<string>  kept  </string><integer> 12 </integer><false/></array>",
                                   v));
    EXPECT_EQ(v[0].asString(), "a & <b> \r曹<c>");
    EXPECT_EQ(v[1].asString(), "  kept  ");
    EXPECT_EQ(v[2].asInt(), 12);
    // The default passed is true, so a false result can only come from the element itself.
    EXPECT_FALSE(v[3].asBool(true));
}

// One refused document. The name becomes the suffix of the test's name, so it must be unique and
// free of spaces; reason needs to be only a part of the error message.
struct BadPlist {
    const char* name;
    const char* text;
    const char* reason;
};

class PlistReaderRejects : public ::testing::TestWithParam<BadPlist> {};

TEST_P(PlistReaderRejects, WithAReasonAndANullValue) {
    // The value starts as 5, so finding it null afterwards proves that a failed parse clears its
    // output instead of leaving the old content.
    PlistValue v = PlistValue(5);
    std::string error;
    EXPECT_FALSE(PlistReader::parse(GetParam().text, v, &error));
    EXPECT_TRUE(v.isNull());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// HugeInteger has twenty digits, more than 64 bits can hold, and must be refused, not wrapped or
// clamped. Both entity rows expect the parse to stop at the reference, whether the entity is
// declared inline or names a file.
INSTANTIATE_TEST_SUITE_P(
    Table, PlistReaderRejects,
    ::testing::Values(
        BadPlist{"Empty", "", "empty input"}, BadPlist{"NotXml", "plain text", "line 1"},
        BadPlist{"Unclosed", "<plist><dict><key>a</key>", "line"},
        BadPlist{"UnknownElement", "<plist><set/></plist>", "unknown element <set>"},
        BadPlist{"KeyWithoutValue", "<dict><key>a</key></dict>", "key \"a\" has no value"},
        BadPlist{"ValueWithoutKey", "<dict><string>x</string></dict>", "expected <key>"},
        BadPlist{"BadInteger", "<integer>12abc</integer>", "bad <integer>"},
        BadPlist{"HugeInteger", "<integer>99999999999999999999</integer>", "bad <integer>"},
        BadPlist{"BadReal", "<real>one</real>", "bad <real>"}, BadPlist{"EmptyReal", "<real/>", "empty <real>"},
        BadPlist{"BadBase64", "<data>a*b=</data>", "bad base64"},
        BadPlist{"ElementInString", "<string>a<b/></string>", "element inside"},
        BadPlist{"TwoValues", "<plist><true/><false/></plist>", "more than one value"},
        BadPlist{"EmptyPlist", "<plist></plist>", "empty <plist>"},
        BadPlist{"InternalEntity",
                 "<!DOCTYPE plist [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><plist><string>&b;</string></plist>",
                 "entity references"},
        BadPlist{"ExternalEntity",
                 "<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><plist><string>&x;</string></plist>",
                 "entity references"}),
    [](const ::testing::TestParamInfo<BadPlist>& info) { return std::string(info.param.name); });

// The tree gathers values that are easily lost in text: markup characters, a carriage return, 2 to
// the power 53, infinity, NaN and raw bytes. The byte string is given its length of 4 because it
// starts with a zero byte, at which a plain C string would end.
TEST(PlistWriterTest, BuilderTreeWritesAndReadsBackUnchanged) {
    PlistValue root = PlistValue::dict()
                          .with("nodeGraph", PlistValue::dict()
                                                 .with("baseClass", "Sprite")
                                                 .with("memberVarAssignmentName", "m_pIcon")
                                                 .with("memberVarAssignmentType", 1)
                                                 .with("properties", PlistValue::arrayOf({PlistValue::dict()
                                                                                              .with("name", "scale")
                                                                                              .with("type", "ScaleLock")
                                                                                              .with("value", PlistValue::arrayOf({0.1, 2.0f, false}))})))
                          .with("text", "<&>\t\n\r 刘备 \"q\"")
                          .with("big", int64_t(1) << 53)
                          .with("neg", -0.000123456789)
                          .with("inf", HUGE_VAL)
                          .with("nan", std::nan(""))
                          .with("bytes", PlistValue::data(std::string("\0\x01\xff\x7f", 4)))
                          .with("empty", PlistValue::dict())
                          .with("when", PlistValue::date("2024-01-02T03:04:05Z"));
    std::string text = PlistWriter::write(root);
    PlistValue back;
    std::string error;
    ASSERT_TRUE(PlistReader::parse(text, back, &error)) << error << "\n" << text;
    // NaN differs from itself in ordinary floating-point comparison, so this holds only while
    // PlistValue's equality treats two NaNs as equal. The carriage return survives only if it is
    // written as an escape, since XML parsers turn a raw one into a line feed.
    EXPECT_EQ(back, root) << text;
    // The two tabs stand for two levels, the root dictionary and nodeGraph. The next check wants
    // 0.1 in its short form, not as 0.10000000000000001.
    EXPECT_NE(text.find("\t\t<key>baseClass</key>\n\t\t<string>Sprite</string>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("<real>0.1</real>"), std::string::npos);
    EXPECT_NE(text.find("<dict/>"), std::string::npos);
}

TEST(PlistWriterTest, ControlCharactersAreLeftOutAndNullBecomesEmptyString) {
    // The literal is split before the b because a hexadecimal escape takes every hex digit that
    // follows, and b is one.
    PlistValue root = PlistValue::arrayOf({"a\x01\x1f" "b", PlistValue()});
    PlistValue back;
    ASSERT_TRUE(PlistReader::parse(PlistWriter::write(root), back));
    EXPECT_EQ(back[0].asString(), "ab");
    // The null's type is not kept in the round trip: it comes back as a string, so this tree would
    // not compare equal to what was read.
    EXPECT_EQ(back[1], PlistValue(""));
}

TEST(PlistValueTest, SettingAnExistingKeyKeepsItsPlaceAndRemoveDropsIt) {
    PlistValue d = PlistValue::dict().with("a", 1).with("b", 2).with("c", 3);
    // The new value may have another type, here a string in place of an integer, and the key still
    // stays first.
    d.set("a", "one");
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(d["a"].asString(), "one");
    EXPECT_TRUE(d.remove("b"));
    EXPECT_FALSE(d.remove("b"));
    // Removing b closes the gap, so c moves from index 2 to index 1. An index past the end gives
    // null.
    EXPECT_EQ(d.keyAt(1), "c");
    EXPECT_EQ(d.at(1).asInt(), 3);
    EXPECT_TRUE(d.at(9).isNull());
}

TEST(PlistValueTest, ConversionsFallBackToTheDefault) {
    // Reals lose their fraction, values too large stop at the integer limit, and NaN gives the
    // caller's default because it has no nearest integer.
    EXPECT_EQ(PlistValue(2.9).asInt(), 2);
    EXPECT_EQ(PlistValue(1e30).asInt(), INT32_MAX);
    EXPECT_EQ(PlistValue(std::nan("")).asInt(7), 7);
    EXPECT_EQ(PlistValue("42").asInt(), 42);
    EXPECT_EQ(PlistValue("4.5").asDouble(), 4.5);
    EXPECT_EQ(PlistValue("x").asInt(3), 3);
    EXPECT_TRUE(PlistValue("YES").asBool());
    EXPECT_TRUE(PlistValue(3).asBool());
    EXPECT_EQ(PlistValue(true).asInt(), 1);
    // asString does not format numbers and gives an empty string for them; toString is the call
    // that turns 12 into text.
    EXPECT_EQ(PlistValue(12).asString(), "");
    EXPECT_EQ(PlistValue(12).toString(), "12");
    EXPECT_EQ(PlistValue::dict().asDouble(1.5), 1.5);
}

TEST(PlistValueTest, AppendOnADictionaryIsRefusedWithALogLine) {
    testsupport::LogCapture log;
    PlistValue d = PlistValue::dict();
    d.append(1);
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(log.contains("append on a dict refused"));
    // A null value, unlike a dictionary, turns into an array on its first append.
    PlistValue n;
    n.append(1);
    EXPECT_TRUE(n.isArray());
}

TEST(PlistReaderTest, ReadFileFindsNamesThroughTheSearchPathsAndLogsMissingOnes) {
    testsupport::LogCapture log;
    testsupport::TempDir res;
    auto* fu = engine::FileUtils::getInstance();
    // Both paths are set before any lookup, so the relative names below resolve inside the
    // temporary directory.
    fu->setResourceRoot(res.path());
    fu->setWritablePath(res.path() + "writable/");
    ASSERT_TRUE(PlistWriter::writeFile(PlistValue::dict().with("k", 1), res.path() + "anim/a.plist"));
    PlistValue v;
    ASSERT_TRUE(PlistReader::readFile("anim/a.plist", v));
    EXPECT_EQ(v["k"].asInt(), 1);
    EXPECT_FALSE(PlistReader::readFile("anim/missing.plist", v));
    EXPECT_TRUE(log.contains("cannot read anim/missing.plist"));
    // The file exists but its element is never closed, so the log line must carry the file name
    // and the parser's message, not the "cannot read" text.
    res.write("bad.plist", "<plist>");
    EXPECT_FALSE(PlistReader::readFile("bad.plist", v));
    EXPECT_TRUE(log.contains("bad.plist: line"));
    // Dropping the singleton keeps later tests from searching a directory that is removed with
    // res.
    engine::FileUtils::destroyInstance();
}

}  // namespace
