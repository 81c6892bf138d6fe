/*
 * Checks the way from a table's file name to the values of its rows. The first tests load files
 * through QZ_XmlReader, which chooses between an enciphered twin and the plain file, and between
 * the writable folder and the shipped resources. The later ones mostly parse text from memory and
 * read it with QZ_XmlElements, QZ_XmlAttrCursor and QZ_XmlChildText, which share the same number
 * conversions. The nodes these hand out point into the document, so a QZ_XmlDoc has to stay alive
 * while its nodes are in use.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlChildText.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "ResourceFixture.h"
#include "engine/SettingsStore.h"

namespace {

// Tells which file a document came from: the tests give each candidate file its own "from" value.
// The result is empty if the attribute is not found.
std::string rootName(const QZ_XmlDoc& doc) {
    xmlNode* r = QZ_XmlReader::root(doc);
    std::string v;
    QZ_XmlAttrCursor::find(r, "from", v);
    return v;
}

// Callers must hold the returned document while they use its nodes; a temporary would take them
// along when it ends.
QZ_XmlDoc parse(const std::string& xml) { return QZ_XmlDoc(QZ_XmlReader::parseMemory(xml.data(), xml.size())); }

}  // namespace

TEST(XmlTwinName, LastDotPartBecomesXb) {
    EXPECT_EQ(QZ_XmlReader::twinName("xml/achievement.xml"), "xml/achievement.xb");
    // The last dot is looked for in the whole path, not just in the file name, so here the cut
    // falls in the folder part and "/c" is lost. A name with no dot gives "", which stands for no
    // twin.
    EXPECT_EQ(QZ_XmlReader::twinName("a.b/c"), "a.xb");
    EXPECT_EQ(QZ_XmlReader::twinName("xml/plain"), "");
}

// Adds nothing to the fixture but a suite name; res, writable and log come from ResourceFixture.
class XmlReaderTest : public ResourceFixture {};

TEST_F(XmlReaderTest, EncipheredTwinIsPreferredOverPlainFile) {
    res.write("xml/t.xml", "<r from=\"plain\"/>");
    testsupport::writeTwinOnly(res, "xml/t.xml", "<r from=\"twin\"/>");
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/t.xml");
    ASSERT_TRUE(doc);
    EXPECT_EQ(rootName(doc), "twin");
}

TEST_F(XmlReaderTest, PlainFileIsReadWhenThereIsNoTwin) {
    res.write("xml/t.xml", "<r from=\"plain\"/>");
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/t.xml")), "plain");
}

TEST_F(XmlReaderTest, TwinThatDoesNotParseFallsBackToPlainFile) {
    res.write("xml/t.xml", "<r from=\"plain\"/>");
    // The twin exists but is empty, so finding a twin is not enough to settle the choice: only one
    // that yields a document keeps the plain file from being read.
    res.write("xml/t.xb", "");
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/t.xml")), "plain");
}

// A key setting other than the shipped key makes every twin fail (they are enciphered with the
// shipped key): that is said once, naming the setting, and the plain tables are read.
TEST_F(XmlReaderTest, AnotherKeySettingMakesEveryTwinFailLoudlyOnce) {
    testsupport::writeWithTwin(res, "xml/a.xml", "<r from=\"a\"/>");
    testsupport::writeWithTwin(res, "xml/b.xml", "<r from=\"b\"/>");
    // Set after the twins are written, so they stay enciphered with the shipped key while the
    // reader now deciphers with 0x33, which the log prints as decimal 51.
    engine::SettingsStore::getInstance()->setIntegerForKey("FileCipherKey", 0x33);
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/a.xml")), "a");
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/b.xml")), "b");
    // Two tables failed but one line is expected, so a wrong key does not flood the log with a
    // line per table.
    EXPECT_EQ(log.count("the setting FileCipherKey=51"), 1);
    // With the shipped key in force again the twins read, and nothing more is said.
    engine::SettingsStore::getInstance()->setIntegerForKey("FileCipherKey", 0x5D);
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/a.xml")), "a");
    EXPECT_EQ(log.count("FileCipherKey"), 1);
    // Drops the store whose key setting this test changed, so that later tests start with a new
    // one.
    engine::SettingsStore::destroyInstance(false);
}

// The test of a twin's start reads past white space longer than one read.
TEST_F(XmlReaderTest, TwinStartingWithLongWhiteSpaceStillReads) {
    testsupport::writeTwinOnly(res, "xml/s.xml", std::string(1500, ' ') + "\n<r from=\"spaced\"/>");
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/s.xml")), "spaced");
    // White space to the end with no element: the twin gives no document, and there is no plain
    // file to fall back on.
    testsupport::writeTwinOnly(res, "xml/w.xml", std::string(1500, '\n'));
    EXPECT_EQ(QZ_XmlReader::readXml("xml/w.xml"), nullptr);
}

TEST_F(XmlReaderTest, NameWithoutDotIsReadAsItsPlainFile) {
    // With no dot there is no twin name to try, so the plain file is the only candidate.
    res.write("xml/table", "<r from=\"nodot\"/>");
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/table")), "nodot");
}

TEST_F(XmlReaderTest, WritableFolderComesBeforeShippedResources) {
    // Three candidates exist: a shipped plain file, a shipped twin and a twin in the writable
    // folder. The folder decides first, so an updated table replaces both shipped forms.
    testsupport::writeWithTwin(res, "xml/t.xml", "<r from=\"shipped\"/>");
    testsupport::writeTwinOnly(writable, "xml/t.xml", "<r from=\"updated\"/>");
    EXPECT_EQ(rootName(QZ_XmlReader::load("xml/t.xml")), "updated");
}

TEST_F(XmlReaderTest, MissingAndEmptyFilesGiveNoDocumentAndNoLog) {
    EXPECT_EQ(QZ_XmlReader::readXml("xml/none.xml"), nullptr);
    EXPECT_EQ(QZ_XmlReader::readXml(""), nullptr);
    // The cast selects the const char* overload; null is treated like a missing name.
    EXPECT_EQ(QZ_XmlReader::readXml(static_cast<const char*>(nullptr)), nullptr);
    res.write("xml/empty.xml", "");
    EXPECT_EQ(QZ_XmlReader::readXml("xml/empty.xml"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(XmlReaderTest, BrokenTableIsRecoveredAsFarAsItGoes) {
    // The text breaks off inside the third Item, before its attribute has a value.
    res.write("xml/cut.xml", "<r><Item Id=\"1\"/><Item Id=\"2\"/><Item Id=");
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/cut.xml");
    ASSERT_TRUE(doc);
    int rows = 0;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "Item")) rows += QZ_XmlAttrCursor::hasAttributes(row);
    // At least two, not exactly two: the two whole rows must survive, while the broken third may
    // or may not come out with attributes.
    EXPECT_GE(rows, 2);
}

// A table far larger than any one read of the parser (and than a file read's first chunk), plain
// and as a twin: every row arrives, in order, the last one whole.
TEST_F(XmlReaderTest, TableLargerThanTheFirstBufferIsReadWhole) {
    std::string xml = "<r>";
    const int kRows = 40000;
    // The name mixes multi-byte UTF-8 with ASCII, so a character split between two reads would
    // show as a wrong text. A row takes about 35 bytes, which brings 40000 rows above the million
    // checked below.
    for (int i = 0; i < kRows; ++i) xml += "<Item Id=\"" + std::to_string(i) + "\" Name=\"\xE8\xB5\xB5\xE4\xBA\x91 row\"/>";
    xml += "</r>";
    ASSERT_GT(xml.size(), 1000000u);
    res.write("xml/big.xml", xml);
    testsupport::writeTwinOnly(res, "xml/bigtwin.xml", xml);
    std::string bytes;
    // The raw bytes are compared first, so that a fault in reading the file can be told from one
    // in parsing.
    ASSERT_TRUE(engine::FileUtils::getInstance()->getContents("xml/big.xml", bytes));
    EXPECT_EQ(bytes, xml);
    for (const char* name : {"xml/big.xml", "xml/bigtwin.xml"}) {
        QZ_XmlDoc doc = QZ_XmlReader::load(name);
        ASSERT_TRUE(doc) << name;
        // last starts at -1 so that the first row, Id 0, already meets id == last + 1. A lost,
        // doubled or swapped row breaks the chain and clears ordered for good.
        int rows = 0, last = -1;
        bool ordered = true;
        for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "Item")) {
            int id = -1;
            std::string text;
            QZ_XmlAttrCursor c(row);
            // Id is taken before Name because the cursor moves only forward; the other way round
            // Id would be passed over and keep its -1.
            c.take("Id", id);
            c.take("Name", text);
            ordered = ordered && id == last + 1 && text == "\xE8\xB5\xB5\xE4\xBA\x91 row";
            last = id;
            ++rows;
        }
        EXPECT_EQ(rows, kRows) << name;
        EXPECT_TRUE(ordered) << name;
    }
}

TEST_F(XmlReaderTest, FileReadsGiveTheExactBytesOrFalse) {
    // Content left from an earlier use must not survive a failed read, so the string has to come
    // back empty and not "stale".
    std::string bytes = "stale";
    EXPECT_FALSE(engine::FileUtils::getInstance()->getContents("xml/none.xml", bytes));
    EXPECT_EQ(bytes, "");
    res.write("xml/empty.xml", "");
    EXPECT_TRUE(engine::FileUtils::getInstance()->getContents("xml/empty.xml", bytes));
    EXPECT_EQ(bytes, "");
    std::string binary;
    // Since 7 is odd, the low byte of i * 7 runs through all 256 values, zeros and line ends among
    // them, so a read that stops at a zero or translates line ends is caught.
    for (int i = 0; i < 70000; ++i) binary += static_cast<char>(i * 7);
    res.write("bin/data", binary);
    EXPECT_TRUE(engine::FileUtils::getInstance()->getContents("bin/data", bytes));
    EXPECT_EQ(bytes, binary);
    EXPECT_FALSE(engine::FileUtils::getInstance()->getContents(res.path() + "bin", bytes));  // a folder
}

TEST(XmlElementsTest, WalksChildElementsOfOneNameInDocumentOrder) {
    // The text and the comment between the elements are nodes too, and a walk over plain sibling
    // pointers would meet them.
    QZ_XmlDoc doc = parse("<r> text <a n=\"1\"/><!-- c --><b n=\"x\"/><a n=\"2\"/></r>");
    std::string seen;
    for (xmlNode* a : QZ_XmlElements(QZ_XmlReader::root(doc), "a")) {
        std::string n;
        QZ_XmlAttrCursor(a).take("n", n);
        seen += n;
    }
    EXPECT_EQ(seen, "12");
    int all = 0;
    // Without a name the walk gives all child elements, here a, b and a, and still skips text and
    // comments.
    for (xmlNode* e : QZ_XmlElements(QZ_XmlReader::root(doc))) all += e != nullptr;
    EXPECT_EQ(all, 3);
    // A null parent gives an empty range, so the body must not run; if it does, it fails the test.
    for (xmlNode* e : QZ_XmlElements(nullptr)) (void)e, ADD_FAILURE();
}

// The cursor takes attributes in document order only.
class XmlAttrCursorTest : public ::testing::Test {
protected:
    // The document is kept in the member because the returned node points into it. A second call
    // replaces the document, so a node from an earlier call must no longer be used.
    xmlNode* row(const std::string& attrs) {
        doc = parse("<r><Item " + attrs + "/></r>");
        return xmlFirstElementChild(QZ_XmlReader::root(doc));
    }
    QZ_XmlDoc doc;
};

TEST_F(XmlAttrCursorTest, ExpectedNamesInOrderAreAllTaken) {
    QZ_XmlAttrCursor c(row("Id=\"7\" Name=\"sword\" Star=\"3\""));
    uint16_t id = 0;
    std::string name;
    uint8_t star = 0;
    EXPECT_TRUE(c.take("Id", id));
    EXPECT_TRUE(c.take("Name", name));
    EXPECT_TRUE(c.take("Star", star));
    EXPECT_TRUE(c.done());
    EXPECT_EQ(id, 7);
    EXPECT_EQ(name, "sword");
    EXPECT_EQ(star, 3);
}

TEST_F(XmlAttrCursorTest, AbsentNameKeepsDefaultAndCursorTriesNextName) {
    QZ_XmlAttrCursor c(row("Id=\"7\" Star=\"3\""));
    int id = 0, star = 0;
    std::string name = "default";
    c.take("Id", id);
    // The cursor stands on Star, so asking for Name fails without moving; that is why the take of
    // Star right after it succeeds.
    EXPECT_FALSE(c.take("Name", name));
    EXPECT_TRUE(c.take("Star", star));
    EXPECT_EQ(name, "default");
    EXPECT_EQ(star, 3);
}

TEST_F(XmlAttrCursorTest, AttributeOutOfOrderStopsEveryLaterTake) {
    QZ_XmlAttrCursor c(row("Type=\"2\" Id=\"5\" Name=\"n\""));
    int id = -1, type = -1;
    std::string name;
    // The cursor stands on Type and a failed take does not look ahead. Taking Type moves it to Id,
    // where the request for Name fails as well, so Name is never reached although the row has it.
    EXPECT_FALSE(c.take("Id", id));
    EXPECT_TRUE(c.take("Type", type));
    EXPECT_FALSE(c.take("Name", name));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(name, "");
    EXPECT_STREQ(c.name(), "Id");
}

// One text and the value expected in each integer width. The expectations are all 64 bits wide so
// that one struct can hold the results of the narrow fields unchanged.
struct NarrowCase {
    const char* text;
    int64_t i8, i16, i32, i64;
    uint64_t u8, u16, u32, u64;
};

TEST_F(XmlAttrCursorTest, DecimalsAreCutToTheFieldWidth) {
    // A number too big for its field keeps its low bits: 300 = 256 + 44 gives 44 in 8 bits, and
    // 70000 - 65536 = 4464 in 16. The last row exceeds int64_t and is held at INT64_MAX, whose low
    // 8, 16 and 32 bits are all ones, hence -1 in the narrower signed fields.
    const NarrowCase cases[] = {
        {"300", 44, 300, 300, 300, 44, 300, 300, 300},
        {"70000", 112, 4464, 70000, 70000, 112, 4464, 70000, 70000},
        {"-1", -1, -1, -1, -1, 255, 65535, 4294967295u, ~0ull},
        {"4294967296", 0, 0, 0, 4294967296ll, 0, 0, 0, 4294967296ull},
        {"12abc", 12, 12, 12, 12, 12, 12, 12, 12},
        {"  3.9", 3, 3, 3, 3, 3, 3, 3, 3},
        {"abc", 0, 0, 0, 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0, 0, 0, 0},
        {"18446744073709551615", -1, -1, -1, INT64_MAX, 255, 65535, 4294967295u, ~0ull},
    };
    for (const NarrowCase& k : cases) {
        SCOPED_TRACE(k.text);
        // The 9 matches no expected value, so a conversion that leaves its field untouched is
        // noticed, above all for "abc" and "", which must write 0.
        int8_t i8 = 9;
        int16_t i16 = 9;
        int32_t i32 = 9;
        int64_t i64 = 9;
        uint8_t u8 = 9;
        uint16_t u16 = 9;
        uint32_t u32 = 9;
        uint64_t u64 = 9;
        QZ_XmlAttrCursor::convert(k.text, i8);
        QZ_XmlAttrCursor::convert(k.text, i16);
        QZ_XmlAttrCursor::convert(k.text, i32);
        QZ_XmlAttrCursor::convert(k.text, i64);
        QZ_XmlAttrCursor::convert(k.text, u8);
        QZ_XmlAttrCursor::convert(k.text, u16);
        QZ_XmlAttrCursor::convert(k.text, u32);
        QZ_XmlAttrCursor::convert(k.text, u64);
        EXPECT_EQ(i8, k.i8);
        EXPECT_EQ(i16, k.i16);
        EXPECT_EQ(i32, k.i32);
        EXPECT_EQ(i64, k.i64);
        EXPECT_EQ(u8, k.u8);
        EXPECT_EQ(u16, k.u16);
        EXPECT_EQ(u32, k.u32);
        EXPECT_EQ(u64, k.u64);
    }
}

TEST_F(XmlAttrCursorTest, RealsAreReadInTheFieldsPrecision) {
    QZ_XmlAttrCursor c(row("Price=\"0.1\" Rate=\"0.1\" Bad=\"x\""));
    float price = 0;
    double rate = 0;
    float bad = 5;
    c.take("Price", price);
    c.take("Rate", rate);
    c.take("Bad", bad);
    EXPECT_EQ(price, 0.1f);
    // 0.1 read as a float and then widened differs from the double 0.1, so this equality holds
    // only if the text is read in double precision.
    EXPECT_EQ(rate, 0.1);
    // An attribute that is present but not a number overwrites the 5 with 0; only an absent one
    // keeps the default.
    EXPECT_EQ(bad, 0.0f);
}

TEST_F(XmlAttrCursorTest, BoolRules) {
    // IsTrue accepts just "true", NotFalse accepts whatever is not exactly "false", and
    // TrueAnyCase ignores case. "0" and the empty text therefore count as true under NotFalse
    // alone.
    struct { const char* text; bool isTrue, notFalse, anyCase; } cases[] = {
        {"true", true, true, true}, {"TRUE", false, true, true}, {"True", false, true, true},
        {"false", false, false, false}, {"0", false, true, false}, {"1", false, true, false},
        {"", false, true, false},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(QZ_XmlAttrCursor::toBool(k.text, QZ_XmlBool::IsTrue), k.isTrue);
        EXPECT_EQ(QZ_XmlAttrCursor::toBool(k.text, QZ_XmlBool::NotFalse), k.notFalse);
        EXPECT_EQ(QZ_XmlAttrCursor::toBool(k.text, QZ_XmlBool::TrueAnyCase), k.anyCase);
    }
    QZ_XmlAttrCursor c(row("Stack=\"0\" Open=\"true\""));
    bool stack = false, open = false;
    EXPECT_TRUE(c.take("Stack", stack, QZ_XmlBool::NotFalse));
    EXPECT_TRUE(c.take("Open", open));
    EXPECT_TRUE(stack);
    EXPECT_TRUE(open);
}

TEST_F(XmlAttrCursorTest, FirstAttributeAndAnyOrderReads) {
    xmlNode* r = row("desc=\"text\" level=\"4\" exp=\"99\"");
    EXPECT_TRUE(QZ_XmlAttrCursor::firstIs(r, "desc"));
    EXPECT_FALSE(QZ_XmlAttrCursor::firstIs(r, "level"));
    int exp = 0, level = 0, missing = 3;
    // find searches the whole element, so exp can be read before level although it comes later in
    // the row; a cursor could not go back for level.
    EXPECT_TRUE(QZ_XmlAttrCursor::find(r, "exp", exp));
    EXPECT_TRUE(QZ_XmlAttrCursor::find(r, "level", level));
    EXPECT_FALSE(QZ_XmlAttrCursor::find(r, "none", missing));
    EXPECT_EQ(exp, 99);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(missing, 3);
    std::string order;
    for (QZ_XmlAttrCursor c(r); !c.done(); c.next()) order += std::string(c.name()) + "=" + c.value() + ";";
    EXPECT_EQ(order, "desc=text;level=4;exp=99;");
}

TEST_F(XmlAttrCursorTest, ValuesWithEntitiesAndEmptyValuesRead) {
    // The entity e can leave the value of a in several pieces, "x", a reference and "y"; the
    // reader has to join them and put "zz" in the middle.
    doc = parse("<!DOCTYPE r [<!ENTITY e \"zz\">]><r><Item a=\"x&e;y\" b=\"\" c=\"1&amp;2\"/></r>");
    QZ_XmlAttrCursor c(xmlFirstElementChild(QZ_XmlReader::root(doc)));
    // The "?" shows whether a value was written: b is present but empty, so its "?" must be
    // replaced by "".
    std::string a = "?", b = "?", cc;
    c.take("a", a);
    c.take("b", b);
    c.take("c", cc);
    EXPECT_EQ(a, "xzzy");
    EXPECT_EQ(b, "");
    EXPECT_EQ(cc, "1&2");
}

TEST_F(XmlAttrCursorTest, NullAndAttributelessElementsAreDone) {
    QZ_XmlAttrCursor none(nullptr);
    EXPECT_TRUE(none.done());
    // Even with no attribute to stand on, value() gives an empty string and not null, so it can be
    // used as text without a check.
    EXPECT_STREQ(none.value(), "");
    int v = 4;
    EXPECT_FALSE(none.take("Id", v));
    EXPECT_EQ(v, 4);
    EXPECT_FALSE(QZ_XmlAttrCursor::hasAttributes(row("")));
    EXPECT_TRUE(QZ_XmlAttrCursor(row("")).done());
}

TEST(XmlChildText, FirstChildOfANameGivesTheFieldReadAsAttributesAre) {
    // Of the two id children the first counts, and " 42x" is read as 42: leading space is skipped
    // and reading stops at the x. The name spans a nested element, whose text is joined in. No
    // white space stands between the tags, because the test reaches row through the root's raw
    // children pointer.
    QZ_XmlDoc doc = parse("<r><row><id> 42x</id><id>7</id><name>Guan <b>Yu</b></name><big>70000</big>"
                          "<neg>-3</neg></row><empty>text</empty></r>");
    xmlNode* row = QZ_XmlReader::root(doc)->children;
    ASSERT_NE(row, nullptr);
    int id = 0;
    EXPECT_TRUE(QZ_XmlChildText::read(row, "id", id));
    EXPECT_EQ(id, 42);
    std::string name;
    EXPECT_TRUE(QZ_XmlChildText::read(row, "name", name));
    EXPECT_EQ(name, "Guan Yu");
    uint16_t big = 0;
    QZ_XmlChildText::read(row, "big", big);
    // The same cut as for attributes: 70000 becomes 4464 in 16 bits, and -3 below becomes 253 in
    // 8.
    EXPECT_EQ(big, static_cast<uint16_t>(70000));
    uint8_t neg = 0;
    QZ_XmlChildText::read(row, "neg", neg);
    EXPECT_EQ(neg, static_cast<uint8_t>(-3));
    int missing = 5;
    EXPECT_FALSE(QZ_XmlChildText::read(row, "none", missing));
    EXPECT_EQ(missing, 5);
    EXPECT_EQ(QZ_XmlChildText::text(row, "none"), "");
    EXPECT_TRUE(QZ_XmlChildText::hasElements(row));
    // The next sibling is the element named empty, which holds only text, and text does not count
    // as an element.
    EXPECT_FALSE(QZ_XmlChildText::hasElements(row->next));
    EXPECT_FALSE(QZ_XmlChildText::hasElements(nullptr));
    EXPECT_EQ(QZ_XmlChildText::first(nullptr, "id"), nullptr);
}
