// A resource version list: its version text and file entries, read from XML with the SAX reader.
#pragma once

#include <string>
#include <vector>

#include "Common/FileInfo.h"
#include "engine/Ref.h"
#include "engine/SAXParser.h"

// <Signature Version="..."/> gives the version; each <File Name= Size= Version= CheckSum=/> an
// entry. Missing attributes read as "" (numbers as 0); other elements are ignored.
class VerFileInfo : public engine::Ref, public engine::SAXDelegator {
public:
    VerFileInfo() = default;
    ~VerFileInfo() override;

    // A new list (autoreleased) read from the named list file, found in the writable folder
    // first, then in the application's resources; nullptr when it is missing or not well formed.
    static VerFileInfo* formatWithVerFile(const std::string& name);
    // The same from bytes in memory; path is only recorded.
    static VerFileInfo* formatWithVerData(const char* data, size_t size, const std::string& path);

    virtual const std::string& getVersion() const { return m_version; }
    virtual void setVersion(const std::string& v) { m_version = v; }
    virtual const std::vector<FileInfo*>& getFileInfo() const { return m_files; }
    // Replaces the entries (retains the new ones, releases the old).
    virtual void setFileInfo(const std::vector<FileInfo*>& files);
    virtual bool getStoringCharacters() const { return m_storingCharacters; }
    virtual void setStoringCharacters(bool v) { m_storingCharacters = v; }
    virtual const std::string& getParentElement() const { return m_parentElement; }
    virtual void setParentElement(const std::string& v) { m_parentElement = v; }

    void startElement(const char* name, const char** atts) override;
    void endElement(const char* name) override;
    void textHandler(const char* text, int len) override;

    const std::string& getPath() const { return m_path; }

private:
    std::string m_version;
    std::vector<FileInfo*> m_files;
    std::string m_path;
    bool m_storingCharacters = false;
    std::string m_parentElement;
};
