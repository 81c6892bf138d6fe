// The other class of that name: other fields, the same inline instance function.
#include <map>

struct QZ_OdrBase {
    virtual ~QZ_OdrBase() = default;
};

class QZ_OdrProbe : public QZ_OdrBase {
public:
    static QZ_OdrProbe* getInstance() {
        static QZ_OdrProbe probe;
        return &probe;
    }
    std::map<int, int> compose;
};

int firstCount();

int main() { return firstCount() + static_cast<int>(QZ_OdrProbe::getInstance()->compose.size()); }
