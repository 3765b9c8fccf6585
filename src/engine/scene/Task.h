#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Zeb::Engine {

class Component;

/// What a task waits for. It is looked at once a frame.
class Wait {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    explicit Wait(std::function<bool()> isOver, Phase phase = Phase::AfterUpdate);

    bool await_ready() const { return m_Phase == Phase::AfterUpdate && m_IsOver(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

    bool IsOver(Phase phase) const { return phase == m_Phase && m_IsOver(); }

private:
    std::function<bool()> m_IsOver;
    Phase m_Phase;
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Game time.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Does not wait at all when the condition already holds. Let the lambda capture by reference: g++ 12 destroys
/// values captured inside a co_await expression twice.
Wait Until(std::function<bool()> condition);

/// A job that runs over several frames: a coroutine, started with Component::StartTask. It may co_await a Wait,
/// another Task, or anything that has isDone(), such as a request, directly or through a pointer.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait await_transform(Wait wait) { return wait; }
        Task await_transform(Task task) { return task; }
        template <class Operation>
        Wait await_transform(const Operation& operation) {
            if constexpr (requires { operation.isDone(); }) {
                return Until([&operation] { return operation.isDone(); });
            } else {
                return Until([&operation] { return operation->isDone(); });
            }
        }
    };

    Task(Task&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        m_Coroutine.promise().caller = caller;
        return m_Coroutine;
    }
    void await_resume() const {
        if (m_Coroutine.promise().error) std::rethrow_exception(m_Coroutine.promise().error);
    }

private:
    friend struct RunningTask;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : m_Coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_Coroutine;
};

struct RunningTask;

/// Refers to a started task; harmless once the task has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : m_Task(std::move(task)) {}

    bool isDone() const;
    void Stop() const;

private:
    std::weak_ptr<RunningTask> m_Task;
};

/// Resumes the started tasks from the frame.
class TaskScheduler {
public:
    static TaskHandle Start(Component& owner, Task task);
    static void StopAll(const Component& owner);
    static void Resume(Wait::Phase phase);
    static std::size_t count();
};

}  // namespace Zeb::Engine
