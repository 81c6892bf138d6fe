// The local account file "info.xml": format, round trip, the protected password, older files.
#include <gtest/gtest.h>

#include "Game/Login/QZ_LocalAccount.h"
#include "LoginFixture.h"

namespace {

class LocalAccountTest : public logintest::LoginTest {};

TEST_F(LocalAccountTest, RoundTripKeepsNoPasswordInTheClear) {
    // SetUp has the shell answer protectString with seal(), so this write stores a value the test
    // can compute itself.
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "secret9", false));
    std::string file = accountFile();
    EXPECT_EQ(file.find("secret9"), std::string::npos);
    EXPECT_NE(file.find("<Signature>"), std::string::npos);
    // For "secret9" seal() gives "sealed:293f39283f2e63", so the attribute holds
    // "qzp1:sealed:293f39283f2e63". The "qzp1:" mark comes from the writer, not from the shell.
    EXPECT_NE(file.find("<AccountInfo Account=\"cao\" Password=\"qzp1:" + logintest::seal("secret9") +
                        "\" IsGuest=\"0\" ServerID=\"-1\"/>"),
              std::string::npos)
        << file;
    EXPECT_TRUE(m_log.contains("Info.xml被创建，写入" + std::to_string(file.size()) + "个字节"));
    QZ_LocalAccount read;
    EXPECT_EQ(QZ_LocalAccount::read(read), 0);
    EXPECT_EQ(read.account, "cao");
    EXPECT_EQ(read.password, "secret9");
    EXPECT_FALSE(read.isGuest);
    // Checked after both calls, so it covers what the write and the read put in the log.
    EXPECT_FALSE(m_log.contains("secret9"));
}

TEST_F(LocalAccountTest, AnOlderPlainFileIsReadAndRewrittenProtected) {
    writePlainAccountFile("g77", "guestpw", true);
    QZ_LocalAccount read;
    EXPECT_EQ(QZ_LocalAccount::read(read), 0);
    EXPECT_EQ(read.account, "g77");
    EXPECT_EQ(read.password, "guestpw");
    EXPECT_TRUE(read.isGuest);
    // The read itself rewrites the file: a single read has already replaced the plain password.
    EXPECT_EQ(accountFile().find("guestpw"), std::string::npos);
    EXPECT_NE(accountFile().find("qzp1:"), std::string::npos);
    EXPECT_TRUE(m_log.contains("info.xml holds a plain password; rewriting it protected"));
    // A second object proves that the rewritten file opens again and that the upgrade lost
    // nothing.
    QZ_LocalAccount again;
    EXPECT_EQ(QZ_LocalAccount::read(again), 0);
    EXPECT_EQ(again.password, "guestpw");
}

TEST_F(LocalAccountTest, AMissingOrUnreadableFileGivesMinusOne) {
    QZ_LocalAccount read;
    // Preset so that the check below shows a failed read clearing the old account.
    read.account = "left";
    EXPECT_EQ(QZ_LocalAccount::read(read), -1);
    EXPECT_EQ(read.account, "");
    m_h.dir().write("writable/info.xml", "<Signature><AccountInfo Account=\"x\"");
    EXPECT_EQ(QZ_LocalAccount::read(read), -1);
    m_h.dir().write("writable/info.xml", "");
    EXPECT_EQ(QZ_LocalAccount::read(read), -1);
}

TEST_F(LocalAccountTest, APasswordTheShellCannotProtectIsNotStored) {
    // Replaces the answer from SetUp. The empty string counts as failure, yet write still returns
    // true and keeps the account with an empty password.
    m_h.shell().answer("JavaToCppHelper", "protectString", platform::ShellValue::string(""));
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "secret9", false));
    EXPECT_EQ(accountFile().find("secret9"), std::string::npos);
    EXPECT_NE(accountFile().find("Password=\"\""), std::string::npos);
    EXPECT_TRUE(m_log.contains("the shell cannot protect the password; it is not stored"));
}

TEST_F(LocalAccountTest, AProtectedValueThatCannotBeOpenedReadsAsNoPassword) {
    m_h.dir().write("writable/info.xml",
                    "<Signature><AccountInfo Account=\"cao\" Password=\"qzp1:foreign\" IsGuest=\"1\" ServerID=\"-1\"/>"
                    "</Signature>");
    // unseal() returns "" for text without its "sealed:" prefix. The read still succeeds, and
    // account and guest flag survive.
    QZ_LocalAccount read;
    EXPECT_EQ(QZ_LocalAccount::read(read), 0);
    EXPECT_EQ(read.account, "cao");
    EXPECT_EQ(read.password, "");
    EXPECT_TRUE(read.isGuest);
    EXPECT_TRUE(m_log.contains("the stored password cannot be unprotected"));
}

}  // namespace
