// A temporary folder removed with its contents at the end of the test; builds resource trees.
#pragma once

#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Path with a trailing "/".
    const std::string& path() const { return m_path; }
    // Writes a file below the folder (sub folders created); returns its full path.
    std::string write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

private:
    std::string m_path;
};

}  // namespace testsupport
