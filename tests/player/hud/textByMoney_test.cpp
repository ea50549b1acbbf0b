/*
 * Checks that the money label follows the save record and rereads it only when there is a reason
 * to. Each test writes records through saveSystem, runs engine frames and compares the label's
 * text, while a log capture shows what the component reported on the way. The component is created
 * in the fixture but first runs in a test's own first frame, so a test can decide whether a record
 * exists by then.
 */
#include "persistence/save_system.h"
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"
#include "platform/ui/text.h"
#include "player/hud/textByMoney.h"

#include <gtest/gtest.h>

namespace {

class MoneyTextTest : public ::testing::Test {
protected:
    MoneyTextTest() {
        // A starting text that is no number, so a test can tell an untouched label from one
        // showing an amount.
        label.setText("money");
        engine.scene().createObject("MoneyLabel").addComponent<textByMoney>().moneyTextCount =
            &label;
    }
    static void saveMoney(int money) {
        saveSystem::savePlayer(PlayerDATA(money, nullptr, 0, 0, 1, 1), false);
    }

    // Declared before the engine, so it is set up first and destroyed last.
    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::Text& label = engine.scene().createObject("Text").addComponent<nf::Text>();
};

TEST_F(MoneyTextTest, ShowsTheSavedMoneyAndFollowsEverySave) {
    saveMoney(250);
    nf::LogCapture log;
    engine.frame(0.02f);
    EXPECT_TRUE(log.has("250")) << "the money is written as a debug line at start";
    EXPECT_EQ(label.text, "250");
    saveMoney(180); // a gun bought in the shop
    engine.frame(0.02f);
    EXPECT_EQ(label.text, "180");
}

TEST_F(MoneyTextTest, WithoutASaveRecordTheTextStaysAndTheMissingFileIsSaidOnce) {
    nf::LogCapture log;
    for (int frame = 0; frame < 10; ++frame)
        engine.frame(0.02f);
    EXPECT_EQ(label.text, "money");
    EXPECT_EQ(log.count("save file not found!"), 1);
    saveMoney(90); // the first save of the record
    engine.frame(0.02f);
    EXPECT_EQ(label.text, "90");
}

TEST_F(MoneyTextTest, TheSaveFileIsReadAgainOnlyAfterASave) {
    saveMoney(250);
    engine.frame(0.02f);
    // A write still queued could otherwise land after the next line and replace the damaged
    // contents with a good record.
    nf::waitForStoreWriter();
    // A file changed behind the game's back is a file the label has no reason to read again.
    nf::test::writeFile(saveSystem::savePath(), "not a save");
    nf::LogCapture log;
    for (int frame = 0; frame < 10; ++frame)
        engine.frame(0.02f);
    EXPECT_EQ(label.text, "250");
    EXPECT_TRUE(log.lines().empty()) << "an unreadable file read every frame would say so";
    saveMoney(180);
    engine.frame(0.02f);
    EXPECT_EQ(label.text, "180");
}

} // namespace
