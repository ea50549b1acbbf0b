#include "car_scene.h"

#include <optional>

namespace {

using car_scene_test::CarSceneTest;

// Cars at these distances from the player's body (on rays apart, so they do not touch), and
// the one a press gets into.
struct NearestCase {
    std::vector<float> distances; // [Units: m]
    std::optional<size_t> entered;
};

class EnterCarButtonTest : public CarSceneTest,
                           public ::testing::WithParamInterface<NearestCase> {};

TEST_P(EnterCarButtonTest, APressGetsIntoTheClosestCarStrictlyInRange) {
    const NearestCase& c = GetParam();
    std::vector<CarUserControl*> cars;
    for (size_t i = 0; i < c.distances.size(); ++i) {
        const float angle = static_cast<float>(i) * 1.2f; // [Units: rad]
        const nf::Vec3 at = c.distances[i] * nf::Vec3(std::cos(angle), 0, std::sin(angle));
        cars.push_back(addCar("Car " + std::to_string(i), at).control);
    }
    enterButton.press();
    for (size_t i = 0; i < cars.size(); ++i)
        EXPECT_EQ(cars[i]->inCar, c.entered == i) << "car " << i;
    EXPECT_EQ(enterButton.nearestCar.get(), c.entered ? cars[*c.entered] : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, EnterCarButtonTest,
    ::testing::Values(NearestCase{{3, 4}, 0}, NearestCase{{4, 3}, 1},
                      NearestCase{{4, 4}, 0}, // equally close: the first listed
                      NearestCase{{5}, std::nullopt}, NearestCase{{6, 4.99f}, 1},
                      NearestCase{{}, std::nullopt}));

TEST_F(CarSceneTest, TheNextPressLeavesTheCarAndTheBodyStandsThreeAboveIt) {
    addCar("Car Far", {4, 0, 0});
    const car_scene_test::Car near = addCar("Car Near", {0, 0, 3});
    enterButton.press();
    ASSERT_TRUE(near.control->inCar);

    enterButton.press();
    EXPECT_FALSE(near.control->inCar);
    EXPECT_FALSE(enterButton.nearestCar);
    EXPECT_EQ(player.transform().position(), nf::Vec3(0, 3, 3));
    EXPECT_EQ(playerController.saveTransform, nf::Vec3(0, 3, 3));

    // The car was left 3 m away, still in range: the third press gets in again.
    player.transform().setPosition({0, 0, 0});
    enterButton.press();
    EXPECT_TRUE(near.control->inCar);
}

TEST_F(CarSceneTest, WithoutAPlayerBodyAPressFindsNoCar) {
    const car_scene_test::Car car = addCar("Car", {1, 0, 0});
    enterButton.thePlayer = nullptr;
    enterButton.press();
    EXPECT_FALSE(car.control->inCar);
}

} // namespace
