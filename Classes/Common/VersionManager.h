// The resource updater: compares the device's resource set with the server's and fetches the changes.
#pragma once

#include <string>
#include <vector>

#include "Common/FileInfo.h"
#include "Common/VerFileInfo.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {
class HttpResponse;
}

// Owned by the version-check screen, which polls the counters every frame. Everything runs on
// the main thread; the HTTP client answers there.
//
// A downloaded file replaces its copy only after its size and check sum match its list entry;
// it is written to a temp file beside the target and renamed, so the game never reads a part.
// Only relative names without "..", "\" or a leading "/" are fetched, and a name whose folders
// below the writable folder pass through a symbolic link is not written (a listed name that is
// itself a link is replaced, its target untouched). A failed file sets status 3 and stays in the
// download list, so the lists are not swapped and the next start fetches
// again whatever still differs from "Ver.xml".
class VersionManager : public engine::Ref {
public:
    enum Status { kIdle = 0, kComparing = 1, kListReady = 2, kFailed = 3 };

    VersionManager();
    ~VersionManager() override;
    // Starts the check; true. The owner makes the manager with new and calls this.
    bool init();
    void checkVersion();
    // Fetches every file of the download list.
    void download();
    void fetchFileFromURL(const std::string& name, engine::SEL_HttpResponse handler);
    std::string getFullURLFileName(const std::string& name) const;

    bool compareMiniVerFile();
    void compareVerFile();
    bool saveVerFile();
    // Removes a directory tree (regular files not starting with "." and sub-directories; links
    // are never followed). 0 on success, -1 when it cannot be opened, else non-zero.
    static int remove_directory(const std::string& path);
    // True for a relative name without a ".." part, a backslash or a leading "/".
    static bool isSafeName(const std::string& name);
    // True when a folder of the name below root (which ends in "/") is a symbolic link.
    static bool passesThroughLink(const std::string& root, const std::string& name);

    void onMiniVerDownloadComplete(engine::Ref* client, engine::Ref* response);
    void onVerDownloadComplete(engine::Ref* client, engine::Ref* response);
    void onFileDownloadComplete(engine::Ref* client, engine::Ref* response);

    virtual const std::string& getURL() const { return m_url; }
    virtual void setURL(const std::string& v) { m_url = v; }
    virtual int getStatus() const { return m_status; }
    virtual void setStatus(int v) { m_status = v; }
    virtual int getTotalCount() const { return m_totalCount; }
    virtual void setTotalCount(int v) { m_totalCount = v; }
    virtual int getCheckedCount() const { return m_checkedCount; }
    virtual void setCheckedCount(int v) { m_checkedCount = v; }
    virtual long long getTotalSize() const { return m_totalSize; }
    virtual void setTotalSize(long long v) { m_totalSize = v; }
    virtual long long getCompleteSize() const { return m_completeSize; }
    virtual void setCompleteSize(long long v) { m_completeSize = v; }

    const std::vector<FileInfo*>& getDownloadList() const { return m_downloadList; }
    // Time-outs of the updater's requests in seconds (0: the HTTP client's own).
    void setTimeouts(double connect, double total) {
        m_connectTimeout = connect;
        m_timeout = total;
    }

    // True when the device is up to date; the screen reads it directly.
    bool m_bDone = false;

private:
    // A list answer: false (after logging and, for a failure, status 3) when it cannot be used.
    bool acceptListAnswer(engine::HttpResponse* response);
    bool writeListFile(const std::string& name, const std::string& body);
    bool installFile(const FileInfo& info, const std::string& body);
    void releaseLists();
    std::string writablePath(const std::string& name) const;

    std::string m_url;
    VerFileInfo* m_ver = nullptr;
    VerFileInfo* m_new = nullptr;
    VerFileInfo* m_res = nullptr;
    std::vector<FileInfo*> m_downloadList;  // retained
    int m_status = kIdle;
    int m_totalCount = 0;
    int m_checkedCount = 0;
    long long m_totalSize = 0;
    long long m_completeSize = 0;
    double m_connectTimeout = 0;
    double m_timeout = 0;
};
