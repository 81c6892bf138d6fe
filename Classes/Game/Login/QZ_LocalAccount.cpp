#include "Game/Login/QZ_LocalAccount.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <memory>

#include "Common/PlatformHelper.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Game/Login/LoginIds.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The value as the file keeps it: the marker and the shell's protected form, or "" when there
// is nothing to keep or the shell cannot protect it.
std::string storedPassword(const std::string& password) {
    if (password.empty()) return std::string();
    std::string protectedText;
    if (!PlatformHelper::protectSecret(password, protectedText)) {
        engine::log("info.xml: the shell cannot protect the password; it is not stored");
        return std::string();
    }
    return QZ_LocalAccount::kProtectedMarker + protectedText;
}

}  // namespace

std::string QZ_LocalAccount::path() { return engine::FileUtils::getInstance()->getWritablePath() + LoginIds::kAccountFile; }

// Strict parse (no recovery, no network, no DTD); the last "AccountInfo" under the root wins.
int QZ_LocalAccount::read(QZ_LocalAccount& out) {
    out = QZ_LocalAccount();
    std::string bytes;
    std::string file = path();
    if (!engine::FileUtils::exists(file) || !engine::FileUtils::getInstance()->getContents(file, bytes)) return -1;
    Doc doc(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "info.xml", "utf-8",
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) {
        engine::log("info.xml cannot be read");
        return -1;
    }
    QZ_LocalAccount found;
    bool plainPassword = false;
    for (xmlNode* info : QZ_XmlElements(root, "AccountInfo")) {
        std::string guest;
        std::string stored;
        QZ_XmlAttrCursor::find(info, "Account", found.account);
        QZ_XmlAttrCursor::find(info, "Password", stored);
        QZ_XmlAttrCursor::find(info, "IsGuest", guest);
        found.isGuest = std::atoi(guest.c_str()) == 1;
        found.password.clear();
        plainPassword = false;
        if (startsWith(stored, kProtectedMarker)) {
            if (!PlatformHelper::unprotectSecret(stored.substr(std::char_traits<char>::length(kProtectedMarker)),
                                                 found.password))
                engine::log("info.xml: the stored password cannot be unprotected");
        } else {
            found.password = stored;
            plainPassword = !stored.empty();
        }
    }
    out = found;
    if (plainPassword) {
        engine::log("info.xml holds a plain password; rewriting it protected");
        write(out.account, out.password, out.isGuest);
    }
    return 0;
}

bool QZ_LocalAccount::write(const std::string& account, const std::string& password, bool isGuest) {
    Doc doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* root = xmlNewNode(nullptr, BAD_CAST "Signature");
    xmlDocSetRootElement(doc.get(), root);
    xmlNode* info = xmlNewChild(root, nullptr, BAD_CAST "AccountInfo", nullptr);
    std::string stored = storedPassword(password);
    xmlNewProp(info, BAD_CAST "Account", BAD_CAST account.c_str());
    xmlNewProp(info, BAD_CAST "Password", BAD_CAST stored.c_str());
    xmlNewProp(info, BAD_CAST "IsGuest", BAD_CAST(isGuest ? "1" : "0"));
    xmlNewProp(info, BAD_CAST "ServerID", BAD_CAST "-1");
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &text, &size, "UTF-8", 1);
    std::string data = text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : "";
    xmlFree(text);
    if (data.empty() || !engine::FileUtils::writeFileAtomically(path(), data)) {
        engine::log("info.xml cannot be written");
        return false;
    }
    engine::log("Info.xml被创建，写入%d个字节\n", size);
    return true;
}
