/*
 * Drives the settings store through its single instance in a temporary folder and checks reads,
 * flushes and recovery from damaged files. The usual path sets values in memory, flushes them to
 * one text file, drops the instance and reads the file back through a new one. Dropping happens
 * without a flush, so what a test finds afterwards came from the disk. Files written by hand go in
 * before the instance that is to read them is created.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::SettingsStore;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance outlives a test, so one left over would bring its old values along. It goes
        // before the path changes, and the next getInstance() starts from this test's folder.
        SettingsStore::destroyInstance(false);
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    }
    void TearDown() override { SettingsStore::destroyInstance(false); }

    // Stands for a restart of the program. Pointers from an earlier getInstance() are dead after
    // this call, so callers go on with the returned one.
    SettingsStore* reopen() {
        SettingsStore::destroyInstance(false);
        return SettingsStore::getInstance();
    }

    testsupport::TempDir m_dir;
    testsupport::LogCapture m_log;
};

TEST_F(SettingsStoreTest, MissingKeysReadAsZeroValuesOrTheGivenDefault) {
    auto* s = SettingsStore::getInstance();
    EXPECT_FALSE(s->getBoolForKey("musicOff"));
    EXPECT_EQ(s->getIntegerForKey("talentPicId"), 0);
    EXPECT_EQ(s->getFloatForKey("posofbattle"), 0.0f);
    EXPECT_EQ(s->getDoubleForKey("d"), 0.0);
    EXPECT_EQ(s->getStringForKey("UserName"), "");
    EXPECT_TRUE(s->getBoolForKey("adventure", true));
    EXPECT_EQ(s->getIntegerForKey("x", 7), 7);
    EXPECT_EQ(s->getStringForKey("x", "dflt"), "dflt");
    // Reading a missing key, even with a default, stores nothing and so is no change to flush.
    EXPECT_FALSE(s->isDirty());
}

TEST_F(SettingsStoreTest, FlushedValuesSurviveAReopenWithTheirTypes) {
    auto* s = SettingsStore::getInstance();
    s->setBoolForKey("musicOff", true);
    s->setIntegerForKey("talentPicId", -42);
    s->setFloatForKey("posofbattle", 10.5f);
    s->setDoubleForKey("pi", 3.141592653589793);
    // The value holds characters the file format uses itself: '=' between key and value, the
    // backslash and the line end. Unescaped, they would split or cut the entry.
    s->setStringForKey("UserName", "曹操 a=b\\c\nline2\r");
    s->setStringForKey("key=with\nodd", "v");
    ASSERT_TRUE(s->flush());
    EXPECT_FALSE(s->isDirty());

    s = reopen();
    EXPECT_TRUE(s->getBoolForKey("musicOff"));
    EXPECT_EQ(s->getIntegerForKey("talentPicId"), -42);
    EXPECT_EQ(s->getFloatForKey("posofbattle"), 10.5f);
    EXPECT_EQ(s->getDoubleForKey("pi"), 3.141592653589793);
    EXPECT_EQ(s->getStringForKey("UserName"), "曹操 a=b\\c\nline2\r");
    EXPECT_EQ(s->getStringForKey("key=with\nodd"), "v");
    // Six keys were set; a line feed leaking out of a key or value would alter the count.
    EXPECT_EQ(s->size(), 6u);
}

TEST_F(SettingsStoreTest, ValuesConvertBetweenTextAndNumbers) {
    auto* s = SettingsStore::getInstance();
    s->setStringForKey("KEY_GER_LETTERS_LAST_GER_ID", "123");
    s->setIntegerForKey("n", 5);
    s->setFloatForKey("f", 10.0f);
    s->setStringForKey("junk", "abc");
    EXPECT_EQ(s->getIntegerForKey("KEY_GER_LETTERS_LAST_GER_ID"), 123);
    EXPECT_EQ(s->getStringForKey("n"), "5");
    EXPECT_EQ(s->getIntegerForKey("f"), 10);
    // Text that is no number counts like a missing key, so the given 9 comes back.
    EXPECT_EQ(s->getIntegerForKey("junk", 9), 9);
    EXPECT_FALSE(s->getBoolForKey("junk"));
}

TEST_F(SettingsStoreTest, UnflushedChangesAreLostButFlushedOnesKept) {
    auto* s = SettingsStore::getInstance();
    s->setIntegerForKey("a", 1);
    s->flush();
    s->setIntegerForKey("a", 2);
    s->setIntegerForKey("b", 3);
    s = reopen();  // as after a crash: no flush
    EXPECT_EQ(s->getIntegerForKey("a"), 1);
    EXPECT_FALSE(s->hasKey("b"));
}

TEST_F(SettingsStoreTest, TornTempFileNeitherCorruptsTheStoreNorStaysBehind) {
    auto* s = SettingsStore::getInstance();
    s->setStringForKey("UserName", "liubei");
    s->setBoolForKey("soundOff", true);
    ASSERT_TRUE(s->flush());
    // A flush that died after writing half of its temp file.
    std::string torn = std::string(SettingsStore::kFileName) + ".tmp" + std::to_string(::getpid() + 1);
    // The process id plus one gives a name this process would not use for its own temp file. If
    // the half-written file were taken for the store, the name would read "zhang".
    m_dir.write(torn, "#qzsettings 1\nUserName=zhang");

    s = reopen();
    EXPECT_EQ(s->getStringForKey("UserName"), "liubei");
    EXPECT_TRUE(s->getBoolForKey("soundOff"));
    EXPECT_FALSE(m_dir.exists(torn));
    s->setStringForKey("UserName", "guanyu");
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(reopen()->getStringForKey("UserName"), "guanyu");
}

TEST_F(SettingsStoreTest, CutStoreFileKeepsTheEntriesBeforeTheCut) {
    m_dir.write(SettingsStore::kFileName, "#qzsettings 1\na=1\nbad\\q=2\nb=2\nc=");
    auto* s = SettingsStore::getInstance();
    EXPECT_EQ(s->getIntegerForKey("a"), 1);
    EXPECT_EQ(s->getIntegerForKey("b"), 2);
    EXPECT_FALSE(s->hasKey("c"));
    EXPECT_TRUE(m_log.contains("unreadable line 3"));
    EXPECT_TRUE(m_log.contains("ends early"));
}

TEST_F(SettingsStoreTest, ForeignFileIsIgnoredAndReplacedOnFlush) {
    m_dir.write(SettingsStore::kFileName, "<?xml version=\"1.0\"?><map/>\n");
    auto* s = SettingsStore::getInstance();
    EXPECT_EQ(s->size(), 0u);
    s->setIntegerForKey("a", 1);
    ASSERT_TRUE(s->flush());
    // The whole format: a header, a line for each entry and a closing #end line, whose absence
    // tells a cut file.
    EXPECT_EQ(m_dir.read(SettingsStore::kFileName), "#qzsettings 1\na=1\n#end 1\n");
}

TEST_F(SettingsStoreTest, DeleteAndClearForgetValues) {
    auto* s = SettingsStore::getInstance();
    s->setIntegerForKey("a", 1);
    s->setIntegerForKey("b", 2);
    s->flush();
    // A deletion changes only memory; without the second flush, a would be back after the reopen.
    s->deleteValueForKey("a");
    EXPECT_TRUE(s->isDirty());
    s->flush();
    s = reopen();
    EXPECT_FALSE(s->hasKey("a"));
    EXPECT_TRUE(s->hasKey("b"));
    // Unlike a deletion, clear() removes the file at once, with no flush.
    s->clear();
    EXPECT_FALSE(m_dir.exists(SettingsStore::kFileName));
    EXPECT_EQ(reopen()->size(), 0u);
}

TEST_F(SettingsStoreTest, UnwritableFolderFailsTheFlushAndKeepsTheValues) {
    // A plain file where a parent folder is needed makes the path impossible to create, whatever
    // rights the test runs with.
    m_dir.write("blocker", "a file where a folder should be");
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path() + "blocker/sub");
    auto* s = reopen();
    s->setIntegerForKey("a", 1);
    EXPECT_FALSE(s->flush());
    // The store stays dirty after a failed flush, so the change still counts as unsaved.
    EXPECT_TRUE(s->isDirty());
    EXPECT_EQ(s->getIntegerForKey("a"), 1);
    EXPECT_TRUE(m_log.contains("cannot write"));
}

}  // namespace
