#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/render/frame_rasteriser.h"

namespace platform {

// Times frames side by side: each frame is stepped, then rasterised once with the reference
// filler and once with the current one, in alternating order, so that the shared machine's
// changing load falls on both alike. Reports medians per frame in microseconds: the step
// (recording), each rasterisation, the whole frame before and after, and before / after.
class FillerComparison {
  public:
    FillerComparison(TriangleFiller reference, TriangleFiller current)
        : reference_(reference), current_(current) {}
    // The current side with our own filler split into bands, one thread each; the reference
    // side on one thread.
    FillerComparison(TriangleFiller reference, int bands)
        : bands_(std::make_unique<BandWorkers>(bands)), reference_(reference), current_(*bands_) {}

    template <class Step>
    void Frame(const Step& step, const DrawList& frame, ImageStore* images) {
        const auto start = Clock::now();
        step();
        const double recorded = Since(start);
        double times[2];
        for (int k = 0; k < 2; ++k) {
            const int which = (frames_ + k) % 2;
            const auto begin = Clock::now();
            (which == 0 ? reference_ : current_).Draw(frame, images);
            times[which] = Since(begin);
        }
        record_.push_back(recorded);
        referenceTimes_.push_back(times[0]);
        currentTimes_.push_back(times[1]);
        ratio_.push_back((recorded + times[0]) / (recorded + times[1]));
        ++frames_;
    }

    void Report(benchmark::State& state) {
        state.counters["record_us"] = Median(record_);
        state.counters["reference_us"] = Median(referenceTimes_);
        state.counters["current_us"] = Median(currentTimes_);
        std::vector<double> before;
        std::vector<double> after;
        for (size_t i = 0; i < record_.size(); ++i) {
            before.push_back(record_[i] + referenceTimes_[i]);
            after.push_back(record_[i] + currentTimes_[i]);
        }
        state.counters["frame_before_us"] = Median(before);
        state.counters["frame_after_us"] = Median(after);
        state.counters["speedup"] = Median(ratio_);
        state.counters["same_pixels"] = SamePixels(reference_.pixels(), current_.pixels());
        state.counters["bands"] = bands_ ? bands_->bands() : 1;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static double Since(Clock::time_point start) {
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    static double Median(std::vector<double> values) {
        if (values.empty()) {
            return 0.0;
        }
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }
    static double SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
        for (int y = 0; y < a.h; ++y) {
            const auto* ra = static_cast<const uint8_t*>(a.pixels) + y * a.pitch;
            const auto* rb = static_cast<const uint8_t*>(b.pixels) + y * b.pitch;
            if (!std::equal(ra, ra + a.w * 4, rb)) {
                return 0.0;
            }
        }
        return 1.0;
    }

    std::unique_ptr<BandWorkers> bands_;  // before the rasterisers, which use it
    FrameRasteriser reference_;
    FrameRasteriser current_;
    std::vector<double> record_;
    std::vector<double> referenceTimes_;
    std::vector<double> currentTimes_;
    std::vector<double> ratio_;
    int frames_ = 0;
};

}  // namespace platform
