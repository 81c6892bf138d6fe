// The extreme challenge's data.
#pragma once

#include <cstdint>

// TODO: stand-in; the challenge's state, win boxes and the other extreme messages come with its own
// subsystem. Only the requests the fight scenes send are here.
class QZ_DataExtreme {
public:
    static QZ_DataExtreme* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_DataExtreme()); }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Request 16816: an extreme challenge fight's replay (reply 16817).
    void cs_extreme_replayView(uint64_t replayId);

private:
    inline static QZ_DataExtreme* s_instance = nullptr;

};
