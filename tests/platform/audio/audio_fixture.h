#pragma once
// Master volume and pause-all are process-wide: every audio test starts and ends with sound on.
#include "platform/audio/audio_settings.h"

#include <gtest/gtest.h>

namespace nf::testing {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { restore(); }
    void TearDown() override { restore(); }
    static void restore() {
        AudioSettings::setMasterVolume(1);
        AudioSettings::resumeAll();
    }
};

} // namespace nf::testing
