#include "support/ShippedResources.h"

#include <filesystem>

namespace testsupport {

bool copyShippedFolder(const std::string& folder, const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path from = fs::path(QZ_RESOURCES_DIR) / folder;
    fs::path to = fs::path(root) / folder;
    fs::create_directories(to, ec);
    if (ec) return false;
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        if (!e.is_regular_file()) continue;
        fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return !ec;
}

}  // namespace testsupport
