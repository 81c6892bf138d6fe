// What every text label answers, so buttons and layouts can set a title on either kind of label.
#pragma once

#include <string>

namespace engine {

class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

}  // namespace engine
