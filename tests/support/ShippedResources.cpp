/*
 * Gives tests the shipped resources, either as copied files or as a text table that shows keys.
 */
#include "support/ShippedResources.h"

#include <filesystem>
#include <fstream>

#include "Common/QZ_TextMgr.h"

namespace testsupport {

bool copyShippedFolder(const std::string& folder, const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path from = fs::path(QZ_RESOURCES_DIR) / folder;
    fs::path to = fs::path(root) / folder;
    fs::create_directories(to, ec);
    if (ec) return false;
    // Only the folder's direct files are copied. If the source cannot be opened the loop does not
    // run, and the error left in ec makes the final return false.
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        if (!e.is_regular_file()) continue;
        fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return !ec;
}

void loadShippedKeysAsTexts() {
    std::ifstream in(std::string(QZ_RESOURCES_DIR) + "/language/language_zh.ini");
    std::string line, table;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        // Each key becomes its own text: "ok=yes" turns into "ok=ok". Lines without an equals sign
        // or with an empty key are dropped.
        if (eq != std::string::npos && eq > 0) table += line.substr(0, eq) + "=" + line.substr(0, eq) + "\n";
    }
    QZ_TextMgr::getInstance()->loadTextFromBytes(table.data(), table.size());
}

}  // namespace testsupport
