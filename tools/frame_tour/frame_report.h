#pragma once

#include <iosfwd>
#include <vector>

#include "tools/frame_tour/timed_program.h"

namespace frame_tour {

// The slowest frames (at most top of them, slowest first), then per stage in tour order its
// frame count, median and slowest frame; frames over budgetMs are counted.
void WriteFrameReport(const std::vector<FrameRecord>& frames, int top, double budgetMs,
                      std::ostream& out);

}  // namespace frame_tour
