// The help text of the gem help popups, read from their XML files.
#pragma once

#include <string>

namespace GemHelpText {

constexpr const char* kInlayFile = "xml/precious/preciousplan.xml";
constexpr const char* kComposeFile = "xml/precious/composeplan.xml";

// The text of the first "des" child of the file's root element; empty when the file cannot be
// read or holds none.
std::string firstDes(const char* file);

}  // namespace GemHelpText
