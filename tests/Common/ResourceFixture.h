// Points the file utilities at a temp resource root and a temp writable folder for one test.
#pragma once

#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/XbTwin.h"

class ResourceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::destroyInstance();
        engine::FileUtils* f = engine::FileUtils::getInstance();
        f->setResourceRoot(res.path());
        f->setWritablePath(writable.path());
    }
    void TearDown() override { engine::FileUtils::destroyInstance(); }

    testsupport::TempDir res;
    testsupport::TempDir writable;
    testsupport::LogCapture log;
};
