#include "platform/core/background_answer.h"

#include <future>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Polls until the answer for `key` is there (each poll is a frame's zero wait).
std::optional<int> PollUntilReady(BackgroundAnswer<int, int>& answers, int key) {
    std::optional<int> answer;
    while (!(answer = answers.Ready(key))) {
        std::this_thread::yield();
    }
    return answer;
}

TEST(BackgroundAnswerTest, AnswersOnlyTheKeyAskedAndOnlyOnceTheWorkIsDone) {
    BackgroundAnswer<int, int> answers;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    answers.Ask(1, [opened] {
        opened.wait();
        return 10;
    });
    EXPECT_FALSE(answers.Ready(1));  // still in work: the poll does not wait
    EXPECT_FALSE(answers.Ready(2));  // another board
    gate.set_value();
    EXPECT_EQ(PollUntilReady(answers, 1), 10);
    EXPECT_EQ(answers.Ready(1), 10);  // kept
}

// Asking for a changed board while the old search runs neither waits for it nor lets its
// answer through.
TEST(BackgroundAnswerTest, ANewQuestionDropsTheOldOneWithoutWaitingForIt) {
    BackgroundAnswer<int, int> answers;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    answers.Ask(1, [opened] {
        opened.wait();
        return 10;
    });
    answers.Ask(2, [] { return 20; });  // would deadlock if it waited for the first
    EXPECT_EQ(PollUntilReady(answers, 2), 20);
    EXPECT_FALSE(answers.Ready(1));
    gate.set_value();
}

}  // namespace
}  // namespace platform
