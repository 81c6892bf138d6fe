// Method signatures of shell calls ("(ILjava/lang/String;)V"): parsing and argument checks.
#pragma once

#include <string>
#include <vector>

#include "platform/ShellValue.h"

namespace platform {

// A parsed signature: one type letter per parameter and the return letter. Object and array
// types are folded into 'L' and '[' ("Ljava/lang/String;" is 'L', "[B" is '[').
class ShellSignature {
public:
    // False for text that is not a well-formed signature.
    static bool parse(const std::string& text, ShellSignature& out);

    const std::vector<char>& params() const { return m_params; }
    char returnType() const { return m_return; }
    // The class path of an object return type ("java/lang/String"), empty otherwise.
    const std::string& returnClass() const { return m_returnClass; }

    // True when the arguments match the parameters in number and kind (a null object fits
    // any object parameter).
    bool accepts(const std::vector<ShellValue>& args) const;
    // True when a result fits the return type.
    bool returns(const ShellValue& value) const;
    // The empty answer of the return type: void, false, 0 or null.
    ShellValue emptyResult() const;

private:
    std::vector<char> m_params;
    char m_return = 'V';
    std::string m_returnClass;
};

}  // namespace platform
