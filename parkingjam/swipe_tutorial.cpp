/*
 * Keeps two parallel lists, vehicles and pointing hands, where an index in one belongs to the same
 * index in the other. Registering appends to both and leaving erases from both. After each change
 * a pass over the hands leaves active just the one at index 0.
 */
#include "parkingjam/swipe_tutorial.h"

#include "platform/scene/engine.h"

namespace parkingjam {

void Tutorial::AddCar(platform::SceneObject* vehicle) {
    if (!vehicle) {
        return;
    }
    cars.emplace_back(vehicle);
    platform::SceneObject* hand = engine().Instantiate(handPointerTemplate, vehicle->position(),
                                                       vehicle->rotation(), vehicle);
    if (hand) {
        hand->setLocalPosition(glm::vec3(0.0f));
        hand->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        hand->SetActive(false);
    }
    // Stored even when null, so that both lists stay equally long and CarExit can use one index
    // for both.
    pointers.emplace_back(hand);
    ShowFirstHand();
}

void Tutorial::CarExit(platform::SceneObject* vehicle) {
    for (size_t i = 0; i < cars.size(); ++i) {
        if (cars[i].get() == vehicle) {
            if (platform::SceneObject* hand = pointers[i].get()) {
                hand->SetActive(false);
            }
            cars.erase(cars.begin() + static_cast<std::ptrdiff_t>(i));
            pointers.erase(pointers.begin() + static_cast<std::ptrdiff_t>(i));
            ShowFirstHand();
            // The erase has shifted the later entries, so the loop must not go on.
            return;
        }
    }
}

void Tutorial::ShowFirstHand() {
    for (size_t i = 0; i < pointers.size(); ++i) {
        if (platform::SceneObject* hand = pointers[i].get()) {
            hand->SetActive(i == 0);
        }
    }
}

void Tutorial::StartFunction() {
    StartRoutine(Wait());
}

platform::Routine Tutorial::Wait() {
    co_await platform::WaitSeconds(0.57f);
}

}  // namespace parkingjam
