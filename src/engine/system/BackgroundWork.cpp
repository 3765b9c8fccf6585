/*
 * Counts live claims in one atomic shared by all threads; the last copy of a token to go lowers
 * it, and waiters sleep until it reads zero.
 */
#include "engine/system/BackgroundWork.h"

#include <atomic>

namespace Zeb::Engine {
namespace {

std::atomic<int> s_Claims = 0;

}  // namespace

class BackgroundWork::Claim {
public:
    Claim() { ++s_Claims; }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() {
        if (--s_Claims == 0) s_Claims.notify_all();
    }
};

BackgroundWork::BackgroundWork() : m_Claim(std::make_shared<Claim>()) {}

void BackgroundWork::WaitUntilIdle() {
    while (const int claims = s_Claims) s_Claims.wait(claims);
}

}  // namespace Zeb::Engine
