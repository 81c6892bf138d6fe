/*
 * Feeds short XML documents to SAXParser and checks the callbacks that reach a delegator.
 * Transcript writes them into one string, so order, nesting, attributes and text are compared
 * together. Failing documents are judged by the return value, the error text and the output
 * collected up to that point. The file test goes through the FileUtils singleton and reads its
 * errors from the log.
 */
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/SAXParser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::SAXParser;

namespace {

// Writes what it is told as "<name a=1 b=2>", "</name>" and "[text]", merging text runs.
struct Transcript : engine::SAXDelegator {
    std::string out;
    std::string text;
    // Text can come in several pieces, for example around an escape or a CDATA section. It is held
    // back until the next tag and written before that tag, so one run gives one bracketed item,
    // and an empty run gives none.
    void flushText() {
        if (!text.empty()) out += "[" + text + "]";
        text.clear();
    }
    void startElement(const char* name, const char** atts) override {
        flushText();
        out += std::string("<") + name;
        // The attributes are a flat list of name and value pairs ended by a null pointer, hence
        // the step of two.
        for (size_t i = 0; atts[i]; i += 2) out += std::string(" ") + atts[i] + "=" + atts[i + 1];
        out += ">";
    }
    void endElement(const char* name) override {
        flushText();
        out += std::string("</") + name + ">";
    }
    // The length decides how much is copied; the text is not assumed to end with a zero byte.
    void textHandler(const char* s, int len) override { text.append(s, static_cast<size_t>(len)); }
};

TEST(SAXParserTest, ReportsElementsAttributesInDocumentOrderAndText) {
    Transcript t;
    std::string error;
    ASSERT_TRUE(SAXParser::parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<Ver><Signature Version=\"1.10\"/>"
                                 "<File Name=\"xml/a.xml\" Size=\"12\" Version=\"3\" CheckSum=\"ab&amp;cd\"/>"
                                 "<Note>x &lt; y<![CDATA[ <raw> ]]>曹</Note><!-- skipped --></Ver>",
                                 &t, &error))
        << error;
    // A self-closing element reports a start and an end like any other, and the XML declaration
    // and the comment report nothing.
    EXPECT_EQ(t.out,
              "<Ver><Signature Version=1.10></Signature>"
              "<File Name=xml/a.xml Size=12 Version=3 CheckSum=ab&cd></File>"
              "<Note>[x < y <raw> 曹]</Note></Ver>");
}

TEST(SAXParserTest, AttributeLookupFindsByNameOrGivesNull) {
    struct Probe : engine::SAXDelegator {
        std::string name, size, missing = "unset";
        void startElement(const char* el, const char** atts) override {
            if (std::string(el) != "File") return;
            // These results go straight into a std::string, which cannot be built from null, so
            // both attributes must be present. CheckSum is absent and is tested as a pointer
            // instead. An empty value, as in Size, is not null.
            name = SAXParser::attribute(atts, "Name");
            size = SAXParser::attribute(atts, "Size");
            missing = SAXParser::attribute(atts, "CheckSum") ? "present" : "null";
        }
        void endElement(const char*) override {}
        void textHandler(const char*, int) override {}
    } p;
    ASSERT_TRUE(SAXParser::parse("<File Name=\"a b\" Size=\"\"/>", &p));
    EXPECT_EQ(p.name, "a b");
    EXPECT_EQ(p.size, "");
    EXPECT_EQ(p.missing, "null");
}

TEST(SAXParserTest, MalformedDocumentFailsAfterWhatCameBefore) {
    Transcript t;
    std::string error;
    EXPECT_FALSE(SAXParser::parse("<a><b x=\"1\"></a>", &t, &error));
    // Callbacks made before the error are not taken back, and the open elements get no end call. A
    // delegator must therefore cope with a document that stops midway.
    EXPECT_EQ(t.out, "<a><b x=1>");
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    EXPECT_FALSE(SAXParser::parse("", &t, &error));
    EXPECT_EQ(error, "empty input");
}

// Both parses must fail at the reference itself, so neither a file's content nor the repeated text
// may reach the transcript.
TEST(SAXParserTest, DeclaredEntitiesAreNeitherLoadedNorExpanded) {
    Transcript t;
    EXPECT_FALSE(SAXParser::parse("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>", &t));
    EXPECT_EQ(t.out.find("root:"), std::string::npos);
    Transcript u;
    EXPECT_FALSE(SAXParser::parse("<!DOCTYPE r [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>", &u));
    EXPECT_EQ(u.out.find("aaaa"), std::string::npos) << u.out;
}

TEST(SAXParserTest, ParseFileReadsThroughSearchPathsAndLogsFailures) {
    testsupport::LogCapture log;
    testsupport::TempDir res;
    auto* fu = engine::FileUtils::getInstance();
    fu->setResourceRoot(res.path());
    fu->setWritablePath(res.path() + "w/");
    res.write("Res.xml", "<Signature Version=\"1\"/>");
    Transcript t;
    EXPECT_TRUE(SAXParser::parseFile("Res.xml", &t));
    EXPECT_EQ(t.out, "<Signature Version=1></Signature>");
    EXPECT_FALSE(SAXParser::parseFile("Ver.xml", &t));
    EXPECT_TRUE(log.contains("cannot read Ver.xml"));
    // This file can be read but not parsed, so the log line starts with its name and gives a line,
    // unlike that for the absent Ver.xml.
    res.write("Bad.xml", "<a>");
    EXPECT_FALSE(SAXParser::parseFile("Bad.xml", &t));
    EXPECT_TRUE(log.contains("Bad.xml: line"));
    engine::FileUtils::destroyInstance();
}

}  // namespace
