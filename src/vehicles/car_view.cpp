/*
 * Copies the pose, driven flag and entry range of each car the scene search finds into plain
 * values for the caller.
 */
#include "vehicles/car_view.h"

#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "vehicles/CarUserControl.h"

std::vector<CarView> CarView::allOf(const nf::Scene& scene) {
    std::vector<CarView> out;
    for (const CarUserControl* car : scene.findAll<CarUserControl>())
        out.push_back(
            {car->transform().position(), car->transform().forward(), car->inCar, car->distance});
    return out;
}
