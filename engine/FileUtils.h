// File utilities: search paths, the writable folder searched first, whole-file reads and atomic writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Resolves names against the writable folder, then each search path under the resource root.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // Folder of the shipped resources ("" = current directory); stored with a trailing "/".
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return m_resourceRoot; }

    // Folder the game may write (settings, downloads, logs); always ends with "/".
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const { return m_writablePath; }

    // Search paths are relative to the resource root unless absolute; "" is the root itself.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // The first existing candidate: an absolute name as given, else writable folder + name,
    // then root + search path + name. A missing name gives the name itself.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Whole-file read of a name resolved as above; false (and out emptied) when unreadable.
    bool getContents(const std::string& name, std::string& out) const;
    std::string getStringFromFile(const std::string& name) const;

    // Writes a file whole: a temp file beside it, then a rename, so a reader sees old or new.
    static bool writeFileAtomically(const std::string& fullPath, const std::string& data);
    // The same, with the caller's way of making the folder of fullPath when the temp file
    // cannot be created there (it is called with fullPath; true when it made the folder).
    static bool writeFileAtomically(const std::string& fullPath, const std::string& data,
                                    const std::function<bool(const std::string&)>& makeDirectories);
    static bool createDirectories(const std::string& dir);
    static bool removeFile(const std::string& fullPath);
    static bool exists(const std::string& fullPath);

private:
    FileUtils();
    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

}  // namespace engine
