// One of two classes of one name with different definitions, as two areas' stand-ins once were.
struct QZ_OdrBase {
    virtual ~QZ_OdrBase() = default;
};

class QZ_OdrProbe : public QZ_OdrBase {
public:
    static QZ_OdrProbe* getInstance() {
        static QZ_OdrProbe probe;
        return &probe;
    }
    int count = 1;
};

int firstCount() { return QZ_OdrProbe::getInstance()->count; }
