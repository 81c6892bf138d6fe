/*
 * Checks the word filter against a list that each test writes before its first filter() call.
 * TearDown destroys the filter, so no list reaches the next test.
 */
#include <gtest/gtest.h>

#include "Common/QZ_DirtyWordsCheck.h"
#include "ResourceFixture.h"

namespace {

class DirtyWordsTest : public ResourceFixture {
protected:
    void TearDown() override {
        QZ_DirtyWordsCheck::destroyInstance();
        ResourceFixture::TearDown();
    }
    QZ_DirtyWordsCheck* filter() { return QZ_DirtyWordsCheck::getInstance(); }
};

TEST_F(DirtyWordsTest, WordsComeFromDirtywordRowsWhoseFirstAttributeIsWord) {
    res.write("xml/dirtywords.xml",
              "<root><dirtyword word=\"坏人\"/><dirtyword other=\"x\" word=\"no\"/><dirtyword word=\"\"/>"
              "<other word=\"nope\"/><dirtyword word=\"bad\" extra=\"1\"/><dirtyword word=\"" +
                  std::string(128, 'w') + "\"/></root>");
    // An empty word is kept, while the word of 128 bytes is refused and logged. The second row is
    // skipped because its first attribute is not "word".
    EXPECT_EQ(filter()->getWords(), (std::vector<std::string>{"坏人", "", "bad"}));
    EXPECT_TRUE(log.contains("too long"));
}

TEST_F(DirtyWordsTest, ReplacesEveryByteOfEveryOccurrenceWithAStar) {
    res.write("xml/dirtywords.xml", "<root><dirtyword word=\"坏人\"/><dirtyword word=\"\"/><dirtyword word=\"aa\"/></root>");
    std::string text = "我是坏人aaa坏人";
    EXPECT_TRUE(filter()->checkDatabuf(text));
    filter()->replaceDirtys(text);
    // Each of the two Chinese characters takes three bytes in UTF-8, hence six stars. In "aaa" the
    // match uses up two letters and the third stays. The empty word matches nowhere.
    EXPECT_EQ(text, "我是******" "**a******");
    EXPECT_FALSE(filter()->checkDatabuf(text));
    EXPECT_FALSE(filter()->checkDatabuf("clean"));
}

TEST_F(DirtyWordsTest, WithoutAListNothingIsDirty) {
    std::string text = "anything";
    EXPECT_FALSE(filter()->checkDatabuf(text));
    filter()->replaceDirtys(text);
    EXPECT_EQ(text, "anything");
    EXPECT_TRUE(filter()->getWords().empty());
}

}  // namespace
