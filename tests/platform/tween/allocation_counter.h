#pragma once

namespace platform::testing {

// Counts heap allocations (operator new) made between Start and Stop; the test program that
// links allocation_counter.cpp has it as its only operator new.
void StartCountingAllocations();
// Answers the allocations made since Start.
long StopCountingAllocations();

}  // namespace platform::testing
