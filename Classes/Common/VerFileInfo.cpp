#include "Common/VerFileInfo.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"

namespace {

// A decimal attribute as a signed 32-bit number; 0 when absent or not a number, clamped at the
// type's ends.
int toInt(const char* text) {
    if (!text) return 0;
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string toText(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

VerFileInfo::~VerFileInfo() {
    for (FileInfo* f : m_files) f->release();
}

VerFileInfo* VerFileInfo::formatWithVerFile(const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(name)) return nullptr;
    std::string path = files->fullPathForFilename(name);
    std::string data;
    if (!files->getContents(path, data)) return nullptr;
    return formatWithVerData(data.data(), data.size(), path);
}

VerFileInfo* VerFileInfo::formatWithVerData(const char* data, size_t size, const std::string& path) {
    VerFileInfo* list = new VerFileInfo();
    list->m_path = path;
    if (!data || !engine::SAXParser::parse(data, size, list)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

void VerFileInfo::setFileInfo(const std::vector<FileInfo*>& files) {
    for (FileInfo* f : files) f->retain();
    for (FileInfo* f : m_files) f->release();
    m_files = files;
}

void VerFileInfo::startElement(const char* name, const char** atts) {
    m_parentElement = name;
    if (std::strcmp(name, "Signature") == 0) {
        m_version = toText(engine::SAXParser::attribute(atts, "Version"));
    } else if (std::strcmp(name, "File") == 0) {
        FileInfo* f = new FileInfo();
        f->setName(toText(engine::SAXParser::attribute(atts, "Name")));
        f->setSize(toInt(engine::SAXParser::attribute(atts, "Size")));
        f->setVersion(toInt(engine::SAXParser::attribute(atts, "Version")));
        f->setCheckSum(toText(engine::SAXParser::attribute(atts, "CheckSum")));
        m_files.push_back(f);
    }
}

void VerFileInfo::endElement(const char*) { m_parentElement.clear(); }

// The lists carry everything in attributes; text between elements is not kept.
void VerFileInfo::textHandler(const char*, int) {}
