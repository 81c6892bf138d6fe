// The loading layer: creates and primes the data managers after a login, or logs in again.
#pragma once

#include "engine/Layer.h"

// TODO: the loading sequence of the data managers; created while the auto-connect state is 2 it
// sends the version check again (its answer seeds the check values and leads to the account
// login); its tick, once loading is complete, writes "isGameInitOver" and sets the state to 2.
class QZ_SceneLoading : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QZ_SceneLoading)
    bool init() override;

    // Whether it was created to log in again after a lost connection (auto-connect state 2).
    bool isReconnection() const { return m_reconnection; }

private:
    bool m_reconnection = false;
};
