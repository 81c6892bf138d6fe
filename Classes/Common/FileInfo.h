// One file entry of a resource version list.
#pragma once

#include <string>

#include "engine/Ref.h"

// Name relative to the writable folder and the server base, size in bytes, version number and
// check sum (the lower-case MD5 hex of the content).
class FileInfo : public engine::Ref {
public:
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& v) { m_name = v; }
    virtual int getSize() const { return m_size; }
    virtual void setSize(int v) { m_size = v; }
    virtual int getVersion() const { return m_version; }
    virtual void setVersion(int v) { m_version = v; }
    virtual const std::string& getCheckSum() const { return m_checkSum; }
    virtual void setCheckSum(const std::string& v) { m_checkSum = v; }

    // Same name, size, version and check sum.
    bool sameAs(const FileInfo& other) const {
        return m_name == other.m_name && m_size == other.m_size && m_version == other.m_version &&
               m_checkSum == other.m_checkSum;
    }

private:
    std::string m_name;
    int m_size = 0;
    int m_version = 0;
    std::string m_checkSum;
};
