/*
 * Turns recorded frame times into a plain text report: the slowest frames, then a line per stage,
 * then the number of frames over budget. The sections only read the records, whose order matters
 * because stages are found as runs of neighbouring frames.
 */
#include "tools/frame_tour/frame_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace frame_tour {
namespace {

// Each argument is a double, so formats may use only floating-point conversions and callers cast
// their counts. Unused arguments are ignored, and output is cut at 159 characters.
std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle value: 1, 2,
// 3, 4 gives 3.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void WriteSlowest(const std::vector<FrameRecord>& frames, int top, std::ostream& out) {
    std::vector<const FrameRecord*> order;
    for (const FrameRecord& f : frames) {
        order.push_back(&f);
    }
    // A negative `top` becomes 0, and one above the frame count is cut to it, which keeps the sort
    // range valid.
    const size_t shown = std::min(order.size(), static_cast<size_t>(std::max(top, 0)));
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown),
                      order.end(), [](const FrameRecord* a, const FrameRecord* b) {
                          return a->milliseconds > b->milliseconds;
                      });
    out << "slowest frames:\n";
    for (size_t i = 0; i < shown; ++i) {
        const FrameRecord& f = *order[i];
        out << Format("  %7.2f ms  frame %4.0f of ", f.milliseconds, f.frameOfStage) << f.stage
            << " (" << f.scene << ")\n";
    }
}

void WriteStages(const std::vector<FrameRecord>& frames, std::ostream& out) {
    out << "per stage (frames, median, slowest):\n";
    for (size_t begin = 0; begin < frames.size();) {
        size_t end = begin;
        std::vector<double> times;
        double slowest = 0.0;
        // The first frame always matches itself, so `end` moves past `begin` and the outer loop
        // advances. A stage that returns later gets a second line.
        while (end < frames.size() && frames[end].stage == frames[begin].stage) {
            times.push_back(frames[end].milliseconds);
            slowest = std::max(slowest, frames[end].milliseconds);
            ++end;
        }
        out << Format("  %5.0f  %6.2f ms  %7.2f ms  ", static_cast<double>(times.size()),
                      Median(times), slowest)
            << frames[begin].stage << '\n';
        begin = end;
    }
}

}  // namespace

void WriteFrameReport(const std::vector<FrameRecord>& frames, int top, double budgetMs,
                      std::ostream& out) {
    WriteSlowest(frames, top, out);
    WriteStages(frames, out);
    // A frame exactly on budget is not counted. The budget is printed rounded but compared in
    // full: 16.67 shows as 17.
    const auto over = std::count_if(frames.begin(), frames.end(), [budgetMs](const FrameRecord& f) {
        return f.milliseconds > budgetMs;
    });
    out << Format("%.0f frames, %.0f over %.0f ms\n", static_cast<double>(frames.size()),
                  static_cast<double>(over), budgetMs);
}

}  // namespace frame_tour
