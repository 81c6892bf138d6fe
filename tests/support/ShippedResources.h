// Copies files of the shipped resource set (resources/ in the source tree) into a test's tree.
#pragma once

#include <string>

namespace testsupport {

// Copies every file of resources/<folder> into <root>/<folder>; false when one could not be copied.
bool copyShippedFolder(const std::string& folder, const std::string& root);

// Loads the keys of the shipped language file as the language table, each text reading as its
// own key, so that transcripts and prompts name the texts they show.
void loadShippedKeysAsTexts();

}  // namespace testsupport
