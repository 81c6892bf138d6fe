#include "Common/VersionManager.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "Common/MD5.h"
#include "Common/PlatformHelper.h"
#include "Common/SettingKeys.h"
#include "Common/UrlCoding.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

const char* const kMiniVer = "MiniVer.xml";
const char* const kNewVer = "NewVer.xml";
const char* const kVer = "Ver.xml";
const char* const kRes = "Res.xml";
const char* const kOldVer = "OldVer.xml";

void releaseAll(std::vector<FileInfo*>& files) {
    for (FileInfo* f : files) f->release();
    files.clear();
}

// Plain text order of two version texts ("1.2" is greater than "1.10").
int compareVersions(const std::string& a, const std::string& b) { return a.compare(b); }

}  // namespace

VersionManager::VersionManager() {
    m_url = engine::SettingsStore::getInstance()->getStringForKey(SettingKeys::kUpdateURL);
}

VersionManager::~VersionManager() {
    releaseLists();
    releaseAll(m_downloadList);
}

bool VersionManager::init() {
    checkVersion();
    return true;
}

void VersionManager::checkVersion() {
    fetchFileFromURL(kMiniVer, httpresponse_selector(VersionManager::onMiniVerDownloadComplete));
}

void VersionManager::download() {
    // The answers may remove entries, so the names are taken first.
    std::vector<std::string> names;
    for (FileInfo* f : m_downloadList) names.push_back(f->getName());
    for (const std::string& name : names)
        fetchFileFromURL(name, httpresponse_selector(VersionManager::onFileDownloadComplete));
}

void VersionManager::fetchFileFromURL(const std::string& name, engine::SEL_HttpResponse handler) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setUrl(getFullURLFileName(name));
    request->setTag(name);
    request->setConnectTimeout(m_connectTimeout);
    request->setTimeout(m_timeout);
    request->setResponseCallback(this, handler);
    engine::HttpClient::getInstance()->send(request);
}

std::string VersionManager::getFullURLFileName(const std::string& name) const {
    std::string encoded = UrlCoding::path(name);
    if (m_url.find('/') == std::string::npos) return m_url + "/" + encoded;
    return m_url + encoded;
}

std::string VersionManager::writablePath(const std::string& name) const {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

void VersionManager::releaseLists() {
    engine::safeRelease(m_ver);
    engine::safeRelease(m_new);
    engine::safeRelease(m_res);
}

bool VersionManager::acceptListAnswer(engine::HttpResponse* response) {
    if (!response) {
        engine::log("http download response is NULL!");
        return false;
    }
    if (!response->isSucceed() && response->getResponseCode() != 304) {
        engine::log("http download fail! reason: %s\n", response->getErrorBuffer().c_str());
        setStatus(kFailed);
        return false;
    }
    return true;
}

bool VersionManager::writeListFile(const std::string& name, const std::string& body) {
    std::string path = writablePath(name);
    bool ok = engine::FileUtils::writeFileAtomically(path, body);
    if (!ok) engine::log("file create failed. %s ", path.c_str());
    return ok;
}

void VersionManager::onMiniVerDownloadComplete(engine::Ref*, engine::Ref* ref) {
    auto* response = dynamic_cast<engine::HttpResponse*>(ref);
    if (!acceptListAnswer(response)) return;
    const std::string& body = response->getResponseData();
    std::string path = writablePath(kMiniVer);
    engine::log("version check response1 %s ", path.c_str());
    engine::log("version check response");
    bool written = writeListFile(kMiniVer, body);
    engine::log("response detail front %c,size %lu,fp &0x%x", body.empty() ? ' ' : body[0],
                static_cast<unsigned long>(body.size()), written ? 1u : 0u);
    if (written && compareMiniVerFile()) {
        fetchFileFromURL(kNewVer, httpresponse_selector(VersionManager::onVerDownloadComplete));
    } else {
        engine::log("miniversion check no change!");
        m_bDone = true;
    }
}

void VersionManager::onVerDownloadComplete(engine::Ref*, engine::Ref* ref) {
    auto* response = dynamic_cast<engine::HttpResponse*>(ref);
    if (!acceptListAnswer(response)) return;
    if (!writeListFile(kNewVer, response->getResponseData())) {
        setStatus(kFailed);
        return;
    }
    compareVerFile();
}

bool VersionManager::compareMiniVerFile() {
    VerFileInfo* mini = VerFileInfo::formatWithVerFile(kMiniVer);
    if (!mini) {
        engine::log("miniver.xml is null");
        return false;
    }
    VerFileInfo* res = VerFileInfo::formatWithVerFile(kRes);
    if (!res) {
        engine::log("res.xml is null");
        return false;
    }
    VerFileInfo* ver = VerFileInfo::formatWithVerFile(kVer);
    const std::string& local =
        ver && compareVersions(ver->getVersion(), res->getVersion()) > 0 ? ver->getVersion() : res->getVersion();
    return compareVersions(local, mini->getVersion()) < 0;
}

void VersionManager::compareVerFile() {
    releaseLists();
    releaseAll(m_downloadList);
    m_new = VerFileInfo::formatWithVerFile(kNewVer);
    if (!m_new) {
        // Nothing else would move the screen on: a list that cannot be read is a failure.
        engine::log("newver.xml is null");
        setStatus(kFailed);
        return;
    }
    m_new->retain();
    m_res = VerFileInfo::formatWithVerFile(kRes);
    if (!m_res) {
        engine::log("res.xml is null");
        setStatus(kFailed);
        return;
    }
    m_res->retain();
    setStatus(kComparing);
    m_ver = VerFileInfo::formatWithVerFile(kVer);
    if (m_ver) m_ver->retain();

    VerFileInfo* local = m_res;
    if (m_ver && compareVersions(m_ver->getVersion(), m_res->getVersion()) <= 0) {
        // The application itself is newer than the downloaded set: drop the downloads.
        if (remove_directory(writablePath("Res")) != 0) engine::log("res path remove failed.");
        if (!engine::FileUtils::removeFile(writablePath(kVer))) engine::log("ver.xml remove failed.");
    } else if (m_ver) {
        local = m_ver;
    }

    if (compareVersions(local->getVersion(), m_new->getVersion()) >= 0) {
        m_bDone = true;
        if (!engine::FileUtils::removeFile(writablePath(kNewVer))) engine::log("NewVer.xml remove failed.");
        engine::log("Already latest version!");
        return;
    }

    const std::vector<FileInfo*>& files = m_new->getFileInfo();
    for (const FileInfo* f : files) {
        if (!isSafeName(f->getName())) {
            engine::log("unsafe file name in %s: %s", kNewVer, f->getName().c_str());
            setStatus(kFailed);
            return;
        }
    }
    if (files.empty()) m_bDone = true;
    setTotalCount(static_cast<int>(files.size()));
    for (FileInfo* f : files) {
        bool same = false;
        for (const FileInfo* g : local->getFileInfo())
            if (g->sameAs(*f)) same = true;
        setCheckedCount(getCheckedCount() + 1);
        if (!same) {
            f->retain();
            m_downloadList.push_back(f);
            setTotalSize(getTotalSize() + f->getSize());
        }
    }
    setStatus(kListReady);
    if (m_downloadList.empty()) m_bDone = saveVerFile();
}

// Verifies the body against its entry, then writes it beside the target and renames it over,
// so the installed copy is replaced whole or not at all.
bool VersionManager::installFile(const FileInfo& info, const std::string& body) {
    if (static_cast<long long>(body.size()) != info.getSize()) {
        engine::log("file check failed: %s size %lu, listed %d", info.getName().c_str(),
                    static_cast<unsigned long>(body.size()), info.getSize());
        return false;
    }
    char digest[33];
    GetMD5Code(body.data(), body.size(), digest);
    if (strcasecmp(digest, info.getCheckSum().c_str()) != 0) {
        engine::log("file check failed: %s check sum %s, listed %s", info.getName().c_str(), digest,
                    info.getCheckSum().c_str());
        return false;
    }
    // A linked folder would put the file, and its temp file, wherever the link points.
    if (passesThroughLink(engine::FileUtils::getInstance()->getWritablePath(), info.getName())) {
        engine::log("file %s lies below a linked folder; not written", info.getName().c_str());
        return false;
    }
    std::string path = writablePath(info.getName());
    bool ok = engine::FileUtils::writeFileAtomically(
        path, body, [](const std::string& full) { return PlatformHelper::createFileWithPath(full); });
    if (!ok) engine::log("file create failed. %s ", path.c_str());
    return ok;
}

void VersionManager::onFileDownloadComplete(engine::Ref*, engine::Ref* ref) {
    auto* response = dynamic_cast<engine::HttpResponse*>(ref);
    if (!acceptListAnswer(response)) return;
    const std::string& name = response->getHttpRequest()->getTag();
    auto it = m_downloadList.begin();
    while (it != m_downloadList.end() && (*it)->getName() != name) ++it;
    if (it == m_downloadList.end()) {
        engine::log("answer for %s, which is not to be fetched", name.c_str());
        return;
    }
    FileInfo* info = *it;
    if (!isSafeName(name) || !installFile(*info, response->getResponseData())) {
        setStatus(kFailed);
        return;
    }
    m_downloadList.erase(it);
    setCompleteSize(getCompleteSize() + info->getSize());
    info->release();
    if (m_downloadList.empty()) m_bDone = saveVerFile();
}

bool VersionManager::saveVerFile() {
    std::string ver = writablePath(kVer);
    std::string oldVer = writablePath(kOldVer);
    std::string newVer = writablePath(kNewVer);
    if (std::rename(ver.c_str(), oldVer.c_str()) != 0) engine::log("backup ver file failed!");
    if (std::rename(newVer.c_str(), ver.c_str()) != 0) {
        engine::log("ver file create failed!");
        return false;
    }
    if (std::remove(oldVer.c_str()) != 0) engine::log("old ver delete failed.");
    engine::log("ver manage complete!");
    return true;
}

int VersionManager::remove_directory(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return -1;
    int result = 0;
    while (struct dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string full = path + "/" + name;
        struct stat st;
        if (lstat(full.c_str(), &st) != 0) continue;
        if (S_ISREG(st.st_mode)) {
            if (name[0] == '.') continue;
            if (std::remove(full.c_str()) != 0) {
                engine::log("fail to remove file :%s", full.c_str());
                result = 1;
            }
        } else if (S_ISDIR(st.st_mode)) {
            if (remove_directory(full) != 0) result = 1;
        }
    }
    closedir(dir);
    if (rmdir(path.c_str()) != 0) {
        engine::log("fail to remove dir %s.", path.c_str());
        result = 1;
    }
    return result;
}

bool VersionManager::passesThroughLink(const std::string& root, const std::string& name) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        struct stat st;
        std::string folder = root + name.substr(0, slash);
        if (lstat(folder.c_str(), &st) != 0) return false;  // the rest is made as plain folders
        if (S_ISLNK(st.st_mode)) return true;
    }
    return false;
}

bool VersionManager::isSafeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
