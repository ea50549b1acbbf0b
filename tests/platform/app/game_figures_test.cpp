/*
 * Registers figures under keys and checks the one-line report that reads them from an engine.
 */
#include "platform/app/game_figures.h"
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace {

TEST(GameFiguresTest, FiguresPrintInRegistrationOrderAndAKeyRegisteredAgainKeepsItsPlace) {
    nf::Engine engine{nf::platformSetup()};
    int reads = 0;
    nf::addGameFigure("testFirst", [](nf::Engine&) { return 1; });
    nf::addGameFigure("testSecond", [&reads](nf::Engine&) { return ++reads; });
    // Registering the key again replaces its function but not its position, so "again" is printed
    // ahead of testSecond.
    nf::addGameFigure("testFirst", [](nf::Engine&) { return "again"; });

    const std::string report = nf::gameFiguresReport(engine);
    ASSERT_TRUE(report.starts_with("game: {")) << report;
    // Only the end is compared, which leaves room for figures registered elsewhere.
    EXPECT_TRUE(report.ends_with(R"("testFirst":"again","testSecond":1})"
                                 "\n"))
        << report;
    EXPECT_EQ(report.find('\n'), report.size() - 1) << "one line";
    nf::gameFiguresReport(engine);
    EXPECT_EQ(reads, 2) << "figures are read each time, from the live scene";
}

} // namespace
