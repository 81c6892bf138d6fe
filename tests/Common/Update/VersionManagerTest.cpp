/*
 * Runs the version manager against a loopback HTTP server rooted at the harness folder "server/"
 * and judges it by its status, its log and the files left under "writable/". A test lays out the
 * shipped list (res/Res.xml), the installed list (writable/Ver.xml) and the served lists
 * MiniVer.xml and NewVer.xml. runCheck() then carries the list exchange through, and download()
 * followed by settle() fetches the changed files. The parameterised suites run one body over
 * failing transfers and over names that pass through linked folders.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <vector>

#include "Common/MD5.h"
#include "Common/VersionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/ShellHarness.h"

using testsupport::HttpAnswer;

namespace {

// One File row of a list, together with the body stored for it. Size is derived from content, so a
// row can lie about its check sum but not about its size: {"Res/c.png", "cc", 1, "0ld"} lists Size
// 2 and CheckSum "0ld".
struct Entry {
    Entry(std::string n, std::string c, int v = 1, std::string sum = "")
        : name(std::move(n)), content(std::move(c)), version(v), checkSum(std::move(sum)) {}
    std::string name;
    std::string content;
    int version;
    std::string checkSum;  // empty: the content's MD5
};

std::string md5(const std::string& s) {
    // Holds 32 hex digits and the terminator that the conversion to std::string relies on.
    char out[33];
    GetMD5Code(s.data(), s.size(), out);
    return out;
}

// Equal arguments give byte-identical text, so a test can compare a whole Ver.xml with the served
// list. Names and versions go in without XML escaping, so they must hold no quotes, ampersands or
// angle brackets.
std::string listXml(const std::string& version, const std::vector<Entry>& files) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VerList>\n<Signature Version=\"" + version + "\"/>\n";
    for (const Entry& e : files)
        xml += "<File Name=\"" + e.name + "\" Size=\"" + std::to_string(e.content.size()) + "\" Version=\"" +
               std::to_string(e.version) + "\" CheckSum=\"" + (e.checkSum.empty() ? md5(e.content) : e.checkSum) +
               "\"/>\n";
    return xml + "</VerList>\n";
}

class VersionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is a singleton that outlives each test; a callback left over from an earlier
        // one must not run during this one.
        engine::MainThreadQueue::getInstance()->clear();
        m_server.serveFolder(m_h.dir().path() + "server/");
        m_manager = new VersionManager();
        m_manager->setURL(m_server.baseUrl());
        // Low limits, so that a server that stays silent ends the transfer as a failure while
        // settle() is still waiting.
        m_manager->setTimeouts(1, 1);
    }
    // The order matters: the client goes first so that no transfer can queue more work, then the
    // queue is emptied of callbacks that could still point at the manager, and only then is the
    // manager released. The pool comes last, to drop autoreleased objects that the earlier steps
    // may have left.
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::MainThreadQueue::getInstance()->clear();
        m_manager->release();
        engine::AutoreleasePool::getInstance()->clear();
    }

    void serve(const std::string& name, const std::string& content) { m_h.dir().write("server/" + name, content); }
    // Unsafe names are listed but not written. "server/../evil.png" would land in the harness
    // root, and the later check that no evil.png exists there would fail because of the test's own
    // file.
    void serveFiles(const std::vector<Entry>& files) {
        for (const Entry& e : files)
            if (VersionManager::isSafeName(e.name)) serve(e.name, e.content);
    }
    // Writes only the list; the shipped files themselves are not created under res/.
    void shipRes(const std::string& version, const std::vector<Entry>& files) {
        m_h.dir().write("res/Res.xml", listXml(version, files));
    }
    // List and files agree after this call. A test that wants them to disagree overwrites Ver.xml
    // afterwards.
    void installed(const std::string& version, const std::vector<Entry>& files) {
        m_h.dir().write("writable/Ver.xml", listXml(version, files));
        for (const Entry& e : files) m_h.dir().write("writable/" + e.name, e.content);
    }
    std::string writable(const std::string& name) const { return m_h.dir().read("writable/" + name); }
    bool hasWritable(const std::string& name) const { return m_h.dir().exists("writable/" + name); }

    // Delivers answers until nothing is in flight.
    void settle() {
        // Draining inside the loop is needed because handling one answer can start the next
        // request, as MiniVer.xml leads to NewVer.xml, and pendingCount() then rises again. The
        // bound of 20 rounds keeps a stuck transfer from hanging the run. A failed ASSERT_TRUE
        // leaves only this helper, so the calling test goes on.
        for (int i = 0; i < 20 && engine::HttpClient::getInstance()->pendingCount() > 0; ++i) {
            ASSERT_TRUE(engine::HttpClient::getInstance()->waitForTransfers(10));
            engine::MainThreadQueue::getInstance()->drain();
        }
    }
    // Ends after the list phase. When there is nothing to fetch the manager is already done here;
    // otherwise it waits for download().
    void runCheck() {
        m_manager->init();
        settle();
    }
    // The server's set 1.2 of these files, checked against and fetched whole.
    void updateTo(const std::vector<Entry>& newSet) {
        // The small list needs no File rows: its Signature version alone decides whether the full
        // list is fetched.
        serve("MiniVer.xml", listXml("1.2", {}));
        serve("NewVer.xml", listXml("1.2", newSet));
        serveFiles(newSet);
        runCheck();
        m_manager->download();
        settle();
    }
    // Keeps the order in which the server recorded the requests, so tests can check that the lists
    // precede the files.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& r : m_server.requests()) out.push_back(r.path);
        return out;
    }
    // Every file left below the writable folder (names relative to it).
    std::vector<std::string> writableFiles() const {
        std::vector<std::string> out;
        std::string root = m_h.dir().path() + "writable/";
        // Linked folders are not entered by default, and folders themselves are left out, so an
        // empty folder does not show in the result. Iteration order is unspecified, hence the sort
        // below.
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            if (e.is_regular_file()) out.push_back(e.path().string().substr(root.size()));
        std::sort(out.begin(), out.end());
        return out;
    }

    // Declared before the server because members are destroyed in reverse order: the folder being
    // served outlives the server that reads it.
    testsupport::ShellHarness m_h;
    testsupport::LoopbackHttpServer m_server;
    testsupport::LogCapture m_log;
    VersionManager* m_manager = nullptr;
};

TEST_F(VersionManagerTest, FullAddressJoinsBaseAndEncodedName) {
    m_manager->setURL("http://h/up/");
    // The slash inside the name stays a separator while the blank becomes %20. The second base has
    // no closing slash, so one is added.
    EXPECT_EQ(m_manager->getFullURLFileName("Res/a b.png"), "http://h/up/Res/a%20b.png");
    m_manager->setURL("host");
    EXPECT_EQ(m_manager->getFullURLFileName("MiniVer.xml"), "host/MiniVer.xml");
}

TEST_F(VersionManagerTest, SafeNamesAreRelativeWithoutParentParts) {
    // Two dots count only as a whole path part: "a..b.png" passes, while "Res/.." is refused even
    // with nothing after it.
    for (const char* ok : {"a.png", "Res/ui/a.png", "Res/a..b.png", "./a"}) EXPECT_TRUE(VersionManager::isSafeName(ok));
    for (const char* bad : {"", "/etc/x", "../x", "Res/../../x", "Res/..", "a\\b"})
        EXPECT_FALSE(VersionManager::isSafeName(bad)) << bad;
}

TEST_F(VersionManagerTest, VersionsCompareAsTextSoTwoPointTwoBeatsTwoPointTen) {
    // The third character decides: '2' is greater than '1', so "1.2" is taken as the local version
    // over "1.10", and "1.15" below loses to it in the same way. The small list is written
    // straight to disk, so no request is involved.
    shipRes("1.10", {});
    installed("1.2", {});
    m_h.dir().write("writable/MiniVer.xml", listXml("1.3", {}));
    EXPECT_TRUE(m_manager->compareMiniVerFile());  // local 1.2 (Ver beats Res as text) < 1.3
    m_h.dir().write("writable/MiniVer.xml", listXml("1.15", {}));
    EXPECT_FALSE(m_manager->compareMiniVerFile());  // 1.2 > 1.15 as text
}

TEST_F(VersionManagerTest, NoChangeAfterTheSmallListSetsDone) {
    shipRes("1.0", {});
    serve("MiniVer.xml", listXml("1.0", {}));
    runCheck();
    EXPECT_TRUE(m_manager->m_bDone);
    // A single request shows that equal versions stop the check before NewVer.xml is asked for.
    EXPECT_EQ(paths(), std::vector<std::string>{"/MiniVer.xml"});
    EXPECT_TRUE(m_log.contains("miniversion check no change!"));
}

TEST_F(VersionManagerTest, NotModifiedSmallListEndsAsNoChange) {
    shipRes("1.0", {});
    // A 304 brings no body, so there is no small list to read. That counts as nothing new, with
    // status 0, whereas a 304 for a listed file is a failure (see the NotModified case).
    m_server.script("/MiniVer.xml", HttpAnswer::withStatus(304));
    runCheck();
    EXPECT_TRUE(m_manager->m_bDone);
    EXPECT_EQ(m_manager->getStatus(), 0);
    EXPECT_TRUE(m_log.contains("miniver.xml is null"));
}

TEST_F(VersionManagerTest, OnlyChangedFilesAreFetchedAndTheLastOneSwapsTheLists) {
    std::vector<Entry> oldSet = {{"Res/a.png", "AAAA"}, {"Res/b.png", "old b", 1}, {"Res/c.png", "cc"}};
    std::vector<Entry> newSet = {{"Res/a.png", "AAAA"}, {"Res/b.png", "new b!", 2}, {"Res/c.png", "cc"},
                                 {"Res/ui/d.png", "dddd"}};
    shipRes("1.0", {});
    installed("1.1", oldSet);
    // Replaces the list written by installed(): c now has a wrong check sum although its file on
    // disk is intact. It is still fetched again, which shows that the lists are compared and not
    // the file on disk.
    m_h.dir().write("writable/Ver.xml", listXml("1.1", {oldSet[0], oldSet[1], {"Res/c.png", "cc", 1, "0ld"}}));
    serve("MiniVer.xml", listXml("1.2", {}));
    serve("NewVer.xml", listXml("1.2", newSet));
    serveFiles(newSet);
    // Res/ui does not exist yet, and the manager asks the shell to make it. The answer really
    // creates the folder, since otherwise d.png would have nowhere to go.
    m_h.shell().answerWith("JavaToCppHelper", "createfile", [](const platform::ShellCall& c) {
        return platform::ShellValue::boolean(engine::FileUtils::createDirectories(c.text(0)));
    });

    runCheck();
    // Status 2 with m_bDone false means that changes were found and wait for download().
    EXPECT_EQ(m_manager->getStatus(), 2);
    EXPECT_FALSE(m_manager->m_bDone);
    // Counts every row of the new list, including the unchanged a.png.
    EXPECT_EQ(m_manager->getTotalCount(), 4);
    EXPECT_EQ(m_manager->getCheckedCount(), 4);
    // b changed its content, c only its check sum, d is new.
    ASSERT_EQ(m_manager->getDownloadList().size(), 3u);
    // "new b!" is 6 bytes, "cc" 2 and "dddd" 4. The same 12 is expected as the complete size after
    // the download.
    EXPECT_EQ(m_manager->getTotalSize(), 6 + 2 + 4);

    m_manager->download();
    settle();
    EXPECT_TRUE(m_manager->m_bDone);
    EXPECT_EQ(m_manager->getCompleteSize(), 12);
    // The lists come one after the other; the files in any order.
    std::vector<std::string> requested = paths();
    // Sorting starts at the third request, so the order of the two lists is still checked.
    std::sort(requested.begin() + 2, requested.end());
    EXPECT_EQ(requested, (std::vector<std::string>{"/MiniVer.xml", "/NewVer.xml", "/Res/b.png", "/Res/c.png",
                                                   "/Res/ui/d.png"}));
    EXPECT_EQ(writable("Res/b.png"), "new b!");
    EXPECT_EQ(writable("Res/ui/d.png"), "dddd");
    EXPECT_EQ(writable("Ver.xml"), listXml("1.2", newSet));
    // NewVer.xml is gone because it has become Ver.xml, while MiniVer.xml stays. No temporary file
    // may remain.
    EXPECT_EQ(writableFiles(), (std::vector<std::string>{"MiniVer.xml", "Res/a.png", "Res/b.png", "Res/c.png",
                                                         "Res/ui/d.png", "Ver.xml"}));
    // Only Res/ui had to be made; Res already existed from the installed set.
    EXPECT_EQ(m_h.shell().count("createfile"), 1u);
}

TEST_F(VersionManagerTest, ANewListWithoutFilesIsDoneAndBecomesTheInstalledList) {
    shipRes("1.0", {{"Res/a.png", "AAAA"}});
    serve("MiniVer.xml", listXml("1.1", {}));
    serve("NewVer.xml", listXml("1.1", {}));
    // No download() follows: with nothing to fetch, the swap of the lists happens during the
    // check. The shipped a.png being absent from the new list does not count as a change.
    runCheck();
    EXPECT_TRUE(m_manager->m_bDone);
    EXPECT_EQ(writable("Ver.xml"), listXml("1.1", {}));
    EXPECT_FALSE(hasWritable("NewVer.xml"));
    EXPECT_FALSE(hasWritable("OldVer.xml"));
}

TEST_F(VersionManagerTest, AnApplicationNewerThanTheDownloadsDropsThem) {
    shipRes("2.0", {{"Res/a.png", "AAAA"}});
    // "2.0" is greater than "1.5" as text, so the shipped set becomes the base and the downloaded
    // "stale" copy is deleted. NewVer.xml lists a.png exactly as shipped, so nothing is fetched,
    // yet the 2.1 list is still installed.
    installed("1.5", {{"Res/a.png", "stale"}});
    serve("MiniVer.xml", listXml("2.1", {}));
    serve("NewVer.xml", listXml("2.1", {{"Res/a.png", "AAAA"}}));
    runCheck();
    EXPECT_FALSE(hasWritable("Res/a.png"));
    EXPECT_EQ(writable("Ver.xml"), listXml("2.1", {{"Res/a.png", "AAAA"}}));
    EXPECT_TRUE(m_manager->m_bDone);
}

// Each failure leaves the installed copy and "Ver.xml" as they were, no partial file, status 3.
struct Failure {
    const char* name;
    // Called after the good files are in place, so a scripted answer overrides the served file for
    // that path.
    std::function<void(testsupport::LoopbackHttpServer&)> script;
    // The default is the file already installed, so a bad transfer has something to damage. The
    // ParentName case changes it and needs no script, because the name itself is the fault.
    std::string listedName = "Res/b.png";
};

class VersionManagerFailureTest : public VersionManagerTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(VersionManagerFailureTest, LeavesTheInstalledSetIntact) {
    const Failure& f = GetParam();
    std::vector<Entry> oldSet = {{"Res/b.png", "old b"}};
    // The second file is sound: one bad file must fail the whole update even when another arrives
    // correctly.
    std::vector<Entry> newSet = {{f.listedName, "new content", 2}, {"Res/e.png", "eeee"}};
    shipRes("1.0", {});
    installed("1.1", oldSet);
    serve("MiniVer.xml", listXml("1.2", {}));
    serve("NewVer.xml", listXml("1.2", newSet));
    serveFiles(newSet);
    f.script(m_server);
    runCheck();
    m_manager->download();
    settle();

    EXPECT_EQ(m_manager->getStatus(), 3);
    EXPECT_FALSE(m_manager->m_bDone);
    EXPECT_EQ(writable("Res/b.png"), "old b");
    EXPECT_EQ(writable("Ver.xml"), listXml("1.1", oldSet));
    std::vector<std::string> files = writableFiles();
    files.erase(std::remove(files.begin(), files.end(), "Res/e.png"), files.end());  // a verified file may land
    // NewVer.xml is still here because the lists were not swapped. A partial download under any
    // other name would show up as an extra entry.
    EXPECT_EQ(files, (std::vector<std::string>{"MiniVer.xml", "NewVer.xml", "Res/b.png", "Ver.xml"}));
    // This is where "writable/../evil.png" would end up.
    EXPECT_FALSE(m_h.dir().exists("evil.png"));
}

// "new content" is 11 bytes. "new cOntent" has the same length, so only the check sum can reject
// it, while "new" (3) and "new content!" (12) already differ in size. The case names become part
// of the test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Downloads, VersionManagerFailureTest,
    ::testing::Values(
        Failure{"Truncated", [](auto& s) { s.script("/Res/b.png", HttpAnswer::cut("new content", 4)); }},
        Failure{"WrongCheckSum", [](auto& s) { s.script("/Res/b.png", HttpAnswer::ok("new cOntent")); }},
        Failure{"ShortBody", [](auto& s) { s.script("/Res/b.png", HttpAnswer::ok("new")); }},
        Failure{"LongerBody", [](auto& s) { s.script("/Res/b.png", HttpAnswer::ok("new content!")); }},
        Failure{"NotFound", [](auto& s) { s.script("/Res/b.png", HttpAnswer::withStatus(404, "nope")); }},
        Failure{"NotModified", [](auto& s) { s.script("/Res/b.png", HttpAnswer::withStatus(304)); }},
        Failure{"NeverAnswers", [](auto& s) { s.script("/Res/b.png", HttpAnswer::silent()); }},
        Failure{"ParentName", [](auto&) {}, "../evil.png"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// A listed name whose folders below the writable folder pass through a link to a folder
// elsewhere: nothing is written where the link points, the name is logged, the file fails and
// so does the update (the lists stay as they were).
struct LinkedFolder {
    const char* name;
    const char* link;    // below the writable folder, pointing at "outside"
    const char* listed;  // the listed name that goes through it
};

class VersionManagerLinkTest : public VersionManagerTest, public ::testing::WithParamInterface<LinkedFolder> {};

TEST_P(VersionManagerLinkTest, ANameBelowALinkedFolderIsRefused) {
    namespace fs = std::filesystem;
    const LinkedFolder& c = GetParam();
    const std::string outside = m_h.dir().path() + "outside";
    m_h.dir().write("outside/keep.txt", "keep");
    const std::string link = m_h.dir().path() + "writable/" + c.link;
    // Only the parent is created; the link's own name must still be free for the symlink call.
    fs::create_directories(fs::path(link).parent_path());
    fs::create_directory_symlink(outside, link);
    std::vector<Entry> newSet = {{c.listed, "new content", 2}, {"e.png", "eeee"}};
    shipRes("1.0", {});
    // Lists no files on purpose: this helper writes through links, so an entry below the linked
    // folder would itself put a file outside.
    installed("1.1", {});
    // The shell would create any folder it is asked for, so a request for "Res/link/deep" would
    // leave a folder behind the link.
    m_h.shell().answerWith("JavaToCppHelper", "createfile", [](const platform::ShellCall& call) {
        return platform::ShellValue::boolean(engine::FileUtils::createDirectories(call.text(0)));
    });
    updateTo(newSet);

    EXPECT_EQ(m_manager->getStatus(), 3);
    EXPECT_FALSE(m_manager->m_bDone);
    EXPECT_TRUE(m_log.contains(c.listed));
    EXPECT_EQ(writable("Ver.xml"), listXml("1.1", {}));
    std::vector<std::string> there;
    // Folders are collected too, so a created "deep" is caught even if no file was written into
    // it.
    for (const auto& e : fs::recursive_directory_iterator(outside)) there.push_back(e.path().string().substr(outside.size()));
    EXPECT_EQ(there, std::vector<std::string>{"/keep.txt"}) << "nothing written where the link points";
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link).string(), outside);
}

// The link is in turn the direct folder of the file, a folder above one that does not exist yet,
// and the first part of the name. The second file, "e.png", passes through none of them.
INSTANTIATE_TEST_SUITE_P(
    Names, VersionManagerLinkTest,
    ::testing::Values(LinkedFolder{"FolderOfTheName", "Res/link", "Res/link/x.png"},
                      LinkedFolder{"FolderAboveAFolderToMake", "Res/link", "Res/link/deep/x.png"},
                      LinkedFolder{"TopFolder", "Res", "Res/x.png"}),
    [](const ::testing::TestParamInfo<LinkedFolder>& info) { return std::string(info.param.name); });

// A listed name that is itself a link: the new file takes the link's place and what the link
// pointed at stays as it was.
TEST_F(VersionManagerTest, AListedNameThatIsALinkIsReplacedAndItsTargetKept) {
    namespace fs = std::filesystem;
    const std::string target = m_h.dir().write("outside/target.png", "target");
    const std::string link = m_h.dir().path() + "writable/Res/b.png";
    fs::create_directories(fs::path(link).parent_path());
    fs::create_symlink(target, link);
    std::vector<Entry> newSet = {{"Res/b.png", "new b!", 2}};
    shipRes("1.0", {});
    // Written directly because installed() would also write Res/b.png, and that write would go
    // through the link.
    m_h.dir().write("writable/Ver.xml", listXml("1.1", {{"Res/b.png", "target"}}));
    updateTo(newSet);

    EXPECT_TRUE(m_manager->m_bDone);
    EXPECT_NE(m_manager->getStatus(), 3);
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(writable("Res/b.png"), "new b!");
    // Had the new body been written through the link, this would read "new b!".
    EXPECT_EQ(m_h.dir().read("outside/target.png"), "target");
    EXPECT_EQ(writable("Ver.xml"), listXml("1.2", newSet));
}

// The list's CheckSum is the file's MD5 in lower-case hex and is compared without regard to
// case, so a list written in upper case installs the same files; Size must match exactly (a body
// one byte longer fails, in the table above).
TEST_F(VersionManagerTest, CheckSumIsLowerCaseMd5HexComparedInAnyCase) {
    const std::string sum = md5("new b!");
    ASSERT_EQ(sum.size(), 32u);
    for (char ch : sum) EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')) << sum;
    std::string upper = sum;
    // The cast is required: toupper is undefined for negative values, which a plain char can hold.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::vector<Entry> newSet = {{"Res/b.png", "new b!", 2, upper}};
    shipRes("1.0", {});
    installed("1.1", {{"Res/b.png", "old b"}});
    updateTo(newSet);
    EXPECT_TRUE(m_manager->m_bDone);
    EXPECT_NE(m_manager->getStatus(), 3);
    EXPECT_EQ(writable("Res/b.png"), "new b!");
}

TEST_F(VersionManagerTest, AFailedListDownloadSetsStatusThree) {
    shipRes("1.0", {});
    serve("MiniVer.xml", listXml("1.1", {}));
    // The small list arrives normally, so the failure hits the second request and download() is
    // never reached.
    m_server.script("/NewVer.xml", HttpAnswer::withStatus(503));
    runCheck();
    EXPECT_EQ(m_manager->getStatus(), 3);
    EXPECT_TRUE(m_log.contains("http download fail! reason: HTTP status 503"));
}

TEST_F(VersionManagerTest, AnUnreadableNewListIsAFailure) {
    shipRes("1.0", {});
    serve("MiniVer.xml", listXml("1.1", {}));
    // Served with a normal answer but cut off inside a tag, so the transfer succeeds and it is the
    // reading of the list that fails.
    serve("NewVer.xml", "<VerList><File Name=");
    runCheck();
    EXPECT_EQ(m_manager->getStatus(), 3);
    EXPECT_TRUE(m_log.contains("newver.xml is null"));
}

TEST_F(VersionManagerTest, RemoveDirectoryRemovesATreeButNoLinkTarget) {
    m_h.dir().write("tree/a/b/c.txt", "x");
    m_h.dir().write("tree/d.txt", "y");
    m_h.dir().write("outside/keep.txt", "z");
    std::filesystem::create_directory_symlink(m_h.dir().path() + "outside", m_h.dir().path() + "tree/link");
    EXPECT_NE(VersionManager::remove_directory(m_h.dir().path() + "tree"), 0);  // the link stays, so the dir does
    EXPECT_TRUE(m_h.dir().exists("outside/keep.txt"));
    EXPECT_FALSE(m_h.dir().exists("tree/a"));
    // Removes the link itself and not the folder it points at; after that the tree can go
    // completely and the call returns 0. A folder that no longer exists gives -1.
    std::filesystem::remove(m_h.dir().path() + "tree/link");
    EXPECT_EQ(VersionManager::remove_directory(m_h.dir().path() + "tree"), 0);
    EXPECT_EQ(VersionManager::remove_directory(m_h.dir().path() + "tree"), -1);
}

}  // namespace
