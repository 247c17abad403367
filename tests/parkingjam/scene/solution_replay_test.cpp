#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {}  // namespace
}  // namespace parkingjam::testing
